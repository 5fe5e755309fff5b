#pragma once
// The contract of a ball the player's character hits: a single-instance component
// with the `OnHitByPlayer` event, raised when the character's limb or club touches
// it. `GetNotNullInstance` picks the last present ball of a list.
#include "platform/scene/Event.h"
#include "shell/ComponentSingleton.h"

#include <vector>

namespace game {

template <class T>
class IBall : public ComponentSingleton<T> {
public:
    platform::Event<> OnHitByPlayer;

    // The last entry that is present, or null when none is.
    static T* GetNotNullInstance(const std::vector<platform::Ref<T>>& instances) {
        T* found = nullptr;
        for (const auto& ball : instances)
            if (ball) found = ball.get();
        return found;
    }
};

}  // namespace game
