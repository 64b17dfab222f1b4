/*
 * Follows a text from its seven fields to the label on screen. ChangeLanguage on a TextLogic sets
 * the language that GetText reads, and a TextTranslationLabel writes the result into the TextLabel
 * beside it: at once if it is active, otherwise when its panel is shown again. The same change
 * also decides which font face draws Chinese characters, even in labels without a translation.
 * Each test builds its own small scene on the engine fixture.
 */
#include "text/TextTranslation.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/TextRuns.h"
#include "support/EngineFixture.h"
#include "text/TextLogic.h"
#include "text/TextTranslationLabel.h"

#include <gtest/gtest.h>

namespace sw {
namespace {

// All seven texts differ, so reading the wrong field cannot pass by chance.
TextTranslation Sample() {
    TextTranslation t;
    t.en = "Sound: on";
    t.es = "Sonido: sí";
    t.ch = "声音：开";
    t.ja = "サウンド：オン";
    t.ru = "Звук: вкл.";
    t.ko = "사운드: 켜짐";
    t.fr = "Son : activé";
    return t;
}

class TextTranslationTest : public test::EngineFixture {
protected:
    // The interface language is kept by TextRuns and not by an object of the scene, so without
    // this the last language of one test would carry over into the next.
    void TearDown() override {
        TextRuns::SetInterfaceLanguage("en");
        EngineFixture::TearDown();
    }

    TextLogic* AddLogic() { return GameObject::Create("TextLogic")->AddComponent<TextLogic>(); }

