#pragma once
// Values that live for one run of the program. A RunLocal<T> is declared where the
// plain static would be (`static inline RunLocal<bool> canShowBanner{true};`) and is
// used like it: a value of class type is that type (its members, operators and
// conversions work as before), any other value converts to a reference to itself.
// Each one links itself, at construction, into one process-wide list whose head is
// constant-initialised, so statics of every translation unit may register in any
// order. RunLocalBase::ResetAll() puts every registered value back to its initial
// value; the engine calls it when a run starts (the first engine of the process is
// built), so nothing keeps a list of statics by hand. Module state that is not a
// plain value registers its reset function on the same list (RunResetHook).
// Values are created, used and reset on the main thread; a std::atomic<U> value is
// reset with a store of its initial U.
#include <atomic>
#include <type_traits>
#include <utility>

namespace platform {

// One entry of the run list.
class RunLocalBase {
public:
    RunLocalBase(const RunLocalBase&) = delete;
    RunLocalBase& operator=(const RunLocalBase&) = delete;

    // Every registered value back to its initial value, in no particular order.
    static void ResetAll();

protected:
    RunLocalBase() noexcept;
    ~RunLocalBase();
    virtual void ResetToInitial() = 0;

private:
    RunLocalBase* next_ = nullptr;
};

// Module state reset by a function of its own when a run starts.
class RunResetHook final : public RunLocalBase {
public:
    explicit RunResetHook(void (*reset)()) noexcept : reset_(reset) {}

private:
    void ResetToInitial() override { reset_(); }
    void (*reset_)();
};

namespace detail {

template <class T>
struct RunLocalInitial {
    using type = T;
};
template <class U>
struct RunLocalInitial<std::atomic<U>> {
    using type = U;
};

// Class-type values are their type; others are held and reached through conversions.
template <class T, bool = std::is_class_v<T>>
class RunLocalValue : public T {
public:
    template <class... A>
    explicit RunLocalValue(A&&... a) : T(std::forward<A>(a)...) {}
    using T::operator=;
    T& value() { return *this; }
};

template <class T>
class RunLocalValue<T, false> {
public:
    explicit RunLocalValue(T v = T()) : value_(v) {}
    operator T&() { return value_; }
    operator const T&() const { return value_; }
    T& value() { return value_; }

private:
    T value_;
};

}  // namespace detail

template <class T>
class RunLocal final : public detail::RunLocalValue<T>, public RunLocalBase {
    using Initial = typename detail::RunLocalInitial<T>::type;

public:
    RunLocal() : RunLocal(Initial()) {}
    explicit RunLocal(Initial initial) : detail::RunLocalValue<T>(initial), initial_(std::move(initial)) {}
    template <class A, class... More>
        requires(sizeof...(More) > 0)
    explicit RunLocal(A&& a, More&&... more) : RunLocal(Initial(std::forward<A>(a), std::forward<More>(more)...)) {}

    template <class V>
        requires std::is_assignable_v<T&, V&&>
    RunLocal& operator=(V&& v) {
        this->value() = std::forward<V>(v);
        return *this;
    }
    template <class V>
    RunLocal& operator+=(const V& v) {
        this->value() += v;
        return *this;
    }
    template <class V>
    RunLocal& operator-=(const V& v) {
        this->value() -= v;
        return *this;
    }
    RunLocal& operator++() {
        ++this->value();
        return *this;
    }
    RunLocal& operator--() {
        --this->value();
        return *this;
    }
    T operator++(int) requires(!std::is_class_v<T>) { return this->value()++; }
    T operator--(int) requires(!std::is_class_v<T>) { return this->value()--; }

private:
    void ResetToInitial() override { this->value() = initial_; }
    Initial initial_;
};

}  // namespace platform
