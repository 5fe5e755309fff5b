#pragma once
// An opponent's weapon (fist, foot, bat) on an object with a trigger volume, armed and
// disarmed by the opponent's clips (`FighterControl.WeaponOnOff`). When it touches the
// character it pushes the character back (the exchange repeats), carries it to a
// get-up point, or knocks it down, which fails the level a second later.
#include "platform/core/RunLocal.h"
#include "platform/physics/Collider.h"
#include "platform/scene/MonoBehaviour.h"

#include <string>
#include <vector>

namespace game {

class FighterControl;
class HealthController;

class FighterWeapon : public platform::MonoBehaviour {
public:
    static constexpr float kNoDamage = -1.0f;   // `damage`: the blow only pushes (a bat)
    static constexpr float kTableForce = -1.0f; // `force`: the character's force of the task
    static constexpr float kGetUpForce = -2.0f; // `force`: carry the character to a get-up point
    static constexpr float kFailDelay = 1.0f;

    // A no-damage weapon has just pushed the character: a one-hit opponent cannot be
    // knocked out until the next exchange starts. A new weapon (a level loaded again)
    // starts without one pending.
    static inline platform::RunLocal<bool> batCollided{false};

    bool hit = false;
    bool doNotKill = false;
    float damage = kNoDamage;
    float force = kTableForce;
    std::string failReason;
    std::vector<platform::Ref<platform::Transform>> getUpPoint;
    platform::Ref<FighterControl> fighterControl;
    int getUpNumber = 0;

    void Awake() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void ShowMissionFailPanal();

private:
    // The blow of a fight level (or a weapon that never kills): push, carry or knock down.
    // Returns true when the blow knocked the character down.
    bool FightBlow(HealthController* health);
    void PushBack(HealthController& health) const;
    void KnockDown();
};

}  // namespace game
