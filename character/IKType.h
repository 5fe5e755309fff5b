#pragma once
// The limb selector: which of the character's five limbs an operation is about. It
// indexes every per-limb list (limb targets, limb handles, goal markers, toggles).
#include <string_view>

namespace game {

enum class IKType { spine = 0, leftHand = 1, rightHand = 2, leftLeg = 3, rightLeg = 4 };

inline constexpr int kLimbCount = 5;

// True for the five limbs; any other value is ignored by the limb operations.
constexpr bool IsLimb(int value) { return value >= 0 && value < kLimbCount; }

// The limb's name as scene data and the multi-limb selection write it ("leftHand").
constexpr std::string_view IKTypeName(IKType limb) {
    constexpr std::string_view names[kLimbCount] = {"spine", "leftHand", "rightHand", "leftLeg", "rightLeg"};
    return IsLimb(int(limb)) ? names[int(limb)] : std::string_view();
}

}  // namespace game
