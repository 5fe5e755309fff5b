#pragma once
// How one field value is read from scene data and copied by Instantiate.
// Specialise FieldCodec<V> for a value type a module adds.
#include "platform/math/Math.h"
#include "platform/scene/DataError.h"
#include "platform/scene/GameObject.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace platform {

// Where a value is being read (the loader implements it): resolves references
// and assets, and turns problems into DataErrors that name the place.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    // {"ref": "id"}, {"ref": "id/Type"}, optionally with "child": "path/below"; never null.
    virtual Object* Resolve(const nlohmann::json& ref) = 0;
    [[noreturn]] void Fail(const std::string& message) { throw Error(message); }
    // The error for a problem at the current place (file, object path, field).
    virtual DataError Error(const std::string& message) = 0;
    // The field being read ("endTarget[2]"); codecs push element indices.
    std::string field;
};

// Maps objects of a copied template to their copies (Instantiate).
struct CopyContext {
    const std::unordered_map<const Object*, Object*>* remap = nullptr;
    Object* Map(Object* o) const {
        if (!o || !remap) return o;
        auto it = remap->find(o);
        return it == remap->end() ? o : it->second;
    }
};

template <class P> struct RefTraits;
template <class T> struct RefTraits<Ref<T>> { using Target = T; };
template <class T> struct RefTraits<T*> { using Target = T; };

// An object or component as the type a reference field asks for: a game object
// given where a component is wanted means that object's component of the type.
template <class T>
T* RefTarget(Object* o) {
    if (!o) return nullptr;
    if constexpr (std::is_same_v<T, Object>) {
        return o;
    } else if constexpr (std::is_same_v<T, GameObject>) {
        if (auto* go = dynamic_cast<GameObject*>(o)) return go;
        if (auto* c = dynamic_cast<Component*>(o)) return &c->gameObject();
        return nullptr;
    } else {
        if (auto* t = dynamic_cast<T*>(o)) return t;
        if (auto* go = dynamic_cast<GameObject*>(o)) return go->GetComponent<T>();
        if (auto* c = dynamic_cast<Component*>(o)) return c->gameObject().GetComponent<T>();
        return nullptr;
    }
}

namespace codec {
float Number(const nlohmann::json& j, LoadContext& ctx);
int Integer(const nlohmann::json& j, LoadContext& ctx);
void Floats(const nlohmann::json& j, LoadContext& ctx, float* out, size_t minCount, size_t maxCount);
int EnumValue(const nlohmann::json& j, std::type_index type, LoadContext& ctx);
void ReadStruct(const nlohmann::json& j, void* value, std::type_index type, LoadContext& ctx);
void CopyStruct(const void* source, void* target, std::type_index type, const CopyContext& ctx);
std::shared_ptr<void> Asset(const nlohmann::json& j, std::type_index type, LoadContext& ctx);
}  // namespace codec

// Default: enums and registered structs.
template <class V>
struct FieldCodec {
    static void Read(const nlohmann::json& j, V& v, LoadContext& ctx) {
        if constexpr (std::is_enum_v<V>)
            v = V(codec::EnumValue(j, typeid(V), ctx));
        else
            codec::ReadStruct(j, &v, typeid(V), ctx);
    }
    static void Copy(const V& s, V& d, const CopyContext& ctx) {
        if constexpr (std::is_enum_v<V>)
            d = s;
        else
            codec::CopyStruct(&s, &d, typeid(V), ctx);
    }
};

template <class V>
struct PlainCopy {
    static void Copy(const V& s, V& d, const CopyContext&) { d = s; }
};

