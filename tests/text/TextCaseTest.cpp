/*
 * Checks TextCase::Upper from two sides: pairs of text and expected capitals, compared byte for
 * byte, and malformed UTF-8, whose bad bytes must come out unchanged while the letters beside them
 * are still raised.
 */
#include "text/TextCase.h"

#include <gtest/gtest.h>

namespace sw {
namespace {

TEST(TextCaseTest, UpperCaseInEveryScriptTheGameIsWrittenIn) {
    struct Case {
        const char* text;
        const char* upper;
    };
    // Not every letter maps to one of the same size: ß becomes SS, the single character ﬁ becomes
    // FI, and ı shrinks from two bytes to one.
    const Case cases[] = {
        {"sound: on", "SOUND: ON"},
        {"Música: sí, año, ¿pingüino?", "MÚSICA: SÍ, AÑO, ¿PINGÜINO?"},
        {"écran, œuvre, garçon, où, ÿ, æ", "ÉCRAN, ŒUVRE, GARÇON, OÙ, Ÿ, Æ"},
        {"жёлтый щит, ъ", "ЖЁЛТЫЙ ЩИТ, Ъ"},
        {"ії є ґ ў", "ІЇ Є Ґ Ў"},
        {"straße", "STRASSE"},
        {"ﬁn", "FIN"},
        {"ελλάς, σοφός", "ΕΛΛΆΣ, ΣΟΦΌΣ"},
        {"łódź ğ ı ş", "ŁÓDŹ Ğ I Ş"},
        {"ｓｃｏｒｅ", "ＳＣＯＲＥ"},
        // No case: kept as they are.
        {"声音：开", "声音：开"},
        {"サウンド：オン", "サウンド：オン"},
        {"사운드: 켜짐", "사운드: 켜짐"},
        {"12 × 3 = 36 %", "12 × 3 = 36 %"},
        // Capitals stay capitals.
        {"ÉTÉ ЁЖ", "ÉTÉ ЁЖ"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextCase::Upper(c.text), c.upper) << c.text;
    }
}

TEST(TextCaseTest, BytesThatAreNotUtf8PassThrough) {
    // The literal is split because a hex escape takes in every hex digit after it, and "b" is one.
    EXPECT_EQ(TextCase::Upper("a\xFF"
                              "b"),
              "A\xFF"
              "B");
    EXPECT_EQ(TextCase::Upper("a\xC3"), "A\xC3"); // cut short
    EXPECT_EQ(TextCase::Upper("\xC0\xA1"
                              "b"),
              "\xC0\xA1"
              "B");                                             // overlong
    EXPECT_EQ(TextCase::Upper("\xED\xA0\x80"), "\xED\xA0\x80"); // a surrogate
}

} // namespace
} // namespace sw
