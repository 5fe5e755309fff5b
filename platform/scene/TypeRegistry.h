/*
 * Turns C++ member pointers into type-erased entries that can be found by name. Type or Struct
 * obtains a TypeInfo through Add and returns a TypeBuilder, whose chained calls append lambdas
 * that cast an untyped object back to T. Those casts are unchecked, so an entry may only be run on
 * an object of the type that declares it; Call ensures this by starting from the component's
 * dynamic type. Base links only to a type already registered, so base classes have to be
 * registered before the classes that derive from them.
 */
#pragma once
// The reflection registry: every component type registers its name, factory,
// the fields scene data may set and the methods callable by name (callback
// lists, animation events, Invoke, SendMessage). Registration is explicit, once
// per type, from each module's Register...Types function.
#include "platform/scene/FieldCodec.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MethodArg.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace platform {

struct FieldInfo {
    std::string name;
    std::function<void(void* object, const nlohmann::json& value, LoadContext& ctx)> read;
    // Both pointers must be addresses of the type that declares the field, since the builder's
    // lambdas static_cast them straight to it.
    std::function<void(const void* source, void* target, const CopyContext& ctx)> copy;
};

struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Component&, const MethodArg&)> call;
};

struct TypeInfo {
    std::string name;
    // type_index has no default constructor, so void fills the slot until Add sets the real type.
    std::type_index cpp = typeid(void);
    std::function<Component*(GameObject&)> add;            // empty for abstract types and structs
    std::function<bool(const Component&)> isInstance;
    // Under multiple inheritance a type's address can differ from the Component's, so a field's
    // read or copy must be given the pointer from here and not a plain Component pointer.
    std::function<void*(Component&)> cast;                 // component -> this type's address
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::vector<const TypeInfo*> bases;
    bool isComponent = true;

    const FieldInfo* FindField(std::string_view field, const TypeInfo** owner = nullptr) const;
    const MethodInfo* FindMethod(std::string_view method, ArgKind arg) const;
    const MethodInfo* FindMethodAnyArg(std::string_view method) const;
};

struct EnumInfo {
    std::string name;
    std::vector<std::pair<std::string, int>> values;
};

namespace detail {
// Left undefined on purpose of the mapping: a method whose parameter type has no specialization,
// such as double, fails to compile when registered.
template <class P> struct ArgTraits;
template <> struct ArgTraits<int> { static constexpr ArgKind kind = ArgKind::Int; };
template <> struct ArgTraits<float> { static constexpr ArgKind kind = ArgKind::Float; };
template <> struct ArgTraits<bool> { static constexpr ArgKind kind = ArgKind::Bool; };
template <> struct ArgTraits<std::string> { static constexpr ArgKind kind = ArgKind::String; };
template <class T> struct ArgTraits<Ref<T>> { static constexpr ArgKind kind = ArgKind::Object; };
template <class T> struct ArgTraits<T*> { static constexpr ArgKind kind = ArgKind::Object; };
template <class T> struct ArgTraits<std::shared_ptr<T>> { static constexpr ArgKind kind = ArgKind::Asset; };

Object* ObjectArg(const MethodArg& a);

// An argument of the wrong kind, or none, becomes a zero value, false, an empty string or a null
// asset instead of an error. Only int and float convert into each other, and float to int
// truncates toward zero: 2.9f gives 2 and -2.9f gives -2.
template <class P>
P ConvertArg(const MethodArg& a) {
    if constexpr (std::is_same_v<P, int>) {
        if (auto* f = std::get_if<float>(&a)) return int(*f);
        auto* i = std::get_if<int>(&a);
        return i ? *i : 0;
    } else if constexpr (std::is_same_v<P, float>) {
        if (auto* i = std::get_if<int>(&a)) return float(*i);
        auto* f = std::get_if<float>(&a);
        return f ? *f : 0.0f;
    } else if constexpr (std::is_same_v<P, bool>) {
        auto* b = std::get_if<bool>(&a);
        return b ? *b : false;
    } else if constexpr (std::is_same_v<P, std::string>) {
        auto* s = std::get_if<std::string>(&a);
        return s ? *s : std::string();
    } else if constexpr (ArgTraits<P>::kind == ArgKind::Object) {
        return P(RefTarget<typename RefTraits<P>::Target>(ObjectArg(a)));
    } else {
        using A = typename P::element_type;
        // The asset's type is not checked at run time, so the argument must really hold an A. The
        // result shares ownership with the argument.
        auto* asset = std::get_if<AssetArg>(&a);
        return asset ? std::static_pointer_cast<A>(asset->asset) : P();
    }
}
}  // namespace detail

template <class T>
class TypeBuilder {
public:
    TypeBuilder(TypeInfo& info) : info_(info) {}

    // A data member of T or of one of its base classes.
    template <class V, class C>
        requires std::is_base_of_v<C, T>
    TypeBuilder& Field(const std::string& name, V C::*member) {
        // The cast goes to T even when the member belongs to a base C, because the untyped pointer
        // is a T address; applying the member pointer then does the step to C.
        info_.fields.push_back({name,
                                [member](void* o, const nlohmann::json& j, LoadContext& ctx) {
                                    FieldCodec<V>::Read(j, static_cast<T*>(o)->*member, ctx);
                                },
                                [member](const void* s, void* d, const CopyContext& ctx) {
                                    FieldCodec<V>::Copy(static_cast<const T*>(s)->*member,
                                                        static_cast<T*>(d)->*member, ctx);
                                }});
        return *this;
    }

