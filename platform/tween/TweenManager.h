#pragma once
// Owns every tween, advances the running ones once a frame (game time or real
// time each), and finds them for handles, kill-by-target and kill-by-id.
#include "platform/tween/TweenCore.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace platform {

class TweenManager {
public:
    static TweenManager& Instance();
    TweenManager() { slots_.emplace_back(); }

    // Takes a new tween; it runs from the next Update on. Returns its slot and generation.
    std::pair<uint32_t, uint32_t> Add(std::unique_ptr<TweenCore> tween);
    TweenCore* Resolve(uint32_t slot, uint32_t generation) const;

    void Update(float deltaTime, float unscaledDeltaTime);
    int Kill(const Object& target, bool complete);
    int KillById(std::string_view id, bool complete);
    void KillAll(bool complete);
    // Forgets every tween without calling anything (a new engine, a test).
    void Clear();
    int ActiveCount() const;

private:
    struct Slot {
        std::unique_ptr<TweenCore> tween;
        uint32_t generation = 1;
    };
    template <class Match>
    int KillWhere(Match match, bool complete);
    // Frees the slots of killed top-level tweens (and what they nest) and drops
    // tweens a sequence took over from the running list.
    void Collect();
    void Release(TweenCore& tween);

    std::vector<Slot> slots_;  // slot 0 stays empty: handle {0, 0} is no tween
    std::vector<uint32_t> free_;
    std::vector<uint32_t> running_;  // top-level tweens in creation order (nested ones until the next Collect)
    std::vector<uint32_t> added_;    // created during an Update or a kill, running from the next Update
    int busy_ = 0;                   // inside Update or a kill: tweens are freed only after it
};

}  // namespace platform
