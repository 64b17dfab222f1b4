/*
 * Starts the map's particle effects and reuses finished ones. Each Get method describes its effect
 * as a Kind and passes it to StartEffect, which takes a resting controller from the matching list
 * or has Create build one, then sets it up, starts it and places it. PoolParticleController later
 * puts the controller to sleep and files it by its object's name, or destroys it if that name has
 * no list. The stars stand apart: one object that Init spares and InitStars shows again.
 */
#include "presentation/ParticleLogic.h"

#include "combat/DarkTrail.h"
#include "platform/draw/Camera.h"
#include "platform/draw/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "presentation/PresentationContent.h"
#include "presentation/particles/ConfigParticles.h"
#include "presentation/particles/ParticleController.h"

#include <algorithm>

namespace sw {

struct ParticleLogic::Kind {
    // A pointer to a member, so the same Kind works with whichever configuration is set when
    // Create runs.
    const ConfigParticles::Effect ConfigParticles::*effect;
    // Becomes the object's name, from which PoolParticleController finds the list again. Renaming
    // a pooled effect here means changing the name there too.
    const char* name;
    Pool pool;
    // Where the effect stands from the point it is asked for.
    Vec3 offset;
};

namespace {
// The stars' object: kept when a new level clears the effects of the last.
constexpr const char* kStarsName = "Stars";
} // namespace

void ParticleLogic::Awake() {
    if (config == nullptr) {
        SetConfig(*PresentationContent::Shared().particles);
    }
}

ParticleController* ParticleLogic::Last() const {
    return last.Get();
}

void ParticleLogic::SetConfig(const ConfigParticles& c) {
    config = &c;
}

// Null means the kind is not pooled, and StartEffect then builds a new object for every request.
std::vector<Ref<ParticleController>>* ParticleLogic::ListOf(Pool pool) {
    switch (pool) {
    case Pool::BLAST:
        return &blastList;
    case Pool::TREE_BIRTH:
        return &treeBirthList;
    case Pool::TREE_DEATH:
        return &treeDeathList;
    case Pool::DARK_TREE_BIRTH:
        return &darkTreeBirthList;
    case Pool::DARK_TREE_DEATH:
        return &darkTreeDeathList;
    case Pool::DUST:
        return &dustList;
    default:
        return nullptr;
    }
}

void ParticleLogic::Init() {
    // Every effect of the previous level goes, the stars excepted: the next map shows them again.
    GameObject* starsObject = stars ? stars->gameObject() : nullptr;
    // All effects are children of this object, so this removes the playing ones and those resting
    // in the lists alike.
    for (GameObject* child : gameObject()->Children()) {
        if (child != starsObject) {
            child->Destroy();
        }
    }
    if (starsObject != nullptr) {
        starsObject->SetActive(false);
    }
    // The resting controllers have just been destroyed with their objects, so their entries are of
    // no more use.
    for (Pool p : {Pool::BLAST, Pool::TREE_BIRTH, Pool::TREE_DEATH, Pool::DARK_TREE_BIRTH,
                   Pool::DARK_TREE_DEATH, Pool::DUST}) {
        ListOf(p)->clear();
    }
    last.Reset();
    requested.clear();
}

// Builds a sleeping root with a controller and one child object for each particle system of the
// effect. Without a configuration it returns null, which the callers must handle.
ParticleController* ParticleLogic::Create(const Kind& kind) {
    if (config == nullptr) {
        return nullptr;
    }
    const ConfigParticles::Effect& effect = config->*kind.effect;
    GameObject* root = GameObject::Create(kind.name, gameObject());
    // Asleep until it is started: its systems must not play before the controller restarts them.
    root->SetActive(false);
    auto* controller = root->AddComponent<ParticleController>();
    controller->pool = effect.pool;
    // Lets the controller reach the object that keeps the pools.
    controller->logic = Ref<ParticleLogic>(this);
    ParticleSystem* first = nullptr;
    for (const ConfigParticles::System& s : effect.systems) {
        GameObject* g = GameObject::Create(s.emitter, root);
        g->localPosition = {s.offset.x, s.offset.y, 0};
        auto* ps = g->AddComponent<ParticleSystem>();
        ps->playOnAwake = false;
        ps->SetEmitter(s.emitter);
        ps->sortingLayer = LayerIndex(s.layer);
        first = first != nullptr ? first : ps;
    }
    // Smoke is recognised by its member pointer, not its name. Only it gets a trail, which is tied
    // to the first system created above.
    if (kind.effect == &ConfigParticles::smoke) {
        auto* trail = root->AddComponent<DarkTrail>();
        trail->ps = Ref<ParticleSystem>(first);
        trail->speed = effect.darkTrailSpeed;
    }
    return controller;
}

// A null colour or order skips that setting. The result is null only when no configuration is set;
// the request is recorded even then.
ParticleController* ParticleLogic::StartEffect(const Kind& kind, const Vec3& at, const Color* color,
                                               const int32_t* order) {
    requested.emplace_back(kind.name);
    ParticleController* pc = nullptr;
    if (std::vector<Ref<ParticleController>>* list = ListOf(kind.pool)) {
        // Entries destroyed with their parent (a level change) are dropped on the way.
        while (!list->empty() && pc == nullptr) {
            // Takes from the front, so the longest-resting controller goes first. With a list of
            // one destroyed entry, A and B, the destroyed entry is dropped, A is taken out and B
            // stays.
            pc = list->front().Get();
            list->erase(list->begin());
        }
        if (pc != nullptr) {
            pc->gameObject()->SetActive(true);
        }
    }
    if (pc == nullptr) {
        pc = Create(kind);
    }
    if (pc == nullptr) {
        return nullptr;
    }
    // Colour and order are set before Init starts the effect.
    if (color != nullptr) {
        pc->SetColor(*color);
    }
    if (order != nullptr) {
        pc->SetOrderInLayer(*order);
    }
    pc->Init();
    // The offset is added to the requested point: a tree death asked for at (2, 3) stands at (2,
    // 4).
    pc->gameObject()->SetPosition(at + kind.offset);
    last = Ref<ParticleController>(pc);
    return pc;
}

// Hand a controller in once per run: a second entry in the list would let two later effects share
// one object.
void ParticleLogic::PoolParticleController(ParticleController* ps) {
    if (ps == nullptr) {
        return;
    }
    GameObject* g = ps->gameObject();
    g->SetActive(false);
    const std::string& n = g->name;
    Pool pool = Pool::NONE;
    if (n == "Blast") {
        pool = Pool::BLAST;
    } else if (n == "TreeBirth") {
        pool = Pool::TREE_BIRTH;
    } else if (n == "TreeDeath") {
        pool = Pool::TREE_DEATH;
    } else if (n == "DarkTreeBirth") {
        pool = Pool::DARK_TREE_BIRTH;
    } else if (n == "DarkTreeDeath") {
        pool = Pool::DARK_TREE_DEATH;
    } else if (n == "Dust" || n == "Damage") {
        pool = Pool::DUST;
    }
    // Effects without a list, such as the dark blast, the dark trail and the win light, end here
    // and are built anew next time. This check also keeps the null that ListOf gives for them from
    // being used below.
    if (pool == Pool::NONE) {
        g->Destroy();
        return;
    }
    ListOf(pool)->emplace_back(ps);
}

void ParticleLogic::InitStars() {
    // Built on the first call, and again only if the object has since been destroyed.
    if (!stars) {
        ParticleController* pc = Create({&ConfigParticles::stars, kStarsName, Pool::NONE, {}});
        stars = Ref<ParticleController>(pc);
    }
    ParticleController* s = stars.Get();
    if (s == nullptr) {
        return;
    }
    Vec3 at = s->gameObject()->Position();
    // The stars are centred on the camera at depth 0; with no camera they stay where they were.
    if (Camera* cam = Camera::Main()) {
        Vec3 c = cam->gameObject()->Position();
        at = {c.x, c.y, 0};
    }
    s->gameObject()->SetPosition(at);
    s->gameObject()->SetActive(true);
    // These systems are created with playing on awake switched off, so waking the object is not
    // enough and each one is started here.
    for (ParticleSystem* ps : s->gameObject()->GetComponentsInChildren<ParticleSystem>(true)) {
        ps->Play(false);
    }
}

void ParticleLogic::GetBlast(const Vec3& at) {
    StartEffect({&ConfigParticles::blast, "Blast", Pool::BLAST, {}}, at, nullptr, nullptr);
}

void ParticleLogic::GetDarkBlast(const Vec3& at) {
    StartEffect({&ConfigParticles::darkBlast, "DarkBlast", Pool::NONE, {}}, at, nullptr, nullptr);
}

// The effect stands half a unit to the right of the given point and takes the tree's colour and
// drawing order.
void ParticleLogic::GetTreeBirth(const Vec3& at, const Color& color, int32_t treeOrder) {
    StartEffect({&ConfigParticles::treeBirth, "TreeBirth", Pool::TREE_BIRTH, {0.5f, 0, 0}}, at, &color,
                &treeOrder);
}

void ParticleLogic::GetTreeDeath(const Vec3& at, const Color& color, int32_t treeOrder) {
    StartEffect({&ConfigParticles::treeDeath, "TreeDeath", Pool::TREE_DEATH, {0, 1, 0}}, at, &color,
                &treeOrder);
}

void ParticleLogic::GetDarkTreeBirth(const Vec3& at, int32_t treeOrder) {
    StartEffect({&ConfigParticles::darkTreeBirth, "DarkTreeBirth", Pool::DARK_TREE_BIRTH, {}}, at, nullptr,
                &treeOrder);
}

void ParticleLogic::GetDarkTreeDeath(const Vec3& at, int32_t treeOrder) {
    StartEffect({&ConfigParticles::darkTreeDeath, "DarkTreeDeath", Pool::DARK_TREE_DEATH, {0, 0.7f, 0}}, at,
                nullptr, &treeOrder);
}

void ParticleLogic::GetDust(const Vec3& at, const Color& color, int32_t tileOrder) {
    StartEffect({&ConfigParticles::dust, "Dust", Pool::DUST, {}}, at, &color, &tileOrder);
}

void ParticleLogic::GetDarkTrail(const Vec3& at) {
    StartEffect({&ConfigParticles::smoke, "DarkTrail", Pool::NONE, {}}, at, nullptr, nullptr);
}

void ParticleLogic::GetWinLight(const Vec3& at, int32_t order) {
    StartEffect({&ConfigParticles::winLight, "WinLight", Pool::NONE, {}}, at, nullptr, &order);
}

} // namespace sw
