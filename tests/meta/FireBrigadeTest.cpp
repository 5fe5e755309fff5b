// The fire brigade: water hits put out each fire once and fill the bar by its share,
// the bar reaching full exactly when the last fire is out and the win coming once; the
// cannon's angle kept on its arc. (tests/e2e/MetaGamesTest plays the whole level.)
#include "meta/FireParticle.h"
#include "meta/MetaLevelHolder.h"
#include "meta/WaterCannon.h"
#include "meta/WaterParticle.h"
#include "platform/math/Mathf.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "tests/meta/MetaTestWorld.h"

#include <gtest/gtest.h>

#include <vector>

using namespace game;
using namespace game::test;
using platform::Vector3;

namespace {

// Calls the water's collision handler by hand with chosen fires, so no particles have to fly, and
// follows the effect to the fill share, the bar's image and the win sign. Water() builds the
// holder, the bar, the jet and the numbered fires, and Fire(i) returns them in the order they were
// made. A fire that was hit stays in the world while it shrinks, which is why the tests hit the
// same one again. The cannon's clamp is a static function and needs no world.
class WaterWorld : public MetaTestWorld {
protected:
    WaterParticle& Water(int fires) {
        platform::GameObject* holderObject = platform::GameObject::Create("FireBrigade");
        MetaLevelHolder* holder = holderObject->AddComponent<MetaLevelHolder>();
        holder->currMeta = MetaLevelHolder::MetaHolderName::FireBrigade;
        winSign_ = platform::GameObject::Create("FireOut");
        // Starts inactive, so that finding it active shows that the win has run.
        winSign_->SetActive(false);
        holder->fireBrigadeHolder.onWinTurnOn = {winSign_};
        platform::GameObject* bar = platform::GameObject::Create("Bar");
        platform::Image* fill = bar->AddComponent<platform::Image>();
        fill->SetFillAmount(0.0f);
        platform::GameObject* jet = platform::GameObject::Create("WaterJet");
        jet->AddComponent<platform::ParticleSystem>();
        WaterParticle* water = jet->AddComponent<WaterParticle>();
        water->fillBar = fill;
        // Sets the share of one fire: with 4 fires each adds 0.25.
        water->totalCount = fires;
        for (int i = 0; i < fires; ++i) {
            platform::GameObject* fire = platform::GameObject::Create("Fire" + std::to_string(i));
            fire->tag = "Fire";
            fire->AddComponent<FireParticle>();
            fires_.push_back(fire);
        }
        return *water;
    }

    platform::GameObject& Fire(int i) { return *fires_[size_t(i)]; }
    platform::GameObject* winSign_ = nullptr;

private:
    std::vector<platform::GameObject*> fires_;
};

}  // namespace

TEST_F(WaterWorld, EachFireCountsOnceAndTheBarIsFullExactlyWhenTheLastIsOut) {
    WaterParticle& water = Water(4);
    Frames(1);
    const struct {
        int fire;
        float fill;
        bool won;
    } hits[] = {{0, 0.25f, false}, {0, 0.25f, false}, {1, 0.5f, false}, {2, 0.75f, false},
                {2, 0.75f, false}, {3, 1.0f, true}};
    for (const auto& h : hits) {
        water.OnParticleCollision(Fire(h.fire));
        // Eight frames are about 0.13 seconds, less than the 0.2 a fire takes to shrink, so the
        // repeated hits in the table strike a fire that still exists.
        Frames(8);  // the bar's tween has ended; the fire is still shrinking
        EXPECT_FLOAT_EQ(water.Fill(), h.fill) << "fire " << h.fire;
        // The bar's image is moved by a tween and gets a tolerance, unlike the share above.
        EXPECT_NEAR(water.fillBar->fillAmount(), h.fill, 1e-3f) << "fire " << h.fire;
        EXPECT_EQ(winSign_->activeSelf(), h.won) << "fire " << h.fire;
    }
    water.OnParticleCollision(*platform::GameObject::Create("Wall"));  // untagged: not a fire
    EXPECT_FLOAT_EQ(water.Fill(), 1.0f);
}

TEST_F(WaterWorld, HitsOnTheLastFireWhileItShrinksDoNotWinAgain) {
    WaterParticle& water = Water(1);
    Frames(1);
    water.OnParticleCollision(Fire(0));
    EXPECT_TRUE(winSign_->activeSelf());
    // Turned off by hand, since a second win would show only by turning it on again.
    winSign_->SetActive(false);
    water.OnParticleCollision(Fire(0));  // still shrinking (0.2 seconds)
    Frames(2);
    EXPECT_FALSE(winSign_->activeSelf()) << "one win";
    Run(0.5f);
    EXPECT_EQ(platform::GameObject::Find("Fire0"), nullptr) << "the put-out fire is gone";
}

TEST(WaterCannonArc, AnAngleOffTheArcTurnsTheShorterWayOntoTheNearerLimit) {
    const struct {
        // Angles count round the circle: 300 is -60, which is 30 away from -30 and 90 from 30, so
        // it becomes 330. 200 is -160, 130 from -30 but 170 from 30, and also becomes 330, while
        // 170 is nearer to 30.
        float current, min, max, kept;
    } cases[] = {{350, -30, 30, 350}, {300, -30, 30, 330}, {40, -30, 30, 30}, {0, -30, 30, 0},
                 {200, -30, 30, 330}, {170, -30, 30, 30}, {95, 10, 80, 80}};
    // Compared as a difference on the circle, so that 330 and -30 count as the same angle.
    for (const auto& c : cases)
        EXPECT_NEAR(platform::Mathf::DeltaAngle(WaterCannon::ClampAngle(c.current, c.min, c.max), c.kept), 0.0f, 1e-3f)
            << c.current << " on [" << c.min << ", " << c.max << "]";
}
