/*
 * Checks that the art named by the game's data is there and can be read. The first two tests start
 * from the data: sprites listed by the catalog are parsed, and the clip, controller and emitter
 * files found on disk are loaded. The template test starts from the scene, building the level's
 * objects under one root and walking their renderers, animators and particle systems. It works on
 * the shared engine, so it resets it at both ends. The last two tests take the SVG reader and the
 * look-up memory by themselves.
 */
#include "core/LevelContent.h"
#include "core/LevelHub.h"
#include "core/config/ConfigUI.h"
#include "platform/base/Log.h"
#include "platform/draw/AnimationClip.h"
#include "platform/draw/Animator.h"
#include "platform/draw/AnimatorController.h"
#include "platform/draw/EmitterData.h"
#include "platform/draw/ParticleSystem.h"
#include "platform/draw/SpriteCatalog.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/system/Assets.h"
#include "platform/system/Files.h"
#include "platform/system/JsonReader.h"
#include "presentation/ParticleLogic.h"
#include "presentation/PresentationContent.h"
#include "presentation/tile/ConfigTileLayers.h"
#include "scene/LevelScene.h"
#include "support/RefusedContent.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace sw {
namespace {

// Lists one folder, without going into subfolders, and gives names ready for the loaders:
// idle.json becomes idle. The error code keeps a folder that cannot be opened from throwing; the
// list is then empty, so a caller that needs entries has to check for that itself.
std::vector<std::string> JsonNames(const std::string& folder) {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(Assets::Path(folder), ec)) {
        if (e.path().extension() == ".json") {
            out.push_back(e.path().stem().string());
        }
    }
    return out;
}

// The starter art the later parts of the game are built on.
TEST(ArtContentTest, EverySpriteIsUsableAndTheStarterSetIsComplete) {
    std::vector<std::string> names = SpriteCatalog::AllNames();
    ASSERT_FALSE(names.empty());
    for (const auto& n : names) {
        // Being listed is not enough: the file is read and parsed too. The text must be checked
        // before it is dereferenced, so a failed read ends the test, while a parse failure is
        // recorded and the loop goes on.
        auto text = Files::ReadText(SpriteCatalog::SvgPath(n));
        ASSERT_TRUE(text) << n;
        EXPECT_NO_THROW(SpriteCatalog::ParseSvg(*text, n)) << n;
    }
    for (const char* required : {"tiles/ground",
                                 "tiles/grass",
                                 "tiles/sand",
                                 "tiles/dark",
                                 "tiles/highlight",
                                 "roots/center",
                                 "roots/ne",
                                 "roots/nw",
                                 "roots/se",
                                 "roots/sw",
                                 "deposits/seeds",
                                 "deposits/water",
                                 "deposits/nutrients",
                                 "deposits/purify",
                                 "structures/trunk",
                                 "structures/sage",
                                 "structures/dark_sage",
                                 "structures/seeder",
                                 "structures/water_extractor",
                                 "structures/nutrient_extractor",
                                 "structures/protector",
                                 "structures/purifier",
                                 "structures/barracks",
                                 "structures/dark_barracks",
                                 "structures/dark_protector",
                                 "structures/altar",
                                 "structures/dark_altar",
                                 "units/soldier",
                                 "units/heavy",
                                 "units/dark_soldier",
                                 "units/dark_heavy",
                                 "fx/bullet",
                                 "ui/panel",
                                 "ui/button",
                                 "ui/bar_back",
                                 "ui/bar_fill",
                                 "ui/icon_seeds",
                                 "ui/icon_water",
                                 "ui/icon_nutrients"}) {
        EXPECT_TRUE(SpriteCatalog::Exists(required)) << required;
    }
    // Sliced interface art has borders; every ground tile shares one footprint and pivot.
    for (const char* sliced : {"ui/panel", "ui/button", "ui/bar_back", "ui/bar_fill"}) {
        const SpriteInfo* s = SpriteCatalog::Find(sliced);
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->HasBorder()) << sliced;
    }
    const SpriteInfo* ground = SpriteCatalog::Find("tiles/ground");
    for (const char* t : {"tiles/grass", "tiles/sand", "tiles/dark"}) {
        const SpriteInfo* s = SpriteCatalog::Find(t);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->width, ground->width) << t;
        EXPECT_EQ(s->pivot, ground->pivot) << t;
    }
}

