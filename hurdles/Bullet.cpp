/*
 * Moves a projectile toward its target and turns the first touch of a body part into a hit, which
 * hides the object and, when killThePlayer is set, leads through Strike to a delayed level
 * failure. Push is a separate path: it carries the character to a get-up point, then CheckFightEnd
 * repeats the exchange or the task. The hit flag stops both the flight and further touches, and
 * enabling the object clears it, so a hidden projectile can be used again.
 */
#include "hurdles/Bullet.h"

#include "character/CharacterAnimationTrigger.h"
#include "character/LevelContext.h"
#include "core/IKControll.h"
#include "core/LevelManager.h"
#include "hurdles/HurdleSteps.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Sequence.h"

namespace game {

void Bullet::Awake() {
    if (fighterControl) return;  // the level names its shooter
    // The field holds a MonoBehaviour while the search finds an Opponent, so the pointer is cast
    // across here and back again in Shooter(). An Opponent that is not a MonoBehaviour leaves the
    // field null.
    if (auto* shooter = GetComponentInParent<Opponent>()) fighterControl = dynamic_cast<platform::MonoBehaviour*>(shooter);
}

void Bullet::Start() {
    hit = false;
    startingpos = transform().position();
    if (IKControll* game = hurdle::Game()) Player = game->player;
}

void Bullet::OnEnable() { hit = false; }

void Bullet::Update() {
    if (hit || !target) return;
    const platform::Vector3 to = target->position() - transform().position();
    const float step = speed * platform::Time::deltaTime;
    const float left = to.magnitude();
    // When the distance left fits into this frame's step the shot lands exactly on the target,
    // which prevents overshooting and, at a speed of zero or more, a division by a zero distance.
    // At speed 5 and a frame of 0.02 s the step is 0.1, so with 2 units left the shot covers 1/20
    // of the way.
    transform().SetPosition(left <= step ? target->position() : transform().position() + to * (step / left));
}

Opponent* Bullet::Shooter() const { return dynamic_cast<Opponent*>(fighterControl.get()); }

void Bullet::OnTriggerEnter(platform::Collider& other) {
    if (hit || ImStone || !hurdle::IsBodyPart(other)) return;
    hit = true;
    platform::Log::Transcript(killThePlayer ? "a shot hits the character" : "a harmless shot bursts on the character");
    // The knock-down shows the task's end triggers again: the shot goes after it.
    if (killThePlayer) Strike();
    gameObject().SetActive(false);
}

void Bullet::Strike() {
    hurdle::KnockDownCharacter();
    if (Opponent* shooter = Shooter()) shooter->RestartAttack();
    // Hidden, the projectile still makes its own scheduled call.
    Invoke("ShowMissionFailPanal", kFailDelay);
}

void Bullet::OnTriggerStay(platform::Collider& other) {
    if (!ImStone || !Player || !other.transform().IsChildOf(Player->transform())) return;
    const float dt = platform::Time::deltaTime;
    transform().SetPosition(transform().position() + platform::Vector3(0.0f, 0.0f, dt * kStoneSpeed));
    transform().Rotate(platform::Vector3(dt * kStoneRoll, 0.0f, 0.0f), platform::Space::World);
}

void Bullet::Push(platform::Ref<platform::Transform> getUpPoint) {
    if (IKControll* game = hurdle::Game()) game->HideTaskTutorials();
    // Ignored while an earlier carry is still running, though the tutorials are hidden either way.
    if (movedPlayer || !getUpPoint) return;
    movedPlayer = true;
    StartCoroutine(MovePlayer(getUpPoint->position()));
}

platform::Sequence Bullet::MovePlayer(platform::Vector3 pos) {
    IKControll* game = hurdle::Game();
    if (game && game->playerAnimController) game->playerAnimController->applySpeed = true;
    co_await hurdle::CarryCharacter(pos, kCarryDuration, kCarryLongest);
    SetPlayerAction(-2);
    if (game && game->playerAnimController) game->playerAnimController->DoAction(0);
    // The hit reaction is taken over frame by frame until the animation has let go of it.
    for (int frame = 0; frame < 3; ++frame) {
        co_await platform::EndOfFrame();
        SetPlayerAction(0);
    }
    Invoke("CheckFightEnd", kRepeatDelay);
    if (LevelManager* level = hurdle::Level()) level->ChangeStateOfActionEnterTriggers(true);
    movedPlayer = false;
}

void Bullet::CheckFightEnd() {
    if (Opponent* shooter = Shooter())
        shooter->RepeatExchange();
    else if (LevelManager* level = hurdle::Level())
        level->RepeatTask();
}

void Bullet::HelloG() {
    if (LevelManager* level = hurdle::Level()) level->ChangeStateOfActionEnterTriggers(true);
}

void Bullet::SetHitFalse() { hit = false; }

void Bullet::ShowMissionFailPanal() {
    if (IKControll* game = hurdle::Game()) game->LevelFail(failReason);
}

void Bullet::setPositionToOriginal() {
    if (initialPosition)
        transform().SetPositionAndRotation(initialPosition->position(), initialPosition->rotation());
}

}  // namespace game
