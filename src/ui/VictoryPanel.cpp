/*
 * Presents a won level, from the camera move to the step into the next mode. Show checks that the
 * level ended in victory, resets the page, fills the labels, pauses the level and starts
 * ShowScore, which brings in medals and buttons step by step in real time. FillLabels copies the
 * recorded result into fields that ShowScore and the detail page read later, so it has to run
 * before them. Hiding the panel stops the routine.
 */
#include "ui/VictoryPanel.h"

#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "core/config/ConfigUI.h"
#include "core/view/EffectCues.h"
#include "foundation/BaseUtility.h"
#include "map/Tile.h"
#include "map/TileLogic.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIImage.h"
#include "presentation/AudioLogic.h"
#include "social/SocialManager.h"
#include "text/ConfigTexts.h"
#include "text/NumberText.h"
#include "text/TextTranslationLabel.h"
#include "ui/MenuKit.h"
#include "ui/UILogic.h"
#include "ui/UnlockEffect.h"

#include <string>
#include <vector>

namespace sw {

namespace {

// Seconds the camera takes to back out over the map while the panel comes.
constexpr float kZoomOutTime = 5;
// A medal not earned before this victory.
constexpr float kUnearnedAlpha = 0.3f;

// A label that is not set is skipped, so the remaining texts are still written.
void Write(const Ref<TextLabel>& label, const std::string& text) {
    if (TextLabel* l = label.Get()) {
        l->text = text;
    }
}

void SetActive(const ObjRef& r, bool active) {
    if (GameObject* g = r.Get()) {
        g->SetActive(active);
    }
}

GameObject* ObjectOf(const Ref<UIImage>& r) {
    UIImage* img = r.Get();
    return img != nullptr ? img->gameObject() : nullptr;
}

void SetAlpha(const Ref<UIImage>& r, float alpha) {
    if (UIImage* img = r.Get()) {
        img->color.a = alpha;
    }
}

// "12 X 5": a count and what each is worth.
std::string Times(int32_t count, int32_t each) {
    return NumberText::Grouped(count) + " X " + NumberText::Grouped(each);
}

// The logo's place in the sprites: classic, defend, attack, exploration, challenge.
size_t LogoIndex(GameMode mode) {
    switch (GameTypeOf(mode)) {
    case GameType::CLASSIC:
        return 0;
    case GameType::DEFEND:
        return 1;
    case GameType::ATTACK:
        return 2;
    case GameType::EXPLORATION:
        return 3;
    case GameType::CHALLENGE:
        return 4;
    }
    // Catches a value outside the listed families; falling back to 0 keeps the index inside the
    // five sprites.
    return 0;
}

} // namespace

// Goes on only when showing is asked for and the level ended in victory. Show(true) after any
// other ending takes the same path as Show(false) and hides the panel.
void VictoryPanel::Show(bool show) {
    LevelHub* hub = Hub();
    bool ended = show && hub->State().levelEnd == LevelEnd::VICTORY;
    if (!ended) {
        // Without this the routine would go on revealing medals and playing sounds after the panel
        // is hidden.
        StopRoutine("ShowScore");
        LevelEndPanel::Show(false);
        return;
    }
    UILogic* ui = UILogic::Current();
    if (ui != nullptr) {
        ui->CenterCamera(hub->uiConfig->interactiveSpeed);
    }
    ShowWinLights();
    SetActive(mainPanel, true);
    SetActive(scoreDetailPanel, false);
    // An earlier showing may have left these active. They start hidden because ShowScore brings
    // them in one at a time.
    for (GameObject* g :
         {ObjectOf(achievementComplete), ObjectOf(achievementAltars), ObjectOf(achievementTime),
          medalCaptions.Get(), scoreButton.Get(), continueButton.Get()}) {
        if (g != nullptr) {
            g->SetActive(false);
        }
    }
    for (const Ref<UnlockEffect>& e :
         {achievementUnlockedComplete, achievementUnlockedAltars, achievementUnlockedTime}) {
        if (UnlockEffect* fx = e.Get()) {
            // Hides the bright twin and its glow until ShowScore starts the transition for a newly
            // earned medal.
            fx->Prepare();
        }
    }
    // Has to precede the start of ShowScore, which reads the medal flags set here.
    FillLabels();
    LevelEndPanel::Show(true);
    if (ui != nullptr) {
        ui->ZoomFarAndCenter(kZoomOutTime);
    }
    hub->levelLogic->Pause(true, false);
    // Ends an earlier run first, so a repeated Show(true) does not leave two runs revealing the
    // same medals.
    StopRoutine("ShowScore");
    StartRoutine("ShowScore", ShowScore());
}

// Asks for one light per seeder, available seeder and sage tile, at the tile's position. Without
// the effect cues or the grid it does nothing, and the rest of the panel still works.
void VictoryPanel::ShowWinLights() {
    LevelHub* hub = Hub();
    EffectCues* fx = hub->particleLogic.Get();
    TileLogic* grid = hub->tileLogic.Get();
    if (fx == nullptr || grid == nullptr) {
        return;
    }
    for (const std::vector<Tile*>& column : grid->tiles) {
        for (Tile* t : column) {
            // Grid slots can be null, so each is tested before its type is read.
            if (t != nullptr && (t->type == TileType::SEEDER || t->type == TileType::SEEDER_AVAILABLE ||
                                 t->type == TileType::SAGE)) {
                fx->GetWinLight(t->gameObject()->Position(), t->order + 2);
            }
        }
    }
}

void VictoryPanel::FillLabels() {
    const LevelGameState& s = Hub()->State();
    const LevelResult& r = s.result;
    // The had flags decide how bright a medal first appears; the justGot flags decide which ones
    // give way to their twin.
    hadCompleted = r.hadCompleted;
    hadBonus1 = r.hadBonus1;
    hadBonus2 = r.hadBonus2;
    justGotCompleted = r.justGotCompleted;
    justGotBonus1 = r.justGotBonus1;
    justGotBonus2 = r.justGotBonus2;
    totalScore = r.totalScore;
    highScore = r.highScore;
    bonusTime = r.bonusTime;
    SetTextsAndLogo();

    const ConfigTexts& texts = ConfigTexts::Shared();
    Write(gameTimeText,
          BaseUtility::SecondsToTimeString(static_cast<float>(r.gameSeconds), false, false, true, false));
    Write(baseScoreValue, NumberText::Grouped(r.baseScore));
    // The bonus and penalty rows show count and rate, not their product; the totals are written as
    // single numbers.
    Write(bonusTimeValue, Times(r.bonusTime, r.bonusPerSecond));
    // Attack modes word the altar bonus as altars destroyed, the other families as altars
    // protected. The translation component is reused when the label already has one.
    if (TextLabel* label = altarLabel.Get()) {
        label->gameObject()->GetOrAddComponent<TextTranslationLabel>()->SetTranslation(
            GameTypeOf(r.gameMode) == GameType::ATTACK ? texts.VictoryScreen_AltarsBonus_Destroyed
                                                       : texts.VictoryScreen_AltarsBonus_Protected);
    }
    Write(altarValue, Times(r.altars, r.bonusPerAltar));
    Write(lostTreesValue, Times(r.structuresLost, r.penaltyPerStructureLost));
    Write(totalScoreValue, NumberText::Grouped(r.totalScore));
    Write(scoreValue, texts.Get(TextKey::Victory_Score).GetText({NumberText::Grouped(r.totalScore)}));
    Write(highScoreValue, NumberText::Grouped(r.highScore));
}

// A mode without texts leaves the message as it was, while the logo is still set from the mode's
// family.
void VictoryPanel::SetTextsAndLogo() {
    GameMode mode = Hub()->State().result.gameMode;
    if (TextLabel* message = victoryMessage.Get()) {
        if (const ModeTexts* m = ConfigTexts::Shared().GetModeText(mode)) {
            message->gameObject()->GetOrAddComponent<TextTranslationLabel>()->SetTranslation(m->victory);
        }
    }
    if (UIImage* logo = gameTypeImage.Get()) {
        logo->sprite = gameTypeSprites[LogoIndex(mode)];
    }
}

// The sound plays at 0.5 s, the medals appear at 6 s and the glows start at 7 s, one second for
// each new medal. With two new medals the score button comes at 9 s and the continue button at 10
// s; with none, at 7 s and 8 s.
Routine VictoryPanel::ShowScore() {
    co_await WaitRealtime(0.5f);
    if (AudioLogic* audio = AudioLogic::Of(Hub())) {
        audio->PlaySound("win");
    }
    // Set while the medals are still hidden. One earned for the first time also starts dim when
    // its had flag is false, and its twin takes over later.
    SetAlpha(achievementComplete, hadCompleted ? 1.f : kUnearnedAlpha);
    SetAlpha(achievementAltars, hadBonus1 ? 1.f : kUnearnedAlpha);
    SetAlpha(achievementTime, hadBonus2 ? 1.f : kUnearnedAlpha);
    co_await WaitRealtime(5.5f);
    MenuKit::Show(ObjectOf(achievementComplete), true);
    MenuKit::Show(ObjectOf(achievementAltars), true);
    MenuKit::Show(ObjectOf(achievementTime), true);
    MenuKit::Show(medalCaptions, true);
    co_await WaitRealtime(1.f);
    // Each medal earned for the first time gives way to its bright twin in a glow.
    struct Reveal {
        bool earned;
        const char* sound;
        Ref<UIImage> medal;
        Ref<UnlockEffect> effect;
    };
    // The order of the rows is the order of the reveals.
    const Reveal reveals[] = {
        {justGotCompleted, "achievement1", achievementComplete, achievementUnlockedComplete},
        {justGotBonus1, "achievement2", achievementAltars, achievementUnlockedAltars},
        {justGotBonus2, "achievement3", achievementTime, achievementUnlockedTime},
    };
    for (const Reveal& r : reveals) {
        // Skipped before the wait, so a medal that is not new adds no delay.
        if (!r.earned) {
            continue;
        }
        if (AudioLogic* audio = AudioLogic::Of(Hub())) {
            audio->PlaySound(r.sound);
        }
        // The plain medal goes out as its twin fades in, so the two do not stay stacked.
        MenuKit::Show(ObjectOf(r.medal), false);
        if (UnlockEffect* fx = r.effect.Get()) {
            fx->StartTransition();
        }
        co_await WaitRealtime(1.f);
    }
    MenuKit::Show(scoreButton, true);
    co_await WaitRealtime(1.f);
    // Comes before the continue button appears, because ContinueButton stops this routine through
    // Show(false) and a later report could be lost.
    SaveSocialAchievements();
    MenuKit::Show(continueButton, true);
}

void VictoryPanel::SaveSocialAchievements() {
    LevelHub* hub = Hub();
    // The cast gives null both when no manager is set and when it is of another type; in either
    // case nothing is reported.
    if (auto* social = dynamic_cast<SocialManager*>(hub->socialManager.Get())) {
        social->ReportVictory(hub->State().result);
    }
}

void VictoryPanel::ShowScoreDetailPanel() {
    // A total of 900 against a high score of 900 shows the label; against 1200 it hides it.
    SetActive(newHighScoreLabel, totalScore == highScore);
    Clicked();
    MenuKit::Show(mainPanel, false);
    MenuKit::Show(scoreDetailPanel, true);
}

// Switching pages leaves ShowScore running, so the continue button can still arrive while the
// detail page is open.
void VictoryPanel::ShowMainPanel() {
    Clicked();
    MenuKit::Show(scoreDetailPanel, false);
    MenuKit::Show(mainPanel, true);
}

void VictoryPanel::ContinueButton() {
    if (UILogic* ui = UILogic::Current()) {
        ui->BlockRaycast();
    }
    // Stops the score routine and hides the panel before the next mode is started.
    Show(false);
    if (AudioLogic* audio = AudioLogic::Of(Hub())) {
        audio->PlaySound("click");
    }
    ContinueToNextMode();
}

} // namespace sw
