/*
 * Enters the open world's component types in a type registry and ties three reward codes to calls
 * on the level controller. RegisterWorld is the one entry point; the helpers above it are private
 * to this file. The types go into the registry passed in, while the reward actions go through
 * static calls on RewardActions, so they do not depend on which registry is given.
 */
#include "world/WorldRegistration.h"

#include "core/IKControll.h"
#include "platform/core/Log.h"
#include "platform/scene/TypeRegistry.h"
#include "services/RewardActions.h"
#include "world/MetaGamePoint.h"
#include "world/PointLabel.h"
#include "world/WorldJoystick.h"

#include <functional>

namespace game {
namespace {

using platform::TypeRegistry;

void RegisterPoint(TypeRegistry& r) {
    using T = MetaGamePoint;
    // SetStats is the only method registered here; the other entries are data members, bound by
    // member pointer.
    r.Type<T>("MetaGamePoint")
        .Field("locked", &T::locked)
        .Field("metaIndex", &T::metaIndex)
        .Field("characterIndex", &T::characterIndex)
        .Field("reward", &T::reward)
        .Field("totalPrice", &T::totalPrice)
        .Field("purchaseCanvas", &T::purchaseCanvas)
        .Field("priceText", &T::priceText)
        .Field("AdText", &T::AdText)
        .Field("priceFill", &T::priceFill)
        .Field("Model", &T::Model)
        .Field("Confetti", &T::Confetti)
        .Field("levelName", &T::levelName)
        .Field("adCalled", &T::adCalled)
        .Method("SetStats", &T::SetStats);
}

void RegisterJoystick(TypeRegistry& r) {
    using T = WorldJoystick;
    // Only the public tuning values are listed; the drag state (started_, dragging_, centre_,
    // drive_) is private and stays out of the registry.
    r.Type<T>("WorldJoystick")
        .Field("walkSpeed", &T::walkSpeed)
        .Field("runSpeed", &T::runSpeed)
        .Field("fullDrag", &T::fullDrag)
        .Field("deadZone", &T::deadZone)
        .Field("runFrom", &T::runFrom)
        .Field("turnSpeed", &T::turnSpeed)
        .Field("boundsMin", &T::boundsMin)
        .Field("boundsMax", &T::boundsMax)
        .Field("groundHeight", &T::groundHeight);
    r.Type<PointLabel>("PointLabel")
        .Field("anchor", &PointLabel::anchor)
        .Field("label", &PointLabel::label)
        .Field("maxDistance", &PointLabel::maxDistance);
}

// An action on the level controller, skipped (with a development line) while there is none.
void OnController(RewardCode code, std::function<void(IKControll&)> action) {
    RewardActions::RegisterOn<IKControll>(code, "level controller", std::move(action));
}

// Once per table: a second registration of the types leaves the actions as they are.
void RegisterRewards() {
    // This one code stands for all three: if it already has an action, the other two are not added
    // either, so keep them registered together.
    if (RewardActions::Has(RewardCode::UnlockWorldMeta)) return;
    // The lambdas capture nothing and get the controller as an argument, so no controller need
    // exist yet at registration.
    OnController(RewardCode::UnlockWorldMeta, [](IKControll& c) { c.WorldMetaUnlocked(); });
    OnController(RewardCode::UnlockWorldCharacter, [](IKControll& c) { c.WorldCharacterUnlocked(); });
    OnController(RewardCode::WorldReward, [](IKControll& c) { c.WorldRewardGrant(); });
}

}  // namespace

void RegisterWorld(TypeRegistry& registry) {
    RegisterPoint(registry);
    RegisterJoystick(registry);
    RegisterRewards();
}

}  // namespace game
