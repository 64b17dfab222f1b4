#include "presentation/LookFixture.h"

#include "platform/scene/Engine.h"

#include <vector>

namespace sw {
namespace {

class TileLayersTest : public test::LookFixture {
protected:
    void SetUp() override {
        LookFixture::SetUp();
        // A stand-in blast: the real one belongs to the combat side.
        Templates::Register("SeederBlast",
                            [](GameObject* parent) { return GameObject::Create("SeederBlast", parent); });
        MakeLookGrid(8, 5);
        Sage(0, 0);
    }
};

// Which building (and controller) each type shows, that it settles 1.5 s after it appears, and
// that it goes 1.5 s after it falls; the trunk does the same in 1 s under every tree of either
// side (not under altars).
TEST_F(TileLayersTest, EachStructureAppearsSettlesAndGoesOnItsOwnClock) {
    struct Case {
        TileType type;
        const char* sprite;
        const char* controller;
        bool trunk;
    };
    const Case cases[] = {
        {TileType::SEEDER, "structures/seeder", "seeder", true},
        {TileType::WATER_EXTRACTOR, "structures/water_extractor", "extractor", true},
        {TileType::NUTRIENT_EXTRACTOR, "structures/nutrient_extractor", "extractor", true},
        {TileType::PROTECTOR, "structures/protector", "tower", true},
        {TileType::BARRACKS, "structures/barracks", "structure", true},
        {TileType::PURIFY, "structures/purifier", "tower", true},
        {TileType::ALTAR, "structures/altar", "structure", false},
        {TileType::DARK_ALTAR, "structures/dark_altar", "structure", false},
        {TileType::DARK_BARRACKS, "structures/dark_barracks", "structure", true},
        {TileType::DARK_PROTECTOR, "structures/dark_protector", "tower", true},
        // The dark sage grows like the player's tree.
        {TileType::DARK_SAGE, "structures/dark_sage", "tree", true},
    };
    Tile* t = At(4, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(TileTypeName(c.type));
        t->TransformTileTo(c.type, false);
        LayerStructure& b = Building(t);
        ASSERT_TRUE(Shown(b));
        EXPECT_EQ(b.sprite->sprite, c.sprite);
        EXPECT_EQ(b.animator->ControllerName(), c.controller);
        EXPECT_EQ(AnimOf(b), 0);
        EXPECT_EQ(AnimOf(Trunk(t)), c.trunk ? 0 : -1);
        device.StepSeconds(0.9f);
        EXPECT_EQ(AnimOf(b), 0);
        EXPECT_EQ(AnimOf(Trunk(t)), c.trunk ? 0 : -1);
        device.StepSeconds(0.2f);
        EXPECT_EQ(AnimOf(Trunk(t)), c.trunk ? 1 : -1);
        device.StepSeconds(0.5f);
        EXPECT_EQ(AnimOf(b), 1);

        t->TransformTileTo(TileType::EMPTY, false);
        EXPECT_EQ(AnimOf(b), 2);
        EXPECT_EQ(AnimOf(Trunk(t)), c.trunk ? 2 : -1);
        device.StepSeconds(1.1f);
        EXPECT_EQ(AnimOf(Trunk(t)), -1);
        EXPECT_EQ(AnimOf(b), 2);
        device.StepSeconds(0.5f);
        EXPECT_EQ(AnimOf(b), -1);
        // What a structure leaves (a deposit) is no building.
        t->TransformTileTo(TileType::EMPTY, true);
    }
}

// Roots are drawn between friendly tiles (never toward an altar), a knot under each structure of
// the network; the piece of the tile that changed grows (1), the facing one is reached (0), and
// both settle (2) a second later.
TEST_F(TileLayersTest, RootPiecesJoinFriendlyNeighboursButNeverAnAltar) {
    At(1, 0)->TransformTileTo(TileType::ROOTS, false);
    Tile* mid = At(2, 0);
    At(3, 0)->TransformTileTo(TileType::ALTAR, false);
    mid->TransformTileTo(TileType::ROOTS, false);

    EXPECT_EQ(AnimOf(Root(mid, RootSide::LEFT)), 1);
    EXPECT_EQ(AnimOf(Root(At(1, 0), RootSide::RIGHT)), 0);
    EXPECT_EQ(AnimOf(Root(mid, RootSide::RIGHT)), -1) << "toward the altar";
    EXPECT_EQ(AnimOf(Root(At(3, 0), RootSide::LEFT)), -1) << "from the altar";
    EXPECT_EQ(AnimOf(Root(mid, RootSide::TOP)), -1) << "toward an empty tile";
    EXPECT_EQ(AnimOf(Root(mid, RootSide::CENTER)), -1) << "no knot under plain roots";
    EXPECT_TRUE(Shown(Root(At(0, 0), RootSide::CENTER))) << "the tree has its knot";
    device.StepSeconds(1.05f);
    EXPECT_EQ(AnimOf(Root(mid, RootSide::LEFT)), 2);
    EXPECT_EQ(AnimOf(Root(At(1, 0), RootSide::RIGHT)), 2);

    // A protector on the roots brings its knot; the side pieces stay.
    mid->TransformTileTo(TileType::PROTECTOR, false);
    EXPECT_EQ(AnimOf(Root(mid, RootSide::CENTER)), 1);
    EXPECT_TRUE(Shown(Root(mid, RootSide::LEFT)));
    device.StepSeconds(1.05f);

    // Destroyed, it takes its knot, its side pieces and the facing pieces with it, a second later.
    mid->TakeDamage(1000);
    EXPECT_EQ(AnimOf(Root(mid, RootSide::CENTER)), 3);
    EXPECT_EQ(AnimOf(Root(mid, RootSide::LEFT)), 3);
    EXPECT_EQ(AnimOf(Root(At(1, 0), RootSide::RIGHT)), 4);
    device.StepSeconds(0.9f);
    EXPECT_TRUE(Shown(Root(At(1, 0), RootSide::RIGHT)));
    device.StepSeconds(0.2f);
    EXPECT_EQ(AnimOf(Root(mid, RootSide::CENTER)), -1);
    EXPECT_EQ(AnimOf(Root(mid, RootSide::LEFT)), -1);
    EXPECT_EQ(AnimOf(Root(At(1, 0), RootSide::RIGHT)), -1);
    EXPECT_TRUE(Shown(Root(At(1, 0), RootSide::LEFT))) << "the rest of the network stays";
}

// A root piece still on its way out when its tile changes again does not come back unless it
// still belongs: roots taken by the dark side within their second stay gone.
TEST_F(TileLayersTest, APieceThatNoLongerBelongsGoesOutEvenWhenItsTileChangesAgainWithinTheSecond) {
    Tile* a = At(1, 0);
    Tile* b = At(2, 0);
    a->TransformTileTo(TileType::ROOTS, false);
    b->TransformTileTo(TileType::ROOTS, false);
    device.StepSeconds(1.1f);
    b->TakeDamage(1);
    device.StepSeconds(0.4f);
    b->TransformTileTo(TileType::DARK_PROTECTOR, false);
    EXPECT_NE(AnimOf(Root(b, RootSide::LEFT)), 1) << "not grown again";
    device.StepSeconds(1.1f);
    EXPECT_EQ(AnimOf(Root(b, RootSide::LEFT)), -1);
    EXPECT_EQ(AnimOf(Root(a, RootSide::RIGHT)), -1);
    EXPECT_FALSE(Root(b, RootSide::LEFT).connected);

    // Rebuilt roots within the second come back as they should.
    b->TransformTileTo(TileType::EMPTY, true);
    b->TransformTileTo(TileType::ROOTS, false);
    device.StepSeconds(1.1f);
    b->TakeDamage(1);
    device.StepSeconds(0.4f);
    b->TransformTileTo(TileType::ROOTS, false);
    device.StepSeconds(1.1f);
    EXPECT_EQ(AnimOf(Root(b, RootSide::LEFT)), 2);
    EXPECT_EQ(AnimOf(Root(a, RootSide::RIGHT)), 2);
}

// A tile out of sight has no time to show: its pieces settle, and go, at once.
TEST_F(TileLayersTest, ThePiecesOfATileOutOfSightSettleAndGoAtOnce) {
    At(5, 2)->TransformTileTo(TileType::ROOTS, false);
    device.StepSeconds(1.1f);
    Tile* t = At(6, 2);
    t->Show(false);
    t->TransformTileTo(TileType::PROTECTOR, false);
    EXPECT_EQ(AnimOf(Building(t)), 1);
    EXPECT_EQ(AnimOf(Trunk(t)), 1);
    EXPECT_EQ(AnimOf(Root(t, RootSide::CENTER)), 2);
    EXPECT_EQ(AnimOf(Root(t, RootSide::LEFT)), 2);
    t->TakeDamage(1000);
    EXPECT_EQ(AnimOf(Building(t)), -1);
    EXPECT_EQ(AnimOf(Trunk(t)), -1);
    EXPECT_EQ(AnimOf(Root(t, RootSide::CENTER)), -1);
    EXPECT_EQ(AnimOf(Root(t, RootSide::LEFT)), -1);
}

// The tile fades in over half a second in five steps, the colours kept; the theme swept over the
// map while it faded is taken when it ends.
TEST_F(TileLayersTest, AShownTileFadesInInFiveStepsAndThenTakesTheThemeOfNow) {
    Tile* t = At(5, 3);
    t->TransformTileTo(TileType::SEEDER_AVAILABLE, true);
    t->Show(false);
    t->Show(true);
    const std::vector<SpriteRenderer*> sprites = {Ground(t).sprite.Get(), Sign(t).sprite.Get()};
    for (SpriteRenderer* s : sprites) {
        EXPECT_FLOAT_EQ(s->color.a, 0);
    }
    std::vector<float> seen;
    for (int frame = 0; frame < 30 && t->fadingIn; ++frame) {
        device.Step();
        float a = sprites[0]->color.a;
        if (seen.empty() || a != seen.back()) {
            seen.push_back(a);
        }
        EXPECT_EQ(sprites[1]->color.a, a);
    }
    EXPECT_FALSE(t->fadingIn);
    ASSERT_EQ(seen.size(), 6u);
    const float expected[] = {0, 0.2f, 0.4f, 0.6f, 0.8f, 1};
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_FLOAT_EQ(seen[i], expected[i]) << i;
    }
    EXPECT_EQ(seen.back(), 1.f) << "exactly opaque";

