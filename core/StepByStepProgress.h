#pragma once
// The special-mission progress panel: one milestone and one picture per mission,
// the heading of the mission on offer, and the button that plays it (through a
// rewarded video when the ads facade is there).
#include "platform/core/RunLocal.h"
#include "platform/scene/Event.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <memory>
#include <vector>

namespace game {

class StepByStepProgress : public platform::MonoBehaviour {
public:

    std::vector<platform::Ref<platform::Image>> mileStone1Img;
    std::vector<platform::Ref<platform::Image>> levelRender;
    platform::Ref<platform::Image> fillImage;
    platform::Ref<platform::Text> headingText;
    std::shared_ptr<platform::Sprite> achieveSprite;
    std::shared_ptr<platform::Sprite> notAchievedSprite;
    static inline platform::RunLocal<platform::Event<float>> SetProgress;
    int playedLevel = 0;

    // The panel is drawn once per life, on its first frame.
    void Start() override;
    void OnPressingPlayLevelButton();
    void PlaySpeicalLevel();

    // The heading of a mission; null for numbers without one.
    static const char* HeadingOf(int mission);
};

}  // namespace game
