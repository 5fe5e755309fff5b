/*
 * Keeps an animator's live parameter values and tests transition conditions against them. Values
 * sit at the same index as in the controller, so Reset must run before anything is read and again
 * for another controller.
 */
#include "platform/animation/AnimatorParameters.h"

namespace platform {

void AnimatorParameters::Reset(const AnimatorController& controller) {
    values_.clear();
    for (const AnimatorParameter& p : controller.parameters) {
        bool isTrigger = p.type == AnimatorParameterType::Trigger;
        values_.push_back({p.type, p.defaultFloat, isTrigger ? 0 : p.defaultInt});
    }
}

bool AnimatorParameters::Holds(const AnimatorCondition& c) const {
    const Value& v = values_[c.parameter];
    const bool isFloat = v.type == AnimatorParameterType::Float;
    switch (c.mode) {
        case ConditionMode::If: return v.i != 0;
        case ConditionMode::IfNot: return v.i == 0;
        // Ints are compared as floats, so an int of 2 is greater than a threshold of 1.5.
        case ConditionMode::Greater: return isFloat ? v.f > c.threshold : float(v.i) > c.threshold;
        case ConditionMode::Less: return isFloat ? v.f < c.threshold : float(v.i) < c.threshold;
        case ConditionMode::Equals: return float(v.i) == c.threshold;
        case ConditionMode::NotEqual: return float(v.i) != c.threshold;
    }
    return false;
}

// An empty list holds, which lets a transition fire on its exit time alone.
bool AnimatorParameters::HoldAll(const std::vector<AnimatorCondition>& conditions) const {
    for (const AnimatorCondition& c : conditions)
        if (!Holds(c)) return false;
    return true;
}

// Bools keep their value; triggers alone go back to 0.
void AnimatorParameters::ConsumeTriggers(const std::vector<AnimatorCondition>& conditions) {
    for (const AnimatorCondition& c : conditions)
        if (values_[c.parameter].type == AnimatorParameterType::Trigger) values_[c.parameter].i = 0;
}

}  // namespace platform
