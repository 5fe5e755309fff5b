#pragma once
// A tween that drives one value through a getter and a setter: the start value
// is read when the delay ends, then every update writes the eased blend.
#include "platform/tween/TweenCore.h"
#include "platform/tween/TweenValue.h"

#include <functional>

namespace platform {

template <class T>
class ValueTween : public TweenCore {
public:
    ValueTween(std::function<T()> getter, std::function<void(const T&)> setter, const T& to)
        : getter_(std::move(getter)), setter_(std::move(setter)), to_(to) {}

    void SetRelative(bool relative) override { relative_ = relative; }

protected:
    void Begin() override {
        from_ = getter_();
        if (relative_) to_ = TweenValue<T>::Add(from_, to_);
    }
    void Apply(float eased, int loop) override {
        if (timing.loopType != LoopType::Incremental || loop == 0) {
            setter_(TweenValue<T>::Lerp(from_, to_, eased));
            return;
        }
        T a = TweenValue<T>::Step(from_, to_, loop), b = TweenValue<T>::Step(from_, to_, loop + 1);
        setter_(TweenValue<T>::Lerp(a, b, eased));
    }

private:
    std::function<T()> getter_;
    std::function<void(const T&)> setter_;
    T from_{}, to_{};
    bool relative_ = false;
};

}  // namespace platform
