#include "scene/SplashScene.h"

#include "core/LevelContent.h"
#include "core/config/ConfigUI.h"
#include "foundation/BaseTransition2D.h"
#include "platform/draw/Camera.h"
#include "platform/draw/SpriteCatalog.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "presentation/SplashLogic.h"

namespace sw {

void SplashScene::Register() {
    Engine::Get().Scenes().Register(kName, [] { Build(); });
}

void SplashScene::Build() {
    const ConfigUI& ui = *LevelContent::Shared().uiConfig;
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->localPosition = {0, 0, -10};
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->backgroundColor = ui.splashBackground;
    // The picture in the middle, its height a third of the screen's.
    if (const SpriteInfo* info = SpriteCatalog::Find(ui.splashSprite)) {
        Vec2 size = info->WorldSize();
        camera->orthographicSize = 1.5f * size.y;
        cameraObject->localPosition = {(0.5f - info->pivot.x) * size.x, (0.5f - info->pivot.y) * size.y, -10};
    }

    // The picture fades in at the start and out when the state manager lets the level in.
    GameObject* picture = GameObject::Create("SplashPicture");
    auto* sprite = picture->AddComponent<SpriteRenderer>();
    sprite->sprite = ui.splashSprite;
    auto* fade = picture->AddComponent<BaseTransition2D>();
    fade->spriteRenderer = Ref<SpriteRenderer>(sprite);
    fade->transitionInAutoStart = true;

    GameObject::Create("SplashLogic")->AddComponent<SplashLogic>();
}

} // namespace sw
