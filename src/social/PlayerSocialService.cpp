#include "social/PlayerSocialService.h"

#include "platform/system/Application.h"

#include <memory>

namespace sw {

namespace {

SocialManager::ServiceFactory Make(LocalSocialService::Ask ask) {
    return [ask]() -> std::unique_ptr<SocialService> {
        LocalSocialService::Hooks hooks;
        hooks.ask = ask;
        return std::make_unique<LocalSocialService>(Application::DataFolder(), hooks);
    };
}

} // namespace

SocialManager::ServiceFactory PlayerSocialService::Factory() {
    return Make(nullptr);
}

SocialManager::ServiceFactory PlayerSocialService::Factory(std::optional<SignInAnswer> scripted) {
    return Make(LocalSocialService::Scripted(scripted));
}

} // namespace sw
