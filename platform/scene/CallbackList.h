#pragma once
// A data-bound callback list (a button's onClick, a trigger's UponTaskComplete):
// persistent entries from scene data — target object or component, method name,
// optional argument — resolved through the method tables, plus listeners added
// by code at run time.
#include "platform/scene/Event.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/MethodArg.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

struct MethodInfo;

class CallbackList {
public:
    struct Persistent {
        Ref<Object> target;
        std::string method;
        MethodArg arg;
        bool dynamicArg = false;  // pass the widget's own value (a toggle's bool, a field's text)
    };

    // Calls the persistent entries in order, then the runtime listeners.
    void Invoke(const MethodArg& widgetValue = {});
    EventToken AddListener(std::function<void(const MethodArg&)> listener);
    EventToken AddListener(std::function<void()> listener);
    void RemoveListener(EventToken token);
    void RemoveAllListeners();  // runtime listeners only, as mainstream engines do
    int GetPersistentEventCount() const { return int(persistent_.size()); }
    const std::vector<Persistent>& persistent() const { return persistent_; }
    // Adds a persistent entry; false (and nothing added) when the target has no such method.
    bool AddPersistent(Object* target, std::string method, MethodArg arg = {}, bool dynamicArg = false);
    int listenerCount() const { return int(listeners_.Count()); }

private:
    friend struct FieldCodec<CallbackList>;
    std::vector<Persistent> persistent_;
    Event<const MethodArg&> listeners_;
};

// Scene data: [{"target": {"ref": "id/Type"}, "method": "Name", "arg": 3}, ...];
// "arg": "$value" passes the widget's own value.
template <>
struct FieldCodec<CallbackList> {
    static void Read(const nlohmann::json& j, CallbackList& v, LoadContext& ctx);
    static void Copy(const CallbackList& s, CallbackList& d, const CopyContext& ctx);
};

// Calls a method by name on a component, or the built-in SetActive(bool) on a
// game object. False when the target has no such method for that argument.
bool CallMethod(Object& target, const std::string& method, const MethodArg& arg);
bool HasMethod(Object& target, const std::string& method, ArgKind arg);

}  // namespace platform
