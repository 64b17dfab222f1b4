#pragma once

#include "foundation/BaseInputListener.h"
#include "foundation/BaseSingleton.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace sw {

// The registry of press receivers: which input group is on top decides who reacts.
template <class T>
class BaseInputManager : public BasePersistentSingleton<T> {
public:
    int32_t topGroup = std::numeric_limits<int32_t>::min();
    std::vector<Ref<BaseInputListener>> inputList;

    virtual void AddInputListener(BaseInputListener* l) {
        if (l != nullptr && Find(l) == inputList.end()) {
            inputList.push_back(Ref<BaseInputListener>(l));
        }
        UpdateInputListener();
    }

    virtual void RemoveInputListener(BaseInputListener* l) {
        if (auto it = Find(l); it != inputList.end()) {
            inputList.erase(it);
        }
        UpdateInputListener();
    }

    // The topmost group among the listeners that can take input now; the smallest group number
    // when there is none.
    virtual void UpdateInputListener() {
        // Destroyed listeners read as empty references; they leave the list here.
        inputList.erase(std::remove_if(inputList.begin(), inputList.end(),
                                       [](const Ref<BaseInputListener>& r) { return !r; }),
                        inputList.end());
        topGroup = std::numeric_limits<int32_t>::min();
        for (const Ref<BaseInputListener>& r : inputList) {
            if (r->CanReceiveInput()) {
                topGroup = std::max(topGroup, r->inputGroup);
            }
        }
    }

private:
    typename std::vector<Ref<BaseInputListener>>::iterator Find(const BaseInputListener* l) {
        return std::find_if(inputList.begin(), inputList.end(),
                            [l](const Ref<BaseInputListener>& r) { return r.Get() == l; });
    }
};

} // namespace sw
