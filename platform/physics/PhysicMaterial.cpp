/*
 * Turns a JSON object into a checked surface material and works out the friction and bounce of two
 * touching surfaces. Loading goes key by key through two readers that fall back on absent keys and
 * throw on bad values. At contact time a null material is replaced by the shared default, and
 * Combine then reduces the two values to one.
 */
#include "platform/physics/PhysicMaterial.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace platform {

namespace {

// Indexed by the enum's value: ReadCombine casts a position in this list straight to a rule, so
// the order here must match PhysicMaterialCombine.
constexpr std::array<const char*, 4> kCombineNames = {"Average", "Minimum", "Multiply", "Maximum"};

// Bounciness lies in [0, 1]; friction is any number from 0 up.
float ReadNumber(const nlohmann::json& doc, const char* key, float fallback, bool unit) {
    if (!doc.contains(key)) return fallback;
    const auto& v = doc[key];
    if (!v.is_number() || v.get<float>() < 0.0f || (unit && v.get<float>() > 1.0f))
        throw std::invalid_argument(std::string(key) + (unit ? " must be a number from 0 to 1" : " must be a number of at least 0"));
    return v.get<float>();
}

PhysicMaterialCombine ReadCombine(const nlohmann::json& doc, const char* key) {
    if (!doc.contains(key)) return PhysicMaterialCombine::Average;
    const auto& v = doc[key];
    // Data may give the rule as its number as well as its name, so 2 and "Multiply" mean the same.
    // Names are matched exactly, case included.
    if (v.is_number_integer() && v.get<int>() >= 0 && v.get<int>() < int(kCombineNames.size()))
        return PhysicMaterialCombine(v.get<int>());
    if (v.is_string())
        for (size_t i = 0; i < kCombineNames.size(); ++i)
            if (v.get<std::string>() == kCombineNames[i]) return PhysicMaterialCombine(i);
    throw std::invalid_argument(std::string(key) + " must be Average, Minimum, Multiply or Maximum");
}

}  // namespace

float PhysicMaterial::Combine(float a, PhysicMaterialCombine ruleA, float b, PhysicMaterialCombine ruleB) {
    // The enum's numeric order is the priority. Average (0) against Multiply (2) picks Multiply,
    // so 0.6 and 0.5 give 0.3 rather than 0.55.
    switch (std::max(ruleA, ruleB)) {
        case PhysicMaterialCombine::Minimum: return std::min(a, b);
        case PhysicMaterialCombine::Multiply: return a * b;
        case PhysicMaterialCombine::Maximum: return std::max(a, b);
        case PhysicMaterialCombine::Average: break;
    }
    return (a + b) * 0.5f;
}

float PhysicMaterial::Friction(const PhysicMaterial* a, const PhysicMaterial* b) {
    const PhysicMaterial& x = a ? *a : Default();
    const PhysicMaterial& y = b ? *b : Default();
    return Combine(x.dynamicFriction, x.frictionCombine, y.dynamicFriction, y.frictionCombine);
}

float PhysicMaterial::Bounce(const PhysicMaterial* a, const PhysicMaterial* b) {
    const PhysicMaterial& x = a ? *a : Default();
    const PhysicMaterial& y = b ? *b : Default();
    return Combine(x.bounciness, x.bounceCombine, y.bounciness, y.bounceCombine);
}

PhysicMaterial PhysicMaterial::FromJson(const nlohmann::json& doc, std::string name) {
    if (!doc.is_object()) throw std::invalid_argument("a physic material is a JSON object");
    PhysicMaterial m;
    m.name = std::move(name);
    // The fallbacks are the member initialisers of m, so an absent key keeps the default written
    // in the class.
    m.bounciness = ReadNumber(doc, "bounciness", m.bounciness, true);
    m.dynamicFriction = ReadNumber(doc, "dynamicFriction", m.dynamicFriction, false);
    m.staticFriction = ReadNumber(doc, "staticFriction", m.staticFriction, false);
    m.frictionCombine = ReadCombine(doc, "frictionCombine");
    m.bounceCombine = ReadCombine(doc, "bounceCombine");
    return m;
}

const PhysicMaterial& PhysicMaterial::Default() {
    static const PhysicMaterial material;
    return material;
}

}  // namespace platform
