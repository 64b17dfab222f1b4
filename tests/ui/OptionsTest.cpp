/*
 * Drives the settings screens by tapping named elements and checks what a tap leaves behind in
 * button labels, reloaded preferences, the sound log or the active canvas. Each test begins with
 * OpenSettings, which ends with the sound button ready for a tap. Expected labels come from the
 * shared English texts, so rewording a text does not break a check.
 */
#include "ui/MenuFixture.h"

#include "persistence/SaveData.h"
#include "platform/system/Prefs.h"
#include "text/ConfigTexts.h"
#include "text/TextCase.h"

namespace sw {
namespace {

class OptionsTest : public test::MenuFixture {
protected:
    // The chain stops at the first stage that fails, so false means the settings screen was not
    // reached. The last wait covers the screen's way in, as an element is tappable only near full
    // alpha.
    bool OpenSettings() {
        return OpenMenu() && TapUi("FirstMenuSettings") &&
               device.StepUntil([] { return Tappable("SettingsSound"); }, 300);
    }
    // Reloading first makes the answer come from what was kept, not from values still held in
    // memory.
    SettingsData Stored() {
        Prefs::Reload();
        return SaveData::GetSettingsData();
    }
    static const ConfigTexts& T() { return ConfigTexts::Shared(); }
};

TEST_F(OptionsTest, SoundAndMusicSwitchInCapitalsAndAreKept) {
    ASSERT_TRUE(OpenSettings());
    EXPECT_EQ(TextOf("SettingsSound"), TextCase::Upper(T().Settings_Sound_On.en));
    EXPECT_EQ(TextOf("SettingsMusic"), TextCase::Upper(T().Settings_Music_On.en));
    // Taps made on the way here may have clicked already, so later counts are compared with this
    // start: unchanged after muting, one more after unmuting, two more after the music switch.
    int clicks = Count(Sounds(), "click");
    ASSERT_TRUE(TapUi("SettingsSound"));
    EXPECT_EQ(TextOf("SettingsSound"), TextCase::Upper(T().Settings_Sound_Off.en));
    EXPECT_TRUE(Stored().muteSounds);
    EXPECT_EQ(Count(Sounds(), "click"), clicks) << "switching the sound off makes no sound";
    ASSERT_TRUE(TapUi("SettingsSound"));
    EXPECT_FALSE(Stored().muteSounds);
    EXPECT_EQ(Count(Sounds(), "click"), clicks + 1);
    ASSERT_TRUE(TapUi("SettingsMusic"));
    EXPECT_EQ(TextOf("SettingsMusic"), TextCase::Upper(T().Settings_Music_Off.en));
    EXPECT_TRUE(Stored().muteMusic);
    EXPECT_EQ(Count(Sounds(), "click"), clicks + 2);
    // Back on the first menu, and the settings again as they were left.
    ASSERT_TRUE(TapUi("SettingsBack"));
    ASSERT_TRUE(TapUi("FirstMenuSettings"));
    ASSERT_TRUE(device.StepUntil([] { return Tappable("SettingsMusic"); }, 300));
    EXPECT_EQ(TextOf("SettingsMusic"), TextCase::Upper(T().Settings_Music_Off.en));
}

TEST_F(OptionsTest, EachPlatformShowsTheSettingsItHas) {
    struct Case {
        PlatformKind platform;
        bool screen, controls;
    };
    const Case cases[] = {{PlatformKind::DESKTOP, true, true},
                          {PlatformKind::WEB, false, true},
                          {PlatformKind::MOBILE, false, false}};
    ASSERT_TRUE(OpenSettings());
    for (const Case& c : cases) {
        // The platform changes while the screen is open; leaving and entering again shows the
        // buttons afresh under the new value.
        Application::SetPlatform(c.platform);
        ASSERT_TRUE(TapUi("SettingsBack"));
        ASSERT_TRUE(TapUi("FirstMenuSettings"));
        ASSERT_TRUE(device.StepUntil([] { return Tappable("SettingsSound"); }, 300));
        EXPECT_EQ(Shown("SettingsScreen"), c.screen) << static_cast<int>(c.platform);
        EXPECT_EQ(Shown("SettingsControls"), c.controls) << static_cast<int>(c.platform);
        EXPECT_TRUE(Shown("SettingsLanguage"));
    }
}

TEST_F(OptionsTest, TheScreenModeIsAskedForAndReadAgainOnceTheDisplayHadTime) {
    ASSERT_TRUE(OpenSettings());
    ASSERT_FALSE(Screen::FullScreen());
    EXPECT_EQ(TextOf("SettingsScreen"), TextCase::Upper(T().Settings_Screen_Windowed.en));
    ASSERT_TRUE(TapUi("SettingsScreen"));
    // The test stands in for the display: it takes the request and applies nothing, so the label
    // first shows what was asked for and later falls back.
    Screen::Request r = Screen::TakeRequest();
    EXPECT_TRUE(r.pending);
    EXPECT_TRUE(r.fullScreen);
    EXPECT_EQ(TextOf("SettingsScreen"), TextCase::Upper(T().Settings_Screen_Fullscreen.en));
    // This display refused: a second later the button says what the screen is.
    device.StepSeconds(1.2f);
    EXPECT_EQ(TextOf("SettingsScreen"), TextCase::Upper(T().Settings_Screen_Windowed.en));
}

TEST_F(OptionsTest, TheControlsAreAppliedOnlyOnceChosenAndSwapTheCanvas) {
    ASSERT_TRUE(OpenSettings());
    ASSERT_TRUE(TapUi("SettingsControls"));
    ASSERT_TRUE(device.StepUntil([] { return Tappable("ControlsApply"); }, 300));
    EXPECT_EQ(TextOf("ControlsDescription"), T().ControlsDescription_PC.en);
    // Kept for comparison and read again after the swap, so the old canvas has to stay alive,
    // merely inactive.
    CanvasLogic* before = UILogic::CurrentCanvas();
    ASSERT_TRUE(TapUi("ControlsApply"));
    // A swap gets a full second to show itself before the test concludes that none came.
    device.StepSeconds(1);
    EXPECT_EQ(UILogic::CurrentCanvas(), before) << "nothing chosen, nothing applied";
    EXPECT_FALSE(Stored().mobileInterface);
    ASSERT_TRUE(TapUi("ControlsTouch"));
    ASSERT_TRUE(device.StepUntil([] { return Tappable("ControlsDescription"); }, 60));
    EXPECT_EQ(TextOf("ControlsDescription"), T().ControlsDescription_Mobile.en);
    ASSERT_TRUE(TapUi("ControlsApply"));
    EXPECT_TRUE(Stored().mobileInterface);
    EXPECT_NE(UILogic::CurrentCanvas(), before);
    EXPECT_EQ(UILogic::CurrentCanvas(), UILogic::Current()->mobileCanvas.Get());
    // The touch canvas opens on its settings screen.
    EXPECT_TRUE(device.StepUntil([] { return Tappable("SettingsSound"); }, 300));
    EXPECT_FALSE(before->gameObject()->ActiveSelf());
}

} // namespace
} // namespace sw
