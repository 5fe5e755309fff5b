/*
 * Binds callbacks named in scene data to methods and calls them at run time. Read resolves each
 * entry's target and checks its method while the scene loads, Invoke later calls the entries by
 * name through CallMethod, and Copy redirects references when objects are duplicated. HasMethod
 * and CallMethod share the same split: a game object offers SetActive, a behaviour also offers
 * set_enabled, and other names go to the type registry. Listeners added by code are kept apart
 * from the entries and run after them.
 */
#include "platform/scene/CallbackList.h"

#include "platform/core/Log.h"
#include "platform/scene/TypeRegistry.h"

namespace platform {

bool HasMethod(Object& target, const std::string& method, ArgKind arg) {
    if (dynamic_cast<GameObject*>(&target)) return method == "SetActive" && arg == ArgKind::Bool;
    auto* c = dynamic_cast<Component*>(&target);
    if (!c) return false;
    if (auto* b = dynamic_cast<Behaviour*>(c); b && method == "set_enabled" && arg == ArgKind::Bool) return true;
    return Registry().FindMethod(*c, method, arg) != nullptr;
}

bool CallMethod(Object& target, const std::string& method, const MethodArg& arg) {
    // The game object case returns here in every branch, so a game object never reaches the
    // registry lookup, which works on components.
    if (auto* go = dynamic_cast<GameObject*>(&target)) {
        auto* on = std::get_if<bool>(&arg);
        if (method != "SetActive" || !on) return false;
        go->SetActive(*on);
        return true;
    }
    auto* c = dynamic_cast<Component*>(&target);
    if (!c) return false;
    if (auto* b = dynamic_cast<Behaviour*>(c); b && method == "set_enabled") {
        auto* on = std::get_if<bool>(&arg);
        if (on) b->SetEnabled(*on);
        // A non-bool argument reports failure here instead of trying the registry, and the switch
        // keeps its state.
        return on != nullptr;
    }
    return Registry().Call(*c, method, arg);
}

void CallbackList::Invoke(const MethodArg& widgetValue) {
    // Entries may destroy things or rebind the list: walk a copy of the targets.
    size_t count = persistent_.size();
    // The count taken up front keeps entries appended by a callback out of this pass, and the
    // second test ends it when a callback shortens the list: with 3 entries, a first call that
    // clears the list stops the loop at i = 1.
    for (size_t i = 0; i < count && i < persistent_.size(); ++i) {
        // Copied because a callback that changes the list may move or free the stored entry while
        // its method name and argument are still in use.
        Persistent p = persistent_[i];
        Object* target = p.target.get();
        if (!target) continue;  // the target is gone: the entry is skipped, as mainstream engines do
        if (!CallMethod(*target, p.method, p.dynamicArg ? widgetValue : p.arg))
            Log::Error("callback \"" + p.method + "\" could not be called on its target");
    }
    listeners_.Invoke(widgetValue);
}

EventToken CallbackList::AddListener(std::function<void(const MethodArg&)> listener) {
    return listeners_.Add(std::move(listener));
}

EventToken CallbackList::AddListener(std::function<void()> listener) {
    return listeners_.Add([l = std::move(listener)](const MethodArg&) { l(); });
}

void CallbackList::RemoveListener(EventToken token) { listeners_.Remove(token); }

void CallbackList::RemoveAllListeners() { listeners_.Clear(); }

bool CallbackList::AddPersistent(Object* target, std::string method, MethodArg arg, bool dynamicArg) {
    if (!target) return false;
    // The kind of a widget's value is unknown until Invoke, so a dynamic entry is added without a
    // method check; a mismatch then shows up as the logged error there.
    ArgKind kind = dynamicArg ? ArgKind::None : KindOf(arg);
    if (!dynamicArg && !HasMethod(*target, method, kind)) return false;
    persistent_.push_back({Ref<Object>(target), std::move(method), std::move(arg), dynamicArg});
    return true;
}

namespace {
MethodArg ReadArg(const nlohmann::json& a, LoadContext& ctx, bool& dynamic) {
    dynamic = false;
    if (a.is_null()) return {};
    if (a.is_boolean()) return a.get<bool>();
    // Integers are tested before numbers in general, because is_number is true for both: 3 becomes
    // an integer argument and 3.0 a floating one.
    if (a.is_number_integer()) return codec::Integer(a, ctx);
    if (a.is_number()) return codec::Number(a, ctx);
    if (a.is_string()) {
        if (a.get<std::string>() == "$value") {
            dynamic = true;
            return {};
        }
        return a.get<std::string>();
    }
    if (a.is_object() && a.contains("ref")) return Ref<Object>(ctx.Resolve(a));
    if (a.is_object() && a.contains("asset")) ctx.Fail("asset arguments are given to typed methods only");
    ctx.Fail("an argument must be a number, true/false, a text or a reference");
}
}  // namespace

void FieldCodec<CallbackList>::Read(const nlohmann::json& j, CallbackList& v, LoadContext& ctx) {
    if (!j.is_array()) ctx.Fail("expected a list of callbacks");
    // Replaces the entries from data; listeners added by code stay.
    v.persistent_.clear();
    std::string base = ctx.field;
    for (size_t i = 0; i < j.size(); ++i) {
        // The index goes into the field name so that a failure points at its entry: the third
        // callback of "onClick" is reported as "onClick[2]". The plain name is put back after the
        // loop.
        ctx.field = base + "[" + std::to_string(i) + "]";
        const auto& e = j[i];
        if (!e.is_object() || !e.contains("target") || !e.contains("method") || !e["method"].is_string())
            ctx.Fail("a callback needs \"target\" and \"method\"");
        for (auto& [key, unused] : e.items())
            if (key != "target" && key != "method" && key != "arg") ctx.Fail("unknown callback key \"" + key + "\"");
        Object* target = ctx.Resolve(e["target"]);
        std::string method = e["method"].get<std::string>();
        bool dynamic = false;
        MethodArg arg = e.contains("arg") ? ReadArg(e["arg"], ctx, dynamic) : MethodArg{};
        // A dynamic entry passes if the method takes any of the four value kinds, since the widget
        // is not known here. A literal integer also matches a float method, so "arg": 3 works
        // where 3.0 is meant; the entry still stores the integer.
        bool known = dynamic ? (HasMethod(*target, method, ArgKind::Bool) || HasMethod(*target, method, ArgKind::String) ||
                                HasMethod(*target, method, ArgKind::Float) || HasMethod(*target, method, ArgKind::Int))
                             : HasMethod(*target, method, KindOf(arg)) ||
                                   (KindOf(arg) == ArgKind::Int && HasMethod(*target, method, ArgKind::Float));
        if (!known)
            ctx.Fail("the target has no method \"" + method + "\" taking " + ArgKindName(dynamic ? ArgKind::None : KindOf(arg)));
        v.persistent_.push_back({Ref<Object>(target), method, arg, dynamic});
    }
    ctx.field = base;
}

void FieldCodec<CallbackList>::Copy(const CallbackList& s, CallbackList& d, const CopyContext& ctx) {
    d.persistent_.clear();
    for (const auto& p : s.persistent_) {
        CallbackList::Persistent copy = p;
        // Both the target and a reference argument go through the mapping; copying them unchanged
        // would bypass it and leave the duplicate bound to the source's objects.
        copy.target = Ref<Object>(ctx.Map(p.target.get()));
        if (auto* r = std::get_if<Ref<Object>>(&p.arg)) copy.arg = Ref<Object>(ctx.Map(r->get()));
        d.persistent_.push_back(std::move(copy));
    }
}

}  // namespace platform
