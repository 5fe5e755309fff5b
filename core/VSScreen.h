#pragma once
// The versus screen of fight levels: the player's portrait against the opponent's,
// with the opponent's name (the level's opponent fighter, found as the screen shows).
#include "platform/core/RunLocal.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <memory>
#include <vector>

namespace game {

class VSScreen : public platform::MonoBehaviour {
public:
    static inline platform::RunLocal<platform::Ref<VSScreen>> Instance;

    // Portraits by character index ("Player").
    std::vector<std::shared_ptr<platform::Sprite>> characters;
    platform::Ref<platform::Image> characterSpriteHolder;
    platform::Ref<platform::Image> opponentCharacterSpriteHolder;
    platform::Ref<platform::Text> opponentNameTxtHolder;

    void Awake() override;
    void OnEnable() override;
    void SetPanelState(bool state);
};

}  // namespace game
