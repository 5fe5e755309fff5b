#pragma once
// The stand-alone meta scene's character controller ("MetaGame"): the scene's own small
// limb control. On creation it instantiates the scene's current level and the character,
// wires the character's five limb targets to the scene's limb handles and goal markers,
// and becomes the limb controller in play, so the shared limb components (limb targets,
// handles, the animation bridge, the rig's ragdoll) work on this scene's character and
// level with no main scene present. The level index lives under its own store key, so
// the main game's "Level" is never touched; after the last level the scene hands over to
// "BasketBall" with the index back at 0.
#include "character/LimbControl.h"
#include "meta/MetaTypes.h"
#include "platform/core/RunLocal.h"
#include "shell/StoreKeys.h"

#include <optional>
#include <vector>

namespace game {

class LevelManager;
class MyCameraLookAt;

class MyMetaIk : public LimbControl {
public:
    static constexpr const char* kNextScene = "BasketBall";

    static inline platform::RunLocal<platform::Ref<MyMetaIk>> instance;

    platform::Ref<MyCameraLookAt> cameraLook;
    platform::Ref<platform::GameObject> level;
    std::vector<platform::Ref<platform::GameObject>> levels;
    // The game of each level; a level without an entry plays by its index (0 football, 1 golf, 2 bowling).
    std::vector<MetaGameType> levelGames;
    platform::Ref<LevelManager> levelManager;
    std::vector<platform::Ref<platform::GameObject>> players;
    platform::Ref<platform::GameObject> fightParticles;
    // Shows "LEVEL n / m" for the level in play.
    platform::Ref<platform::Text> levelLabel;

    void Awake() override;
    void Start() override;

    // ---- the level flow character control asks for ----
    LevelStage* Stage() const override;
    // The level's end: the scene's win panel, whose button goes on to the next level.
    void LevelComplete() override;
    // This scene shows no task tutorials and has no main-menu button.
    void ShowTaskTutorial(int) override {}
    void HideTaskTutorials() override {}
    void EnableMainMenuButton(bool) override {}

    // ---- limb control without the main game's axis inversion and camera-shake choice ----
    void DoAction(IKType iKType, bool status, platform::Ref<platform::Transform> endTarget, float weight);
    void RagdollToggle();

    void Restart();
    void SwitchLevel();
    void SelectCurrentLevel();

    // The stored level, or -1 when it is not one of `levels`.
    int CurrentLevelIndex() const;
    // The game a level plays; none for an index with no game.
    std::optional<MetaGameType> GameOf(int index) const;

private:
    void LoadLevel();
    void LoadPlayer();
    // A level of the ball games (golf, bowling) starts its game on the scene's start tap.
    void StartBallGameOnTap();
};

}  // namespace game
