#include "platform/core/MainThread.h"

#include "platform/core/RunLocal.h"

#include <mutex>
#include <vector>

namespace platform {
namespace {
std::mutex gMutex;
std::vector<std::function<void()>> gQueue;
// Work posted in one run is never carried out in the next.
RunResetHook clearPosted{&MainThread::Clear};

}  // namespace

void MainThread::Post(std::function<void()> work) {
    std::lock_guard lock(gMutex);
    gQueue.push_back(std::move(work));
}

void MainThread::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(gMutex);
        batch.swap(gQueue);
    }
    for (auto& work : batch) work();
}

size_t MainThread::Pending() {
    std::lock_guard lock(gMutex);
    return gQueue.size();
}

void MainThread::Clear() {
    std::lock_guard lock(gMutex);
    gQueue.clear();
}

}  // namespace platform
