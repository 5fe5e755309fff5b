#pragma once
// A one-shot cash animation that hides its object when its clip ends (the clip's
// event calls Diable).
#include "platform/scene/MonoBehaviour.h"

namespace game {

class CashAnim : public platform::MonoBehaviour {
public:
    void Diable();
};

}  // namespace game