    // A new theme passes over a fading tile; the tile takes it once it has appeared.
    t->Show(false);
    t->Show(true);
    ColorLogic& colors = Colors();
    colors.oneColor = true; // the theme is set by hand here
    colors.configColor.desertColor = {0.2f, 0.3f, 0.4f, 1};
    colors.GenerateRangeColors(false);
    for (int frame = 0; frame < 30 && t->fadingIn; ++frame) {
        // What the recolouring sweep does: it passes over the tiles that are fading in.
        for (auto& column : grid->tiles) {
            for (Tile* other : column) {
                if (!other->fadingIn) {
                    other->UpdateColors();
                }
            }
        }
        device.Step();
    }
    Color shown = Ground(t).sprite->color;
    Color shade = colors.DesertShade(Ground(t).range);
    EXPECT_NEAR(shown.r, shade.r, 1e-5);
    EXPECT_NEAR(shown.b, shade.b, 1e-5);
}

// The deposit sign shows on the deposit and on the structure that works it, and hides on enemy
// ground; it follows the ground when a dark structure arrives next to the deposit or falls.
TEST_F(TileLayersTest, ADepositsSignFollowsTheGroundAroundIt) {
    Tile* deposit = At(4, 3);
    deposit->TransformTileTo(TileType::WATER_AVAILABLE, true);
    deposit->UpdateTerrain();
    EXPECT_TRUE(Shown(Sign(deposit)));
    EXPECT_EQ(Sign(deposit).sprite->sprite, "deposits/water");

    Tile* dark = At(5, 3);
    dark->TransformTileTo(TileType::DARK_PROTECTOR, false);
    EXPECT_FALSE(Shown(Sign(deposit))) << "next to a dark structure";
    dark->TakeDamage(10000);
    EXPECT_TRUE(Shown(Sign(deposit))) << "the dark structure fell";

    struct Case {
        TileType type;
        const char* sign;
    };
    const Case cases[] = {{TileType::NUTRIENT_AVAILABLE, "deposits/nutrients"},
                          {TileType::SEEDER_AVAILABLE, "deposits/seeds"},
                          {TileType::PURIFY_AVAILABLE, "deposits/purify"},
                          {TileType::EMPTY, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(TileTypeName(c.type));
        deposit->TransformTileTo(c.type, false);
        EXPECT_EQ(Shown(Sign(deposit)), c.sign != nullptr);
        if (c.sign != nullptr) {
            EXPECT_EQ(Sign(deposit).sprite->sprite, c.sign);
        }
    }
}

// Grass where the network reaches, dark beside the enemy, desert elsewhere; a change blends over
// a second of game time, and waits while the game has not started.
TEST_F(TileLayersTest, TheGroundBlendsToItsSideOnlyWhileTheGameRuns) {
    ColorLogic& colors = Colors();
    Tile* t = At(1, 1);
    LayerTerrain& g = Ground(t);
    Color desert = colors.DesertShade(g.range), grass = colors.GrassShade(g.range),
          dark = colors.DarkShade(g.range);
    grid->UpdateColors();
    auto rgb = [](const Color& a, const Color& b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    };
    EXPECT_LT(rgb(g.sprite->color, desert), 1e-4);

    State().gameStarted = false;
    At(1, 0)->TransformTileTo(TileType::ROOTS, false);
    EXPECT_LT(rgb(g.activeColor, grass), 1e-4);
    device.StepSeconds(2);
    EXPECT_LT(rgb(g.sprite->color, desert), 1e-4) << "waits for the game";
    State().gameStarted = true;
    device.StepSeconds(0.5f);
    EXPECT_GT(rgb(g.sprite->color, desert), 1e-3);
    EXPECT_GT(rgb(g.sprite->color, grass), 1e-3);
    device.StepSeconds(0.6f);
    EXPECT_LT(rgb(g.sprite->color, grass), 1e-4);

    At(2, 1)->TransformTileTo(TileType::DARK_BARRACKS, false);
    t->UpdateTerrain();
    EXPECT_LT(rgb(g.activeColor, dark), 1e-4) << "beside the enemy";
    device.StepSeconds(1.2f);
    EXPECT_LT(rgb(g.sprite->color, dark), 1e-4) << "a ground at rest blends again";

    // A hidden tile takes its ground at once.
    Tile* hidden = At(6, 4);
    hidden->Show(false);
    hidden->darkTile = true;
    hidden->UpdateTerrain();
    EXPECT_LT(rgb(Ground(hidden).sprite->color, colors.DarkShade(Ground(hidden).range)), 1e-4);
}

// Structures burst into leaves of their colour when they grow or fall; the dark side's rise and
// fall in smoke and thorns; roots and altars make no burst.
TEST_F(TileLayersTest, BirthsAndDeathsShowTheirEffect) {
    struct Case {
        TileType type;
        const char* birth;
        const char* death;
    };
    const Case cases[] = {
        {TileType::SEEDER, "TreeBirth", "TreeDeath"},
        {TileType::WATER_EXTRACTOR, "TreeBirth", "TreeDeath"},
        {TileType::PROTECTOR, "TreeBirth", "TreeDeath"},
        {TileType::BARRACKS, "TreeBirth", "TreeDeath"},
        {TileType::PURIFY, "TreeBirth", "TreeDeath"},
        {TileType::DARK_BARRACKS, "DarkTreeBirth", "DarkTreeDeath"},
        {TileType::DARK_PROTECTOR, "DarkTreeBirth", "DarkTreeDeath"},
        {TileType::DARK_ALTAR, "DarkTreeBirth", nullptr},
        {TileType::ROOTS, nullptr, nullptr},
        {TileType::ALTAR, nullptr, nullptr},
    };
    ParticleLogic& fx = Particles();
    Tile* t = At(6, 1);
    // A dark barracks is still to come: the fall of this one does not end the level (a victory
    // would light the player's tree).
    State().arriveList = {60};
    for (const Case& c : cases) {
        SCOPED_TRACE(TileTypeName(c.type));
        size_t before = fx.Requested().size();
        t->TransformTileTo(c.type, false);
        ASSERT_EQ(fx.Requested().size(), before + (c.birth != nullptr ? 1 : 0));
        if (c.birth != nullptr) {
            EXPECT_EQ(fx.Requested().back(), c.birth);
            EXPECT_EQ(fx.Last()->gameObject()->GetComponentInChildren<ParticleSystem>(true)->sortingOrder,
                      t->order + 2);
        }
        before = fx.Requested().size();
        t->TransformTileTo(TileType::EMPTY, false);
        ASSERT_EQ(fx.Requested().size(), before + (c.death != nullptr ? 1 : 0));
        if (c.death != nullptr) {
            EXPECT_EQ(fx.Requested().back(), c.death);
        }
        t->TransformTileTo(TileType::EMPTY, true);
    }
    // Placing and loading show nothing.
    size_t before = fx.Requested().size();
    t->TransformTileTo(TileType::PROTECTOR, true);
    EXPECT_EQ(fx.Requested().size(), before);
}

} // namespace
} // namespace sw
