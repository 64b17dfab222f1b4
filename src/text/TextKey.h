/*
 * Expands one macro list into the enumerators of TextKey, into their count and, in TextKey.cpp,
 * into their names, so the three stay in step. A key's place in the list is its number, and
 * ConfigTexts uses that number as the index into its vector of scene texts. Loading runs over the
 * numbers, turns each into its name with TextKeyName and takes the text filed under that name. A
 * new text therefore needs one entry in the list and one in the JSON files; ConfigTexts::FromFiles
 * throws if either is there without the other.
 */
#pragma once

#include <optional>
#include <string>

namespace sw {

// The texts of the scene's screens (buttons, titles, captions, messages), beyond those that
// ConfigTexts names field by field. Each name is the key of its text in assets/text/, whose
// README says which screen shows which; the content is checked against this list when it loads,
// both ways, so code can only name texts that exist.
#define SW_TEXT_KEYS(X)                                                                                      \
    X(Title_Name)                                                                                            \
    X(Title_Tagline)                                                                                         \
    X(Common_Back)                                                                                           \
    X(Common_Continue)                                                                                       \
    X(Common_Yes)                                                                                            \
    X(Common_No)                                                                                             \
    X(Common_Cancel)                                                                                         \
    X(Common_Play)                                                                                           \
    X(Common_Apply)                                                                                          \
    X(Common_Locked)                                                                                         \
    X(FirstMenu_Continue)                                                                                    \
    X(FirstMenu_NewGame)                                                                                     \
    X(FirstMenu_Achievements)                                                                                \
    X(FirstMenu_Leaderboards)                                                                                \
    X(FirstMenu_Settings)                                                                                    \
    X(FirstMenu_Exit)                                                                                        \
    X(FirstMenu_ConfirmNewGame)                                                                              \
    X(GameType_Title)                                                                                        \
    X(GameType_Classic)                                                                                      \
    X(GameType_Defend)                                                                                       \
    X(GameType_Exploration)                                                                                  \
    X(GameType_Attack)                                                                                       \
    X(GameType_Challenge)                                                                                    \
    X(GameMode_Easy)                                                                                         \
    X(GameMode_Normal)                                                                                       \
    X(GameMode_Hard)                                                                                         \
    X(GameMode_Challenge)                                                                                    \
    X(GameMode_Objectives)                                                                                   \
    X(ModeName_ClassicEasy)                                                                                  \
    X(ModeName_ClassicNormal)                                                                                \
    X(ModeName_ClassicHard)                                                                                  \
    X(ModeName_DefendNormal)                                                                                 \
    X(ModeName_DefendHard)                                                                                   \
    X(ModeName_AttackNormal)                                                                                 \
    X(ModeName_AttackHard)                                                                                   \
    X(ModeName_ExplorationNormal)                                                                            \
    X(ModeName_ExplorationHard)                                                                              \
    X(ModeName_Challenge1)                                                                                   \
    X(ModeName_Challenge2)                                                                                   \
    X(ModeName_Challenge3)                                                                                   \
    X(ModeName_Challenge4)                                                                                   \
    X(ModeName_Challenge5)                                                                                   \
    X(ModeName_Challenge6)                                                                                   \
    X(Loading_Message)                                                                                       \
    X(Language_Title)                                                                                        \
    X(Language_English)                                                                                      \
    X(Language_Spanish)                                                                                      \
    X(Language_Chinese)                                                                                      \
    X(Language_Japanese)                                                                                     \
    X(Language_Russian)                                                                                      \
    X(Language_Korean)                                                                                       \
    X(Language_French)                                                                                       \
    X(Controls_Title)                                                                                        \
    X(Controls_Touch)                                                                                        \
    X(Controls_Mouse)                                                                                        \
    X(Pause_Title)                                                                                           \
    X(Pause_Resume)                                                                                          \
    X(Pause_SaveQuit)                                                                                        \
    X(Pause_Restart)                                                                                         \
    X(Pause_RestartConfirm)                                                                                  \
    X(Victory_Title)                                                                                         \
    X(Victory_Score)                                                                                         \
    X(Victory_ScoreDetails)                                                                                  \
    X(Victory_GameTime)                                                                                      \
    X(Victory_BaseScore)                                                                                     \
    X(Victory_TimeBonus)                                                                                     \
    X(Victory_StructuresLost)                                                                                \
    X(Victory_TotalScore)                                                                                    \
    X(Victory_HighScore)                                                                                     \
    X(Victory_NewHighScore)                                                                                  \
    X(Medal_Completed)                                                                                       \
    X(Medal_Altars)                                                                                          \
    X(Medal_Time)                                                                                            \
    X(Defeat_Title)                                                                                          \
    X(Defeat_Message)                                                                                        \
    X(Defeat_Retry)                                                                                          \
    X(Achievements_NotEarned)                                                                                \
    X(Achievements_EarnedOn)                                                                                 \
    X(Achievements_Progress)                                                                                 \
    X(Leaderboards_Rank)                                                                                     \
    X(Leaderboards_Date)                                                                                     \
    X(Leaderboards_Empty)                                                                                    \
    X(Social_KeepQuestion)                                                                                   \
    X(Social_KeepDetails)                                                                                    \
    X(Social_Keep)                                                                                           \
    X(Social_NotNow)                                                                                         \
    X(Hud_SaveFailed)                                                                                        \
    X(Warning_DarkBarracks)                                                                                  \
    X(Alert_UnderAttack)                                                                                     \
    X(Resource_Seeds)                                                                                        \
    X(Resource_Water)                                                                                        \
    X(Resource_Nutrients)                                                                                    \
    X(Purifier_Title)                                                                                        \
    X(Purifier_Description)                                                                                  \
    X(Tutorial_Begin)                                                                                        \
    X(Tutorial_Roots1)                                                                                       \
    X(Tutorial_Roots2)                                                                                       \
    X(Tutorial_Roots3)                                                                                       \
    X(Tutorial_Water)                                                                                        \
    X(Tutorial_Nutrients)                                                                                    \
    X(Tutorial_Gather)                                                                                       \
    X(Tutorial_ProtectorDialog)                                                                              \
    X(Tutorial_Protector)                                                                                    \
    X(Tutorial_BarracksDialog)                                                                               \
    X(Tutorial_Barracks)                                                                                     \
    X(Tutorial_PurifyDialog)                                                                                 \
    X(Tutorial_Purify)                                                                                       \
    X(Tutorial_DarkSageDialog)                                                                               \
    X(Tutorial_DarkSage)                                                                                     \
    X(Tutorial_Explore)                                                                                      \
    X(Tutorial_Challenge)

// Numbered from 0 in list order: Title_Name is 0, Title_Tagline 1, Common_Back 2. The numbers must
// stay without gaps, because the loops over keys run from 0 to kTextKeyCount - 1. Moving an entry
// renumbers those between its old and new place; the JSON files are not affected, since they go by
// name. The first entry has a second role: its text is what ConfigTexts::Get returns for a number
// outside the list. With int fixed as the underlying type, a cast from any int is well defined,
// and the range checks can rely on that.
enum class TextKey : int {
#define SW_TEXT_KEY_VALUE(name) name,
    SW_TEXT_KEYS(SW_TEXT_KEY_VALUE)
#undef SW_TEXT_KEY_VALUE
};

// Each entry adds "+1", so a list of two would read 0 +1 +1 and give 2, with 1 as the highest
// number: the count is an exclusive bound. It must be a compile-time constant because it sizes the
// table of names in TextKey.cpp. Counting this way needs no extra enumerator at the end, which
// would be a key without a text. The list must keep at least one entry, since ConfigTexts::Get
// falls back to index 0. The semicolon stands alone because the #undef before it needs its own
// line.
constexpr int kTextKeyCount = 0
#define SW_TEXT_KEY_COUNT(name) +1
    SW_TEXT_KEYS(SW_TEXT_KEY_COUNT)
#undef SW_TEXT_KEY_COUNT
    ;

// Gives the name exactly as the list spells it. That name is also the key looked up in the JSON
// files, so renaming an entry means renaming it there too, or loading fails. The pointer leads to
// a string literal: it stays valid for the whole run and must not be freed. A number outside the
// list gives "" and not null, so the result can always be made into a std::string.
const char* TextKeyName(TextKey key);
// The reverse of TextKeyName, found by comparing with each name in turn, so a call costs up to one
// pass over the list. The match is exact and minds capitals: "title_name" gives no value. Neither
// does "Score", which is a text of ConfigTexts but a field of its own and not in this list. The
// empty string gives no value either, so the "" that TextKeyName returns for a number outside the
// list does not come back as a key. Callers must check for a value before using it.
std::optional<TextKey> TextKeyFromName(const std::string& name);

} // namespace sw