    // A value read and written through the type's own accessors.
    template <class V, class G, class S>
    TypeBuilder& Property(const std::string& name, G getter, S setter) {
        info_.fields.push_back({name,
                                [getter, setter](void* o, const nlohmann::json& j, LoadContext& ctx) {
                                    T* t = static_cast<T*>(o);
                                    // Reading starts from the current value, so whatever Read
                                    // leaves untouched is written back unchanged. The setter runs
                                    // in either case.
                                    V v = std::invoke(getter, *t);
                                    FieldCodec<V>::Read(j, v, ctx);
                                    std::invoke(setter, *t, v);
                                },
                                [getter, setter](const void* s, void* d, const CopyContext& ctx) {
                                    V v = std::invoke(getter, *static_cast<const T*>(s));
                                    V out = v;
                                    FieldCodec<V>::Copy(v, out, ctx);
                                    std::invoke(setter, *static_cast<T*>(d), out);
                                }});
        return *this;
    }

    template <class R, class C>
    TypeBuilder& Method(const std::string& name, R (C::*fn)()) {
        // The downcast relies on the entry having been found through the component's own type or
        // one of its bases. The method's return value is discarded.
        info_.methods.push_back({name, ArgKind::None, [fn](Component& c, const MethodArg&) {
                                     (static_cast<T&>(c).*fn)();
                                 }});
        return *this;
    }
    // P picks the argument kind and conversion, while Q is the declared parameter. Stripping const
    // and the reference lets a const std::string& parameter use the std::string mapping; the
    // converted temporary lives until the call returns, so binding a reference to it works.
    template <class P, class R, class C, class Q>
    TypeBuilder& Method(const std::string& name, R (C::*fn)(Q)) {
        using Plain = std::remove_cvref_t<P>;
        info_.methods.push_back({name, detail::ArgTraits<Plain>::kind, [fn](Component& c, const MethodArg& a) {
                                     (static_cast<T&>(c).*fn)(detail::ConvertArg<Plain>(a));
                                 }});
        return *this;
    }
    template <class R, class C, class Q>
    TypeBuilder& Method(const std::string& name, R (C::*fn)(Q)) {
        return Method<std::remove_cvref_t<Q>>(name, fn);
    }

    template <class B>
    TypeBuilder& Base();

private:
    TypeInfo& info_;
};

class TypeRegistry {
public:
    template <class T>
    TypeBuilder<T> Type(const std::string& name);
    template <class T>
    TypeBuilder<T> Struct(const std::string& name);
    template <class E>
    void Enum(const std::string& name, std::vector<std::pair<std::string, int>> values) {
        enums_[typeid(E)] = EnumInfo{name, std::move(values)};
    }

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index cpp) const;
    // typeid on the reference gives the dynamic type and the match is exact: an unregistered
    // subclass yields null even when its base class is registered.
    const TypeInfo* Of(const Component& c) const { return Find(std::type_index(typeid(c))); }
    const EnumInfo* FindEnum(std::type_index cpp) const;
    const TypeInfo* FindStruct(std::type_index cpp) const { return Find(cpp); }

    const MethodInfo* FindMethod(const Component& c, std::string_view method, ArgKind arg) const;
    // Calls the named method on the component; false when its type has no such method.
    bool Call(Component& c, std::string_view method, const MethodArg& arg = {}) const;
    std::vector<std::string> TypeNames() const;

private:
    TypeInfo& Add(const std::string& name, std::type_index cpp);
    // Owns the descriptions. The maps and the bases lists keep raw pointers to them, which stay
    // valid as this vector grows because each TypeInfo has its own allocation.
    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::string, TypeInfo*> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byCpp_;
    std::unordered_map<std::type_index, EnumInfo> enums_;
};

TypeRegistry& Registry();

// Registers the engine core's own types (GameObject-level pseudo components, Transform).
void RegisterSceneTypes(TypeRegistry& registry);

// ---- templates ----

template <class T>
TypeBuilder<T> TypeRegistry::Type(const std::string& name) {
    TypeInfo& info = Add(name, typeid(T));
    // Abstract types and types without a default constructor still register, but their add stays
    // empty, so callers must test it before use.
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        info.add = [](GameObject& go) -> Component* { return go.AddComponent<T>(); };
    // Accepts subclasses of T as well, unlike the exact match in Of.
    info.isInstance = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
    info.cast = [](Component& c) -> void* { return static_cast<T*>(&c); };
    return TypeBuilder<T>(info);
}

template <class T>
TypeBuilder<T> TypeRegistry::Struct(const std::string& name) {
    TypeInfo& info = Add(name, typeid(T));
    info.isComponent = false;
    return TypeBuilder<T>(info);
}

template <class T>
template <class B>
TypeBuilder<T>& TypeBuilder<T>::Base() {
    // An unregistered base is skipped without an error, and its fields and methods then cannot be
    // found through T.
    const TypeInfo* base = Registry().Find(std::type_index(typeid(B)));
    if (base) info_.bases.push_back(base);
    return *this;
}

}  // namespace platform
