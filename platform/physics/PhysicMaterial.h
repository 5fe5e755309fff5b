#pragma once
// How a surface answers a contact: friction and bounce, and how two touching
// surfaces' values are combined. Loaded as the asset "physicMaterials/NAME"
// (data/physicMaterials/NAME.json); colliders without one use the defaults.
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace platform {

// When the two surfaces ask for different rules, the later one in this list wins.
enum class PhysicMaterialCombine { Average = 0, Minimum = 1, Multiply = 2, Maximum = 3 };

class PhysicMaterial {
public:
    std::string name;
    float bounciness = 0.0f;        // 0 = no bounce, 1 = keeps all its speed
    float dynamicFriction = 0.6f;   // friction while sliding (the one the solver uses)
    float staticFriction = 0.6f;    // kept for data; the solver has a single coefficient
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

    static float Combine(float a, PhysicMaterialCombine ruleA, float b, PhysicMaterialCombine ruleB);
    // The friction and bounce of a contact between two surfaces (null = defaults).
    static float Friction(const PhysicMaterial* a, const PhysicMaterial* b);
    static float Bounce(const PhysicMaterial* a, const PhysicMaterial* b);

    // {"bounciness": 0.8, "dynamicFriction": 0.2, "staticFriction": 0.2,
    //  "frictionCombine": "Minimum", "bounceCombine": "Maximum"}; every key optional.
    // Throws std::invalid_argument naming the bad key.
    static PhysicMaterial FromJson(const nlohmann::json& doc, std::string name);

    static const PhysicMaterial& Default();
};

}  // namespace platform
