#pragma once
// The band from a limb handle to its limb. It lives on an image inside the handle and,
// after every frame, stretches from the handle's rim to where the limb's hand or foot
// is on the screen, so a handle dragged past what the limb reaches still shows the limb
// it moves. It hides while the limb sits under the handle, and takes the handle's tint
// (white, turning green as the limb nears its goal) a shade darker, at `alpha`, so it
// reads as a link and not as a second handle.
#include "platform/scene/MonoBehaviour.h"

namespace game {

class HandleLink : public platform::MonoBehaviour {
public:
    float thickness = 12.0f;  // canvas units
    float alpha = 0.45f;
    static constexpr float kShade = 0.7f;

    void LateUpdate() override;

private:
    // Stretches the band along `toLimb` (handle centre to the limb, canvas units) past `rim`.
    void Span(platform::Vector3 toLimb, float rim);
    void Show(bool shown);
};

}  // namespace game
