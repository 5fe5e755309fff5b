#pragma once
// A pin on the fortune wheel: each time it strikes the pointer the wheel ticks.
#include "platform/scene/MonoBehaviour.h"
#include "platform/ui/Image.h"

namespace game {

class DotForSound : public platform::MonoBehaviour {
public:
    platform::Ref<platform::Image> pointSprite;  // its own image when left empty

    void Awake() override;
    void OnCollisionEnter2D(platform::Collision2D& collision) override;
};

}  // namespace game
