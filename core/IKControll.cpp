/*
 * Loads a level and its character into the main scene and connects them to the camera, the HUD and
 * the limb handles. LoadLevel must run before LoadPlayer: it leaves levelManager behind, from
 * which LoadPlayer takes the start position, the world flag and the finish line. What differs by
 * play mode is left to a handler, which can call back into steps defined here, such as
 * PrepareMenuLoad. The mode is not stored but worked out on each call from metaIndex, showWorld,
 * WorldLevel and the progress store, so a change to these can alter the very next step.
 */
#include "core/IKControll.h"

#include "shell/SoundManager.h"
#include "character/CharacterAnimationTrigger.h"
#include "character/CharacterHealth.h"
#include "character/Cameralook.h"
#include "character/Drager.h"
#include "character/IkTargetMove.h"
#include "character/PlayerCamera.h"
#include "character/PlayerIKSetup.h"
#include "core/LevelBar.h"
#include "core/LevelManager.h"
#include "core/LevelReports.h"
#include "core/PlayModes.h"
#include "shell/StoreKeys.h"
#include "core/TutorialManager.h"
#include "core/UIObjectContainer.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/ProgressStore.h"
#include "platform/math/Random.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneManager.h"
#include "services/AdsManager.h"
#include "services/Data_Corvane.h"
#include "services/MaxManager.h"

#include <fmt/format.h>
#include "shell/Saturating.h"
#include "shell/Shown.h"

