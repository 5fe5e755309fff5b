#pragma once
// The golf level's ball. The level's start shows the golf panel ("ATTEMPT 1") and the
// ball camera's cut-scene opens the portals. The character's club (a collider under
// the "Player" root) entering the ball completes the swing action and launches the
// ball on the arc that lands on `target` at `launchAngle` (a good shot; `launchForce`
// below the good shot's falls short). The ball flies through the three "Goal" portals;
// the third wins the attempt: the yard counter rolls up and the attempt's marker shows.
// The first attempt restarts the level with the next character ("ATTEMPT 2"); the
// second completes the level. `attempts` carries the attempt across that restart only:
// a golf level entered any other way (a restart from the pause panel, back to the menu,
// a later visit) starts again at attempt 1.
#include "character/IKType.h"
#include "meta/IBall.h"
#include "platform/core/RunLocal.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Sequence.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace game {

class GolfBall : public IBall<GolfBall> {
public:
    static constexpr float kGoodShot = 0.6f;    // the force that lands on `target`
    static constexpr float kFlightDrag = 0.15f;
    static constexpr float kHitSettle = 1.0f, kFlightRadius = 0.5f;
    static constexpr float kAttemptEndDelay = 2.0f, kNextAttemptStep = 1.0f;
    static constexpr float kYardsPerPortal = 100.0f, kYardsStart = 100.0f;
    static constexpr int kPortals = 3;

    using Objects = std::vector<platform::Ref<platform::GameObject>>;

    platform::Ref<platform::Transform> target;
    float launchAngle = 45.0f;
    float launchForce = kGoodShot;
    platform::Ref<platform::Rigidbody> rb;
    platform::Ref<platform::SphereCollider> ballCollider;
    int cameraPosition = 0;
    platform::Ref<platform::Transform> cameraPos;
    float timeToSwitchCameraPosition = 0.0f;
    float cameraSpeed = 5.0f;
    std::vector<IKType> actionIks;
    int triggersRequiredToPerformAction = 1;
    Objects playerTriggers;
    int animEndIndex = 0;
    Objects objsToShowOnHit, objsToShowOnWin;
    platform::Ref<platform::GameObject> yardCanvas;
    platform::Ref<platform::Text> yardTxt;
    float displayDelay = 1.0f;
    float cameraPrevSpeed = 0.0f;
    static inline platform::RunLocal<int> attempts{0};
    float yards = kYardsStart;
    int portalIdx = 0;

    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnTriggerEnter(platform::Collider& other) override;

    void Launch();
    void CheckTargetComplete();
    void OnGameStart();
    void Instance_OnCameraFocus();
    platform::Sequence PlayHackerEffect();

    // The velocity that carries a ball from `from` onto `aim` at `angle` degrees above the
    // horizon, under gravity `g` and the flight's drag, scaled by force ÷ the good shot's.
    static platform::Vector3 LaunchVelocity(const platform::Vector3& from, const platform::Vector3& aim, float angle,
                                            float g, float drag, float force);
    // The counter's text once it has rolled up: the first three characters of the
    // zero-padded yards, then " YARDS".
    static std::string YardsText(int yards);

private:
    void ClubHit(platform::GameObject& club);
    void PortalPassed(platform::GameObject& portal);
    void WinAttempt();
    static void EndAttempt();
    static void NextAttempt();
    void ShowMarkedAttempts() const;

    // Set while the first attempt's own restart loads the level again.
    static inline platform::RunLocal<bool> continuing_{false};
    platform::EventToken startToken_, focusToken_;
};

}  // namespace game
