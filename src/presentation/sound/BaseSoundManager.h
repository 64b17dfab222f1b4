#pragma once

#include "foundation/BaseSingleton.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Math.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "presentation/sound/BaseAudioElement.h"
#include "presentation/sound/BaseEffectAudioSource.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace sw {

// Every sound of the run goes through one of these: one music track at a time with short fades
// between tracks, effects on a pool of players that only grows, at most `maxConcurrentEffects`
// sounding at once and `maxGroupEffects` of one group, the least important and longest-running
// effect fading out to make room. The global volume fades in real time, so a pause never holds a
// fade.
template <class T>
class BaseSoundManager : public BasePersistentSingleton<T> {
public:
    int maxConcurrentEffects = 5;
    int maxGroupEffects = 2;
    bool masterEnabled = true;
    float masterVolume = 1;
    float realMasterVolume = 0;
    float soundVolume = 1;
    float musicVolume = 1;
    Ref<AudioSource> musicAudioSource;
    // The music asked for last; none once it was stopped.
    const BaseAudioElement* musicAudioElement = nullptr;
    std::vector<Ref<BaseEffectAudioSource>> effectsAudioSources;
    // Music fades move the volume factor this much per second of real time.
    float musicFadeSpeed = 5;
    // Seconds of real time an effect takes to fade out when it makes room; new players get it.
    float effectFadeTime = 0.5f;

    virtual void EnableMaster(bool enable, bool immediate) {
        masterEnabled = enable;
        if (immediate) {
            realMasterVolume = enable ? masterVolume : 0.f;
            AudioListener::SetVolume(realMasterVolume);
        }
    }
    virtual bool IsMasterEnabled() const { return masterEnabled; }

    virtual void SetMusicVolume(float volume) {
        musicVolume = Clamp01(volume);
        if (AudioSource* player = musicAudioSource.Get()) {
            player->SetVolume(playerAudioElement != nullptr ? playerAudioElement->volume * musicVolume : 0.f);
        }
    }
    virtual float GetMusicVolume() const { return musicVolume; }

    virtual void SetSoundVolume(float volume) {
        soundVolume = Clamp01(volume);
        for (const auto& ref : effectsAudioSources) {
            BaseEffectAudioSource* effect = ref.Get();
            if (effect != nullptr && effect->audioSource) {
                effect->audioSource->SetVolume(
                    effect->audioElement != nullptr ? effect->audioElement->volume * soundVolume : 0.f);
            }
        }
    }
    virtual float GetSoundVolume() const { return soundVolume; }

    virtual void PlayMusic(const BaseAudioElement* audioElement, bool immediate) {
        if (audioElement == nullptr || audioElement->audioClip == nullptr) {
            return;
        }
        AudioSource* player = musicAudioSource.Get();
        if (player == nullptr) {
            return;
        }
        // Compared with what was asked for, not with the clip on the player: during a change
        // from A to B the player still holds A, and a new request for A must win over B.
        if (audioElement == musicAudioElement && player->IsPlaying()) {
            return;
        }
        this->StopAllRoutines();
        musicAudioElement = audioElement;
        if (immediate) {
            player->Stop();
            playerAudioElement = audioElement;
            player->clip = audioElement->audioClip;
            player->loop = audioElement->loop;
            player->SetVolume(musicVolume * audioElement->volume);
            player->Play();
        } else if (player->IsPlaying()) {
            this->StartRoutine("ChangeMusic", ChangeMusic(audioElement));
        } else {
            this->StartRoutine("FadeInMusic", FadeInMusic(audioElement));
        }
    }

    virtual void StopMusic(bool immediate) {
        this->StopAllRoutines();
        musicAudioElement = nullptr;
        if (immediate) {
            if (AudioSource* player = musicAudioSource.Get()) {
                player->Stop();
            }
            playerAudioElement = nullptr;
        } else {
            this->StartRoutine("FadeOutMusic", FadeOutMusic());
        }
    }

