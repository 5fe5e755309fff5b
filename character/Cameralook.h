#pragma once
// The gameplay camera (on the main camera, a child of the follow rig): eases its
// position, rotation and field of view toward the current camera view. Views are
// designer-placed objects, numbered in `targets`; switching to one also gives the
// limb handles that view's drag data.
#include "platform/camera/Camera.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/ui/RectTransform.h"

#include <vector>

namespace game {

class Cameralook : public platform::MonoBehaviour {
public:
    using Views = std::vector<platform::Ref<platform::Transform>>;

    platform::Ref<platform::Transform> fixedTarget;
    Views StartTargets, targets;
    platform::Ref<platform::Transform> defaultTarget;
    Views StartTargetsOld, targetsOld;
    platform::Ref<platform::Transform> defaultTargetOld;
    Views StartTargetsNew, targetsNew;
    platform::Ref<platform::Transform> defaultTargetNew;
    platform::Ref<platform::Transform> movingTarget;
    std::vector<platform::Ref<platform::RectTransform>> dragAreas;
    platform::Ref<platform::Transform> target;
    float speed = 0.0f;
    platform::Ref<platform::Transform> currentTarget;
    bool lookAt = true;
    platform::Ref<platform::Transform> dummy;
    platform::Ref<platform::Camera> camera;
    float fovTarget = 60.0f;

    // Switches to numbered view `index`.
    void SetCameraLook(int index);
    // Makes the moving view a copy of `targetAssigned` and switches to it.
    void SetCameraPos(platform::Ref<platform::Transform> targetAssigned);
    // Puts the camera on start view `index` at once.
    void SetStartCamera(int index);
    // Chooses the old or new view sets for the loaded level and places the rig.
    void SetCameraPoints();
    void ResetLook();

    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    // The level uses the new camera set-up.
    static bool NewSetUp();
    // Gives every limb handle the drag data of a view.
    static void ApplyDragData(const platform::Transform& view);
    void EaseFieldOfView(float dt);
    void TurnNewSetUp(float dt);
    void TurnOldSetUp(float dt);
    // The moving view follows its source while the source moves.
    void FollowCurrentTarget();
    // The follow rig this camera hangs under.
    platform::Transform* Rig() const { return transform().parent(); }
};

}  // namespace game
