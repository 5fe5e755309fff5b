/*
 * Acts on the character through IKControll::instance, which is looked up again on each call. When
 * the controller, or the part of it a step needs, is absent, that step does nothing.
 * CarryCharacter is a coroutine that spreads its move over frames, while the other steps finish
 * within the call.
 */
#include "hurdles/HurdleSteps.h"

#include "character/PlayerIKSetup.h"
#include "core/IKControll.h"
#include "core/LevelManager.h"
#include "platform/core/Time.h"
#include "platform/scene/Transform.h"
#include "shell/Shown.h"
#include "shell/SoundManager.h"

#include <cmath>

namespace game::hurdle {

namespace {
constexpr size_t kAnimatedSwitch = 5;
constexpr float kReached = 0.1f;
}  // namespace

IKControll* Game() { return IKControll::instance.get(); }

LevelManager* Level() {
    IKControll* game = Game();
    return game ? game->levelManager.get() : nullptr;
}

bool IsBodyPart(const platform::Collider& c) { return c.gameObject().layer == kBodyPartLayer && !c.CompareTag("Player"); }

bool CarriesPlayerTag(const platform::Collider& c) {
    return c.CompareTag("Player") || c.transform().root().gameObject().CompareTag("Player");
}

void SetMusicPitch(float pitch) {
    if (SoundManager* sounds = SoundManager::instance.get(); sounds && sounds->bgAudioSource)
        sounds->bgAudioSource->pitch = pitch;
}

void SetRagdollColliders(bool on) {
    IKControll* game = Game();
    if (game && game->playerIKSetup) game->playerIKSetup->RagdollColidersOnOff(on);
}

void KnockDownCharacter() {
    IKControll* game = Game();
    if (!game) return;
    // The size is checked before indexing, so a game with five or fewer toggles skips this step
    // and still gets the ragdoll.
    if (game->toggles.size() > kAnimatedSwitch && game->toggles[kAnimatedSwitch])
        game->toggles[kAnimatedSwitch]->SetIsOn(false);
    game->RagdollToggle(true);
    game->GameEnd = true;
    Show(game->PauseButton, false);
    SetMusicPitch(1.0f);
}

platform::Sequence CarryCharacter(platform::Vector3 pos, float duration, float longest) {
    IKControll* game = Game();
    platform::Transform* root = game ? game->playerTransform.get() : nullptr;
    if (!root) co_return;
    const platform::Vector3 start = root->position();
    float elapsed = 0.0f;
    // Only Z ends the move early. From z 0 to z 4 over 1 second, 0.5 seconds gives z 2 and the
    // loop stops once z passes 3.9. `longest` bounds the loop when `duration` is the greater.
    while (root && std::fabs(root->position().z - pos.z) > kReached && elapsed < longest) {
        root->SetPosition(start + (pos - start) * platform::Mathf::Clamp01(elapsed / duration));
        elapsed += platform::Time::deltaTime;
        co_await platform::NextFrame();
        // Fetched again after the wait, because the character's transform may have gone or changed
        // during that frame.
        root = game->playerTransform.get();
    }
    // Closes the remaining gap, including an X or Y offset when Z was already close enough to skip
    // the loop.
    if (root) root->SetPosition(pos);
}

}  // namespace game::hurdle
