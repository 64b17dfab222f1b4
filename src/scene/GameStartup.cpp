#include "scene/GameStartup.h"

#include "core/LevelContent.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/system/JsonReader.h"
#include "scene/LevelScene.h"
#include "scene/SplashScene.h"
#include "text/ConfigTexts.h"

namespace sw {

bool GameStartup::Begin(First first, std::string& error) {
    try {
        LevelContent::Shared();
        ConfigTexts::Shared();
    } catch (const ContentError& e) {
        error = e.what();
        return false;
    }
    SplashScene::Register();
    LevelScene::Register();
    Engine::Get().Scenes().LoadScene(first == First::SPLASH ? SplashScene::kName : LevelScene::kName);
    return true;
}

} // namespace sw