TEST(ArtContentTest, EveryClipControllerAndEmitterLoadsAndNamesOnlyExistingArt) {
    for (const auto& n : JsonNames("anim/clips")) {
        const AnimationClip* c = AnimationClip::Load(n);
        ASSERT_NE(c, nullptr) << n;
        for (const auto& frame : c->frames) {
            EXPECT_TRUE(SpriteCatalog::Exists(frame)) << n << " names " << frame;
        }
    }
    auto controllers = JsonNames("anim/controllers");
    // An empty list would let the loop below pass without checking anything.
    EXPECT_FALSE(controllers.empty());
    for (const auto& n : controllers) {
        // Only loading is checked here; the clips named by a controller's states are followed by
        // controllerOk in the next test, for the controllers in use there.
        EXPECT_NE(AnimatorController::Load(n), nullptr) << n;
    }
    for (const auto& n : JsonNames("anim/emitters")) {
        const EmitterData* e = EmitterData::Load(n);
        ASSERT_NE(e, nullptr) << n;
        // An empty sprite draws the soft dot; any other name must be art that exists.
        EXPECT_TRUE(e->sprite.empty() || SpriteCatalog::Exists(e->sprite)) << n << " names " << e->sprite;
    }
}

// Every sprite, controller and emitter a template of the level names is art that exists: each
// template is made once, and so is every particle effect, and every building a tile can show.
TEST(ArtContentTest, EveryTemplateOfTheLevelNamesOnlyExistingArt) {
    Log::SetEchoToStderr(false);
    Engine::Get().Reset();
    LevelContent& content = LevelContent::Shared();
    GameObject* hubObject = GameObject::Create("LevelHub");
    auto* hub = hubObject->AddComponent<LevelHub>();
    // The hub gets plain pointers from get(); the shared content keeps ownership and has to
    // outlive the hub.
    hub->levelConfig = content.levelConfig.get();
    hub->uiConfig = content.uiConfig.get();
    hub->unitsConfig = content.unitsConfig.get();
    // Registration has to come before Templates::Names() is read, as the loop below instantiates
    // what that list holds.
    LevelScene::RegisterTemplates();
    GameObject* root = GameObject::Create("Templates");
    std::vector<std::string> names = Templates::Names();
    ASSERT_GE(names.size(), 8u);
    for (const std::string& name : names) {
        ASSERT_NE(Templates::Instantiate(name, root), nullptr) << name;
    }
    auto* effects = GameObject::Create("ParticleLogic", root)->AddComponent<ParticleLogic>();
    // The arguments are plain defaults and the results are dropped, since the particle walk below
    // looks only at the systems reachable from root.
    effects->GetBlast({});
    effects->GetDarkBlast({});
    effects->GetTreeBirth({}, Color::White(), 0);
    effects->GetTreeDeath({}, Color::White(), 0);
    effects->GetDarkTreeBirth({}, 0);
    effects->GetDarkTreeDeath({}, 0);
    effects->GetDust({}, Color::White(), 0);
    effects->GetDarkTrail({});
    effects->GetWinLight({}, 0);
    effects->InitStars();

    // These count what was really checked. An empty sprite or controller name passes the checks
    // below, so without the counts a scene of blank renderers would pass too.
    int sprites = 0, animators = 0, systems = 0;
    for (SpriteRenderer* s : root->GetComponentsInChildren<SpriteRenderer>(true)) {
        EXPECT_TRUE(s->sprite.empty() || SpriteCatalog::Exists(s->sprite))
            << s->gameObject()->name << " names " << s->sprite;
        sprites += !s->sprite.empty();
    }
    // Follows a controller to its end: each state names a clip, and each frame of the clip names a
    // sprite. The first broken link returns false, so a failure tells which object runs the
    // controller but not which clip or frame broke the chain.
    auto controllerOk = [](const std::string& name) {
        const AnimatorController* c = AnimatorController::Load(name);
        if (c == nullptr) {
            return false;
        }
        for (const auto& [state, entry] : c->states) {
            const AnimationClip* clip = AnimationClip::Load(entry.clip);
            if (clip == nullptr) {
                return false;
            }
            for (const auto& frame : clip->frames) {
                if (!SpriteCatalog::Exists(frame)) {
                    return false;
                }
            }
        }
        return true;
    };
    for (Animator* a : root->GetComponentsInChildren<Animator>(true)) {
        EXPECT_TRUE(a->ControllerName().empty() || controllerOk(a->ControllerName()))
            << a->gameObject()->name << " runs " << a->ControllerName();
        animators += !a->ControllerName().empty();
    }
    for (ParticleSystem* p : root->GetComponentsInChildren<ParticleSystem>(true)) {
        EXPECT_FALSE(p->data.name.empty()) << p->gameObject()->name << " has no emitter";
        EXPECT_TRUE(p->data.sprite.empty() || SpriteCatalog::Exists(p->data.sprite)) << p->data.name;
        ++systems;
    }
    // The buildings a tile shows are chosen by its type: every one of them.
    for (const auto& [type, look] : PresentationContent::Shared().tileLayers->structures) {
        // There is no allowance for an empty name here: each look in the table must give both a
        // sprite and a controller whose whole chain resolves.
        EXPECT_TRUE(SpriteCatalog::Exists(look.sprite)) << TileTypeName(type);
        EXPECT_TRUE(controllerOk(look.controller)) << TileTypeName(type);
    }
    EXPECT_GT(sprites, 10);
    EXPECT_GT(animators, 8);
    EXPECT_GT(systems, 10);
    Engine::Get().Reset();
}

