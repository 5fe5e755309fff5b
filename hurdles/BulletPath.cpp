/*
 * Sets the lane's colour and the shot's speed together on each trigger event of a body part. The
 * shot is looked up anew each time, so a change of task or weapon is followed; when none is found,
 * only the colour changes.
 */
#include "hurdles/BulletPath.h"

#include "core/LevelManager.h"
#include "character/Opponent.h"
#include "hurdles/Bullet.h"
#include "hurdles/HurdleSteps.h"

namespace game {

void BulletPath::Start() { meshRenderer = GetComponent<platform::MeshRenderer>(); }

void BulletPath::Occupied(const platform::Collider& other) {
    if (hurdle::IsBodyPart(other)) Colour(true, kSlowShot);
}

void BulletPath::OnTriggerExit(platform::Collider& other) {
    // If another part is still inside, its next stay event turns the lane red again.
    if (hurdle::IsBodyPart(other)) Colour(false, kFastShot);
}

void BulletPath::Colour(bool occupied, float shotSpeed) {
    if (meshRenderer) meshRenderer->SetMaterial(occupied ? red : green);
    if (Bullet* shot = ShooterShot(); shot && shot->speed != shotSpeed) shot->speed = shotSpeed;
}

Bullet* BulletPath::ShooterShot() {
    LevelManager* level = hurdle::Level();
    if (!level || level->actionEndTriggers.size() <= kShooterEntry || !level->actionEndTriggers[kShooterEntry])
        return nullptr;
    auto* shooter = level->actionEndTriggers[kShooterEntry]->GetComponent<Opponent>();
    platform::Transform* weapon = shooter ? shooter->WeaponPoint() : nullptr;
    return weapon ? weapon->gameObject().GetComponent<Bullet>() : nullptr;
}

}  // namespace game
