#pragma once

#include "platform/scene/Component.h"

#include <functional>

namespace sw {

enum class SignInAnswer;

// The one question of the local social service: keep achievements and scores on this device?
// It lies over everything (the loading screen of the first start, the menu) until answered; the
// answer goes to the service that asked.
class SocialQuestionPanel : public Component {
public:
    // Shows the question; `reply` is called once, with the player's answer.
    void Ask(std::function<void(SignInAnswer)> reply);
    // Asks on the canvas in use; without one the question is never answered.
    static void AskOnCurrentCanvas(std::function<void(SignInAnswer)> reply);
    bool IsUp() const;

    // Bound to the buttons.
    void Keep();
    void NotNow();

private:
    void Answer(SignInAnswer answer);
    std::function<void(SignInAnswer)> pending;
};

} // namespace sw
