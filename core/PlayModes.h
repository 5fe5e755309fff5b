#pragma once
// The play modes and level kinds the level controller delegates to, registered once
// at start-up (level play registers its own; the mode folders add theirs). Claims of
// the modes exclude each other: the first that holds is the one. A kind is asked in
// the reverse order of registration, so a kind of a higher floor may take some of the
// levels a kind of level play would play (a run with hurdles is still a run).
#include "core/LevelKindHandler.h"
#include "core/PlayModeHandler.h"

#include <memory>
#include <vector>

namespace game {

class PlayModes {
public:
    // Registration is idempotent by type: a second handler of the same type is ignored.
    static void Add(std::unique_ptr<PlayModeHandler> mode);
    static void AddKind(std::unique_ptr<LevelKindHandler> kind);

    // The mode of this choice (a development error and the last mode registered when none claims it).
    static const PlayModeHandler& ModeFor(const LevelChoice& choice);
    // The kind of this level, or null (with a development error) when no kind plays it.
    static const LevelKindHandler* KindOf(const LevelManager& level);
};

}  // namespace game
