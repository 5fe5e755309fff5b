#pragma once
// Shows one of a character's skins: while enabled it follows the static
// OnCharacterChange event, showing skin `num` and hiding the others.
#include "platform/core/RunLocal.h"
#include "platform/scene/Event.h"
#include "platform/scene/MonoBehaviour.h"

#include <vector>

namespace game {

class SkinChanger : public platform::MonoBehaviour {
public:
    static inline platform::RunLocal<platform::Event<int>> OnCharacterChange;

    std::vector<platform::Ref<platform::GameObject>> characterSkins;

    void OnEnable() override;
    void OnDisable() override;
    void SelectCharacterSkin(int num);
};

}  // namespace game
