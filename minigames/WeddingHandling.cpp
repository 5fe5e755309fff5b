/*
 * Moves a couple along the aisle and switches it between walking and stopping. While keepWalking
 * is set, Update turns drags into sideways steps of the character, and LateUpdate then brings the
 * spouse and the joined hands level with it. ShowEmotions calls stopWalking and starts
 * FaceEachOther, which turns the two, waits, turns them back to the rotations saved in StartLevel
 * and calls StartWalking again. StopAndCelebrate ends the walk and schedules the win. Spouse and
 * character are posed through separate animators, so the same "Action" number stands for different
 * poses in each.
 */
#include "minigames/WeddingHandling.h"

#include "character/ActionIKTrigger.h"
#include "character/CharacterAnimationTrigger.h"
#include "character/LevelContext.h"
#include "character/PlayerIKSetup.h"
#include "core/UIObjectContainer.h"
#include "minigames/MiniGameLevel.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "shell/Shown.h"

#include <cmath>

namespace game {

using platform::Mathf;
using platform::Quaternion;
using platform::Vector2;
using platform::Vector3;

namespace {
constexpr int kWalkTutorial = -22;
constexpr int kCoupleRing = 0;
constexpr int kWeddingHand = 2;
constexpr float kFacedWithin = 0.1f;  // degrees
const Vector3 kHandsAboveMiddle(0.0f, 0.4f, 0.0f);
const Vector3 kHandsAhead(0.0f, 0.0f, 0.2f);

struct Emotion {
    const char* trigger;
    float hold;
};
constexpr Emotion kEmotions[] = {{"ShowAnger", 6.36f}, {"Cry", 7.8f}, {"Happy", 4.8f}};

PlayerIKSetup* CharacterRig() {
    IKControll* game = minigame::Controller();
    return game ? game->playerIKSetup.get() : nullptr;
}

void SetCharacterRig(float weight) {
    if (PlayerIKSetup* rig = CharacterRig(); rig && rig->Rig) rig->Rig->weight = weight;
}

void PutRing(platform::Transform* on) {
    if (UIObjectContainer* hud = minigame::Hud()) hud->ShowStaringRing(on, kCoupleRing);
}

}  // namespace

void WeddingHandling::OnEnable() { IKControll::OnGameStart.Add(this, &WeddingHandling::StartLevel); }

void WeddingHandling::OnDisable() { IKControll::OnGameStart.Remove(this, &WeddingHandling::StartLevel); }

void WeddingHandling::Start() {
    TakeCharacter();
    IKControll* game = minigame::Controller();
    const CharacterAnimationTrigger* looks = game ? game->playerAnimController.get() : nullptr;
    if (!looks) return;
    Show(MaleCharcter, looks->genderType == CharacterGenderType::Female);
    Show(FemaleCharacter, looks->genderType == CharacterGenderType::Male);
}

void WeddingHandling::TakeCharacter() {
    if (platform::GameObject* character = minigame::Player()) player = &character->transform();
}

void WeddingHandling::StartLevel() {
    if (!player) TakeCharacter();  // start came before the first frame
    minigame::UseCharacterAnimations(characterAnimations);
    if (player) PutRing(player.get());
    StartWalking();
    if (PlayerIKSetup* rig = CharacterRig()) {
        if (rig->handsTarget.size() > kWeddingHand) leftHand = rig->handsTarget[kWeddingHand];
        // The first two holds are released, leaving the weight of index 2, the wedding hand,
        // untouched.
        for (size_t i = 0; i < 2 && i < rig->twoBoneIKConstraint.size(); ++i)
            if (rig->twoBoneIKConstraint[i]) rig->twoBoneIKConstraint[i]->weight = 0.0f;
    }
    // These are the rotations that FaceEachOther returns to after each emotion, so they have to be
    // saved before the first one.
    if (player) originalPlayerRotation = player->rotation();
    if (spouse) originalSpouseRotation = spouse->transform().rotation();
}

void WeddingHandling::SetSpouseAction(int action) {
    if (!spouse) return;
    if (auto* animator = spouse->GetComponent<platform::Animator>()) animator->SetInteger("Action", action);
}

void WeddingHandling::StartWalking() {
    SetSpouseAction(1);
    if (sposeRig) sposeRig->weight = 1.0f;
    SetCharacterRig(1.0f);
    keepWalking = true;
    minigame::ShowTutorial(kWalkTutorial);
}

void WeddingHandling::stopWalking() {
    SetSpouseAction(0);
    if (sposeRig) sposeRig->weight = 0.0f;
    minigame::HideTutorials();
    SetCharacterRig(0.0f);
    keepWalking = false;
}

void WeddingHandling::Update() {
    if (keepWalking) {
        if (platform::Input::GetMouseButtonDown(0)) {
            startTouchPosition = minigame::Pointer();
            isDragging = true;
        } else if (platform::Input::GetMouseButton(0) && isDragging) {
            DragTo(minigame::Pointer());
        } else if (platform::Input::GetMouseButtonUp(0)) {
            isDragging = false;
        }
    }
}

// After the frame's animation has walked the character on.
void WeddingHandling::LateUpdate() { KeepTogether(); }

void WeddingHandling::DragTo(Vector2 to) {
    currentTouchPosition = to;
    const Vector2 d = currentTouchPosition - startTouchPosition;
    // A mostly vertical move leaves startTouchPosition where it was, so it stays part of the next
    // measurement: (3, 5) does nothing, but a further (5, 1) makes (8, 6) and steers by all 8.
    if (std::fabs(d.x) <= std::fabs(d.y) || !player) return;
    const Vector3 at = player->position();
    // Dragging towards larger pointer x lowers the character's x: with moveSpeed 1 and a 0.02 s
    // frame, 10 units move it by -0.2, within the limits.
    player->SetPosition(Vector3(Mathf::Clamp(at.x - moveSpeed * d.x * platform::Time::deltaTime, minXPosition,
                                             maxXPosition),
                                at.y, at.z));
    startTouchPosition = currentTouchPosition;
}

// The spouse keeps level with the character; the held hands meet between them. (The
// couple stay level even where the character has no hand target of its own.)
void WeddingHandling::KeepTogether() {
    if (!player || !spouse) return;
    platform::Transform& s = spouse->transform();
    s.SetPosition(Vector3(s.position().x, s.position().y, player->position().z));
    if (!CommonPoint) return;
    // With the two at x 0 and 1 and height 0, the point lies at x 0.5 and 0.4 up, and both hand
    // targets sit 0.2 further along z.
    CommonPoint->SetPosition((s.position() + player->position()) * 0.5f + kHandsAboveMiddle);
    if (leftHand) leftHand->SetPosition(CommonPoint->position() + kHandsAhead);
    if (spouseHand) spouseHand->SetPosition(CommonPoint->position() + kHandsAhead);
}

void WeddingHandling::ShowEmotions(int emotionNum) {
    // Starts ahead of the checks below because the effect has its own: it can play even when the
    // couple cannot turn.
    StartCoroutine(EmotionEffect(emotionNum));
    if (emotionNum < 0 || emotionNum >= int(std::size(kEmotions)) || !player || !spouse) return;
    const Emotion& emotion = kEmotions[emotionNum];
    if (platform::Animator* animator = PlayerAnimator()) animator->SetTrigger(emotion.trigger);
    stopWalking();
    // This vector points from the character to the spouse, so the character looks along it and the
    // spouse along its reverse; FaceEachOther reads both rotations, so they are set before it
    // starts.
    const Vector3 between = spouse->transform().position() - player->position();
    lookAtPlayerRotation = Quaternion::LookRotation(between);
    lookAtSpouseRotation = Quaternion::LookRotation(-between);
    StartCoroutine(FaceEachOther());
    lookAtDuration = emotion.hold;
}

platform::Sequence WeddingHandling::EmotionEffect(int n) {
    PlayerIKSetup* rig = CharacterRig();
    if (!rig || !rig->EmotionShowingPoint || n < 0 || n >= int(particlesOfEmotion.size()) || !particlesOfEmotion[size_t(n)])
        co_return;
    platform::Ref<platform::ParticleSystem> effect = particlesOfEmotion[size_t(n)];
    platform::Ref<platform::Transform> at = rig->EmotionShowingPoint;
    effect->gameObject().SetActive(true);
    effect->Play();
    for (int frame = 0; frame < 2 && effect && at; ++frame) {
        effect->transform().SetPosition(at->position());
        co_await platform::NextFrame();
    }
}

platform::Sequence WeddingHandling::FaceEachOther() {
    facing_ = true;
    co_await Turn(lookAtPlayerRotation, lookAtSpouseRotation);
    co_await platform::WaitForSeconds{lookAtDuration};
    co_await Turn(originalPlayerRotation, originalSpouseRotation);
    facing_ = false;
    StartWalking();
}

platform::Sequence WeddingHandling::Turn(Quaternion playerTo, Quaternion spouseTo) {
    while (player && spouse) {
        platform::Transform& s = spouse->transform();
        if (Quaternion::Angle(player->rotation(), playerTo) < kFacedWithin &&
            Quaternion::Angle(s.rotation(), spouseTo) < kFacedWithin) {
            player->SetRotation(playerTo);
            s.SetRotation(spouseTo);
            co_return;
        }
        // Each frame closes the fraction f of the remaining angle, so the turn slows as it nears
        // its end, hence the snap within 0.1 degree. At speed 5 and 60 frames a second f is about
        // 0.083, and 90 degrees take some 79 frames.
        const float f = platform::Time::deltaTime * rotationSpeed;
        player->SetRotation(Quaternion::Slerp(player->rotation(), playerTo, f));
        s.SetRotation(Quaternion::Slerp(s.rotation(), spouseTo, f));
        // Turning costs double its time from the hold: a first turn of 1.3 s leaves 4.8 - 2.6 =
        // 2.2 s for the wait in FaceEachOther. The turn back subtracts as well, but by then the
        // wait is over.
        lookAtDuration -= 2.0f * platform::Time::deltaTime;
        co_await platform::NextFrame();
    }
}

void WeddingHandling::StopAndCelebrate() {
    SetPlayerAction(1);
    // Calling stopWalking instead would put the spouse into action 0, not the celebration.
    SetSpouseAction(2);
    if (sposeRig) sposeRig->weight = 0.0f;
    SetCharacterRig(0.0f);
    keepWalking = false;
    PutRing(nullptr);
    if (LevelStage* level = CurrentLevel(); level && !level->actionEnterTriggers.empty() && level->actionEnterTriggers[0])
        if (auto* trigger = level->actionEnterTriggers[0]->GetComponent<ActionIKTrigger>()) Show(trigger->Paricles, true);
    minigame::HideTutorials();
    Invoke("LevelWin", kWinDelay);
}

void WeddingHandling::LevelWin() {
    if (IKControll* game = minigame::Controller()) game->LevelComplete();
}

}  // namespace game
