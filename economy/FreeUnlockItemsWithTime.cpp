/*
 * Runs one countdown coroutine per entry of `unlockTimedItems`. Each keeps its own remaining time,
 * writes it to the entry's label through TimeText every second, and hides the entry's items at the
 * end.
 */
#include "economy/FreeUnlockItemsWithTime.h"

#include "shell/Shown.h"

#include <fmt/format.h>

namespace game {

void FreeUnlockItemsWithTime::Awake() { instance = this; }

void FreeUnlockItemsWithTime::Start() { StartTimer(); }

void FreeUnlockItemsWithTime::StartTimer() {
    for (size_t i = 0; i < unlockTimedItems.size(); ++i) {
        UnlockTimedItems& entry = unlockTimedItems[i];
        // Stopping the old countdown first keeps a repeated StartTimer from leaving two coroutines
        // on one label.
        if (entry.itemCoroutine) StopCoroutine(entry.itemCoroutine);
        entry.itemCoroutine = StartCoroutine(CountDown(i));
    }
}

platform::Sequence FreeUnlockItemsWithTime::CountDown(size_t index) {
    for (const auto& item : unlockTimedItems[index].ShowItems) Show(item, true);
    for (float waitingTime = unlockTimedItems[index].unlockTime;; waitingTime -= 1.0f) {
        // Looked up by index after each wait, so no reference into the vector is held across a
        // suspension.
        UnlockTimedItems& entry = unlockTimedItems[index];
        if (waitingTime <= 0.0f) {
            for (const auto& item : entry.ShowItems) Show(item, false);
            co_return;
        }
        if (entry.timerText) entry.timerText->text = TimeText(int(waitingTime));
        co_await platform::WaitForSeconds(1.0f);
    }
}

std::string FreeUnlockItemsWithTime::TimeText(int value) {
    // For 59 this gives 60 / 60 = 1 and 60 % 60 = 0, so the text is "01:00".
    minutes = float((value + 1) / 60);
    seconds = float((value + 1) % 60);
    ConversionText = fmt::format("{:02}:{:02}", int(minutes), int(seconds));
    return ConversionText;
}

}  // namespace game
