#pragma once
// The base of the game's components: a Behaviour that can run timed sequences
// and schedule its own methods by name.
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Sequence.h"

#include <string>

namespace platform {

class MonoBehaviour : public Behaviour {
public:
    // Runs the sequence's first step now; returns an empty handle when the object is
    // hidden (a hidden object runs no sequences).
    Coroutine StartCoroutine(Sequence sequence);
    void StopCoroutine(Coroutine c);
    void StopAllCoroutines();

    // Calls the registered method `name` after `delay` seconds of game time.
    void Invoke(const std::string& name, float delay);
    void InvokeRepeating(const std::string& name, float delay, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(const std::string& name);
    bool IsInvoking(const std::string& name) const;
    bool IsInvoking() const;
};

}  // namespace platform
