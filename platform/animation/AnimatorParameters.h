#pragma once
// The live parameter values of one animator, laid out like its controller's
// parameter list, and the tests transitions make on them.
#include "platform/animation/AnimatorController.h"

#include <vector>

namespace platform {

class AnimatorParameters {
public:
    // Back to the controller's defaults (triggers unset).
    void Reset(const AnimatorController& controller);

    float GetFloat(int index) const { return values_[index].f; }
    int GetInt(int index) const { return values_[index].i; }
    bool GetBool(int index) const { return values_[index].i != 0; }
    void SetFloat(int index, float v) { values_[index].f = v; }
    void SetInt(int index, int v) { values_[index].i = v; }
    void SetBool(int index, bool v) { values_[index].i = v ? 1 : 0; }

    bool Holds(const AnimatorCondition& c) const;
    bool HoldAll(const std::vector<AnimatorCondition>& conditions) const;
    // A transition that fires uses up the triggers its conditions test.
    void ConsumeTriggers(const std::vector<AnimatorCondition>& conditions);

private:
    struct Value {
        AnimatorParameterType type;
        float f;
        int i;
    };
    std::vector<Value> values_;
};

}  // namespace platform
