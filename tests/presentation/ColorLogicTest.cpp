#include "presentation/LookFixture.h"
#include "support/RefusedContent.h"

#include "persistence/LevelData.h"
#include "platform/draw/Camera.h"
#include "presentation/color/ConfigColorThemes.h"

#include <cmath>
#include <string>

namespace sw {
namespace {

// Four themes that differ in every colour, so that a blend can be read off any channel.
ConfigColorThemes Themes(int32_t colorRange) {
    ConfigColorThemes c;
    c.colorRange = colorRange;
    for (int i = 0; i < ConfigColorThemes::kThemes; ++i) {
        float v = 0.2f * static_cast<float>(i + 1);
        Color k{v, v / 2, 1 - v, 1};
        ConfigColors& t = c.themes[static_cast<size_t>(i)];
        t.grassColor = t.desertColor = t.backgroundColor = t.rootColor = t.trunkColor = t.altarColor = k;
        t.waterExtractorColor = t.nutrientsExtractorColor = t.protectorColor = t.barrakcsColor = k;
    }
    return c;
}

class ColorLogicTest : public test::LookFixture {
protected:
    void SetUp() override {
        LookFixture::SetUp();
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        camera = cam->AddComponent<Camera>();
        colors = &Colors();
        colors->SetThemes(themes);
    }

    // Sets the balance of fighting structures to `winFactor` (the player's minus the dark side's).
    void Balance(int winFactor) {
        ConstructedStructures& c = Built();
        c.protectors = winFactor > 0 ? winFactor : 0;
        c.darkProtectors = winFactor < 0 ? -winFactor : 0;
        c.barracks = c.purifiers = c.darkBarracks = 0;
        colors->MapChanged();
    }

    float Background() const { return camera->backgroundColor.r; }
    float ThemeBackground(int n) const { return themes.themes[static_cast<size_t>(n - 1)].backgroundColor.r; }

