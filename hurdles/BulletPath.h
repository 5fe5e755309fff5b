#pragma once
// A lane in front of a shooter: while one of the character's body parts stands in it,
// it turns red and the shooter's projectile slows to a crawl; when the character leaves
// it turns green and the projectile speeds up again. The shooter is the current task's
// third end trigger.
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/MonoBehaviour.h"

#include <memory>

namespace game {

class Bullet;

class BulletPath : public platform::MonoBehaviour {
public:
    static constexpr size_t kShooterEntry = 2;
    static constexpr float kSlowShot = 1.0f;
    static constexpr float kFastShot = 5.0f;

    std::shared_ptr<platform::Material> green, red;
    platform::Ref<platform::MeshRenderer> meshRenderer;

    void Start() override;
    void OnTriggerEnter(platform::Collider& other) override { Occupied(other); }
    void OnTriggerStay(platform::Collider& other) override { Occupied(other); }
    void OnTriggerExit(platform::Collider& other) override;

private:
    void Occupied(const platform::Collider& other);
    void Colour(bool occupied, float shotSpeed);
    // The projectile of the shooter at the task's third end trigger, or null.
    static Bullet* ShooterShot();
};

}  // namespace game
