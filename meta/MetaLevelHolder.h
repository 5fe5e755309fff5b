#pragma once
// The holder of a ball game played as a level object of the main scene: which game
// the level object holds and that game's scene points. It registers itself as the
// instance whenever it is enabled (so the level loaded last is the one asked), and
// the ball camera's cut-scenes read it.
// Golf: while the opening cut-scene plays the action trigger is moved out of reach
// (`GolfHolder::Hide`); the cut-scene puts it back (`ResetToActual`).
// Fire brigade: the first frame starts the opening cut-scene and shows the game's
// panel; the helicopter calls `StartLevel` once its cannon is open, and the level's
// start button then lets the cannon shoot and sets the camera orbiting.
#include "platform/math/Vector3.h"
#include "platform/scene/Event.h"
#include "shell/ComponentSingleton.h"

#include <vector>

namespace game {

class MetaLevelHolder : public ComponentSingleton<MetaLevelHolder> {
public:
    enum class MetaHolderName { Golf = 0, FireBrigade = 1 };

    struct GolfHolder {
        platform::Ref<platform::Transform> ikTrigger;
        platform::Ref<platform::Transform> golfPos;
        platform::Vector3 ikTriggerActualPos;

        // Saves the trigger's place and moves it far along the forward axis.
        void Hide();
        void ResetToActual();
    };

    struct FireBrigadeHolder {
        platform::Ref<platform::Transform> startCameraPos, centerPoint, desriedPov, frontPov, backPov;
        platform::Vector3 camOffSet;
        float followSpeed = 1.0f;
        platform::Vector3 helicopterOffSet;
        bool shouldGo = false;
        std::vector<platform::Ref<platform::GameObject>> onWinToTurnOff, onWinTurnOn;

        void InitialSetup();
        void StartLevel();
        void LateStep();
        void Instance_OnGameStart();
        void Dispose();

    private:
        platform::EventToken startToken_;
    };

    // Far out of any level's reach, yet a place the physics world can hold (a trigger
    // at the float range's edge overflows its bounds and leaves the simulation).
    static constexpr float kOutOfReach = 10000.0f;
    static constexpr float kTutorialHandTime = 3.0f;

    MetaHolderName currMeta = MetaHolderName::Golf;
    GolfHolder golfHolder;
    FireBrigadeHolder fireBrigadeHolder;

    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void ResetToActual();
    // The fire brigade's start, once the helicopter's cannon is open.
    void StartLevel();
};

}  // namespace game
