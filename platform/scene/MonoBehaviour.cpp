/*
 * Forwards timed sequences and delayed calls by name to the engine's scheduler, passing this
 * component along as their owner. No timing state is kept here, so each call needs a current
 * engine.
 */
#include "platform/scene/MonoBehaviour.h"

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"

namespace platform {

Coroutine MonoBehaviour::StartCoroutine(Sequence sequence) {
    // Only sequences are refused on a hidden object; Invoke below makes no such check.
    if (destroyed() || !gameObject().activeInHierarchy()) {
        Log::Error("a sequence cannot start on \"" + gameObject().name + "\": the object is hidden");
        return {};
    }
    return Engine::Current().scheduler().Start(*this, std::move(sequence));
}

void MonoBehaviour::StopCoroutine(Coroutine c) {
    // An empty handle, such as the one a refused StartCoroutine returns, is ignored.
    if (c) Engine::Current().scheduler().Stop(c);
}

void MonoBehaviour::StopAllCoroutines() { Engine::Current().scheduler().StopAll(*this); }

void MonoBehaviour::Invoke(const std::string& name, float delay) {
    Engine::Current().scheduler().Invoke(*this, name, delay);
}

void MonoBehaviour::InvokeRepeating(const std::string& name, float delay, float repeatRate) {
    // The same scheduler call as Invoke; the extra repeat argument is what sets it apart.
    Engine::Current().scheduler().Invoke(*this, name, delay, repeatRate);
}

void MonoBehaviour::CancelInvoke() { Engine::Current().scheduler().CancelInvoke(*this); }

void MonoBehaviour::CancelInvoke(const std::string& name) { Engine::Current().scheduler().CancelInvoke(*this, name); }

bool MonoBehaviour::IsInvoking(const std::string& name) const {
    return Engine::Current().scheduler().IsInvoking(*this, name);
}

bool MonoBehaviour::IsInvoking() const { return Engine::Current().scheduler().IsInvoking(*this); }

}  // namespace platform
