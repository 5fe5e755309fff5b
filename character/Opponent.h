#pragma once
// An opponent fighter as character control and level play see it. An action's goal
// (end) trigger may be an opponent instead of a goal volume: the action's start makes
// it attack, its exchange names the limbs the player drags, a knock-down throws the
// character away from its weapon, and the versus screen shows its portrait and name.
// The fighter component (in combat) implements it; lower floors find it with
// GetComponent<Opponent>() and never include combat.
#include "character/IKType.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class Opponent {
public:
    virtual ~Opponent() = default;

    // The action the opponent takes part in has started (or an exchange starts again): it strikes.
    virtual void Attack() = 0;
    // Stops its attack (a power is being granted) or resumes it at half speed.
    virtual void StopAttack(bool status) = 0;
    // Strikes again with its first move at full speed (it has just knocked the character down).
    virtual void RestartAttack() = 0;
    // The exchange starts over: the same task again, the opponent strikes again.
    virtual void RepeatExchange() = 0;
    // The limbs the player works in the current exchange.
    virtual const std::vector<IKType>& ExchangeLimbs() const = 0;
    // Where its weapon is, or null without one.
    virtual platform::Transform* WeaponPoint() const = 0;
    // The camera view of its task, whose drag area the level prepares (null when unset).
    virtual platform::Transform* TaskView() const = 0;
    // Portrait and name for the versus screen.
    virtual std::shared_ptr<platform::Sprite> Portrait() const = 0;
    virtual const std::string& DisplayName() const = 0;
};

}  // namespace game