TEST(ArtContentTest, SvgRootAttributesAreReadAndCheckedStrictly) {
    SpriteInfo s = SpriteCatalog::ParseSvg(
        R"(<?xml version="1.0"?><svg xmlns="http://www.w3.org/2000/svg" width="96px" height="64"
            data-pivot="0.5 0.25" data-border="10 12 14 16" data-ppu="64"><rect/></svg>)",
        "ui/x");
    EXPECT_EQ(s.width, 96);
    EXPECT_EQ(s.height, 64);
    EXPECT_EQ(s.pivot, Vec2(0.5f, 0.25f));
    EXPECT_FLOAT_EQ(s.borderLeft, 10);
    // The border is read with left first and top last, so 10 12 14 16 gives left 10 and top 16.
    EXPECT_FLOAT_EQ(s.borderTop, 16);
    // World size is pixels over pixels per unit: 96 / 64 = 1.5.
    EXPECT_FLOAT_EQ(s.WorldSize().x, 1.5f);
    struct Case {
        const char* svg;
        const char* message;
    };
    // Each text is paired with a part of the message it must cause. The border entry gives two
    // eights, 16 together, to a picture only 10 pixels across; the pivot entry gives one number
    // where the good case has two.
    const Case bad[] = {
        {"<svg height=\"10\"></svg>", "attribute width: missing"},
        {"<svg width=\"ten\" height=\"10\"></svg>", "attribute width: not a number"},
        {"<svg width=\"10\" height=\"10\" data-border=\"8 0 8 0\"></svg>", "attribute data-border"},
        {"<svg width=\"10\" height=\"10\" data-pivot=\"1\"></svg>", "attribute data-pivot"},
        {"<html></html>", "no <svg> element"},
    };
    for (const Case& c : bad) {
        // The reader is given ui/bad and the message must say ui/bad.svg, so a refusal has to name
        // the file as well as what is wrong in it.
        EXPECT_TRUE(
            test::RefusedNaming([&] { SpriteCatalog::ParseSvg(c.svg, "ui/bad"); }, {"ui/bad.svg", c.message}))
            << c.svg;
    }
    EXPECT_EQ(SpriteCatalog::Find("nothing/here"), nullptr);
}

} // namespace
} // namespace sw

namespace sw {
namespace {

// A drawer's remembered look-up follows its sprite's name, and the catalog being cleared.
TEST(SpriteLookupTest, ARememberedLookUpFollowsTheNameAndTheCatalog) {
    // One memo serves the look-ups of different names, so an entry kept for an earlier name would
    // show up as a wrong result for the next.
    SpriteLookup memo;
    const SpriteInfo* ground = SpriteCatalog::Find("tiles/ground", memo);
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->name, "tiles/ground");
    EXPECT_GE(ground->id, 0);
    EXPECT_EQ(SpriteCatalog::Find("tiles/ground", memo), ground);
    const SpriteInfo* sage = SpriteCatalog::Find("structures/sage", memo);
    ASSERT_NE(sage, nullptr);
    EXPECT_EQ(sage->name, "structures/sage");
    EXPECT_NE(sage->id, ground->id);
    // Emptied first so that the count below covers only the two failing look-ups, which together
    // must log a single line.
    Log::ClearCaptured();
    EXPECT_EQ(SpriteCatalog::Find("nothing/remembered", memo), nullptr);
    EXPECT_EQ(SpriteCatalog::Find("nothing/remembered", memo), nullptr);
    EXPECT_EQ(Log::CountContaining("Missing art \"nothing/remembered\""), 1);
    SpriteCatalog::Clear();
    const SpriteInfo* again = SpriteCatalog::Find("structures/sage", memo);
    ASSERT_NE(again, nullptr) << "read again after the catalog was cleared, not the old entry";
    // Looking up with the memo and without it must reach the same entry.
    EXPECT_EQ(again, SpriteCatalog::Find("structures/sage"));
    EXPECT_NE(again->id, sage->id) << "a number is never reused";
}

} // namespace
} // namespace sw