template <> struct FieldCodec<bool> : PlainCopy<bool> {
    static void Read(const nlohmann::json& j, bool& v, LoadContext& ctx) {
        if (!j.is_boolean()) ctx.Fail("expected true or false");
        v = j.get<bool>();
    }
};
template <> struct FieldCodec<int> : PlainCopy<int> {
    static void Read(const nlohmann::json& j, int& v, LoadContext& ctx) { v = codec::Integer(j, ctx); }
};
template <> struct FieldCodec<float> : PlainCopy<float> {
    static void Read(const nlohmann::json& j, float& v, LoadContext& ctx) { v = codec::Number(j, ctx); }
};
template <> struct FieldCodec<double> : PlainCopy<double> {
    static void Read(const nlohmann::json& j, double& v, LoadContext& ctx) { v = codec::Number(j, ctx); }
};
template <> struct FieldCodec<std::string> : PlainCopy<std::string> {
    static void Read(const nlohmann::json& j, std::string& v, LoadContext& ctx) {
        if (!j.is_string()) ctx.Fail("expected a text");
        v = j.get<std::string>();
    }
};
template <> struct FieldCodec<Vector2> : PlainCopy<Vector2> {
    static void Read(const nlohmann::json& j, Vector2& v, LoadContext& ctx) { codec::Floats(j, ctx, &v.x, 2, 2); }
};
template <> struct FieldCodec<Vector3> : PlainCopy<Vector3> {
    static void Read(const nlohmann::json& j, Vector3& v, LoadContext& ctx) {
        float f[3] = {0, 0, 0};
        codec::Floats(j, ctx, f, 2, 3);
        v = Vector3(f[0], f[1], f[2]);
    }
};
template <> struct FieldCodec<Vector4> : PlainCopy<Vector4> {
    static void Read(const nlohmann::json& j, Vector4& v, LoadContext& ctx) {
        float f[4] = {0, 0, 0, 0};
        codec::Floats(j, ctx, f, 4, 4);
        v = Vector4(f[0], f[1], f[2], f[3]);
    }
};
// Rotations: Euler degrees [x, y, z] or a quaternion [x, y, z, w].
template <> struct FieldCodec<Quaternion> : PlainCopy<Quaternion> {
    static void Read(const nlohmann::json& j, Quaternion& v, LoadContext& ctx) {
        float f[4] = {0, 0, 0, 1};
        codec::Floats(j, ctx, f, 3, 4);
        v = j.size() == 3 ? Quaternion::Euler(f[0], f[1], f[2]) : Quaternion(f[0], f[1], f[2], f[3]).normalized();
    }
};
// Colours: [r, g, b] / [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
template <> struct FieldCodec<Color> : PlainCopy<Color> {
    static void Read(const nlohmann::json& j, Color& v, LoadContext& ctx);
};

template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(const nlohmann::json& j, Ref<T>& v, LoadContext& ctx) {
        if (j.is_null()) {
            v = nullptr;
            return;
        }
        Object* o = ctx.Resolve(j);
        T* t = RefTarget<T>(o);
        if (!t) ctx.Fail("the referenced object has no component of the field's type");
        v = t;
    }
    static void Copy(const Ref<T>& s, Ref<T>& d, const CopyContext& ctx) {
        d = RefTarget<T>(ctx.Map(s.AsObject()));
    }
};

template <class V>
struct FieldCodec<std::vector<V>> {
    static void Read(const nlohmann::json& j, std::vector<V>& v, LoadContext& ctx) {
        if (!j.is_array()) ctx.Fail("expected a list");
        std::string base = ctx.field;
        v.assign(j.size(), V{});
        for (size_t i = 0; i < j.size(); ++i) {
            ctx.field = base + "[" + std::to_string(i) + "]";
            FieldCodec<V>::Read(j[i], v[i], ctx);
        }
        ctx.field = base;
    }
    static void Copy(const std::vector<V>& s, std::vector<V>& d, const CopyContext& ctx) {
        d.assign(s.size(), V{});
        for (size_t i = 0; i < s.size(); ++i) FieldCodec<V>::Copy(s[i], d[i], ctx);
    }
};
template <>
struct FieldCodec<std::vector<bool>> {
    static void Read(const nlohmann::json& j, std::vector<bool>& v, LoadContext& ctx) {
        if (!j.is_array()) ctx.Fail("expected a list");
        v.clear();
        for (const auto& e : j) {
            bool b = false;
            FieldCodec<bool>::Read(e, b, ctx);
            v.push_back(b);
        }
    }
    static void Copy(const std::vector<bool>& s, std::vector<bool>& d, const CopyContext&) { d = s; }
};

// Assets: {"asset": "materials/finish"} (or null); shared between copies.
template <class A>
struct FieldCodec<std::shared_ptr<A>> : PlainCopy<std::shared_ptr<A>> {
    static void Read(const nlohmann::json& j, std::shared_ptr<A>& v, LoadContext& ctx) {
        v = j.is_null() ? nullptr : std::static_pointer_cast<A>(codec::Asset(j, typeid(A), ctx));
    }
};

}  // namespace platform
