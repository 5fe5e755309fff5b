/*
 * Hands out table slots as objects are constructed and takes them back on destruction. Freed slots
 * are reused last-in first-out, and the generation tells a new occupant from the old one.
 */
#include "platform/scene/Object.h"

namespace platform {
namespace {
std::vector<uint32_t>& FreeSlots() {
    static std::vector<uint32_t> free;
    return free;
}
size_t& Live() {
    static size_t live = 0;
    return live;
}
}  // namespace

std::vector<ObjectTable::Entry>& ObjectTable::Entries() {
    // One entry is there from the start, so the first object gets slot 1.
    static std::vector<Entry> entries(1);
    return entries;
}

Object::Object() { ObjectTable::Acquire(*this); }

Object::~Object() { ObjectTable::Release(*this); }

void ObjectTable::Acquire(Object& object) {
    auto& entries = Entries();
    auto& free = FreeSlots();
    uint32_t slot;
    if (!free.empty()) {
        slot = free.back();
        free.pop_back();
    } else {
        slot = uint32_t(entries.size());
        entries.push_back({});
    }
    entries[slot].object = &object;
    object.slot_ = slot;
    object.generation_ = entries[slot].generation;
    object.released_ = false;
    ++Live();
}

void ObjectTable::Release(Object& object) {
    // Runs twice for an object released before its destructor; the second call stops here.
    if (object.released_) return;
    object.released_ = true;
    auto& entries = Entries();
    if (object.slot_ == 0 || object.slot_ >= entries.size()) return;
    Entry& e = entries[object.slot_];
    if (e.object != &object) return;
    e.object = nullptr;
    // A handle holding generation 1 no longer matches the 2 stored now, even after the slot is
    // reused.
    ++e.generation;
    FreeSlots().push_back(object.slot_);
    --Live();
}

void ObjectTable::Transfer(Object& from, Object& to) {
    auto& entries = Entries();
    // `to` gives up its own slot and takes over the one of `from`.
    Release(to);
    to.released_ = false;
    to.slot_ = from.slot_;
    to.generation_ = from.generation_;
    entries[from.slot_].object = &to;
    // Marked released so that the destructor of `from` does not free the slot `to` now holds.
    from.released_ = true;
    ++Live();
}

size_t ObjectTable::LiveCount() { return Live(); }

}  // namespace platform
