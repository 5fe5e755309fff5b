#pragma once
// A controller asset: parameters, layers of states with clips, and the
// transitions between states. Shared by every animator that uses it; the
// runtime state lives in AnimatorPlayback.
#include "platform/animation/AnimationClip.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;  // ints, and bools / triggers as 0 or 1
};

// If / IfNot test bools and triggers; Greater / Less test ints and floats;
// Equals / NotEqual test ints.
enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    int parameter = -1;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    int destination = -1;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;             // normalised time of the source state
    float duration = 0.0f;             // blend time in seconds
    float offset = 0.0f;               // normalised time the destination starts at
    bool canTransitionToSelf = false;  // any-state transitions only
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // may be empty: a state that holds the pose
    float speed = 1.0f;
    int speedParameter = -1;  // float parameter multiplying the speed ("ActionSpeed")
    bool loop = false;
    std::vector<AnimatorTransition> transitions;

    // Seconds of one pass through the state (1 for a state without clip).
    float length() const { return clip && clip->length > 0.0f ? clip->length : 1.0f; }
};

struct AnimatorLayer {
    std::string name;
    float weight = 1.0f;
    int entryState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;

    int FindState(std::string_view stateName) const;
};

class AnimatorController {
public:
    std::string path;  // asset path, for messages
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    int FindParameter(std::string_view name) const;
    // Every clip the controller's states play, each once.
    std::vector<const AnimationClip*> Clips() const;
};

}  // namespace platform
