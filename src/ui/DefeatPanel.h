#pragma once

#include "ui/LevelEndPanel.h"

namespace sw {

// The end of a lost level: retry the same mode, or continue to the next one.
class DefeatPanel : public LevelEndPanel {
public:
    void Show(bool show) override;
    void ContinueButton();
    void RetryButton();
};

} // namespace sw
