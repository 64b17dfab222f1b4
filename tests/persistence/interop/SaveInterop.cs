// Reads our three save files with the .NET binary formatter and writes each object graph back with it,
// so the test beside it can check both directions (and compare the bytes) against a conforming
// implementation. Built and run by NrbfInteropTest when mcs and mono are installed.
using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

[assembly: System.Reflection.AssemblyVersion("1.0.0.0")]

namespace Sagewood {

public enum GameMode { CLASSIC_EASY, CLASSIC_NORMAL, CLASSIC_HARD, DEFEND_NORMAL, DEFEND_HARD, ATTACK_NORMAL,
    ATTACK_HARD, EXPLORATION_NORMAL, EXPLORATION_HARD, CHALLENGE_1, CHALLENGE_2, CHALLENGE_3, CHALLENGE_4,
    CHALLENGE_5, CHALLENGE_6 }
public enum TileType { EMPTY, SEEDER, SEEDER_AVAILABLE, WATER_EXTRACTOR, WATER_AVAILABLE, NUTRIENT_EXTRACTOR,
    NUTRIENT_AVAILABLE, PROTECTOR, BARRACKS, SAGE, ROOTS, ALTAR, DARK_ALTAR, PURIFY, PURIFY_AVAILABLE,
    DARK_BARRACKS, DARK_PROTECTOR, DARK_SAGE, VOID, PATH_A, PATH_B, PATH_C, PATH_D }
public enum UnitType { SOLDIER, DARK_SOLDIER, DARK_HEAVY, HEAVY }

[Serializable] public class ConstructedStructures {
    public int roots, protectors, purifiers, nutrients, water, barracks, darkBarracks, darkProtectors, seeders, altars;
}
[Serializable] public class UnlockedStructures {
    public bool roots = true, nutrientsExtractor, waterExtractor, barracks, seeders, protector;
}
[Serializable] public class EndStats { public int structuresLosts; }
[Serializable] public class MapResources { public float seeds, water, nutrients; }
[Serializable] public class EnemyMarkerData { public int id, tilePosX, tilePosY, count; }

[Serializable] public class LevelData {
    public string version = "1.20";
    public ConstructedStructures constructed;
    public UnlockedStructures unlocked;
    public EndStats endStats;
    public int darkBarracksSpawned;
    public float gameTime;
    public int tutorialStep;
    public float spawnTime;
    public GameMode gameMode;
    public MapResources availableResources;
    public MapResources resourceTime;
    public int color;
    public List<int> arriveOrder = new List<int>();
    public List<EnemyMarkerData> enemyMarkerData = new List<EnemyMarkerData>();
    public int maxSeeders;
    public float pauseTime;
}

[Serializable] public class TileData {
    public TileType type;
    public int posX, posY;
    public bool firstConstructed = true, inRoad;
    public float time;
    public bool expands;
    public float expandTime;
    public int heavyInterval;
    public float healthPercent = 1;
    public int marker = -1;
    public float extraTime;
    public bool darkTile;
    public string name = "";
}

[Serializable] public class UnitData {
    public UnitType type;
    public float time, healthPercent = 1, posX, posY;
    public int tilePosX, tilePosY;
}

public static class SaveInterop {
    public static int Main(string[] args) {
        string dir = args[0];
        foreach (string name in new[] { "Level", "Tiles", "Units" }) {
            object graph;
            using (var input = File.OpenRead(Path.Combine(dir, name + ".dat")))
                graph = new BinaryFormatter().Deserialize(input);
            Console.WriteLine(name + ": " + Describe(graph));
            using (var output = File.Create(Path.Combine(dir, name + ".net")))
                new BinaryFormatter().Serialize(output, graph);
        }
        // Fresh records built here: their default names are one shared string, which the formatter
        // writes once and then refers to.
        var fresh = new List<TileData>();
        for (int i = 0; i < 5; ++i)
            fresh.Add(new TileData { type = i == 0 ? TileType.SAGE : TileType.ROOTS, posX = i, posY = 2 * i });
        using (var output = File.Create(Path.Combine(dir, "Fresh.net")))
            new BinaryFormatter().Serialize(output, fresh);
        return 0;
    }

    static string Describe(object graph) {
        var level = graph as LevelData;
        if (level != null)
            return level.gameMode + ", " + level.arriveOrder.Count + " arrivals, " + level.enemyMarkerData.Count + " markers";
        var tiles = graph as List<TileData>;
        if (tiles != null)
            return tiles.Count + " tiles, first " + (tiles.Count > 0 ? tiles[0].type + " " + tiles[0].name : "-");
        var units = graph as List<UnitData>;
        if (units != null)
            return units.Count + " units";
        return graph.GetType().FullName;
    }
}

} // namespace Sagewood