namespace game {

using platform::ProgressStore;

namespace {

// The holder `levels` steps above a label.
platform::GameObject* Holder(const platform::Ref<platform::Text>& label, int levels) {
    // Climbs parent by parent: 1 gives the label's parent, 2 its grandparent. An empty label, or a
    // hierarchy shorter than asked, gives null, so callers must test the result.
    if (!label) return nullptr;
    platform::Transform* t = &label->transform();
    for (int i = 0; i < levels && t; ++i) t = t->parent();
    return t ? &t->gameObject() : nullptr;
}

void ShowHolder(const platform::Ref<platform::Text>& label, int levels, bool on) {
    if (platform::GameObject* holder = Holder(label, levels)) holder->SetActive(on);
}

void SetText(const platform::Ref<platform::Text>& label, const std::string& text) {
    if (label) label->text = text;
}


}  // namespace

int IKControll::speicalLevelIndex() {
    return keys::SpeicalLevelIndex.Get();
}
void IKControll::SetSpeicalLevelIndex(int value) { keys::SpeicalLevelIndex.Set(value); }
int IKControll::SendMeToWorld() { return keys::SendMeToWorld.Get(); }
void IKControll::SetSendMeToWorld(int value) { keys::SendMeToWorld.Set(value); }

void IKControll::Awake() {
    // Both references are set before loading starts, so code reached from LoadLevel or LoadPlayer
    // already finds this controller.
    instance = this;
    inPlay = this;
    if (water) water->mainTextureOffset = platform::Vector2(0.0f, 0.0f);
    LoadLevel();
    LoadPlayer();
}

LevelStage* IKControll::Stage() const { return levelManager.get(); }

void IKControll::ShowTaskTutorial(int index) {
    if (tutorialManager) tutorialManager->ShowTutorial(index);
}

void IKControll::HideTaskTutorials() {
    if (tutorialManager) tutorialManager->HideTutorials();
}

void IKControll::EnableMainMenuButton(bool on) {
    if (UIObjectContainer* hud = UIObjectContainer::Instance()) hud->EnableMainMenuButton(on);
}

const Levels* IKControll::Entry(const std::vector<Levels>& list, int index, const char* listName) {
    // The sign is tested before the cast, since -1 as size_t would become a huge number. The
    // result points into the caller's list, so it holds only until that list is resized or
    // destroyed.
    if (index >= 0 && size_t(index) < list.size()) return &list[size_t(index)];
    platform::Log::Error(fmt::format("IKControll: {} has no entry {}", listName, index));
    return nullptr;
}

LevelChoice IKControll::Choice() const {
    return LevelChoice{metaIndex, keys::LoadMisson.Get() == 1, showWorld, SendMeToWorld() == 1, bool(WorldLevel)};
}

const PlayModeHandler& IKControll::Mode() const { return PlayModes::ModeFor(Choice()); }

std::string IKControll::PlayKind() const {
    // The mode's own name wins. An empty one leaves the naming to the kind of level loaded, and
    // "none" remains when there is no level or its kind has no handler.
    if (const std::string_view kind = Mode().Kind(); !kind.empty()) return std::string(kind);
    const LevelKindHandler* kind = levelManager ? PlayModes::KindOf(*levelManager) : nullptr;
    return kind ? kind->Kind(*levelManager) : "none";
}

void IKControll::ResetForLoad() {
    if (AdsManager* ads = AdsManager::Instance.get()) {
        // The banner is initialised here only while none is showing, so repeated reloads don't
        // initialise it again over a visible one. ShowBanner below runs whatever the outcome.
        if (AdsManager::canShowBanner && ads->bannerAdPriority == AdPriority::MaxAds && !AdsManager::bannerMaxShowing &&
            ads->maxManager)
            ads->maxManager->InitializeBannerAds();
        ads->ShowBanner();
    }
    if (tutorialManager) tutorialManager->HideTutorials();
    rateUsOnSpecialReward = false;
    // A count reached by a win but not yet claimed is dropped here, so it cannot be written by a
    // claim in the next level.
    pendingUnlockCount.reset();
    platform::Time::timeScale = 1.0f;
    if (AdsManager::Instance) AdsManager::Instance->DestroyCollapsibleBanner();
    Show(SpecialMissionButton, true);
    Show(MissionPrompt, false);
    Show(PauseButton, true);
    Show(GameplayCanvas, true);
    if (cameraLook) cameraLook->fovTarget = 60.0f;
    if (SoundManager::instance && SoundManager::instance->bgAudioSource)
        SoundManager::instance->bgAudioSource->pitch = 1.0f;
    Data_Corvane::power = 1;
    Show(WorldMetaPanal, false);
    Show(PlayButtonWorldMeta, false);
    Show(WorldOpenButton, true);
    if (playerCamera) playerCamera->SlowFollow = false;
    SetRewardButtonsInteractable(true);
    Show(TryPowerPanelRingFight, false);
    CancelInvoke("ShowTryPowerRingFight");  // a fight left within its first second offers nothing later
    platform::Time::timeScale = 1.0f;
    GameEnd = false;
}

void IKControll::LoadLevel() {
    // -1 turns the test level off. Another value overwrites the stored progress on each load,
    // including reloads in place.
    if (testLevel != -1) keys::Level.Set(testLevel);
    ResetForLoad();
    // Must come before the first Mode() call below, because Choice() passes metaIndex on and an
    // old value could select the wrong handler.
    metaIndex = keys::MetaLevel.Get();
    Show(backButton, metaIndex != -1);
    if (playerCamera) playerCamera->transform().SetPosition(platform::Vector3(0.0f, 1.0f, -10.0f));

    const Levels* record = Mode().Load(*this);
    if (record) {
        // A record without a prefab names a scene instead. Nothing is instantiated in that case,
        // and the sky is set before the scene change is requested.
        if (!record->Prefeb) {
            ChangeAmbiance(*record);
            platform::SceneManager::LoadScene(record->SceneName);
            return;
        }
        level = platform::Instantiate(*record->Prefeb);
        ChangeAmbiance(*record);
    }
    // Reached with a null record too: the load then goes on with whatever object level holds, and
    // stops here if it holds none. LoadPlayer makes its own check of levelManager.
    if (!level) return;
    levelManager = level->GetComponent<LevelManager>();
    if (!levelManager) {
        platform::Log::Error(fmt::format("IKControll: the level \"{}\" has no LevelManager", level->name));
        return;
    }
    levelManager->taskIndex = -1;
    if (!levelManager->isMetaGame && !levelManager->isWorldMode) levelManager->SetTask();
    Mode().ShowLevelLabel(*this, record);
    PlaceStartCamera();
    if (const LevelKindHandler* kind = PlayModes::KindOf(*levelManager)) kind->OnLoaded(*this);
}

// What the normal levels, the special missions' menu and the open world share before
// they choose: the main menu, a pending world request taken up (a scene without an
// open world plays the normal level instead), and the normal level in force.
bool IKControll::PrepareMenuLoad() {
    Show(MainMenuButtons, true);
    if (UIObjectContainer* hud = UIObjectContainer::Instance()) {
        hud->EnableMainMenuButton(true);
        hud->EnableSomeScreenButton(0, true);
    }
    // The stored request is used once: it moves into showWorld and is cleared, so a later launch
    // does not open the world again, while reloads by this controller still see the flag.
    if (SendMeToWorld() == 1) {
        showWorld = true;
        SetSendMeToWorld(0);
    }
    if (showWorld && !WorldLevel) {
        platform::Log::Dev("IKControll: no open world in this scene");
        showWorld = false;
    }
    return ChooseNormalLevel();
}

// Past the end of the catalogue one random level is chosen and kept until a reward is taken.
bool IKControll::ChooseNormalLevel() {
    if (levels1.empty()) {
        platform::Log::Error("IKControll: levels1 is empty");
        return false;
    }
    const int stored = keys::Level.Get();
    // With ten levels, a stored 9 plays index 9. A stored 10 is past the end: a level is drawn
    // only if currentLevel is -1, otherwise the one already held stays, so a restart repeats the
    // same level.
    if (stored >= 0 && size_t(stored) < levels1.size())
        currentLevel = stored;
    else if (currentLevel == -1)
        currentLevel = platform::Random::Range(0, int(levels1.size()));
    return true;
}

void IKControll::SettleBonusPanel() {
    // A nonzero flag hides the offer for this load only, as it is cleared at once and the next
    // call goes by the level index again.
    if (keys::BonusLevel.Get() != 0) {
        Show(BonusLevelPanel, false);
        keys::BonusLevel.Set(0);
        return;
    }
    // The index counts from zero, so the panel appears at 4, 8, 12 and so on. Index 0 needs its
    // own test because 0 % 4 is also 0.
    Show(BonusLevelPanel, currentLevel != 0 && currentLevel % 4 == 0);
}

// Needs a loaded levelManager, which LoadLevel has checked before it asks the mode for its label.
// The two progress labels sit two steps below the objects that are switched, and these show only
// if the level uses the bar.
void IKControll::ShowLevelNumber(int n) {
    if (platform::GameObject* holder = Holder(levelNoTxt, 1)) holder->SetActive(true);
    SetText(levelNoTxt, "LEVEL " + std::to_string(n));
    ShowHolder(currentLevetText, 2, levelManager->levelBar);
    ShowHolder(nextLevelText, 2, levelManager->levelBar);
    SetText(currentLevetText, std::to_string(n));
    SetText(nextLevelText, std::to_string(Next(n)));
}

void IKControll::ShowLevelTitle(const Levels* record) {
    if (platform::GameObject* holder = Holder(levelNoTxt, 1)) holder->SetActive(true);
    // Without a record the label keeps its previous text, though its holder is still shown.
    if (record) SetText(levelNoTxt, record->LevelName);
    ShowHolder(currentLevetText, 2, false);
    ShowHolder(nextLevelText, 2, false);
}

void IKControll::HideLevelLabel() {
    if (platform::GameObject* holder = Holder(levelNoTxt, 1)) holder->SetActive(false);
    ShowHolder(currentLevetText, 2, false);
    ShowHolder(nextLevelText, 2, false);
}

// Successive loads cycle through the start cameras, beginning with camera 0.
void IKControll::PlaceStartCamera() {
    if (!cameraLook) return;
    cameraLook->SetCameraPoints();
    // Starts from -1, so the first load gets 0; with three start targets the sequence is 0, 1, 2,
    // 0. The count advances even when the level shows its ambiance and the camera is not set.
    ++cameraindex;
    if (cameraindex >= int(cameraLook->StartTargets.size())) cameraindex = 0;
    if (!levelManager->showAmbiance) levelManager->SetCamera(cameraindex);
}

void IKControll::ChangeAmbiance(const Levels& record) {
    // Music that is already playing is left alone, so a reload does not start the track over.
    if (SoundManager::instance && SoundManager::instance->bgAudioSource &&
        !SoundManager::instance->bgAudioSource->isPlaying())
        SoundManager::instance->bgAudioSource->Play();
    platform::RenderSettings::skybox = Mode().Sky(*this, record);
}

void IKControll::LoadPlayer() {
    if (!levelManager) return;
    const auto& templates = levelManager->isWorldMode ? playersWorldMetaNew : playersNew;
    const int chosen = StoredCharacter();
    // StoredCharacter checks the index against playersNew only. The world list may be shorter or
    // have an empty slot at that index, so the chosen list is checked again here.
    if (chosen < 0 || size_t(chosen) >= templates.size() || !templates[size_t(chosen)]) {
        platform::Log::Error(fmt::format("IKControll: no character template {}", chosen));
        return;
    }
    const platform::Transform* start = levelManager->playerPosition.get();
    player = start ? platform::Instantiate(*templates[size_t(chosen)], start->position(), start->rotation())
                   : platform::Instantiate(*templates[size_t(chosen)]);
    // Set before WirePlayer, because WireLevelBar measures the distance to the finish from this
    // transform.
    playerTransform = &player->transform();
    if (levelManager->isWorldMode) {
        if (playerCamera) playerCamera->target = playerTransform;
        Show(StartGamePanal, false);
        // The close button comes a second after this world's start, not before.
        CancelInvoke("ShowWorldCloseButton");
        Show(WorldCloseButton, false);
        Show(WorldMetaTutorial, true);
        Show(WorldMetaPanal, true);
    } else {
        WirePlayer();
    }
    if (levelCompleteAnimator) levelCompleteAnimator->SetBool("ShowPhase2", false);
}

// A stored character outside the roster (an older save, a hand edit) would leave every
// launch without a character: the first character plays, and the store is put right.
int IKControll::StoredCharacter() {
    const int chosen = keys::Player.Get();
    // With an empty roster the stored number is returned untouched, so the player's choice is not
    // overwritten. With five characters, a stored 9 fails the range test and becomes 0, in the
    // store as well.
    if (playersNew.empty() || (chosen >= 0 && size_t(chosen) < playersNew.size() && playersNew[size_t(chosen)]))
        return chosen;
    platform::Log::Dev(fmt::format("character {} is not in the roster: playing the first character", chosen));
    keys::Player.Set(0);
    return 0;
}

// The character's rig: camera target, animation and IK references, and the five
// limb targets wired to the HUD's limb handles and goal markers.
void IKControll::WirePlayer() {
    PlayerIKSetup* setup = player->GetComponent<PlayerIKSetup>();
    if (!setup) {
        platform::Log::Error(fmt::format("IKControll: the character \"{}\" has no PlayerIKSetup", player->name));
        return;
    }
    playerIKSetup = setup;
    if (playerCamera) playerCamera->target = setup->defaultCameraTarget;
    playerIK = setup->playerIK;
    playerAnimator = setup->playerAnimator;
    playerAnimController = setup->playerAnimController;
    // A character without health keeps the previous value (a destroyed one reads empty).
    if (auto* health = dynamic_cast<platform::MonoBehaviour*>(player->GetComponent<CharacterHealth>()))
        playerHealthController = health;
    bonesIks = setup->bonesIks;
    rootbonepos = setup->rootbonepos;
    for (size_t i = 0; i < bonesIks.size(); ++i) {
        // Bones, start handles and end markers are paired by index, so an empty slot is skipped
        // but still counts. Bones beyond the end of a target list keep the target they had.
        if (!bonesIks[i]) continue;
        if (i < targetsStart.size()) bonesIks[i]->uiTarget = targetsStart[i];
        if (i < targetsEnd.size()) bonesIks[i]->uiEndTarget = targetsEnd[i];
        bonesIks[i]->dummy = Dummy;
    }
    for (size_t j = 0; j < targetsStart.size(); ++j) {
        Drager* handle = targetsStart[j] ? targetsStart[j]->GetComponent<Drager>() : nullptr;
        // The link also runs the other way: the loop above gave each bone its handle, and here the
        // handle learns which bone object it drags.
        if (handle && j < bonesIks.size() && bonesIks[j]) handle->ObjectToDrag = &bonesIks[j]->gameObject();
    }
    if (playerAnimController) playerAnimController->ResetAction();
    WireLevelBar();
}

void IKControll::WireLevelBar() {
    if (!levelBar) return;
    if (levelManager->FinishLine) {
        levelBar->playerTransform = playerTransform;
        levelBar->targetPos = &levelManager->FinishLine->transform();
        // Measured once, while the character stands where LoadPlayer created it. SwitchPlayer
        // moves the new character only after LoadPlayer returns, so the full length still counts
        // from the start. A start 120 units from the finish gives 120.
        levelBar->maxDist = platform::Vector3::Distance(playerTransform->position(), levelBar->targetPos->position());
    } else {
        // Without a finish line both references are cleared, so the bar does not go on following
        // the previous level's target.
        levelBar->playerTransform = nullptr;
        levelBar->targetPos = nullptr;
    }
}

}  // namespace game
