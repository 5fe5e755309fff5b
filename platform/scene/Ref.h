#pragma once
// Ref<T>: a weak handle to a game object or component. It reads empty (nullptr)
// from the moment its target is destroyed, so "is it still there?" is `if (ref)`.
#include "platform/scene/Object.h"

#include <type_traits>

namespace platform {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Assign(target); }
    Ref(T& target) { Assign(&target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        Assign(other.get());
    }

    T* get() const {
        Object* o = ObjectTable::Resolve(slot_, generation_);
        return o ? static_cast<T*>(o) : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }

    // Two handles are equal when they name the same live target (both empty counts as equal).
    template <class U>
    bool operator==(const Ref<U>& o) const {
        return static_cast<const void*>(AsObject()) == static_cast<const void*>(o.AsObject());
    }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

    void reset() { slot_ = generation_ = 0; }
    Object* AsObject() const { return ObjectTable::Resolve(slot_, generation_); }

private:
    void Assign(T* target) {
        if (!target) return;
        const Object* o = target;
        slot_ = o->slot();
        generation_ = o->generation();
        if (o->destroyed()) reset();
    }
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace platform
