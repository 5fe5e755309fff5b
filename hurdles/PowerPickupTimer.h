#pragma once
// The countdown panel (`IKControll.TryPowerTimer`): shown, it fills its bar over about
// 4.8 real seconds (the game may stand still meanwhile), then asks for the gloves
// power's video by itself and closes once the video is over.
#include "platform/scene/MonoBehaviour.h"
#include "platform/ui/Image.h"

namespace game {

class PowerPickupTimer : public platform::MonoBehaviour {
public:
    static constexpr float kStep = 0.01f;
    static constexpr float kStepTime = 0.05f;  // real seconds
    static constexpr float kFull = 0.95f;

    platform::Ref<platform::Image> timerFill;
    platform::Coroutine timerPower;

    void OnEnable() override;

private:
    platform::Sequence CountDown();
};

}  // namespace game
