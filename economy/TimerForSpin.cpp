/*
 * Works out the wait left as its full length minus the time since the stored stamp, so time spent
 * with the game closed counts too. OnEnable reloads the stamp, Update refreshes the text and the
 * button, and a finished wait disables the component. StampNow starts a new wait but does not
 * enable the component again; that is left to its caller.
 */
#include "economy/TimerForSpin.h"

#include "economy/FortuneWheel.h"
#include "shell/StoreKeys.h"
#include "platform/device/ProgressStore.h"

#include <fmt/format.h>

namespace game {
namespace {

bool Timed() {
    const FortuneWheel* wheel = FortuneWheel::Instance();
    return wheel && wheel->timedTurn;
}

void SetButton(bool interactable) {
    if (FortuneWheel* wheel = FortuneWheel::Instance(); wheel && wheel->spinButton)
        wheel->spinButton->interactable = interactable;
}

}  // namespace

void TimerForSpin::OnEnable() {
    if (Timed()) ResetTime();
}

void TimerForSpin::ResetTime() {
    nextFreeTurn = platform::TimeSpan(int(time.x), int(time.y), int(time.z));
    timeStamp = keys::TimerKey.IsSet() ? platform::DateTime::Parse(keys::TimerKey.Get()) : platform::DateTime::MinValue;
    // A wait of 0:05:00 with a stamp two minutes old leaves 0:03:00. With MinValue the elapsed
    // time is so long that the result is far below zero.
    remainingTime = platform::TimeSpan(nextFreeTurn) - (platform::DateTime::Now() - timeStamp);
}

std::string TimerForSpin::CountdownText(platform::TimeSpan left) {
    // Days are folded into the hours: 1 day and 2 hours shows as 26.
    return fmt::format("Next Free Spin: {:d}:{:02d}:{:02d}", left.Days() * 24 + left.Hours(), left.Minutes(),
                       left.Seconds());
}

void TimerForSpin::Update() {
    if (!Timed()) return;
    remainingTime = platform::TimeSpan(nextFreeTurn) - (platform::DateTime::Now() - timeStamp);
    if (timerText) timerText->text = CountdownText(remainingTime);
    if (remainingTime.TotalMinutes() > 0.0)
        SetButton(false);
    else
        ActivateFreeSpin();
}

void TimerForSpin::ActivateFreeSpin() {
    SetButton(true);
    if (timerText) timerText->text = "Spin And Win";
    SetEnabled(false);
}

void TimerForSpin::StampNow() {
    timeStamp = platform::DateTime::Now();
    remainingTime = platform::TimeSpan(nextFreeTurn);
    keys::TimerKey.Set(timeStamp.ToString());
}

void TimerForSpin::OnApplicationPause(bool paused) {
    if (!paused || !Timed() || timeStamp == platform::DateTime::MinValue) return;
    keys::TimerKey.Set(timeStamp.ToString());
    platform::ProgressStore::Flush();
}

}  // namespace game
