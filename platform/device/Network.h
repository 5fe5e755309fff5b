#pragma once
#include <memory>
#include <string>

namespace platform {

// How the device reaches the internet, if at all.
enum class Reachability { NotReachable, ViaCarrier, ViaLocalArea };

// A ping in flight. Poll IsDone() (a timed sequence can wait on it); time() is the
// round trip in milliseconds once done, -1 before. A host that never answers never
// reports done: the caller keeps its own timeout.
class Ping {
public:
    virtual ~Ping() = default;
    virtual bool IsDone() const = 0;
    virtual int time() const = 0;
    virtual const std::string& host() const = 0;
};

// Internet reachability and ping.
class Network {
public:
    virtual ~Network() = default;
    virtual Reachability InternetReachability() const = 0;
    virtual std::shared_ptr<Ping> StartPing(const std::string& host) = 0;
};

}  // namespace platform
