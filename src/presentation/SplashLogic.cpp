#include "presentation/SplashLogic.h"

#include "foundation/StateManager.h"
#include "platform/scene/Engine.h"

namespace sw {

void SplashLogic::Start() {
    Engine::Get().GetTime().targetFrameRate = kFrameRate;
    // At least two seconds of splash, then two and a half while its objects fade out.
    if (StateManager* manager = StateManager::Instance()) {
        manager->LoadScene("Level", true, 0, 2, 2.5f, true, true, nullptr);
    }
}

} // namespace sw
