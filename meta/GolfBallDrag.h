#pragma once
// The pull-back golf shot: the finger drags this object (a ball or a club head) within
// a box around its rest place (`m_clampVec`), following the point the pointer ray hits
// on `golfLayerMask`. How far it is pulled back sets the shot: green at 80 % and more
// (the good shot that lands on the aim), yellow from 33 %, red below, written into the
// golf ball's `launchForce` and shown by the material's colour and `UIDebugger`. Lifting
// the finger raises `OnHitByPlayer`, and the object springs back to its rest place.
#include "meta/IBall.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Material.h"

#include <memory>
#include <vector>

namespace game {

class GolfBallDrag : public IBall<GolfBallDrag> {
public:
    struct Vector6 {
        float up = 0.0f, down = 0.0f, right = 0.0f, left = 0.0f, forward = 0.0f, backward = 1.0f;
    };
    // A pull-back share and what it gives the shot.
    struct Band {
        float launchForce;
        platform::Color color;
    };
    static constexpr float kGreenFrom = 80.0f, kYellowFrom = 33.0f;
    static constexpr float kGreenForce = 0.6f, kYellowForce = 0.4f, kRedForce = 0.2f;

    int golfLayerMask = ~0;
    Vector6 m_clampVec;
    float m_speed = 10.0f;
    float m_releaseSpeed = 5.0f;
    std::vector<float> m_releaseCurve{1.0f, 1.0f};
    std::shared_ptr<platform::Material> m_mat;
    platform::Color m_greenColor = platform::Color::green, m_yellowColor = platform::Color::yellow,
                    m_redColor = platform::Color::red;
    platform::Event<> OnBallReachTarget;

    void OnEnable() override;
    void Update() override;

    // The pull-back share (0 to 100) of an object at depth z.
    float Percentage(float z) const;
    Band BandOf(float percentage) const;

private:
    void Hold(float dt);
    void Release(float dt);

    platform::Vector3 rest_;
    float fullLength_ = 1.0f;
    bool held_ = false;
    bool released_ = false;
};

}  // namespace game
