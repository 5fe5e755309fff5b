/*
 * Runs the prize wheel: it decides what pays for a spin, turns the wheel, reads off the prize,
 * shows it and pays it. onClickSpinNow uses up the kind of spin chosen by CheckSpinAvailable, then
 * Rotate, Result and ShowWinPanal follow in turn, and Pay closes the round. Two flags guard this
 * path: spinning bars a second spin and closing the screen, and prizePending_ marks a prize not
 * yet paid. AnimateWheel stops all running coroutines, so it has to be called before a new one is
 * started, not after.
 */
#include "economy/FortuneWheel.h"

#include "economy/DotLight.h"
#include "economy/MenuCalls.h"
#include "economy/TimerForSpin.h"
#include "economy/Wallet.h"
#include "economy/WheelPart.h"
#include "shell/Shown.h"
#include "shell/StoreKeys.h"
#include "platform/core/Time.h"
#include "platform/math/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Objects.h"

#include <algorithm>
#include <optional>

namespace game {
namespace {

constexpr int kAudioSources = 5;
constexpr int kLightGapAt = 7;  // the light ring leaves seven empty slots after its seventh light
constexpr int kLightGap = 7;

// What a prize key pays and shows (a key not in the table pays nothing and shows nothing).
struct Prize {
    std::string_view key;
    int coins = 0;                  // single claim; doubled claims pay twice as much
    const char* item = nullptr;     // item count key, +2 (+4 doubled)
    bool spin = false;              // one stored spin (two doubled)
    bool character = false;         // unlocks the prize character
    std::optional<std::string_view> text;  // win panel text; none leaves it as it was
    SoundClip clip = nullptr;
    std::string_view caption;
    bool doubles = true;            // the panel offers the doubling video
};

// PrizeOf compares these keys with the strings in prizes, so the spelling must match exactly. A
// doubled claim multiplies the row: pan gives 2 pans or 4, 500 gives 500 coins or 1000, spin gives
// one stored spin or two.
const Prize kPrizes[] = {
    {"spin", 0, nullptr, true, false, "Congrats!!! You Have Won A <color=#00FF0B><b>Free Spin.</b></color>",
     &SoundManager::Spin, "Free Spin"},
    {"250", 250, nullptr, false, false, std::nullopt, &SoundManager::coinPickClip, "250 Cash"},
    {"500", 500, nullptr, false, false, std::nullopt, &SoundManager::coinPickClip, "500 Cash"},
    {"1000", 1000, nullptr, false, false, "Congrats!!! You Have Won <color=#00FF0B><b>1000 Coins.</b></color>"},
    {"2000", 2000, nullptr, false, false, "Congrats!!! You Have Won <color=#00FF0B><b>2000 Coins.</b></color>"},
    {"3000", 3000, nullptr, false, false, "Congrats!!! You Have Won <color=#00FF0B><b>3000 Coins.</b></color>",
     &SoundManager::coinPickClip},
    {"pan", 0, "pan", false, false, "Congrats!!! You Have Won 2 <color=#00FF0B><b>Pans.</b></color>",
     &SoundManager::FrypanImapct},
    {"skateboard", 0, "skateboard", false, false,
     "Congrats!!! You Have Won 2 <color=#00FF0B><b>Sketeboards.</b></color>", &SoundManager::Spin},
    // The panel names what the jackpot pays: the prize character and its coins.
    {"jackpot", FortuneWheel::kJackpotCoins, nullptr, false, true,
     "Great!!!\nYou Have Won A <color=#00FF0B><b>New Character</b></color> and <color=#00FF0B><b>500 Coins.</b></color>",
     &SoundManager::Jackpot, "Jackpot", false},
    {"character", 0, nullptr, false, true, std::nullopt, &SoundManager::Spin, "Old Man", false},
};

const Prize* PrizeOf(std::string_view key) {
    for (const Prize& p : kPrizes)
        if (p.key == key) return &p;
    return nullptr;
}

// Has no row in kPrizes: Result and ShowWinPanal test for it before the lookup, and Pay finds no
// row and so pays nothing.
constexpr std::string_view kLost = "lost";

void SetZ(platform::Transform& t, float degrees) {
    t.SetLocalRotation(platform::Quaternion::Euler(platform::Vector3(0.0f, 0.0f, degrees)));
}

}  // namespace

FortuneWheel* FortuneWheel::Instance() {
    if (!_instance) _instance = platform::FindObjectOfType<FortuneWheel>(true);
    return _instance.get();
}

void FortuneWheel::Awake() {
    _instance = this;
    ShowCoins(Coins());
    spinAvailable = keys::Spins.Get();
    CheckSpinAvailable();
    dots = illuminatiDots;
    spinning = false;
    PlaceParts();
    PlaceLights();
    for (int i = 0; i < kAudioSources; ++i) {
        auto* source = gameObject().AddComponent<platform::AudioSource>();
        source->playOnAwake = false;
        source->loop = false;
        audSource.push_back(source);
    }
}

void FortuneWheel::OnEnable() {
    // Hiding the screen stopped its sequences; the wheel stands (a spin cannot be left).
    ShowCoins(Coins());
    if (!spinning) AnimateWheel(true);
}

void FortuneWheel::PlaceParts() {
    // Whole degrees: 8 prizes give sectors of 45, 10 give 36. A count that does not divide 360
    // rounds down, and an empty list gives 0 instead of dividing by zero.
    anglePerReward = prizes.empty() ? 0.0f : float(360 / int(prizes.size()));
    wheelParts.clear();
    if (!wheelPartsParent) return;
    for (WheelPart* part : wheelPartsParent->GetComponentsInChildren<WheelPart>(true)) wheelParts.push_back(part);
    for (int i = 0; i < int(wheelParts.size()) && i < rewardCount(); ++i)
        SetZ(wheelParts[size_t(i)]->transform(), -float(i) * anglePerReward);
}

void FortuneWheel::PlaceLights() {
    lightObjs.clear();
    if (!lightsParent) return;
    for (DotLight* light : lightsParent->GetComponentsInChildren<DotLight>(true)) lightObjs.push_back(light);
    const int lights = lightCount();
    anglePerLight = float(360 / (lights + kLightGap));
    for (int i = 0; i < lights; ++i) {
        // With 29 lights there are 36 slots of 10 degrees: light 6 sits at -60, and light 7 jumps
        // to slot 14, at -140.
        const int slot = i < kLightGapAt ? i : i + kLightGap;
        SetZ(lightObjs[size_t(i)]->transform(), -float(slot) * anglePerLight);
    }
}

int FortuneWheel::Coins() const { return Wallet::Balance(); }

void FortuneWheel::ShowCoins(int value) {
    if (coinsText) coinsText->text = GetValueFormated(value);
}

std::string FortuneWheel::GetValueFormated(int value) {
    // Widened to 64 bits before the sign is dropped, since the lowest int has no positive
    // counterpart in 32 bits. Commas go in from the right so that the positions still to come stay
    // valid: 1234567 becomes 1234,567 and then 1,234,567.
    std::string digits = std::to_string(value < 0 ? -int64_t(value) : int64_t(value));
    for (int at = int(digits.size()) - 3; at > 0; at -= 3) digits.insert(size_t(at), ",");
    return value < 0 ? "-" + digits : digits;
}

void FortuneWheel::SetStatus(const std::string& text) {
    if (timer4Spin && timer4Spin->timerText) timer4Spin->timerText->text = text;
}

void FortuneWheel::SetSpinInteractable(bool on) {
    if (spinButton) spinButton->interactable = on;
}

void FortuneWheel::Countdown(bool on) {
    if (!timer4Spin) return;
    timer4Spin->SetEnabled(on);
    timer4Spin->ResetTime();
}

// Picks how the next spin is paid for, in a fixed order: a stored spin, then coins, then the free
// timed spin. When none applies, spinType keeps its old value, and the visible video icon is what
// makes onClickSpinNow ask for a video instead. Run it again after a change to spins or coins.
void FortuneWheel::CheckSpinAvailable() {
    Show(VideoIcon, false);
    if (availableTurn && spinAvailable >= 1) {
        spinAvailable = keys::Spins.Get();
        Countdown(false);
        SetStatus("Spin Left: " + std::to_string(spinAvailable));
        spinType = Stored;
    } else if (coinsTurn && Coins() >= cost) {
        Countdown(false);
        SetStatus("Spin And Win");
        spinType = Bought;
    } else if (timedTurn) {
        Countdown(true);
        SetStatus("Spin And Win");
        spinType = FreeTimed;
    } else {
        SetStatus("Spins Left: 0");
        Show(VideoIcon, true);
    }
    SetSpinInteractable(true);
}

void FortuneWheel::onClickSpinNow() {
    if (spinning || prizePending_) return;  // one spin and one prize at a time
    SetSelectedReward(0);
    Show(winPanel, false);
    if (VideoIcon && VideoIcon->activeSelf()) {
        WatchVideoToSpin();
        return;
    }
    // A timed spin that is not due yet matches none of these branches and ends at the last return,
    // so nothing is spent and the wheel stays still.
    if (spinType == FreeTimed && timer4Spin && timer4Spin->FreeSpinDue()) {
        timer4Spin->StampNow();  // the wait for the next free spin starts with this one
    } else if (spinType == Bought) {
        if (!Wallet::TrySpend(cost)) return;
        ShowCoins(Coins());
    } else if (spinType == Stored && spinAvailable >= 1) {
        spinAvailable -= 1;
        keys::Spins.Set(spinAvailable);
        SetStatus("Spin Left: " + std::to_string(spinAvailable));
    } else {
        return;
    }
    SetSpinInteractable(false);
    StartSpin();
}

int FortuneWheel::targetToStopOn() const { return rewardCount() > 0 ? platform::Random::Range(0, rewardCount()) : 0; }

void FortuneWheel::StartSpin() {
    if (spinning) return;
    const int t = targetToStopOn();
    // Must come before Rotate is started, because it stops all coroutines and would end the turn
    // just begun.
    AnimateWheel(false);
    ShowCoins(Coins());  // a count-up still running ended with the lights' sequences
    // The target angle is absolute: with 8 prizes, t = 3 and speedMultiplier 5 it is 45 * 3 + 1800
    // = 1935, which rests at 135 degrees. t itself is not kept; the prize is read from the index
    // last given to SetSelectedReward.
    StartCoroutine(Rotate(float(duration), anglePerReward * float(t) + float(speedMultiplier) * 360.0f));
}

// Reads the curve as straight lines between points, x being time and y progress. With points (0,
// 0), (0.5, 0.8) and (1, 1), t = 0.25 gives 0.8 * 0.25 / 0.5 = 0.4. No points means steady speed,
// and the b.x > a.x test avoids dividing by a zero width. The points must be in rising order of x.
float FortuneWheel::CurveAt(float t) const {
    if (animationCurve.empty()) return t;
    t = std::clamp(t, 0.0f, 1.0f);
    if (t <= animationCurve.front().x) return animationCurve.front().y;
    for (size_t i = 1; i < animationCurve.size(); ++i) {
        const platform::Vector2 a = animationCurve[i - 1], b = animationCurve[i];
        if (t <= b.x) return b.x > a.x ? a.y + (b.y - a.y) * (t - a.x) / (b.x - a.x) : b.y;
    }
    return animationCurve.back().y;
}

platform::Sequence FortuneWheel::Rotate(float seconds, float target) {
    spinning = true;
    if (!wheelToRotate) co_return;
    const float a0 = wheelToRotate->eulerAngles().z;
    // Measuring from the current angle makes any start end on the same target: from 90 to 1935 the
    // span is 1845.
    const float span = target - a0;
    for (float elapsed = 0.0f; elapsed < seconds; elapsed += platform::Time::deltaTime) {
        SetZ(*wheelToRotate, span * CurveAt(elapsed / seconds) + a0);
        co_await platform::NextFrame();
    }
    // The last frame drawn in the loop falls short of the full time, and the curve need not finish
    // at 1, so the exact target is set here.
    SetZ(*wheelToRotate, span + a0);
    StartCoroutine(Result());
}

platform::Sequence FortuneWheel::Result() {
    // The pointer's trigger reports the sector it rests on after the last physics step.
    co_await platform::NextFrame();
    // From here Pay accepts a claim, and onClickSpinNow stays barred until Pay clears the flag.
    prizePending_ = true;
    SetRewardText("");
    ShowWinEffects(false);
    const std::string& key = SelectedPrize();
    if (key == kLost) {
        SetRewardText("Better Luck Next Time");
        MenuVibrate(MenuHaptic::Failure);
        PlayMenuClip(&SoundManager::Duck);
        PlayMenuClip(&SoundManager::crowdLossSound);
        co_await platform::WaitForSeconds(2.0f);
    } else {
        if (DoubleRewardButton)
            if (auto* label = DoubleRewardButton->GetComponentInChildren<platform::Text>(true)) label->text = "CLAIM 2X";
        MenuVibrate(MenuHaptic::Success);
        if (const Prize* prize = PrizeOf(key)) {
            if (prize->clip) PlayMenuClip(prize->clip);
            if (!prize->caption.empty()) SetRewardText(std::string(prize->caption));
        }
        ShowWinEffects(true);
        PlayMenuClip(&SoundManager::crowdWinSound);
        co_await platform::WaitForSeconds(1.0f);
    }
    ShowWinPanal();
}

void FortuneWheel::ShowWinPanal() {
    Show(TryAgainButton, false);
    Show(DoubleRewardButton, true);
    if (winPanalImage) winPanalImage->gameObject().SetActive(true);
    if (winPanalJackPotImage) winPanalJackPotImage->gameObject().SetActive(false);
    const std::string& key = SelectedPrize();
    if (key == kLost) {
        if (winPanalText) winPanalText->text = "Oops!!! \nBetter Luck Next Time.";
        // Lets CloseWheel work after a loss; prizePending_ still bars a new spin until Pay runs.
        spinning = false;
        Show(DoubleRewardButton, false);
        Show(TryAgainButton, true);
    } else if (const Prize* prize = PrizeOf(key)) {
        if (prize->text && winPanalText) winPanalText->text = std::string(*prize->text);
        if (!prize->doubles) Show(DoubleRewardButton, false);
        if (prize->key == "jackpot" && winPanalJackPotImage) {
            winPanalImage->gameObject().SetActive(false);
            winPanalJackPotImage->gameObject().SetActive(true);
        }
    }
    if (winPanalImage) winPanalImage->sprite = selectedSprite;
    Show(winPanel, true);
}

const std::string& FortuneWheel::SelectedPrize() const {
    // Static because a reference to it is returned; it serves when prizes is empty, and matches no
    // key.
    static const std::string none;
    return _selectReward < rewardCount() ? prizes[size_t(_selectReward)] : none;
}

void FortuneWheel::SetSelectedReward(int index) {
    // The inner max keeps the upper bound at 0 for an empty list, since std::clamp requires it not
    // to be below the lower one.
    _selectReward = std::clamp(index, 0, std::max(0, rewardCount() - 1));
    const bool showStatus = !spinning;
    Show(Arrow, showStatus);
    if (timer4Spin && timer4Spin->timerText) timer4Spin->timerText->gameObject().SetActive(showStatus);
    if (selectedText) selectedText->text = spinning ? SelectedPrize() : "";
    if (selectedImage) {
        selectedImage->gameObject().SetActive(spinning);
        if (spinning) selectedImage->sprite = selectedSprite;
    }
}

void FortuneWheel::GiveReward() { Pay(false); }

void FortuneWheel::GiveDoubleReward() { Pay(true); }

// Each prize is paid once: the claim, the doubled claim and a late video share one payment.
void FortuneWheel::Pay(bool doubled) {
    if (!prizePending_) return;
    prizePending_ = false;
    // Comes before the payment, because it stops all coroutines and would cut off the count-up
    // that PayCoins starts.
    AnimateWheel(true);
    spinning = false;
    const int times = doubled ? 2 : 1;
    if (const Prize* prize = PrizeOf(SelectedPrize())) {
        if (prize->character) keys::PlayerUnlock(prizeCharacter).Set(1);
        if (prize->item) AddItems(prize->item, 2 * times);
        for (int i = 0; prize->spin && i < times; ++i) AddSpin();
        if (prize->coins > 0) PayCoins(prize->coins * times);
    }
    Show(winPanel, false);
    // Comes after the payment, which still needs the selected index, and with spinning already
    // false, so that the arrow and status label come back.
    SetSelectedReward(0);
    CheckSpinAvailable();
    ShowWinEffects(false);
}

void FortuneWheel::PayCoins(int amount) {
    const int from = Coins();
    const int to = Wallet::Add(amount);
    StartCoroutine(CountUp(from, to));
}

void FortuneWheel::AddItems(const char* key, int amount) {
    // Any key but pan counts as skateboards, so a new item needs its own case here.
    const StoreKey<int>& item = std::string_view(key) == "pan" ? keys::Pan : keys::Skateboard;
    item.Set(item.Get() + amount);
}

// The label counts up to the new balance; the balance itself was paid at once.
platform::Sequence FortuneWheel::CountUp(int from, int to) {
    ShowCoins(from);
    Show(CoinsAnim, true);
    PlayMenuClip(&SoundManager::coinsCounting);
    for (float elapsed = 0.0f; elapsed < kCountUpSeconds;) {
        co_await platform::NextFrame();
        elapsed += platform::Time::deltaTime;
        const float share = std::clamp(elapsed / kCountUpSeconds, 0.0f, 1.0f);
        // From 250 to 750, half the time shows 500. The fraction is cut off, so the exact balance
        // is shown after the loop.
        ShowCoins(from + int(float(to - from) * share));
    }
    StopMenuClips();
    ShowCoins(to);
}

void FortuneWheel::WatchVideoSpinReward() {
    PlayMenuClip(&SoundManager::buttonClickClip);
    AskVideo(RewardCode::DoubleSpinReward, "rewarded_ad_double_spin_reward");
}

void FortuneWheel::WatchVideoToSpin() { AskVideo(RewardCode::FreeSpin, "rewarded_ad_free_spin"); }

void FortuneWheel::AddSpin() {
    // The member and the stored count move together: CheckSpinAvailable tests the member, then
    // reloads it from the store.
    spinAvailable += 1;
    keys::Spins.Set(keys::Spins.Get() + 1);
    CheckSpinAvailable();
}

void FortuneWheel::AddSpins() {
    constexpr int kSpinPack = 5;
    spinAvailable += kSpinPack;
    keys::Spins.Set(keys::Spins.Get() + kSpinPack);
    CheckSpinAvailable();
}

void FortuneWheel::AddCoins() {
    Wallet::Add(cost);
    ShowCoins(Coins());
    CheckSpinAvailable();
}

void FortuneWheel::SetRewardText(const std::string& text) {
    if (rewardTxt) rewardTxt->text = text;
}

void FortuneWheel::ShowWinEffects(bool on) {
    for (const auto& effect : winParticles) Show(effect, on);
}

void FortuneWheel::PlayHitClip() {
    // Takes the first idle source, so ticks can overlap; when all are playing, this tick is
    // dropped.
    for (const auto& source : audSource)
        if (source && !source->isPlaying()) {
            source->clip = tingSound;
            source->Play();
            return;
        }
}

void FortuneWheel::CloseWheel() {
    if (spinning) return;
    PlayMenuClip(&SoundManager::buttonClickClip);
    gameObject().SetActive(false);
}

void FortuneWheel::SetLight(int i, const SpritePtr& sprite) {
    if (i >= 0 && i < lightCount() && lightObjs[size_t(i)] && lightObjs[size_t(i)]->spRend)
        lightObjs[size_t(i)]->spRend->sprite = sprite;
}

void FortuneWheel::AnimateWheel(bool playAnim) {
    StopAllCoroutines();
    if (dots.size() < 2) return;
    for (int i = 0; i < lightCount(); ++i) SetLight(i, dots[0]);
    if (playAnim) {
        StartCoroutine(IdleBlink(dots[0], dots[1]));
        return;
    }
    for (int start : {0, 10, 20}) StartCoroutine(Chaser(start));
}

// Swaps the two sprites every 0.2 seconds by starting itself with them reversed. count carries
// over between calls; each call draws a new limit, and on reaching it a single light runs round
// the ring, after which RunningLight sets count back to 0. The sprites are taken by value so that
// the coroutine keeps its own copies across the wait.
platform::Sequence FortuneWheel::IdleBlink(SpritePtr a, SpritePtr b) {
    co_await platform::WaitForSeconds(0.2f);
    ++count;
    for (int i = 0; i < lightCount(); ++i) SetLight(i, i % 2 == 0 ? a : b);
    if (count < platform::Random::Range(10, 30))
        StartCoroutine(IdleBlink(b, a));
    else
        StartCoroutine(RunningLight(0));
}

platform::Sequence FortuneWheel::RunningLight(int i) {
    if (i >= lightCount()) {
        count = 0;
        StartCoroutine(IdleBlink(dots[0], dots[1]));
        co_return;
    }
    SetLight(i, dots[1]);
    co_await platform::WaitForSeconds(0.05f);
    SetLight(i, dots[0]);
    co_await platform::WaitForSeconds(0.0f);
    StartCoroutine(RunningLight(i + 1));
}

platform::Sequence FortuneWheel::Chaser(int i) {
    // This wait also keeps the restart at 0 from looping without pause when there are fewer than
    // two lights.
    co_await platform::WaitForSeconds(0.05f);
    if (i < lightCount() - 1) {
        SetLight(i, dots[1]);
        SetLight(i + 1, dots[1]);
        co_await platform::WaitForSeconds(0.1f);
        SetLight(i, dots[0]);
        SetLight(i + 1, dots[0]);
        StartCoroutine(Chaser(i + 2));
    } else {
        StartCoroutine(Chaser(0));
    }
}

}  // namespace game
