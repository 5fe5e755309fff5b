#pragma once
// The "+N" of the coin counter: whenever the wallet adds coins, a label reading "+N"
// rises from below the counter into it while the counter counts up from the old
// balance to the new one; when the label arrives it hides and the counter shows the
// balance exactly. A spend shows no label and the counter follows at once. It only
// shows what the wallet did: it never pays, and it creates no objects (the label is
// one scene object shown again for each gain). Runs in real time, so a paused game
// still shows its last gain landing.
#include "platform/math/Math.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/ui/Text.h"

namespace game {

class CoinGain : public platform::MonoBehaviour {
public:
    platform::Ref<platform::Text> counter;
    platform::Ref<platform::Text> label;
    // Where the label starts, from the counter, in screen pixels.
    platform::Vector3 startOffset{0.0f, -170.0f, 0.0f};
    float flightTime = 0.7f;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Follow(int balance);
    bool Flying() const { return m_elapsed < flightTime; }

private:
    void Land();
    void Place(float t);
    int Shown(float t) const;

    int m_balance = 0;
    int m_from = 0;
    float m_elapsed = 0.0f;
    platform::Vector3 m_start;
};

}  // namespace game
