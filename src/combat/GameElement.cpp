#include "combat/GameElement.h"

#include "platform/GameObject.h"

namespace sw {

Vec3 GameElement::BulletTargetPosition() const {
    if (GameObject* p = bulletTarget.Get()) {
        return p->Position();
    }
    return gameObject()->Position();
}

bool GameElement::IsFriendly() const {
    return gameObject()->CompareTag("Friendly");
}
bool GameElement::IsEnemy() const {
    return gameObject()->CompareTag("Enemy");
}

} // namespace sw
