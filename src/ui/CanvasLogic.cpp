#include "ui/CanvasLogic.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/TextLabel.h"
#include "ui/DefeatPanel.h"
#include "ui/LoadingPanel.h"
#include "ui/MainMenuPanel.h"
#include "ui/ResourcePanel.h"
#include "ui/SpawnPanel.h"
#include "ui/TutorialPanel.h"
#include "ui/VictoryPanel.h"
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
    if (LoadingPanel* loading = loadingPanel.Get()) {
        loading->Show(false);
    }
    if (tutorialPanel) {
        tutorialPanel->Init();
    }
    if (warningPanel) {
        warningPanel->Init();
    }
    SetActive(pausePanel, false);
    if (defeatPanel) {
        defeatPanel->Show(false);
    }
    if (victoryPanel) {
        victoryPanel->Show(false);
    }
    if (tutorialPanel) {
        tutorialPanel->Show(false);
    }
    if (spawnPanel) {
        spawnPanel->Show(false);
    }
    if (resourcePanel) {
        resourcePanel->Show(false);
    }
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
        if (resourcePanel) {
            resourcePanel->Show(false);
        }
        if (spawnPanel) {
            spawnPanel->Show(false);
        }
        SetActive(pausePanel, showPausePanel);
    } else {
        if (tutorialPanel) {
            tutorialPanel->Show(true);
        }
        if (!hideUI) {
            if (resourcePanel) {
                resourcePanel->Show(true);
            }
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
