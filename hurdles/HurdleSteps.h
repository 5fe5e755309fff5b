#pragma once
// Steps the hurdles, projectiles and powers share: which colliders are the character's
// body parts, the knock-down that loses the level, the carry of the character, and the
// shortcuts to the level controller and the level in play (null while absent).
#include "platform/physics/Collider.h"
#include "platform/scene/Sequence.h"
#include "platform/math/Math.h"

namespace game {

class IKControll;
class LevelManager;

namespace hurdle {

constexpr int kBodyPartLayer = 6;

IKControll* Game();
LevelManager* Level();
// A collider of the character's body parts: on layer 6 and not its "Player" root collider.
bool IsBodyPart(const platform::Collider& c);
// The collider or the root of its hierarchy carries the tag "Player".
bool CarriesPlayerTag(const platform::Collider& c);
// The animated switch off and the character a ragdoll (with the camera shake); the level
// is over; the pause button goes and the music plays at its normal pitch.
void KnockDownCharacter();
void SetMusicPitch(float pitch);
void SetRagdollColliders(bool on);
// The character's root moves from where it is to `pos` over `duration` seconds (never
// longer than `longest`), or not at all when its Z is within 0.1 of `pos`; then it stands at `pos`.
platform::Sequence CarryCharacter(platform::Vector3 pos, float duration, float longest);

}  // namespace hurdle
}  // namespace game
