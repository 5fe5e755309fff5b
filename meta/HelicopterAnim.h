#pragma once
// The fire brigade's helicopter. Hidden when the level opens, with its water cannon
// folded to nothing, it shows after 4 seconds and flies in after 5 (its animation
// trigger "Go"); the ball camera turns to it. The flight's end (`OpenWaterCannon`,
// an animation event) unfolds the cannon, fades the screen, hides the helicopter's
// body parts and lets the fire-brigade holder start the level. Its blades and tail
// rotor spin all the while.
#include "platform/animation/Animator.h"
#include "platform/math/Vector3.h"
#include "platform/render/Renderer.h"
#include "shell/ComponentSingleton.h"

#include <vector>

namespace game {

class HelicopterAnim : public ComponentSingleton<HelicopterAnim> {
public:
    static constexpr float kShowAfter = 4.0f, kFlyAfter = 5.0f, kFocusAfter = 1.0f;
    static constexpr float kUnfold = 0.5f, kFadeAfter = 3.0f, kHideAfter = 1.0f;
    static constexpr float kBladeStep = 30.0f;  // degrees the blades head for beyond where they are

    platform::Ref<platform::Transform> blades, tailRotator;
    float bladeRotationSpeed = 0.2f;
    float tailRotatorRotationSpeed = 0.1f;
    platform::Ref<platform::Animator> anim;
    platform::Vector3 m_bladeSmoothRef;
    platform::Ref<platform::Transform> waterCannon;
    platform::Vector3 waterCannonScale;
    platform::Ref<platform::Transform> parent;
    std::vector<platform::Ref<platform::Renderer>> meshes;

    void OnEnable() override;
    void Start() override;
    void Update() override;

    void PlayAnim();
    void OnBecameVisibleHelicopter();
    void OpenWaterCannon();

private:
    void ShowBody(bool on);
};

}  // namespace game
