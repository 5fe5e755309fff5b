#pragma once
// The fortune-wheel screen. A spin is paid with a stored spin ("Spins"), with the coin
// price through the wallet, or is the free spin that comes back after a waiting time;
// when none is available the spin button asks for a rewarded video for one more spin.
// The wheel turns along its speed curve to a randomly drawn sector; the prize is the
// sector whose 2D trigger the pointer entered last. The win panel pays the prize once,
// single or doubled after a video (a late or repeated video pays nothing more). Rings
// of light dots blink while the wheel stands, chase round it while it turns, and the
// pins tick against the pointer.
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/RunLocal.h"
#include "platform/math/Math.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/scene/Sequence.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class DotLight;
class TimerForSpin;
class WheelPart;

class FortuneWheel : public platform::MonoBehaviour {
public:
    using SpritePtr = std::shared_ptr<platform::Sprite>;
    enum SpinType { FreeTimed = 1, Stored = 2, Bought = 3 };

    static constexpr int kJackpotCoins = 500;
    static constexpr float kCountUpSeconds = 1.5f;

    std::vector<std::string> prizes = std::vector<std::string>(8);
    std::vector<platform::Ref<platform::GameObject>> winParticles;
    std::shared_ptr<platform::AudioClip> tingSound;
    int speedMultiplier = 5;
    int duration = 5;
    bool timedTurn = false;
    bool availableTurn = false;
    int spinAvailable = 2;
    bool coinsTurn = false;
    int cost = 300;
    // The character the jackpot and the character prize unlock.
    int prizeCharacter = 10;
    std::vector<SpritePtr> illuminatiDots;
    // Keys (spin progress, turned fraction), both 0..1, joined by straight lines.
    std::vector<platform::Vector2> animationCurve{{0.0f, 0.0f}, {1.0f, 1.0f}};
    platform::Ref<platform::Button> spinButton;
    platform::Ref<platform::GameObject> Arrow, VideoIcon, CoinsAnim;
    platform::Ref<platform::Text> coinsText, selectedText;
    platform::Ref<platform::Image> selectedImage;
    platform::Ref<TimerForSpin> timer4Spin;
    platform::Ref<platform::Transform> wheelToRotate, wheelPartsParent, lightsParent;
    platform::Ref<platform::GameObject> winPanel, DoubleRewardButton, TryAgainButton;
    platform::Ref<platform::Text> winPanalText;
    platform::Ref<platform::Image> winPanalImage, winPanalJackPotImage;
    platform::Ref<platform::Text> rewardTxt;

    // State.
    SpritePtr selectedSprite;
    int count = 0;
    std::vector<platform::Ref<platform::AudioSource>> audSource;
    std::vector<platform::Ref<WheelPart>> wheelParts;
    std::vector<platform::Ref<DotLight>> lightObjs;
    std::vector<SpritePtr> dots;
    bool spinning = false;
    float anglePerReward = 0.0f;
    float anglePerLight = 0.0f;
    int spinType = 0;

    // The wheel of the loaded scenes (found on first use).
    static FortuneWheel* Instance();

    void Awake() override;
    void OnEnable() override;

    void onClickSpinNow();
    void WatchVideoToSpin();
    void GiveReward();
    void WatchVideoSpinReward();
    void GiveDoubleReward();
    void AddSpin();
    void AddSpins();
    void AddCoins();
    void CheckSpinAvailable();
    void StartSpin();
    void ShowWinPanal();
    void SetRewardText(const std::string& text);
    void PlayHitClip();
    void AnimateWheel(bool playAnim);
    // The close button: refused while the wheel turns.
    void CloseWheel();

    int rewardCount() const { return int(prizes.size()); }
    int lightCount() const { return int(lightObjs.size()); }
    int Coins() const;
    int SelectedReward() const { return _selectReward; }
    void SetSelectedReward(int index);
    // The sector the next spin stops on, each equally likely.
    int targetToStopOn() const;
    // The prize key under the pointer.
    const std::string& SelectedPrize() const;
    bool PrizePending() const { return prizePending_; }
    // "12,345".
    static std::string GetValueFormated(int value);
    // The curve at spin progress t (0..1).
    float CurveAt(float t) const;

private:
    static inline platform::RunLocal<platform::Ref<FortuneWheel>> _instance;

    void PlaceParts();
    void PlaceLights();
    void Countdown(bool on);
    void SetStatus(const std::string& text);
    void SetSpinInteractable(bool on);
    void Pay(bool doubled);
    void PayCoins(int amount);
    void AddItems(const char* key, int amount);
    void ShowCoins(int value);
    void SetLight(int i, const SpritePtr& sprite);
    void ShowWinEffects(bool on);

    platform::Sequence Rotate(float seconds, float target);
    platform::Sequence Result();
    platform::Sequence CountUp(int from, int to);
    platform::Sequence IdleBlink(SpritePtr a, SpritePtr b);
    platform::Sequence RunningLight(int i);
    platform::Sequence Chaser(int i);

    int _selectReward = 0;
    bool prizePending_ = false;  // a prize is on the win panel and not paid yet
};

}  // namespace game
