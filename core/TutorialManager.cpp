#include "core/TutorialManager.h"

#include "core/IKControll.h"
#include "core/LevelManager.h"
#include "shell/StoreKeys.h"
#include "platform/device/ProgressStore.h"

#include <cstdlib>

namespace game {

void TutorialManager::HideTutorials() {
    for (auto& tutorial : tutorials)
        if (tutorial) tutorial->SetActive(false);
}

// The current task's tutorial key at the stored level (the stored "Level" even
// during a meta level or special mission).
bool TutorialManager::AlreadySeen() {
    IKControll* controller = IKControll::instance.get();
    if (!controller || !controller->levelManager) return false;
    const int level = keys::Level.Get();
    return keys::Tutorial(controller->levelManager->taskIndex, level).Get() != 0;
}

void TutorialManager::ShowTutorial(int index) {
    if (tutorials.empty()) return;
    HideTutorials();
    if (index >= 0 && AlreadySeen()) return;
    const size_t entry = size_t(std::abs(index)) - 1;
    if (index == 0 || entry >= tutorials.size() || !tutorials[entry]) return;
    tutorials[entry]->SetActive(true);
}

}  // namespace game
