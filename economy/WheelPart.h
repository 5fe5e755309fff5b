#pragma once
// One sector of the fortune wheel. Its sibling index is its prize's index; its 2D
// trigger tells the wheel when the pointer comes over it (the prize sprite is the one of
// its fifth child), and its optional label shows the prize key.
#include "platform/scene/MonoBehaviour.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class WheelPart : public platform::MonoBehaviour {
public:
    static constexpr int kPrizeChild = 4;

    platform::Ref<platform::Text> valueText;
    int myIndex = 0;

    void Start() override;
    void OnTriggerEnter2D(platform::Collider2D& other) override;
    // The prize picture of this sector (none when the fifth child has no image).
    std::shared_ptr<platform::Sprite> PrizeSprite() const;
};

}  // namespace game
