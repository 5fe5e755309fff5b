#pragma once
// The real basketball scene loaded in a clean world, with the helpers its tests share:
// the arrow set to an angle, a shot taken at it and the analytics calls in order.
#include "basketball/BasketBallControl.h"
#include "basketball/FailTrigger.h"
#include "basketball/GoalTrigger.h"
#include "platform/scene/Objects.h"
#include "services/firebasecall.h"
#include "tests/core/LevelPlayFixture.h"
#include "tests/support/AnalyticsCalls.h"

#include <string>
#include <vector>

namespace game::test {

class BasketballScene : public LevelPlayFixture {
protected:
    BasketballScene() { UseBuildScenes(); }

    static void UseBuildScenes() {
        platform::SceneManager::SetBuildScenes({"Splash", "MainMenu", "FootBall", "BasketBall", "MetaGame"}, "Splash");
    }

    // The scene entered with this progress.
    BasketBallControl& Enter(int level, int metaLevel, int money = 0) {
        SetStore(keys::Level, level);
        SetStore(keys::MetaLevel, metaLevel);
        SetStore(keys::Money, money);
        SetStore(keys::BonusLevel, 1);
        platform::SceneManager::LoadSceneNow("BasketBall");
        Frames(2);
        return *BasketBallControl::instance;
    }

    static void AimArrow(BasketBallControl& b, float degrees) {
        b.arrow->SetLocalEulerAngles(platform::Vector3(0.0f, 0.0f, degrees));
    }

    // A shot with the arrow at `degrees`, then `seconds` of play.
    void ShootAt(BasketBallControl& b, float degrees, float seconds) {
        AimArrow(b, degrees);
        b.Shot();
        Run(seconds);
    }

    // The event-analytics bootstrap, ready to send, kept across scene loads.
    void ReadyAnalytics() {
        platform::GameObject* bootstrap = platform::GameObject::Create("Analytics");
        bootstrap->AddComponent<firebasecall>();
        platform::DontDestroyOnLoad(bootstrap);
        Run(0.5f);
        platform::Log::ClearRecords();
    }

    static std::vector<std::string> Calls() { return test::AnalyticsCalls(); }

    static std::string ActiveScene() { return platform::SceneManager::GetActiveScene().name(); }
};

}  // namespace game::test
