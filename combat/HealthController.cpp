/*
 * Keeps a health value and plays a blow out on the character. The damage is already subtracted
 * when FighterWeapon calls a push; from there the shake restarts, the body is thrown or carried,
 * and the hit reaction plays. Both routes end in a delayed CheckFightEnd, which repeats the task.
 * A carry spans several frames as a coroutine, with movedPlayer keeping a second one from starting
 * meanwhile.
 */
#include "combat/HealthController.h"

#include "character/ActionIKTrigger.h"
#include "character/CharacterAnimationTrigger.h"
#include "character/LevelContext.h"
#include "character/LevelStage.h"
#include "character/LimbControl.h"
#include "combat/FighterWeapon.h"
#include "core/LevelManager.h"
#include "platform/animation/CameraShake.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"

#include <cmath>

namespace game {

using platform::Vector3;

namespace {

template <class T>
T TableEntry(const std::vector<T>& table, int index) {
    // An empty table gives zero or a null pointer. With three entries, index 5 reads the last and
    // index -1 the first.
    if (table.empty()) return T{};
    if (index < 0) index = 0;
    return table[size_t(std::min(index, int(table.size()) - 1))];
}

}  // namespace

void HealthController::Start() {
    // The health at start counts as a full bar; ShowHealth leaves the fill alone while this is
    // still zero.
    maxHealth = Health;
    initialPos = transform().position();
}

int HealthController::MoveIndex(int exchange) const { return TableEntry(movesIndexes, exchange); }
float HealthController::MoveSpeed(int exchange) const { return TableEntry(movesSpeeds, exchange); }
float HealthController::ForceAt(int index) const { return float(TableEntry(forces, index)); }
std::shared_ptr<platform::AudioClip> HealthController::MoveSound(int exchange) const {
    return TableEntry(moveSounds, exchange);
}

void HealthController::ShowHealth() {
    if (HealthFill && maxHealth > 0.0f) HealthFill->SetFillAmount(Health / maxHealth);
}

void HealthController::ReactToBlow() {
    if (auto* shake = GetComponentInParent<platform::CameraShake>()) {
        // Switching off first matters: enabling a shake that is already enabled would not restart
        // it.
        shake->SetEnabled(false);
        shake->SetEnabled(true);
    }
    if (LimbControl* control = LevelController()) control->HideTaskTutorials();
}

void HealthController::PlayHitReaction() {
    SetPlayerAction(-2);
    LimbControl* control = LevelController();
    if (CharacterAnimationTrigger* character = control ? control->playerAnimController.get() : nullptr) {
        character->applySpeed = true;
        character->DoAction(0);
    }
}

void HealthController::Push() {
    const auto* level = dynamic_cast<const LevelManager*>(CurrentLevel());
    // When the current level is not a LevelManager, the force of task 0 is used.
    Push(ForceAt(level ? level->taskIndex : 0));
}

void HealthController::Push(float force) {
    ReactToBlow();
    // At zero health the blow still shakes the view, but no impulse, reaction or repeat follows.
    if (Health <= 0.0f) return;
    if (auto* body = GetComponent<platform::Rigidbody>())
        body->AddForceAtPosition(-transform().forward() * force, transform().position(), platform::ForceMode::Impulse);
    PlayHitReaction();
    Invoke("CheckFightEnd", standAgainTime);
}

void HealthController::Push(const platform::Transform& getUpPoint) {
    ReactToBlow();
    if (movedPlayer) return;
    movedPlayer = true;
    StartCoroutine(MovePlayer(getUpPoint.position()));
}

platform::Sequence HealthController::MovePlayer(Vector3 pos) {
    LimbControl* control = LevelController();
    if (control && control->playerAnimController) control->playerAnimController->applySpeed = true;
    platform::Transform* root = control ? control->playerTransform.get() : nullptr;
    if (root) {
        const Vector3 start = root->position();
        float elapsed = 0.0f;
        // Only Z decides arrival. After 0.1 s the fraction is 0.5, halfway; from 0.2 s it is 1,
        // and the time limit ends the loop if the root is still kept away.
        while (root && std::fabs(root->position().z - pos.z) > kCarryReached) {
            const float c = platform::Mathf::Clamp01(elapsed / kCarryDuration);
            root->SetPosition(start + (pos - start) * c);
            elapsed += platform::Time::deltaTime;
            co_await platform::NextFrame();
            // Read again after the wait, because the transform may have gone during the frame.
            root = control->playerTransform.get();
            if (elapsed >= kCarryLongest) break;
        }
        // Closes the gap left by the arrival distance or the time limit.
        if (root) root->SetPosition(pos);
    }
    PlayHitReaction();
    Invoke("CheckFightEnd", standAgainTime);
    movedPlayer = false;
}

void HealthController::CheckFightEnd() {
    // Cleared before the task repeats, so the new exchange starts with no push pending.
    FighterWeapon::batCollided = false;
    if (auto* level = dynamic_cast<LevelManager*>(CurrentLevel())) level->RepeatTask();
}

}  // namespace game
