#pragma once
// The water jet's hits (on the cannon's particle system, which reports each object
// its particles hit). A fire ("Fire" tag, `FireParticle`) hit for the first time
// buzzes, chimes, leaves a smoke (`smokePf`) and shrinks away; the progress bar fills
// by one fire's share of `totalCount`. When the last fire is out the level is won:
// the holder's win objects switch, the end music plays, and 5 seconds later the
// level completes.
#include "meta/FireParticle.h"
#include "meta/SmokeFadingEffect.h"
#include "platform/ui/Image.h"
#include "shell/ComponentSingleton.h"

#include <vector>

namespace game {

class WaterParticle : public ComponentSingleton<WaterParticle> {
public:
    static constexpr float kShrink = 0.2f, kFill = 0.1f, kCompleteAfter = 5.0f;

    platform::Ref<SmokeFadingEffect> smokePf;
    // The fires already hit, each once (a few: a list serves as the set).
    std::vector<platform::Ref<FireParticle>> removedObjs;
    platform::Ref<platform::Image> fillBar;
    int totalCount = 1;
    int count = 0;

    void Awake() override;
    void OnDestroy() override;
    // One object the water's particles hit this step.
    void OnParticleCollision(platform::GameObject& other);
    // The share of the fires put out, 0 to 1.
    float Fill() const;

private:
    void PutOut(platform::GameObject& fire);
    void Win();

    bool won_ = false;
    platform::EventToken hitToken_;
};

}  // namespace game
