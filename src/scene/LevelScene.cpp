#include "scene/LevelScene.h"

#include "scene/CanvasBuilder.h"

#include "autoplayer/AI.h"
#include "camera/LevelCameraLogic.h"
#include "combat/CombatTemplates.h"
#include "combat/UnitLogic.h"
#include "core/LevelContent.h"
#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "core/SortingLayer.h"
#include "core/config/ConfigUI.h"
#include "map/Tile.h"
#include "map/TileLogic.h"
#include "platform/draw/Camera.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Templates.h"
#include "presentation/AudioLogic.h"
#include "presentation/BackPlane.h"
#include "presentation/ColorLogic.h"
#include "presentation/ParticleLogic.h"
#include "presentation/PresentationContent.h"
#include "presentation/SideScrollLogic.h"
#include "presentation/sound/ConfigAudio.h"
#include "presentation/tile/TileTemplate.h"
#include "resources/ResourceLogic.h"
#include "scene/TutorialCanvas.h"
#include "social/SocialManager.h"
#include "text/ConfigTexts.h"
#include "text/TextLanguageCodes.h"
#include "text/TextLogic.h"
#include "ui/BarTemplates.h"
#include "ui/CanvasLogic.h"
#include "ui/KeyboardLogic.h"
#include "ui/ReminderPanel.h"
#include "ui/UILogic.h"

namespace sw {

namespace {

template <class T>
T* Logic(const char* name, GameObject* parent) {
    return GameObject::Create(name, parent)->AddComponent<T>();
}

} // namespace

void LevelScene::Register() {
    Engine::Get().Scenes().Register(kName, [] { Build(); });
    RegisterTemplates();
}

void LevelScene::RegisterTemplates() {
    TileTemplate::Register(*PresentationContent::Shared().tileLayers, *LevelContent::Shared().uiConfig);
    const LevelContent& content = LevelContent::Shared();
    CombatTemplates::Register(*content.unitsConfig, *content.uiConfig);
    BarTemplates::Register(*content.uiConfig);
    TutorialCanvas::RegisterTemplates();
}

void LevelScene::Build() {
    LevelContent& content = LevelContent::Shared();

    GameObject* hubObject = GameObject::Create("LevelHub");
    auto* hub = hubObject->AddComponent<LevelHub>();
    hub->levelConfig = content.levelConfig.get();
    hub->mapGeneratorConfig = content.mapGeneratorConfig.get();
    hub->uiConfig = content.uiConfig.get();
    hub->unitsConfig = content.unitsConfig.get();

    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->localPosition = {0, 0, -10};
    auto* camera = cameraObject->AddComponent<Camera>();
    // The ground and the selection on it change only when a tile changes: renderers keep their
    // picture. The flat decals stay out: the effects drawn among them move in every frame.
    camera->stillLayerFirst = LayerIndex(SortingLayer::GROUND);
    camera->stillLayerLast = LayerIndex(SortingLayer::HIGHLIGHT);
    auto* cameraLogic = cameraObject->AddComponent<LevelCameraLogic>();
    cameraLogic->boundX = cameraLogic->boundY = cameraLogic->boundZoom = true;
    cameraLogic->canDoublePress = true;

    // Behind the map: a press between the tiles meets it. The camera sizes it to every view.
    GameObject* backPlane = GameObject::Create("BackPlane");
    backPlane->AddComponent<BoxCollider2D>();
    backPlane->AddComponent<BackPlane>();

    GameObject* logic = GameObject::Create("Logic");
    auto* audio = Logic<AudioLogic>("AudioLogic", logic);
    audio->audioConfig = &ConfigAudio::Shared();
    hub->audioLogic = Ref<AudioLogic>(audio);
    hub->colorLogic = Ref<ColorLogic>(Logic<ColorLogic>("ColorLogic", logic));
    hub->particleLogic = Ref<ParticleLogic>(Logic<ParticleLogic>("ParticleLogic", logic));
    hub->resourceLogic = Ref<ResourceLogic>(Logic<ResourceLogic>("ResourceLogic", logic));
    auto* text = Logic<TextLogic>("TextLogic", logic);
    hub->tileLogic = Ref<TileLogic>(Logic<TileLogic>("TileLogic", logic));
    hub->tileLogic->backPlane = ObjRef(backPlane);
    hub->unitLogic = Ref<UnitLogic>(Logic<UnitLogic>("UnitLogic", logic));

    auto* ui = Logic<UILogic>("UILogic", logic);
    ui->cameraLogic = Ref<LevelCameraLogic>(cameraLogic);
    ui->textLogic = Ref<TextLogic>(text);
    ui->textConfig = &ConfigTexts::Shared();
    ui->mobileCanvas = Ref<CanvasLogic>(CanvasBuilder::Build(*ui, true));
    ui->pcCanvas = Ref<CanvasLogic>(CanvasBuilder::Build(*ui, false));
    ui->reminderPanel = Ref<ReminderPanel>(TutorialCanvas::BuildReminder());
    hub->uiLogic = Ref<UILogic>(ui);
    Logic<SideScrollLogic>("SideScrollLogic", logic);
    // Its service is the one the start-up chose (SocialManager::UseService); none in tests.
    hub->socialManager = Ref<SocialManager>(Logic<SocialManager>("SocialManager", logic));
    hub->keyboardLogic = Ref<KeyboardLogic>(Logic<KeyboardLogic>("KeyboardLogic", logic));

    auto* ai = Logic<AI>("AI", logic);
    // The player plays; the automatic player is switched on by a developer command.
    ai->SetEnabled(false);
    // Created last: its first frame starts the level, once everything above is in place.
    auto* level = Logic<LevelLogic>("LevelLogic", logic);
    level->ai = Ref<AI>(ai);
    hub->levelLogic = Ref<LevelLogic>(level);
    // The language from the first frame: what shows before the menu (the loading screen, its
    // questions, a notice) is written in the one the player chose, or on a first start in the
    // device's, which the menu then confirms (or asks for when it is none of the seven).
    TextLanguage language = level->save.language;
    if (level->save.firstPlay) {
        language = TextLanguageCodes::DetectSystemLanguage().value_or(TextLanguage::EN);
    }
    text->ChangeLanguage(language);
}

} // namespace sw
