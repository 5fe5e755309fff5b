#pragma once
// The open world's walking control: a one-finger joystick anywhere on the screen. The
// first touch (off the buttons) sets the centre; the drag's direction turns the
// character (screen up is away from the camera) and its length sets the speed, from a
// walk just past the dead zone to a full run at `fullDrag` pixels. The character's
// walk or run clip follows the speed ("WalkSpeed", "StrideRate"); the character stays
// inside the world's bounds (x and z) and on the ground under it, and releasing the
// finger stops it. The joystick's picture is the HUD's `IKControll.playerJoystick`
// (its first child is the knob), shown while the finger is down. It steers only once
// the world was started.
#include "platform/math/Math.h"
#include "platform/scene/Event.h"
#include "platform/scene/MonoBehaviour.h"

namespace platform {
class Animator;
}

namespace game {

class WorldJoystick : public platform::MonoBehaviour {
public:
    float walkSpeed = 1.6f;        // metres per second at the dead zone's edge
    float runSpeed = 5.0f;         // at a full drag
    float fullDrag = 160.0f;       // pixels of drag for a full run
    float deadZone = 12.0f;        // pixels of drag that do not move the character
    float runFrom = 3.0f;          // metres per second from which the character runs
    float turnSpeed = 720.0f;      // degrees per second the character turns toward the heading
    platform::Vector2 boundsMin{-20.0f, -20.0f};  // world x, z
    platform::Vector2 boundsMax{20.0f, 20.0f};
    float groundHeight = 0.0f;

    // What a drag from `centre` to `finger` asks: the heading on the ground (unit, in
    // the camera's frame turned by `cameraYaw` degrees) and the speed (0 inside the dead zone).
    struct Drive {
        platform::Vector3 heading;
        float speed = 0.0f;
    };
    Drive Steer(platform::Vector2 centre, platform::Vector2 finger, float cameraYaw) const;
    // A point held inside the bounds, on the ground.
    platform::Vector3 Bounded(platform::Vector3 at) const;

    bool dragging() const { return dragging_; }
    float speed() const { return drive_.speed; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Press(platform::Vector2 at);
    void Release();
    void Walk(platform::Transform& character, float dt);
    void Animate(platform::Animator& animator) const;
    void ShowPicture(platform::Vector2 finger) const;

    platform::EventToken startToken_;
    bool started_ = false;
    bool dragging_ = false;
    platform::Vector2 centre_;
    Drive drive_;
};

}  // namespace game
