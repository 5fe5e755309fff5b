#pragma once
// A light dot of the fortune wheel's rings; the wheel switches its sprite on and off.
#include "platform/scene/MonoBehaviour.h"
#include "platform/ui/Image.h"

namespace game {

class DotLight : public platform::MonoBehaviour {
public:
    platform::Ref<platform::Image> spRend;

    void Awake() override;
};

}  // namespace game
