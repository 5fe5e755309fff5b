#pragma once
// Progress of an asynchronous scene load. Progress climbs to 0.9 while the
// scene is built; with allowSceneActivation false it holds there until allowed.
#include "platform/scene/Event.h"

namespace platform {

class AsyncOperation {
public:
    float progress = 0.0f;
    bool isDone = false;
    bool allowSceneActivation = true;
    bool failed = false;
    bool IsDone() const { return isDone; }  // sequences can co_await the operation
    Event<AsyncOperation&> completed;
};

}  // namespace platform
