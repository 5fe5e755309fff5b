/*
 * Looks up type, field, method and enum descriptions, and calls component methods by name. Call
 * takes the component's dynamic type, finds a method entry whose argument kind fits and runs its
 * stored wrapper. Field and method searches try a type's own entries first, then its bases depth
 * first, so a derived entry hides an inherited one. The returned pointers lead into the registry's
 * own storage, and registering a type again discards its old field and method entries.
 */
#include "platform/scene/TypeRegistry.h"

#include "platform/scene/Transform.h"

namespace platform {

// On success owner receives the type that declares the field, which may be a base; the field's
// read and copy expect an object address of exactly that type. On failure owner is left untouched.
const FieldInfo* TypeInfo::FindField(std::string_view field, const TypeInfo** owner) const {
    for (const auto& f : fields)
        if (f.name == field) {
            if (owner) *owner = this;
            return &f;
        }
    for (const TypeInfo* b : bases)
        if (const FieldInfo* f = b->FindField(field, owner)) return f;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view method, ArgKind arg) const {
    for (const auto& m : methods)
        if (m.name == method && m.arg == arg) return &m;
    for (const TypeInfo* b : bases)
        if (const MethodInfo* m = b->FindMethod(method, arg)) return m;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethodAnyArg(std::string_view method) const {
    for (const auto& m : methods)
        if (m.name == method) return &m;
    for (const TypeInfo* b : bases)
        if (const MethodInfo* m = b->FindMethodAnyArg(method)) return m;
    return nullptr;
}

TypeInfo& TypeRegistry::Add(const std::string& name, std::type_index cpp) {
    auto it = byCpp_.find(cpp);
    // The same TypeInfo object is reused because other types may hold its address in their bases.
    if (it != byCpp_.end()) {
        // Registering again replaces the description (registration functions may run twice).
        TypeInfo& info = *it->second;
        info.fields.clear();
        info.methods.clear();
        info.bases.clear();
        // The old name goes before info.name changes, or a type registered under a new name would
        // still be found under the old one.
        byName_.erase(info.name);
        info.name = name;
        byName_[name] = &info;
        return info;
    }
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->cpp = cpp;
    TypeInfo* raw = info.get();
    types_.push_back(std::move(info));
    byName_[name] = raw;
    byCpp_[cpp] = raw;
    return *raw;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index cpp) const {
    auto it = byCpp_.find(cpp);
    return it == byCpp_.end() ? nullptr : it->second;
}

const EnumInfo* TypeRegistry::FindEnum(std::type_index cpp) const {
    auto it = enums_.find(cpp);
    return it == enums_.end() ? nullptr : &it->second;
}

const MethodInfo* TypeRegistry::FindMethod(const Component& c, std::string_view method, ArgKind arg) const {
    const TypeInfo* t = Of(c);
    return t ? t->FindMethod(method, arg) : nullptr;
}

bool TypeRegistry::Call(Component& c, std::string_view method, const MethodArg& arg) const {
    const TypeInfo* t = Of(c);
    if (!t) return false;
    const MethodInfo* m = t->FindMethod(method, KindOf(arg));
    // An int argument may fall back to a float overload, so 3 arrives as 3.0f, but a float does
    // not fall back to an int overload. The last resort is an overload without parameters, which
    // drops the argument.
    if (!m && KindOf(arg) == ArgKind::Int) m = t->FindMethod(method, ArgKind::Float);
    if (!m) m = t->FindMethod(method, ArgKind::None);
    if (!m) return false;
    m->call(c, arg);
    return true;
}

std::vector<std::string> TypeRegistry::TypeNames() const {
    std::vector<std::string> names;
    for (const auto& t : types_)
        if (t->isComponent) names.push_back(t->name);
    return names;
}

TypeRegistry& Registry() {
    static TypeRegistry registry;
    return registry;
}

namespace detail {
Object* ObjectArg(const MethodArg& a) {
    // get_if gives null when the argument holds another kind, so a non-object argument counts as
    // no object.
    auto* r = std::get_if<Ref<Object>>(&a);
    return r ? r->get() : nullptr;
}
}  // namespace detail

const char* ArgKindName(ArgKind k) {
    switch (k) {
        case ArgKind::None: return "none";
        case ArgKind::Int: return "int";
        case ArgKind::Float: return "float";
        case ArgKind::Bool: return "bool";
        case ArgKind::String: return "string";
        case ArgKind::Object: return "object";
        case ArgKind::Asset: return "asset";
    }
    return "?";
}

void RegisterSceneTypes(TypeRegistry& registry) {
    registry.Type<Transform>("Transform")
        .Property<Vector3>("localPosition", &Transform::localPosition, &Transform::SetLocalPosition)
        .Property<Quaternion>("localRotation", &Transform::localRotation, &Transform::SetLocalRotation)
        .Property<Vector3>("localScale", &Transform::localScale, &Transform::SetLocalScale);
    registry.Enum<Space>("Space", {{"World", 0}, {"Self", 1}});
}

}  // namespace platform