    // A label with its translation under a panel, as the scene builds them.
    TextLabel* AddLabel(GameObject* parent, const TextTranslation& t, bool upper = false) {
        GameObject* g = GameObject::Create("Label", parent);
        auto* label = g->AddComponent<TextLabel>();
        // Matches none of the translations, so a test can tell a label left alone from one that
        // was rewritten.
        label->text = "(as authored)";
        auto* translated = g->AddComponent<TextTranslationLabel>();
        // Set ahead of the translation, so that the first text written from it is already in
        // capitals.
        translated->upperCase = upper;
        translated->SetTranslation(t);
        return label;
    }
};

TEST_F(TextTranslationTest, EachLanguageReadsItsOwnFieldAndEnglishWithoutATextLogic) {
    TextTranslation t = Sample();
    EXPECT_EQ(t.GetText(), "Sound: on") << "no TextLogic in the scene";
    TextLogic* logic = AddLogic();
    for (int i = 0; i < kTextLanguageCount; ++i) {
        auto l = static_cast<TextLanguage>(i);
        logic->ChangeLanguage(l);
        EXPECT_EQ(t.GetText(), t.Get(l));
    }
    // The loop above compares GetText with Get and would miss a mix-up common to both. Here Get is
    // held against the fields themselves, in the order of the enum.
    const std::string expected[] = {t.en, t.es, t.ch, t.ja, t.ru, t.ko, t.fr};
    for (int i = 0; i < kTextLanguageCount; ++i) {
        EXPECT_EQ(t.Get(static_cast<TextLanguage>(i)), expected[i]);
    }
    EXPECT_EQ(t.Get(static_cast<TextLanguage>(9)), t.en) << "a value outside the seven reads English";

    // No fallback: an untranslated field shows empty.
    t.ko.clear();
    logic->ChangeLanguage(TextLanguage::KO);
    EXPECT_EQ(t.GetText(), "");
}

TEST_F(TextTranslationTest, PlaceholdersAreReplacedEveryTime) {
    // Marks count from 1: $1 takes the first value of the list, wherever and however often it
    // stands.
    EXPECT_EQ(TextTranslation::Fill("Win within $1 minutes ($1 min)", {"12"}),
              "Win within 12 minutes (12 min)");
    EXPECT_EQ(TextTranslation::Fill("$1 of $2 medals", {"7", "45"}), "7 of 45 medals");
    EXPECT_EQ(TextTranslation::Fill("$2 and $3", {"a"}), "$2 and $3") << "no value: the mark stays";
    // A dollar sign followed by a space, or by nothing at the end of the text, is no mark and
    // stays.
    EXPECT_EQ(TextTranslation::Fill("US$ 5, $", {"x"}), "US$ 5, $");
    TextTranslation t;
    t.en = "Seeders needed: $1";
    EXPECT_EQ(t.GetText({"3"}), "Seeders needed: 3");
}

TEST_F(TextTranslationTest, ALanguageChangeRewritesActiveLabelsAndHiddenOnesWhenShown) {
    TextLogic* logic = AddLogic();
    GameObject* settings = GameObject::Create("Settings");
    GameObject* pause = GameObject::Create("Pause");
    TextLabel* shown = AddLabel(settings, Sample(), true);
    TextLabel* hidden = AddLabel(pause, Sample());
    // The TextLogic was there before the labels, so they are filled in without any call to
    // ChangeLanguage.
    EXPECT_EQ(shown->text, "SOUND: ON") << "written when it became active";
    pause->SetActive(false);

    logic->ChangeLanguage(TextLanguage::FR);
    EXPECT_EQ(shown->text, "SON : ACTIVÉ");
    EXPECT_EQ(hidden->text, "Sound: on") << "a hidden panel is left alone";
    pause->SetActive(true);
    EXPECT_EQ(hidden->text, "Son : activé") << "and catches up when it is shown";

    // Both panels are active by now, so a single change reaches both labels.
    logic->ChangeLanguage(TextLanguage::RU);
    EXPECT_EQ(shown->text, "ЗВУК: ВКЛ.");
    EXPECT_EQ(hidden->text, "Звук: вкл.");
}

TEST_F(TextTranslationTest, WithoutATextLogicOrATranslationALabelKeepsItsText) {
    GameObject* panel = GameObject::Create("Panel");
    TextLabel* label = AddLabel(panel, Sample());
    EXPECT_EQ(label->text, "(as authored)");
    GameObject* g = GameObject::Create("Plain", panel);
    auto* plain = g->AddComponent<TextLabel>();
    plain->text = "12";
    // SetTranslation is never called on this one, so the language change below must leave "12" as
    // it is.
    g->AddComponent<TextTranslationLabel>();
    // The TextLogic comes after the labels here and still reaches the one that has a translation.
    AddLogic()->ChangeLanguage(TextLanguage::JA);
    EXPECT_EQ(label->text, "サウンド：オン");
    EXPECT_EQ(plain->text, "12");
}

TEST_F(TextTranslationTest, TheLanguagePicksTheFaceOfChineseCharactersInEveryLabel) {
    TextLogic* logic = AddLogic();
    // A label whose text a panel composes: no translation of its own.
    TextLabel& composed = *GameObject::Create("Objective")->AddComponent<TextLabel>();
    const char* kanji = "根"; // the same code point in all three
    struct Case {
        TextLanguage language;
        FontFace face;
    };
    for (Case c : {Case{TextLanguage::JA, FontFace::CJK_JP}, Case{TextLanguage::KO, FontFace::CJK_KR},
                   Case{TextLanguage::CH, FontFace::CJK_SC}}) {
        logic->ChangeLanguage(c.language);
        // CjkFace gives the choice and Split the runs that carry it; the two have to agree.
        EXPECT_EQ(TextRuns::CjkFace(composed.ShownLanguage(), kanji), c.face);
        EXPECT_EQ(TextRuns::Split(kanji, composed.ShownLanguage())[0].face, c.face);
    }
    // A label that names its language keeps it: "日本語" on the language screen is Japanese.
    composed.language = "ja";
    // The loop ended on Chinese, so the Japanese face can only come from the label's own language.
    EXPECT_EQ(TextRuns::CjkFace(composed.ShownLanguage(), kanji), FontFace::CJK_JP);
}

} // namespace
} // namespace sw