    ConfigColorThemes themes = Themes(4);
    ColorLogic* colors = nullptr;
    Camera* camera = nullptr;
};

TEST_F(ColorLogicTest, TheBalanceOfForcesChoosesTheTheme) {
    struct Case {
        int winFactor;
        int theme;
    };
    // Exactly −1 is still theme 2 and exactly −4 theme 3.
    const Case cases[] = {{3, 1}, {0, 1}, {-1, 2}, {-2, 3}, {-4, 3}, {-5, 4}, {0, 1}};
    device.Step(); // the first look of a level only eases into its theme
    for (const Case& c : cases) {
        Balance(c.winFactor);
        device.Step();
        EXPECT_EQ(colors->GetColorNumber(), c.theme) << c.winFactor;
    }
}

TEST_F(ColorLogicTest, TheFirstBlendOfALevelTakesThreeSecondsAndLaterOnesNinety) {
    colors->configColor.backgroundColor = {0, 0, 0, 1};
    device.Step();
    EXPECT_EQ(colors->changeTime, 3);
    device.StepSeconds(1.45f);
    EXPECT_NEAR(Background(), ThemeBackground(1) / 2, 0.02f) << "halfway at 1.5 s";
    device.StepSeconds(1.6f);
    EXPECT_FLOAT_EQ(Background(), ThemeBackground(1));

    Balance(-5);
    device.Step();
    EXPECT_EQ(colors->changeTime, 90);
    device.StepSeconds(45);
    float half = (ThemeBackground(1) + ThemeBackground(4)) / 2;
    EXPECT_NEAR(Background(), half, 0.01f);
    // A change that keeps the target does not start the blend again.
    Balance(-6);
    device.StepSeconds(45.1f);
    EXPECT_FLOAT_EQ(Background(), ThemeBackground(4));
    EXPECT_FLOAT_EQ(colors->configColor.grassColor.r, themes.themes[3].grassColor.r);
    // Roots and trunks keep their colours.
    EXPECT_FLOAT_EQ(colors->configColor.rootColor.r, themes.themes[0].rootColor.r);
}

TEST_F(ColorLogicTest, EachGroundColourComesInShadesAroundIt) {
    const float offsets[] = {-0.025f, -0.0125f, 0, 0.0125f};
    ASSERT_EQ(colors->desertRange.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(colors->desertRange[i].r, themes.themes[0].desertColor.r + offsets[i], 1e-6) << i;
        EXPECT_NEAR(colors->grassRange[i].b, themes.themes[0].grassColor.b + offsets[i], 1e-6) << i;
        EXPECT_NEAR(colors->darkRange[i].g, ui.darkColor.g + offsets[i], 1e-6) << i;
        EXPECT_FLOAT_EQ(colors->desertRange[i].a, 1);
    }
}

// A saved level keeps its theme; a save written before the themes (colour 0) and a fresh level
// get the theme of their family.
TEST_F(ColorLogicTest, ASavedThemeIsKeptAndANewOrOldSaveGetsItsFamilysTheme) {
    struct Case {
        GameMode mode;
        int saved; // -1: no saved level
        int theme;
    };
    const Case cases[] = {
        {GameMode::CLASSIC_NORMAL, -1, 1}, {GameMode::DEFEND_HARD, -1, 1},
        {GameMode::ATTACK_NORMAL, -1, 4},  {GameMode::EXPLORATION_NORMAL, -1, 4},
        {GameMode::CHALLENGE_2, -1, 3},    {GameMode::ATTACK_NORMAL, 0, 4},
        {GameMode::CHALLENGE_2, 0, 3},     {GameMode::CLASSIC_NORMAL, 0, 1},
        {GameMode::CLASSIC_NORMAL, 2, 2},  {GameMode::ATTACK_NORMAL, 1, 1},
        {GameMode::CHALLENGE_2, 4, 4},     {GameMode::DEFEND_NORMAL, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(GameModeName(c.mode)) + " saved " + std::to_string(c.saved));
        State().gameMode = c.mode;
        LevelData saved;
        saved.color = c.saved;
        colors->Init(c.saved < 0 ? nullptr : &saved);
        EXPECT_EQ(colors->GetColorNumber(), c.theme);
        device.StepSeconds(3.1f);
        EXPECT_FLOAT_EQ(Background(), ThemeBackground(c.theme)) << "eased into";
    }
}

TEST_F(ColorLogicTest, ThemesAreCheckedWhenTheyAreRead) {
    const std::string fourThemes = R"({"name": "a", "grassColor": "#112233", "desertColor": "#112233",
        "backgroundColor": "#112233", "rootColor": "#112233", "trunkColor": "#112233",
        "altarColor": "#112233", "waterExtractorColor": "#112233", "nutrientsExtractorColor": "#112233",
        "protectorColor": "#112233", "barrakcsColor": "#112233"})";
    auto file = [&](const std::string& range, int count) {
        std::string list;
        for (int i = 0; i < count; ++i) {
            list += (i > 0 ? "," : "") + fourThemes;
        }
        return R"({"colorRange": )" + range + R"(, "themes": [)" + list + "]}";
    };
    EXPECT_NO_THROW(ConfigColorThemes::FromText(file("1", 4), "colors.json"));
    struct Case {
        std::string text;
        const char* field;
    };
    const Case cases[] = {{file("0", 4), "colorRange"},
                          {file("-3", 4), "colorRange"},
                          {file("8", 3), "themes"},
                          {file("8", 4).replace(file("8", 4).find("#112233"), 7, "blue"), "grassColor"}};
    for (const Case& c : cases) {
        EXPECT_TRUE(test::RefusedNaming([&] { ConfigColorThemes::FromText(c.text, "colors.json"); },
                                        {"colors.json", c.field}))
            << c.field;
    }
    // The shipped themes read.
    EXPECT_GE(PresentationContent::Shared().colors->colorRange, 1);
}

// The map is recoloured one column per frame.
TEST_F(ColorLogicTest, TheMapIsRecolouredOneColumnPerFrame) {
    MakeLookGrid(6, 3);
    device.Step(); // the first blend starts a sweep
    ASSERT_TRUE(colors->updatingColors);
    int frames = 0;
    while (colors->updatingColors && frames < 100) {
        device.Step();
        ++frames;
    }
    // The first column goes in the frame the sweep starts; the rest one a frame.
    EXPECT_GE(frames, 5);
    EXPECT_LE(frames, 6);
}

} // namespace
} // namespace sw
