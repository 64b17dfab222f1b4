#include "platform/system/Application.h"
#include "text/TextLanguageCodes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace sw {
namespace {

// From what the system says (an environment variable, SDL's locale, the browser's tag) to the
// interface language, or none: then the language screen opens for the player to choose.
TEST(LanguageDetectionTest, SystemLanguagesKeepTheirRegionAndScript) {
    struct Case {
        const char* system;
        const char* tag;
        std::optional<TextLanguage> language;
    };
    const Case cases[] = {
        {"en", "en", TextLanguage::EN},
        {"en_GB.UTF-8", "en-GB", TextLanguage::EN},
        {"es-419", "es-419", TextLanguage::ES},
        {"es_MX", "es-MX", TextLanguage::ES},
        {"fr_CA.UTF-8@euro", "fr-CA", TextLanguage::FR},
        {"ja_JP", "ja-JP", TextLanguage::JA},
        {"ru-RU", "ru-RU", TextLanguage::RU},
        {"ko-KR", "ko-KR", TextLanguage::KO},
        // Simplified Chinese by region or by script.
        {"zh-CN", "zh-CN", TextLanguage::CH},
        {"zh_CN.UTF-8", "zh-CN", TextLanguage::CH},
        {"zh-SG", "zh-SG", TextLanguage::CH},
        {"zh-Hans", "zh-Hans", TextLanguage::CH},
        {"zh-hans-hk", "zh-Hans-HK", TextLanguage::CH}, // the script wins over the region
        // Traditional Chinese, and Chinese that says neither: the player chooses.
        {"zh-TW", "zh-TW", std::nullopt},
        {"zh_HK.UTF-8", "zh-HK", std::nullopt},
        {"zh-MO", "zh-MO", std::nullopt},
        {"zh-Hant", "zh-Hant", std::nullopt},
        {"zh-Hant-CN", "zh-Hant-CN", std::nullopt},
        {"zh", "zh", std::nullopt},
        // Languages the game does not speak.
        {"de-DE", "de-DE", std::nullopt},
        {"pt_BR", "pt-BR", std::nullopt},
        {"yue-HK", "yue-HK", std::nullopt},
        // Nothing to go by.
        {"C", "", std::nullopt},
        {"POSIX", "", std::nullopt},
        {"", "", std::nullopt},
    };
    for (const Case& c : cases) {
        std::string tag = Application::NormalizeLanguageTag(c.system);
        EXPECT_EQ(tag, c.tag) << c.system;
        EXPECT_EQ(TextLanguageCodes::FromSystemLanguage(tag), c.language) << c.system;
    }
}

TEST(LanguageDetectionTest, TheEnvironmentGivesTheWholeTag) {
    const char* saved = std::getenv("LC_ALL");
    std::string keep = saved != nullptr ? saved : "";
    ::setenv("LC_ALL", "zh_TW.UTF-8", 1);
    // What a device reported and then forgot no longer hides the environment.
    Application::SetSystemLanguage("ja-JP");
    EXPECT_EQ(Application::SystemLanguage(), "ja-JP");
    Application::SetSystemLanguage("");
    EXPECT_EQ(Application::SystemLanguage(), "zh-TW");
    EXPECT_EQ(TextLanguageCodes::DetectSystemLanguage(), std::nullopt) << "the language screen opens";
    ::setenv("LC_ALL", "fr_CA:fr", 1); // a LANGUAGE-style list: the first one counts
    EXPECT_EQ(Application::SystemLanguage(), "fr-CA");
    EXPECT_EQ(TextLanguageCodes::DetectSystemLanguage(), TextLanguage::FR);
    if (saved != nullptr) {
        ::setenv("LC_ALL", keep.c_str(), 1);
    } else {
        ::unsetenv("LC_ALL");
    }
}

TEST(LanguageDetectionTest, ButtonCodesAndTheDevelopersCycle) {
    const char* codes[] = {"en", "es", "ch", "ja", "ru", "ko", "fr"};
    for (int i = 0; i < kTextLanguageCount; ++i) {
        auto l = static_cast<TextLanguage>(i);
        EXPECT_STREQ(TextLanguageCodes::Code(l), codes[i]);
        EXPECT_EQ(TextLanguageCodes::FromCode(codes[i]), l);
        EXPECT_EQ(TextLanguageCodes::Next(l), static_cast<TextLanguage>((i + 1) % kTextLanguageCount));
    }
    // Unknown codes are English, including the ISO code of Chinese: the buttons say "ch".
    EXPECT_EQ(TextLanguageCodes::FromCode("zh"), TextLanguage::EN);
    EXPECT_EQ(TextLanguageCodes::FromCode("de"), TextLanguage::EN);
    EXPECT_EQ(TextLanguageCodes::FromCode(""), TextLanguage::EN);
    // The text layer knows Chinese as "zh".
    EXPECT_STREQ(TextLanguageCodes::LabelLanguage(TextLanguage::CH), "zh");
}

} // namespace
} // namespace sw
