#pragma once
// What level play knows of a point of the open world (the open world's own folder
// builds the points): the meta level an area opens, the character a point sells, the
// coins a reward spot pays, the area's name for the video placement and its confetti.
// The level controller's world operations take a point through this view and ask it
// to refresh its display and lock state (SetStats) after a video unlock or a payout.
#include "platform/scene/MonoBehaviour.h"
#include "platform/scene/Ref.h"

#include <string>

namespace game {

class WorldPoint : public platform::MonoBehaviour {
public:
    int metaIndex = 0;
    int characterIndex = -1;  // -1: not a character point
    int reward = -1;          // -1: not a reward spot
    int totalPrice = -1;      // -1: video only
    platform::Ref<platform::GameObject> Confetti;
    std::string levelName;

    bool IsRewardSpot() const { return reward != -1; }
    bool IsArea() const { return !IsRewardSpot() && characterIndex == -1; }
    bool IsCharacter() const { return !IsRewardSpot() && characterIndex != -1; }

    virtual void SetStats() = 0;
};

}  // namespace game
