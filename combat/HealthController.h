#pragma once
// A health value and the reactions to blows. On the character it pushes the character
// back (or carries it to a get-up point) and repeats the fight's exchange; on an
// opponent it also holds the move tables of its exchanges and its health bar.
#include "character/CharacterHealth.h"
#include "platform/audio/AudioClip.h"
#include "platform/math/Math.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/ui/Image.h"

#include <memory>
#include <vector>

namespace game {

class HealthController : public platform::MonoBehaviour, public CharacterHealth {
public:
    static constexpr float kCarryDuration = 0.2f;  // seconds of a carry to a get-up point
    static constexpr float kCarryLongest = 0.5f;   // a carry never takes longer
    static constexpr float kCarryReached = 0.1f;   // Z distance that counts as arrived

    float Health = 100.0f;
    float maxHealth = 0.0f;
    float standAgainTime = 1.0f;
    std::vector<int> movesIndexes;
    std::vector<float> movesSpeeds;
    std::vector<int> forces;
    std::vector<std::shared_ptr<platform::AudioClip>> moveSounds;
    platform::Vector3 initialPos;
    platform::Ref<platform::GameObject> HealthBar;
    platform::Ref<platform::Image> HealthFill;
    bool movedPlayer = false;

    void Start() override;

    void ShowHealth();
    // Pushes the character back with the force of the current task (`forces` by task).
    void Push();
    void Push(float force);
    // Carries the character to a get-up point.
    void Push(const platform::Transform& getUpPoint);
    platform::Sequence MovePlayer(platform::Vector3 pos);
    // Repeats the current exchange: the same task again, the opponent strikes again.
    void CheckFightEnd();

    // The move tables by exchange; past their end the last entry holds (0 when empty).
    int MoveIndex(int exchange) const;
    float MoveSpeed(int exchange) const;
    float ForceAt(int index) const;
    std::shared_ptr<platform::AudioClip> MoveSound(int exchange) const;

private:
    // The shake restarts and the tutorials hide: every blow starts so.
    void ReactToBlow();
    // The character plays its hit reaction and takes its limbs back.
    static void PlayHitReaction();
};

}  // namespace game
