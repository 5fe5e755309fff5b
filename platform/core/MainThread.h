#pragma once
#include <functional>

namespace platform {

// Work handed to the main thread from other threads (ad SDK callbacks, remote
// configuration continuations). The engine drains the queue once per frame,
// before input is sampled; Post is safe from any thread.
class MainThread {
public:
    static void Post(std::function<void()> work);
    static void Drain();       // runs everything posted so far, in order
    static size_t Pending();
    static void Clear();
};

}  // namespace platform