    virtual bool PlaySound(BaseAudioElement* audioElement) {
        float now = RealTime();
        if (audioElement == nullptr || audioElement->audioClip == nullptr || audioElement->volume <= 0 ||
            !audioElement->CanPlay(now)) {
            return false;
        }
        int n = 0;
        int pMin = INT_MAX;
        int g = 0;
        int gMin = INT_MAX;
        for (const auto& ref : effectsAudioSources) {
            const BaseEffectAudioSource* e = ref.Get();
            if (e == nullptr || !e->IsPlaying() || e->fadingOut) {
                continue;
            }
            ++n;
            pMin = std::min(pMin, e->Priority());
            if (e->audioElement != nullptr && e->audioElement->group == audioElement->group) {
                ++g;
                gMin = std::min(gMin, e->Priority());
            }
        }
        if (g >= maxGroupEffects && audioElement->priority >= gMin) {
            if (FadeOutFirst(GetGroupAudioSources(audioElement->group), gMin)) {
                --n;
            }
        } else if (n >= maxConcurrentEffects && audioElement->priority >= pMin) {
            if (FadeOutFirst(GetOrderedAudioSources(), pMin)) {
                --n;
            }
        }
        if (n >= maxConcurrentEffects) {
            return false;
        }
        BaseEffectAudioSource* effect = FreeEffectSource();
        AudioSource* player = effect->audioSource.Get();
        if (player == nullptr) {
            return false;
        }
        player->Stop();
        effect->fadingOut = false;
        effect->audioElement = audioElement;
        player->SetVolume(soundVolume * audioElement->volume);
        player->loop = audioElement->loop;
        player->clip = audioElement->audioClip;
        player->Play();
        audioElement->playedLast = now;
        ++effectsStarted;
        return true;
    }

    virtual void StopSound(const BaseAudioElement* audioElement) {
        if (audioElement == nullptr || audioElement->audioClip == nullptr) {
            return;
        }
        for (const auto& ref : effectsAudioSources) {
            BaseEffectAudioSource* e = ref.Get();
            if (e != nullptr && e->audioSource && e->audioSource->clip == audioElement->audioClip) {
                e->fadingOut = false;
                e->audioSource->Stop();
            }
        }
    }

    virtual void StopAllSounds() {
        for (const auto& ref : effectsAudioSources) {
            BaseEffectAudioSource* e = ref.Get();
            if (e != nullptr && e->IsPlaying()) {
                e->fadingOut = false;
                e->audioSource->Stop();
            }
        }
    }

    virtual bool IsPlayingSound(const BaseAudioElement* audioElement) const {
        if (audioElement == nullptr || audioElement->audioClip == nullptr) {
            return false;
        }
        for (const auto& ref : effectsAudioSources) {
            const BaseEffectAudioSource* e = ref.Get();
            if (e != nullptr && e->IsPlaying() && e->audioSource->clip == audioElement->audioClip) {
                return true;
            }
        }
        return false;
    }

    // The pool, the player furthest into its clip first; ties keep the pool's order.
    std::vector<BaseEffectAudioSource*> GetOrderedAudioSources() const { return Ordered(nullptr); }
    // The same for the players whose sound is of `group`.
    std::vector<BaseEffectAudioSource*> GetGroupAudioSources(int group) const { return Ordered(&group); }

    // Effects started since the manager was made, for the runner's summary.
    int EffectsStarted() const { return effectsStarted; }
    // The element whose clip is on the music player (it differs from musicAudioElement while a
    // change fades the old track out).
    const BaseAudioElement* PlayerAudioElement() const { return playerAudioElement; }

protected:
    void Awake() override {
        BasePersistentSingleton<T>::Awake();
        if (T::Instance() != static_cast<T*>(this)) {
            return; // a duplicate, already on its way out
        }
        GameObject* self = this->gameObject();
        AudioSource* player = self->template GetComponent<AudioSource>();
        if (player == nullptr) {
            player = self->template AddComponent<AudioSource>();
        }
        musicAudioSource = Ref<AudioSource>(player);
        // The global volume starts at 0 and rises in the first frames.
        AudioListener::SetVolume(realMasterVolume);
    }

    void Update() override {
        float dt = Engine::Get().GetTime().unscaledDeltaTime;
        float target = masterEnabled ? masterVolume : 0.f;
        if (realMasterVolume < target) {
            realMasterVolume = std::min(target, realMasterVolume + dt);
        } else if (realMasterVolume > target) {
            realMasterVolume = std::max(target, realMasterVolume - dt);
        }
        realMasterVolume = Clamp01(realMasterVolume);
        AudioListener::SetVolume(realMasterVolume);
        for (const auto& ref : effectsAudioSources) {
            if (BaseEffectAudioSource* e = ref.Get()) {
                e->UpdateFade(dt, soundVolume);
            }
        }
    }

