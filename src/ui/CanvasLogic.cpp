#include "ui/CanvasLogic.h"

#include "platform/GameObject.h"
#include "platform/TextLabel.h"
#include "ui/MainMenuPanel.h"
#include "ui/NotificationPanel.h"
#include "ui/SpawnPanel.h"
#include "ui/TutorialPanel.h"
#include "ui/WarningPanel.h"

namespace sw {

namespace {
void SetActive(const ObjRef& r, bool active) {
    if (GameObject* g = r.Get()) {
        g->SetActive(active);
    }
}
} // namespace

void CanvasLogic::Init() {
    SetActive(loadingPanel, false);
    if (notificationPanel) {
        notificationPanel->Init();
    }
    if (tutorialPanel) {
        tutorialPanel->Init();
    }
    if (warningPanel) {
        warningPanel->Init();
    }
    SetActive(pausePanel, false);
    SetActive(defeatPanel, false);
    SetActive(victoryPanel, false);
    if (tutorialPanel) {
        tutorialPanel->Show(false);
    }
    if (spawnPanel) {
        spawnPanel->Show(false);
    }
    SetActive(resourcePanel, false);
    if (mainMenuPanel) {
        mainMenuPanel->Show(false);
    }
    SetActive(pauseButton, false);
    SetActive(speedButton, false);
    if (gameTime) {
        gameTime->gameObject()->SetActive(false);
    }
    SetActive(buildMenu, false);
}

void CanvasLogic::ShowHud(bool show, bool showPausePanel, bool hideUI) {
    if (!show) {
        SetActive(buildMenu, false);
        if (tutorialPanel) {
            tutorialPanel->Show(false);
        }
        SetActive(resourcePanel, false);
        if (spawnPanel) {
            spawnPanel->Show(false);
        }
        SetActive(pausePanel, showPausePanel);
    } else {
        if (tutorialPanel) {
            tutorialPanel->Show(true);
        }
        if (!hideUI) {
            SetActive(resourcePanel, true);
            if (spawnPanel) {
                spawnPanel->Show(true);
            }
        }
        SetActive(pausePanel, false);
    }
    SetActive(pauseButton, show);
    SetActive(speedButton, show);
    if (gameTime) {
        gameTime->gameObject()->SetActive(show);
    }
}

} // namespace sw
