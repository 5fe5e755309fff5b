#include "meta/MetaRegistration.h"

#include "core/PlayModes.h"
#include "meta/BallSportKind.h"

namespace game {

void RegisterMeta(platform::TypeRegistry&) { PlayModes::AddKind(std::make_unique<BallSportKind>()); }

}  // namespace game
