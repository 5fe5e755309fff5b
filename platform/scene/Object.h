#pragma once
// Base of everything a Ref<T> can point at (game objects and components).
// Each live object owns one slot of the object table; the slot's generation
// changes when the object is destroyed, so every handle to it reads empty.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    int GetInstanceID() const { return int(slot_); }
    uint32_t slot() const { return slot_; }
    uint32_t generation() const { return generation_; }
    // True once Destroy took effect (the object reads absent through every Ref).
    bool destroyed() const { return released_; }

private:
    friend class ObjectTable;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
    bool released_ = false;
};

// The slot table behind Ref<T>. Slot 0 is the null slot.
class ObjectTable {
public:
    static Object* Resolve(uint32_t slot, uint32_t generation) {
        if (slot == 0 || slot >= Entries().size()) return nullptr;
        const Entry& e = Entries()[slot];
        return e.generation == generation ? e.object : nullptr;
    }
    static void Acquire(Object& object);
    // Makes every handle to the object read empty; the object itself lives on.
    static void Release(Object& object);
    // Gives `to` the identity of `from` (handles to `from` now reach `to`); `from` becomes unreachable.
    static void Transfer(Object& from, Object& to);
    static size_t LiveCount();

private:
    struct Entry {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    static std::vector<Entry>& Entries();
};

}  // namespace platform
