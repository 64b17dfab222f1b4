#pragma once

#include "text/TextTranslation.h"

namespace sw {

// The texts of one mode: its objectives, why it is locked, its tutorial opening and its victory.
struct ModeTexts {
    TextTranslation objectiveMain;
    TextTranslation objectiveBonus1;
    TextTranslation objectiveBonus2; // "$1" is the bonus time in minutes
    TextTranslation locked;
    TextTranslation tutorialIntro;
    TextTranslation victory;
};

} // namespace sw
