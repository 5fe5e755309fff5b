/*
 * Keeps tweens in numbered slots and hands out a slot with a generation, which stops matching once
 * the slot is freed. Update and the kills raise busy_ while they run, because callbacks may add or
 * kill tweens in the middle of a pass. Killing only sets a flag; Collect frees the slots when the
 * outermost pass ends.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>

namespace platform {

TweenManager& TweenManager::Instance() {
    static TweenManager manager;
    return manager;
}

// A reused slot had its generation raised when it was freed, so older handles to it no longer
// resolve. While busy_ is above 0 the slot goes to added_, since Update may be iterating running_.
std::pair<uint32_t, uint32_t> TweenManager::Add(std::unique_ptr<TweenCore> tween) {
    uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = uint32_t(slots_.size());
        slots_.emplace_back();
    }
    tween->slot = slot;
    slots_[slot].tween = std::move(tween);
    (busy_ > 0 ? added_ : running_).push_back(slot);
    return {slot, slots_[slot].generation};
}

TweenCore* TweenManager::Resolve(uint32_t slot, uint32_t generation) const {
    if (slot == 0 || slot >= slots_.size() || slots_[slot].generation != generation) return nullptr;
    return slots_[slot].tween.get();
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    ++busy_;
    for (uint32_t slot : running_) {
        // Refers to the heap object, not the Slot, so it stays valid when a callback adds tweens
        // and slots_ grows.
        TweenCore& t = *slots_[slot].tween;
        if (t.killed || !t.playing || t.owner) continue;  // a nested tween runs with its sequence
        if (t.TargetLost()) {
            t.killed = true;  // its target is gone: stop without touching it
            continue;
        }
        t.Update(t.realTime ? unscaledDeltaTime : deltaTime);
    }
    --busy_;
    // A kill from a callback takes busy_ from 1 to 2 and back to 1, so nothing is freed until this
    // outer pass ends.
    if (busy_ == 0) Collect();
}

template <class Match>
int TweenManager::KillWhere(Match match, bool complete) {
    int count = 0;
    // Completing may run callbacks that start or kill tweens: walk a stable copy.
    std::vector<uint32_t> candidates = running_;
    candidates.insert(candidates.end(), added_.begin(), added_.end());
    ++busy_;
    for (uint32_t slot : candidates) {
        TweenCore& t = *slots_[slot].tween;
        if (t.killed || t.owner || !match(t)) continue;
        ++count;
        if (complete && !t.TargetLost()) t.Complete();
        t.killed = true;
    }
    --busy_;
    if (busy_ == 0) Collect();
    return count;
}

int TweenManager::Kill(const Object& target, bool complete) {
    return KillWhere([&](const TweenCore& t) { return t.hasTarget && t.target.AsObject() == &target; }, complete);
}

int TweenManager::KillById(std::string_view id, bool complete) {
    return KillWhere([&](const TweenCore& t) { return !id.empty() && t.id == id; }, complete);
}

// Tweens started by completion callbacks are not in the copied list, so they survive even this.
void TweenManager::KillAll(bool complete) {
    KillWhere([](const TweenCore&) { return true; }, complete);
}

void TweenManager::Clear() {
    running_.clear();
    added_.clear();
    free_.clear();
    // Runs downwards so that the lowest slot is reused first: with four slots free_ becomes 3, 2,
    // 1 and the next Add takes 1. Slot 0 is left out.
    for (uint32_t slot = uint32_t(slots_.size()) - 1; slot > 0; --slot) {
        if (slots_[slot].tween) ++slots_[slot].generation;  // old handles must not find a newcomer
        slots_[slot].tween.reset();
        free_.push_back(slot);
    }
}

int TweenManager::ActiveCount() const {
    int count = 0;
    for (const auto* list : {&running_, &added_})
        for (uint32_t slot : *list)
            if (const TweenCore* t = slots_[slot].tween.get(); t && !t->killed && !t->owner) ++count;
    return count;
}

// Compacts the list in place and keeps its order: 1, 2, 3 with 2 killed becomes 1, 3.
void TweenManager::Collect() {
    running_.insert(running_.end(), added_.begin(), added_.end());
    added_.clear();
    size_t kept = 0;
    for (uint32_t slot : running_) {
        TweenCore* t = slots_[slot].tween.get();
        if (!t || t->owner) continue;  // released with its sequence earlier in this pass, or nested
        if (t->killed)
            Release(*t);
        else
            running_[kept++] = slot;
    }
    running_.resize(kept);
}

void TweenManager::Release(TweenCore& tween) {
    // Children go first, because the tween that lists them is destroyed below.
    tween.ForEachChild([&](TweenCore& child) { Release(child); });
    Slot& s = slots_[tween.slot];
    ++s.generation;
    free_.push_back(tween.slot);
    s.tween.reset();  // last: `tween` is gone after this
}

}  // namespace platform
