#pragma once
// A scripted obstacle or scene (a glass wall the character breaks through, a cut-scene
// with its own camera), driven by its own animation controller (`enableAnim`) and a
// script controller (`scriptAnim`, whose integer "Attack" picks the script), and by the
// events of their clips: a sound, the switch to and from its camera, the character
// alerted into its meta pose, and the win of the level.
#include "character/ActionHazard.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/MonoBehaviour.h"

#include <memory>
#include <vector>

namespace game {

class ExtraHurdle : public platform::MonoBehaviour, public ScriptedObstacle {
public:
    static constexpr float kWinPanelDelay = 2.5f;

    platform::Ref<platform::Animator> enableAnim;
    platform::Ref<platform::Animator> scriptAnim;
    bool noGravity = false;
    platform::Ref<platform::GameObject> sceneCamera;
    int animIndex = 0;
    std::shared_ptr<platform::AudioClip> sound;
    platform::Ref<platform::Transform> snapPositionPlayer, snapPositionCamera;
    int cameraPosition = 0;
    platform::Ref<platform::GameObject> Paricles;
    std::vector<platform::Ref<platform::Rigidbody>> GlassPieces;

    void StartAnim(int i) override;
    void StartScript();
    void PlaySound();
    void SwitchCamera(int status);
    void AlertPlayer();
    void GameComplete();
    void ShowMissionCompletePanal();
    void OnTriggerEnter(platform::Collider& other) override;

    // ---- ScriptedObstacle ----
    void ActionStarted() override;
    bool KeepsCharacterAfloat() const override { return noGravity; }
    void EnableOwnAnimation() override;
    void ScriptGameComplete() override;

private:
    // Whether the start panel was up when the scene camera took over (an intro), so
    // that handing back shows it again only then.
    bool startPanelWasShown_ = false;
    void BreakGlass();
};

}  // namespace game
