#include "ui/BuildMenu.h"

#include "camera/LevelCameraLogic.h"
#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "core/config/ConfigUI.h"
#include "foundation/BaseExtensionsUtilities.h"
#include "map/Tile.h"
#include "map/TileLogic.h"
#include "persistence/SettingsData.h"
#include "platform/draw/Camera.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/system/Application.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/CanvasLogic.h"
#include "ui/DescriptionPanel.h"
#include "ui/LessonLayout.h"
#include "ui/UILogic.h"

#include <algorithm>

namespace sw {

namespace {

LevelCameraLogic* LevelCamera() {
    UILogic* ui = UILogic::Current();
    return ui != nullptr ? ui->cameraLogic.Get() : nullptr;
}

Camera* ViewCamera() {
    LevelCameraLogic* logic = LevelCamera();
    Camera* c = logic != nullptr ? logic->gameObject()->GetComponent<Camera>() : nullptr;
    return c != nullptr ? c : Camera::Main();
}

} // namespace

bool BuildMenu::TouchScheme() {
    return Hub()->Save().mobileInterface;
}

Tile* BuildMenu::OpenTile() const {
    return inScreen ? currentTile.Get() : nullptr;
}

const std::vector<Tile*>* BuildMenu::Path() const {
    const TileLogic* grid = Hub()->tileLogic.Get();
    return grid != nullptr && grid->highlightedPath ? &*grid->highlightedPath : nullptr;
}

void BuildMenu::Show(Tile* tile) {
    if (tile == nullptr) {
        return;
    }
    TileLogic* grid = Hub()->tileLogic.Get();
    if (tile->IsConnected(true)) {
        grid->highlightedPath.reset();
    } else {
        grid->highlightedPath = grid->FindPathToClosestFriendlyStructure(tile);
        if (!grid->highlightedPath) {
            return;
        }
    }
    selectedButton = Ref<BuildMenuButton>();
    currentTile = Ref<Tile>(tile);
    inScreen = true;
    SetPos();
    MoveCamera();
    BaseExtensionsUtilities::TransitionIn(gameObject());
    BaseExtensionsUtilities::TransitionIn(backgroundObject.Get());
    if (DescriptionPanel* d = descriptionPanel.Get()) {
        d->Hide();
    }
    BaseExtensionsUtilities::TransitionOut(protectorRange.Get());
}

void BuildMenu::Hide() {
    inScreen = false;
    // The lesson's card goes back to the foot of the screen, if the ring had sent it up.
    if (const CanvasLogic* c = UILogic::CurrentCanvas()) {
        if (LessonLayout* lessons = c->lessonLayout.Get()) {
            lessons->SetHintsAtTop(false);
        }
    }
    currentTile = Ref<Tile>();
    selectedButton = Ref<BuildMenuButton>();
    BaseExtensionsUtilities::TransitionOut(gameObject());
    HideDescription();
    if (TileLogic* grid = Hub()->tileLogic.Get()) {
        grid->highlightedPath.reset();
    }
    BaseExtensionsUtilities::TransitionOut(protectorRange.Get());
}

void BuildMenu::Update() {
    Tile* tile = currentTile.Get();
    if (!BaseExtensionsUtilities::IsOnTransitionOut(gameObject()) &&
        (tile == nullptr || !tile->CanSelect())) {
        Hide();
    } else if (inScreen) {
        SetPos();
    }
}

void BuildMenu::SetPos() {
    Tile* tile = currentTile.Get();
    RectTransform* rect = rectTransform.Get();
    Camera* cam = ViewCamera();
    if (tile == nullptr || rect == nullptr || cam == nullptr) {
        return;
    }
    Canvas* canvas = rect->GetCanvas();
    float s = canvas != nullptr ? canvas->ScaleFactor() : 1.f;
    Vec3 screen = cam->WorldToScreenPoint(tile->gameObject()->Position());
    Rect parent{0, 0, static_cast<float>(Screen::Width()) / s, static_cast<float>(Screen::Height()) / s};
    if (GameObject* p = gameObject()->Parent()) {
        if (auto* pr = p->GetComponent<RectTransform>()) {
            parent = pr->CanvasRect();
        }
    }
    // The anchor point in the parent, from which the anchored position counts.
    Vec2 anchor{parent.x + parent.width * rect->anchorMin.x, parent.y + parent.height * rect->anchorMin.y};
    // Over its tile, but never off the screen: where the view cannot move far enough (its bounds
    // hold it, as in the far view) the ring stops at the edge, so that every button stays in reach.
    Vec2 at{screen.x / s, screen.y / s};
    Vec2 size = rect->Size();
    auto keep = [](float p, float pivot, float extent, float low, float length) {
        if (extent >= length) {
            return low + length / 2 + (pivot - 0.5f) * extent;
        }
        return std::clamp(p, low + pivot * extent, low + length - (1 - pivot) * extent);
    };
    at.x = keep(at.x, rect->pivot.x, size.x, parent.x, parent.width);
    at.y = keep(at.y, rect->pivot.y, size.y, parent.y, parent.height);
    rect->anchoredPosition = at - anchor;
}

void BuildMenu::MoveCamera() {
    Tile* tile = currentTile.Get();
    RectTransform* rect = rectTransform.Get();
    Camera* cam = ViewCamera();
    LevelCameraLogic* logic = LevelCamera();
    if (tile == nullptr || rect == nullptr || cam == nullptr || logic == nullptr) {
        return;
    }
    // The ring at rest: a transition's scale does not count.
    Canvas* canvas = rect->GetCanvas();
    float s = canvas != nullptr ? canvas->ScaleFactor() : 1.f;
    Vec2 size = rect->Size();
    float halfW = size.x * s * 0.5f;
    float halfH = size.y * s * 0.5f;
    Vec3 at = cam->WorldToScreenPoint(tile->gameObject()->Position());
    Vec3 centre = cam->WorldToScreenPoint(logic->gameObject()->Position());
    // The ring must be clear of notches and bars as well as of the screen's edges, and of the HUD
    // and the lesson's cards, which it would hide or be hidden by.
    Screen::SafeArea safe = Screen::GetSafeArea();
    if (safe.width <= 0 || safe.height <= 0) {
        safe = {0, 0, cam->PixelWidth(), cam->PixelHeight()};
    }
    Rect area{safe.x, safe.y, safe.width, safe.height};
    auto correction = [](float p, float half, float low, float high) {
        if (p - half < low || 2 * half > high - low) {
            // With too little room, clear of what lies below (the lesson's card says what to
            // choose), reaching over the HUD above.
            return p - half - low;
        }
        if (p + half > high) {
            return p + half - high;
        }
        return 0.f;
    };
    float dx = correction(at.x, halfW, area.x, area.x + area.width);
    const CanvasLogic* c = UILogic::CurrentCanvas();
    LessonLayout* lessons = c != nullptr ? c->lessonLayout.Get() : nullptr;
    if (lessons != nullptr) {
        lessons->SetHintsAtTop(false);
    }
    auto upward = [&] {
        Rect free = c != nullptr ? c->MapArea(area, at.x - dx - halfW, at.x - dx + halfW) : area;
        return correction(at.y, halfH, free.y, free.y + free.height);
    };
    float dy = upward();
    auto worldFor = [&](float y) {
        return cam->ScreenToWorldPoint({centre.x + dx, centre.y + y, centre.z});
    };
    // Near the map's edge the view may stop short of lifting the ring clear of the lesson's card
    // along the bottom: the card goes to the top instead, so that it hides none of the ring.
    if (lessons != nullptr && dy < 0 && c->CardsTop(at.x - dx - halfW, at.x - dx + halfW) > 0) {
        Vec3 wanted = worldFor(dy);
        Vec2 reached = logic->Bounded(wanted.XY());
        float lifted = cam->WorldToScreenPoint({reached.x, reached.y, wanted.z}).y - centre.y;
        if (lifted > dy + 0.5f) {
            lessons->SetHintsAtTop(true);
            dy = upward();
        }
    }
    if (dx == 0 && dy == 0) {
        return;
    }
    logic->MoveCamera(worldFor(dy).XY(), Hub()->uiConfig->adjustSpeed, true);
}

void BuildMenu::ShowDescription(TileType type) {
    const LevelGameState& s = Hub()->State();
    if (s.hideUI || !currentTile) {
        return;
    }
    // The first lessons of the classic tutorial keep the menu plain.
    if (s.IsClassicGame() && s.tutorial.stepClassic <= TutorialStepClassic::NUTRIENTS) {
        return;
    }
    if (type == TileType::PROTECTOR) {
        ShowProtectorRange();
    } else {
        BaseExtensionsUtilities::TransitionOut(protectorRange.Get());
    }
    if (DescriptionPanel* d = descriptionPanel.Get()) {
        d->Show(type);
    }
}

void BuildMenu::HideDescription() {
    BaseExtensionsUtilities::TransitionOut(protectorRange.Get());
    if (DescriptionPanel* d = descriptionPanel.Get()) {
        d->Hide();
    }
}

void BuildMenu::ShowProtectorRange() {
    GameObject* range = protectorRange.Get();
    Tile* tile = currentTile.Get();
    if (range == nullptr) {
        return;
    }
    if (tile == nullptr) {
        BaseExtensionsUtilities::TransitionOut(range);
        return;
    }
    if (auto* sprite = range->GetComponent<SpriteRenderer>()) {
        sprite->color.a = 1;
    }
    Vec3 at = tile->gameObject()->Position();
    range->SetPosition({at.x, at.y, range->Position().z});
    BaseExtensionsUtilities::TransitionIn(range);
}

void BuildMenu::HideProtectorRange() {
    BaseExtensionsUtilities::TransitionOut(protectorRange.Get());
}

} // namespace sw
