#pragma once
// Shows scene parts only in special levels (a special mission, or the special
// level 18) and other parts only outside them; decided each time the object is shown.
#include "platform/scene/MonoBehaviour.h"

namespace game {

class ShouldBeEnabled : public platform::MonoBehaviour {
public:
    bool IamSpeicalLevel = false;

    void OnEnable() override;
};

}  // namespace game
