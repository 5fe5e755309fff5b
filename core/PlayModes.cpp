/*
 * Keeps one list of play modes and one of level kinds and finds the handler for a choice or a
 * level. Both lists grow only through AddOnce and are searched in opposite directions, so
 * registration order settles which kind wins an overlap and which mode is the fallback.
 */
#include "core/PlayModes.h"

#include "core/LevelManager.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

#include <fmt/format.h>

#include <stdexcept>
#include <typeinfo>

namespace game {
namespace {

// The list is built on the first call, so a handler can be added even during static
// initialisation.
std::vector<std::unique_ptr<PlayModeHandler>>& Modes() {
    static std::vector<std::unique_ptr<PlayModeHandler>> modes;
    return modes;
}

std::vector<std::unique_ptr<LevelKindHandler>>& Kinds() {
    static std::vector<std::unique_ptr<LevelKindHandler>> kinds;
    return kinds;
}

template <class H>
void AddOnce(std::vector<std::unique_ptr<H>>& list, std::unique_ptr<H> handler) {
    // `typeid` of the dereferenced handler gives its dynamic type, so a second object of one class
    // is dropped and destroyed.
    for (const auto& h : list)
        if (typeid(*h) == typeid(*handler)) return;
    list.push_back(std::move(handler));
}

}  // namespace

void PlayModes::Add(std::unique_ptr<PlayModeHandler> mode) { AddOnce(Modes(), std::move(mode)); }

void PlayModes::AddKind(std::unique_ptr<LevelKindHandler> kind) { AddOnce(Kinds(), std::move(kind)); }

const PlayModeHandler& PlayModes::ModeFor(const LevelChoice& choice) {
    for (const auto& mode : Modes())
        if (mode->Claims(choice)) return *mode;
    platform::Log::Error(fmt::format("PlayModes: no play mode claims meta level {}, mission {}, world {}",
                                     choice.metaIndex, choice.specialMission, choice.worldShown));
    // `back()` on an empty vector is undefined, so an empty registry throws instead.
    if (Modes().empty()) throw std::logic_error("PlayModes: no play mode is registered");
    return *Modes().back();
}

const LevelKindHandler* PlayModes::KindOf(const LevelManager& level) {
    // The floors above register their kinds after level play's own: a kind of theirs may
    // narrow level play's regular run (a run with hurdles), so the latest is asked first.
    for (auto kind = Kinds().rbegin(); kind != Kinds().rend(); ++kind)
        if ((*kind)->Plays(level)) return kind->get();
    platform::Log::Error(fmt::format("PlayModes: no kind of level plays \"{}\"", level.gameObject().name));
    return nullptr;
}

}  // namespace game
