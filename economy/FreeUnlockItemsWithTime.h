#pragma once
// Items shown for a limited time: each entry shows its items, counts its own seconds
// down on its label ("mm:ss", game time) and hides the items when the time is up.
#include "platform/core/RunLocal.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/scene/Sequence.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace game {

struct UnlockTimedItems {
    float unlockTime = 0.0f;  // seconds
    platform::Ref<platform::Text> timerText;
    std::vector<platform::Ref<platform::GameObject>> ShowItems;
    platform::Coroutine itemCoroutine;
};

class FreeUnlockItemsWithTime : public platform::MonoBehaviour {
public:
    static inline platform::RunLocal<platform::Ref<FreeUnlockItemsWithTime>> instance;

    std::vector<UnlockTimedItems> unlockTimedItems;
    std::string ConversionText;  // the last time text
    float minutes = 0.0f, seconds = 0.0f;

    void Awake() override;
    void Start() override;
    void StartTimer();
    // "mm:ss" of value + 1 seconds (the label shows the second being counted).
    std::string TimeText(int value);

private:
    platform::Sequence CountDown(size_t entry);
};

}  // namespace game