    // Fades the music on the player out from where its volume stands (its own element's volume,
    // not the next track's), then stops it.
    // The player is looked up again after every frame's wait: nothing but handles outlasts one.
    Routine FadeOutMusic() {
        AudioSource* player = musicAudioSource.Get();
        if (player == nullptr) {
            co_return;
        }
        float full = playerAudioElement != nullptr ? playerAudioElement->volume * musicVolume : 0.f;
        float f = full > 0 ? Clamp01(player->Volume() / full) : 1.f;
        while (player->IsPlaying() && f > 0) {
            f -= musicFadeSpeed * Engine::Get().GetTime().unscaledDeltaTime;
            float own = playerAudioElement != nullptr ? playerAudioElement->volume : 0.f;
            player->SetVolume(Clamp01(own * f * musicVolume));
            co_await NextFrame();
            if ((player = musicAudioSource.Get()) == nullptr) {
                co_return;
            }
        }
        player->SetVolume(0);
        player->Stop();
        playerAudioElement = nullptr;
    }

    Routine FadeInMusic(const BaseAudioElement* newMusic) {
        AudioSource* player = musicAudioSource.Get();
        if (player == nullptr || newMusic == nullptr) {
            co_return;
        }
        musicAudioElement = newMusic;
        playerAudioElement = newMusic;
        player->clip = newMusic->audioClip;
        player->loop = newMusic->loop;
        player->SetVolume(0);
        player->Play();
        float f = 0;
        while (player->IsPlaying() && f < 1) {
            f += musicFadeSpeed * Engine::Get().GetTime().unscaledDeltaTime;
            player->SetVolume(Clamp01(newMusic->volume * f * musicVolume));
            co_await NextFrame();
            if ((player = musicAudioSource.Get()) == nullptr) {
                co_return;
            }
        }
        player->SetVolume(musicVolume * newMusic->volume);
    }

    Routine ChangeMusic(const BaseAudioElement* newMusic) {
        co_await FadeOutMusic();
        co_await FadeInMusic(newMusic);
    }

private:
    static float RealTime() { return static_cast<float>(Engine::Get().GetTime().unscaledTime); }

    std::vector<BaseEffectAudioSource*> Ordered(const int* group) const {
        std::vector<BaseEffectAudioSource*> list;
        for (const auto& ref : effectsAudioSources) {
            BaseEffectAudioSource* e = ref.Get();
            if (e != nullptr &&
                (group == nullptr || (e->audioElement != nullptr && e->audioElement->group == *group))) {
                list.push_back(e);
            }
        }
        std::stable_sort(list.begin(), list.end(),
                         [](const BaseEffectAudioSource* a, const BaseEffectAudioSource* b) {
                             return a->PlaybackTime() > b->PlaybackTime();
                         });
        return list;
    }

    static bool FadeOutFirst(const std::vector<BaseEffectAudioSource*>& order, int priority) {
        for (BaseEffectAudioSource* e : order) {
            if (e->IsPlaying() && !e->fadingOut && e->Priority() == priority) {
                e->FadeOut();
                return true;
            }
        }
        return false;
    }

    // The first player that is not playing (a fading one still plays), or a new one.
    BaseEffectAudioSource* FreeEffectSource() {
        for (const auto& ref : effectsAudioSources) {
            BaseEffectAudioSource* e = ref.Get();
            if (e != nullptr && !e->IsPlaying()) {
                return e;
            }
        }
        GameObject* child = GameObject::Create("EffectAudioSource", this->gameObject());
        auto* player = child->AddComponent<AudioSource>();
        auto* effect = child->AddComponent<BaseEffectAudioSource>();
        effect->audioSource = Ref<AudioSource>(player);
        effect->fadeTime = effectFadeTime;
        effectsAudioSources.push_back(Ref<BaseEffectAudioSource>(effect));
        return effect;
    }

    const BaseAudioElement* playerAudioElement = nullptr;
    int effectsStarted = 0;
};

} // namespace sw
