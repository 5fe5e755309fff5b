#pragma once
// The level controller's character side: the character in play with its rig, the
// gameplay cameras, the limb handles and goal markers, the limb switches and the
// limb operations (effector weights, hand-over of limbs for an action, the switch to
// ragdoll). The level controller (`IKControll`, in level play) is one and fills it in
// as it loads a character. Character control reaches the controller in play only
// through this class: the few level-flow steps it asks for (ending the level with a
// win, the task's tutorial hand, the main-menu button) are virtual here and carried
// out by the controller.
#include "character/IKType.h"
#include "platform/animation/Animator.h"
#include "platform/ik/FullBodyBipedIK.h"
#include "platform/render/Material.h"
#include "platform/core/RunLocal.h"
#include "platform/scene/Event.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

#include <memory>
#include <vector>

namespace game {

class Cameralook;
class CharacterAnimationTrigger;
class IkTargetMove;
class LevelStage;
class PlayerCamera;
class PlayerIKSetup;

class LimbControl : public platform::MonoBehaviour {
public:
    // The controller in play (set when it wakes).
    static inline platform::RunLocal<platform::Ref<LimbControl>> inPlay;
    // A prop index for the character's hands (a power or a special stick).
    static inline platform::RunLocal<platform::Event<int>> ChangePropsOnCharcter;

    platform::Ref<PlayerCamera> playerCamera;
    platform::Ref<Cameralook> cameraLook;
    platform::Ref<platform::GameObject> player;
    platform::Ref<platform::Transform> playerTransform;
    platform::Ref<PlayerIKSetup> playerIKSetup;
    platform::Ref<platform::FullBodyBipedIK> playerIK;
    platform::Ref<platform::Animator> playerAnimator;
    platform::Ref<CharacterAnimationTrigger> playerAnimController;
    platform::Ref<platform::Transform> rootbonepos;
    std::vector<platform::Ref<IkTargetMove>> bonesIks;
    // Limb handles and goal markers, indexed by IKType.
    std::vector<platform::Ref<platform::RectTransform>> targetsStart, targetsEnd;
    // The limb switches: 0 to 4 say which limbs are with the player (index = IKType);
    // 5 is the animated switch (off = ragdoll).
    std::vector<platform::Ref<platform::Toggle>> toggles;
    platform::Ref<platform::RectTransform> Dummy;
    std::shared_ptr<platform::Material> water;
    platform::Ref<platform::GameObject> PauseButton, MissionPrompt, TryPower, TryPowerPanel;
    platform::Ref<platform::Text> MissionPromptText;
    bool GameEnd = false;

    // ---- what character control asks of the level flow ----
    // The level in play, or null while none is loaded.
    virtual LevelStage* Stage() const = 0;
    virtual void LevelComplete() = 0;
    virtual void ShowTaskTutorial(int index) = 0;
    virtual void HideTaskTutorials() = 0;
    virtual void EnableMainMenuButton(bool on) = 0;

    // ---- limb control ----
    template <class T>
    static void RegisterLimbMembers(platform::TypeBuilder<T>& type) {
        type.Field("toggles", &T::toggles)
            .template Method<int>("GetToggleInput", &T::GetToggleInput)
            .template Method<bool>("RagdollToggle", &T::RagdollToggle);
    }

    // A limb's effector position weight (body, hands, feet); other values do nothing.
    void SetIKWeight(IKType iKType, float weight);
    // True when the limb's weight is exactly 0: the limb is not with the player.
    bool GetIKWeight(IKType iKType) const;
    // True when all five weights are exactly 1.
    bool CheckIKWeightActive() const;
    // Weight 0; the limb target shown as its toggle says; back on its animated point.
    void SetIKToggles(IKType iKType);
    // Bound to the toggles' value-changed callbacks.
    void GetToggleInput(int iKType);
    // Hands a limb to the player (status true) or takes it back; every call drops all
    // five weights to 0 until the player drags a limb again.
    void DoAction(IKType iKType, bool status, platform::Ref<platform::Transform> endTarget, float weight,
                  bool invertAxis);
    // Keeps the pelvis follower on the solver's pelvis bone.
    void EndAction();
    // Applies the animated switch (toggle 5) to the character: off = ragdoll.
    void RagdollToggle(bool shouldCamerShake);
    // After all frame updates and the IK solve: the water scrolls, the pelvis follower follows.
    void LateUpdate() override;
};

}  // namespace game
