/*
 * Builds the meta scene from a stored level index and carries the player from level to level.
 * Awake creates the level and then the character, Start tells MetaManager which game is played and
 * hooks up the start button, and LevelComplete ends the level. SwitchLevel moves the stored index
 * on and reloads the scene, so the index in the store is the only state here that passes from one
 * level to the next.
 */
#include "metascene/MyMetaIk.h"

#include "character/Drager.h"
#include "character/IkTargetMove.h"
#include "character/PlayerCamera.h"
#include "character/PlayerIKSetup.h"
#include "core/LevelManager.h"
#include "meta/MetaManager.h"
#include "meta/UIManager.h"
#include "metascene/MyCameraLookAt.h"
#include "platform/core/Log.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneManager.h"
#include "shell/Shown.h"

#include <fmt/format.h>

namespace game {

void MyMetaIk::Awake() {
    // Both references are set before anything is instantiated, so components that wake with the
    // level or the character can already find this controller.
    instance = this;
    inPlay = this;
    LoadLevel();
    // Needs the level first: the character is placed at the level manager's playerPosition.
    LoadPlayer();
}

void MyMetaIk::Start() {
    SelectCurrentLevel();
    StartBallGameOnTap();
}

void MyMetaIk::StartBallGameOnTap() {
    MetaManager* manager = MetaManager::Instance();
    if (!manager || !manager->tabToStartBtn || !UIManager::Instance()) return;
    // The UI manager is looked up again at the tap instead of being captured, so the listener
    // holds no pointer that could go stale.
    manager->tabToStartBtn->onClick.AddListener([] {
        if (UIManager* ui = UIManager::Instance()) ui->OnGameStart.Invoke();
    });
}

int MyMetaIk::CurrentLevelIndex() const {
    const int index = keys::MetaSceneLevel.Get();
    // An empty slot counts as no level, just like an index outside the list.
    return index >= 0 && size_t(index) < levels.size() && levels[size_t(index)] ? index : -1;
}

// A stored level outside the list plays the first one.
void MyMetaIk::LoadLevel() {
    const int stored = CurrentLevelIndex();
    // The fallback applies to this load only; the stored index is not rewritten.
    const int index = stored >= 0 ? stored : 0;
    if (size_t(index) >= levels.size() || !levels[size_t(index)]) {
        platform::Log::Error("MyMetaIk: no level to play");
        return;
    }
    level = platform::Instantiate(*levels[size_t(index)]);
    levelManager = level->GetComponent<LevelManager>();
    if (!levelManager) {
        platform::Log::Error(fmt::format("MyMetaIk: the level \"{}\" has no LevelManager", level->name));
        return;
    }
    levelManager->taskIndex = -1;
    levelManager->SetTask();
    // Indices count from 0 and the label from 1: index 0 of three levels reads "LEVEL 1 / 3".
    if (levelLabel) levelLabel->text = fmt::format("LEVEL {} / {}", index + 1, levels.size());
    platform::Log::Transcript(fmt::format("meta scene level {}", index + 1));
}

void MyMetaIk::LoadPlayer() {
    if (players.empty() || !players.front()) return;
    const platform::Transform* start = levelManager ? levelManager->playerPosition.get() : nullptr;
    player = start ? platform::Instantiate(*players.front(), start->position(), start->rotation())
                   : platform::Instantiate(*players.front());
    playerTransform = &player->transform();
    PlayerIKSetup* setup = player->GetComponent<PlayerIKSetup>();
    // A character without a rig is still created and placed, but gets no limb, camera or handle
    // wiring.
    if (!setup) return;
    playerIKSetup = setup;
    playerIK = setup->playerIK;
    playerAnimator = setup->playerAnimator;
    playerAnimController = setup->playerAnimController;
    bonesIks = setup->bonesIks;
    rootbonepos = setup->rootbonepos;
    if (playerCamera) playerCamera->target = setup->defaultCameraTarget;
    for (size_t i = 0; i < bonesIks.size(); ++i) {
        if (!bonesIks[i]) continue;
        // Limbs, handles and goal markers pair up by index; where a list is shorter, the remaining
        // limbs keep what they had.
        if (i < targetsStart.size()) bonesIks[i]->uiTarget = targetsStart[i];
        if (i < targetsEnd.size()) bonesIks[i]->uiEndTarget = targetsEnd[i];
        bonesIks[i]->dummy = Dummy;
    }
    // The other half of the link: the loop above gave each limb its handle, this one tells each
    // handle which limb object it drags.
    for (size_t i = 0; i < targetsStart.size() && i < bonesIks.size(); ++i)
        if (Drager* handle = targetsStart[i] ? targetsStart[i]->GetComponent<Drager>() : nullptr; handle && bonesIks[i])
            handle->ObjectToDrag = &bonesIks[i]->gameObject();
}

LevelStage* MyMetaIk::Stage() const { return levelManager.get(); }

void MyMetaIk::LevelComplete() {
    // Switches MyCameraLookAt::Update from following its view to looking at the character. The
    // stored index stays as it is until SwitchLevel.
    GameEnd = true;
    platform::Log::Transcript(fmt::format("meta scene level {} complete", keys::MetaSceneLevel.Get() + 1));
    if (MetaManager* manager = MetaManager::Instance()) Show(manager->gameWinPanel, true);
}

void MyMetaIk::DoAction(IKType iKType, bool status, platform::Ref<platform::Transform> endTarget, float weight) {
    LimbControl::DoAction(iKType, status, endTarget, weight, false);
}

void MyMetaIk::RagdollToggle() { LimbControl::RagdollToggle(true); }

// The reloaded scene runs Awake again and reads the level index afresh, so a new index must be
// stored before this call.
void MyMetaIk::Restart() { platform::SceneManager::LoadScene(platform::SceneManager::GetActiveScene().buildIndex()); }

std::optional<MetaGameType> MyMetaIk::GameOf(int index) const {
    // An entry wins over the index. With levelGames holding only Golf, index 0 gives Golf from the
    // list, while index 2 falls through to the switch and gives Bowling.
    if (index >= 0 && size_t(index) < levelGames.size()) return levelGames[size_t(index)];
    switch (index) {
        case 0: return MetaGameType::Football;
        case 1: return MetaGameType::Golf;
        case 2: return MetaGameType::Bowling;
        default: return std::nullopt;
    }
}

void MyMetaIk::SelectCurrentLevel() {
    const std::optional<MetaGameType> game = GameOf(keys::MetaSceneLevel.Get());
    if (!game) return;
    if (MetaManager* manager = MetaManager::Instance()) manager->SetMetaGameType(*game);
}

void MyMetaIk::SwitchLevel() {
    SelectCurrentLevel();
    const int next = keys::MetaSceneLevel.Get() + 1;
    // With three levels, a stored 1 gives next = 2, which is stored and loaded; a stored 2 gives
    // 3, which resets the store and leaves for kNextScene. A negative stored index makes next 0 or
    // less and leaves as well.
    if (next >= 1 && size_t(next) < levels.size()) {
        keys::MetaSceneLevel.Set(next);
        Restart();
        return;
    }
    keys::MetaSceneLevel.Set(0);
    platform::SceneManager::LoadScene(kNextScene);
}

}  // namespace game
