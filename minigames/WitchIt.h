#pragma once
// The witch level: the character mounts the broom (`SetPlayerPostion`, bound to the
// mount trigger), the broom flies to the stirring point over the cauldron, and every
// swipe stirs: the swiped amount fills the completion bar and turns the broom; the
// swipe that fills it wins the level.
#include "platform/camera/Camera.h"
#include "platform/math/Vector2.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/scene/Sequence.h"

namespace game {

class WitchIt : public platform::MonoBehaviour {
public:
    platform::Ref<platform::GameObject> player;
    platform::Ref<platform::Transform> broomPoint;
    platform::Ref<platform::Transform> brrom;
    platform::Ref<platform::Transform> daigPoint;
    platform::Ref<platform::Camera> mainCamera;
    float totalRotationAmount = 6000.0f;
    float rotatingAmount = 0.0f;
    float clockwiseThreshold = 5.0f;
    float counterClockwiseThreshold = 175.0f;
    float rotationSpeed = 0.2f;
    bool shouldRotate = false;
    platform::Vector2 touchStartPos, touchEndPos;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SetPlayerPostion();
    void ResetCamera(int camIndex);
    void dfasfas();
    // One swipe step from the last touch position to `to`: fills the bar, wins when
    // full, turns the broom.
    void Stir(platform::Vector2 to);

private:
    platform::Sequence Mount();
    // Moves `moved` onto `onto` over half a second, then exactly onto it.
    static platform::Sequence Glide(platform::Ref<platform::Transform> moved, platform::Ref<platform::Transform> onto);
};

}  // namespace game
