#include "platform/social/SocialService.h"

#include "platform/base/Log.h"

#include <exception>
#include <utility>

namespace sw {

void SocialService::DeliverAnswers() {
    // Taken out first: an answer may post the next step, which belongs to a later frame.
    std::deque<std::function<void()>> due;
    due.swap(answers);
    for (auto& answer : due) {
        if (!answer) {
            continue;
        }
        // One failing answer must not swallow the others of the frame.
        try {
            answer();
        } catch (const std::exception& e) {
            Log::Failure("Error on socials", e.what(), "  at SocialService.DeliverAnswers");
        }
    }
}

void SocialService::Later(std::function<void()> answer) {
    answers.push_back(std::move(answer));
}

} // namespace sw
