#pragma once
// The bonus-level offer shown after every fourth normal level: the picture and
// heading of the bonus level on offer and the button that plays it (through a
// rewarded video when the ads facade is there).
#include "platform/scene/MonoBehaviour.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

// What the offer shows for one bonus level.
struct LevelDateForRender {
    std::shared_ptr<platform::Sprite> levelSprite;
    std::string levelHeading;
};

class BonusPanelScript : public platform::MonoBehaviour {
public:
    static constexpr float kSceneReloadDelay = 0.05f;

    platform::Ref<platform::Text> HeadingText;
    platform::Ref<platform::Image> levelImage;
    std::vector<LevelDateForRender> dateForLevels;
    // The bonus level on offer, 0-based.
    int UiNum = 0;

    void OnEnable() override;
    void WatchADToPlayBonusLevel();
    void PlayBonusLevel();
    void PlaySpecialLevelNow();
};

}  // namespace game
