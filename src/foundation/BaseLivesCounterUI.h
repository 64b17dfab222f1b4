#pragma once

#include "platform/base/Handle.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sw {

class UIImage;

// A row of life icons: the first `CurrentLives` slots show the active icon, the rest the inactive.
class BaseLivesCounterUI : public Component {
public:
    std::string activeLife;
    std::string inactiveLife;
    std::vector<Ref<UIImage>> lifeImages;

    int32_t CurrentLives() const { return currentLives; }
    void SetCurrentLives(int32_t lives);
    void UpdateLives();

protected:
    void Start() override;

private:
    int32_t currentLives = 3;
};

} // namespace sw
