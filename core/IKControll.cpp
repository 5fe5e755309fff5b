#include "core/IKControll.h"

#include "shell/SoundManager.h"
#include "character/CharacterAnimationTrigger.h"
#include "character/Cameralook.h"
#include "character/Drager.h"
#include "character/IkTargetMove.h"
#include "character/PlayerCamera.h"
#include "character/PlayerIKSetup.h"
#include "core/LevelBar.h"
#include "core/LevelManager.h"
#include "core/LevelReports.h"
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

namespace game {

using platform::ProgressStore;

namespace {

void Show(const platform::Ref<platform::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

// The holder `levels` steps above a label.
platform::GameObject* Holder(const platform::Ref<platform::Text>& label, int levels) {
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

const Levels* Entry(const std::vector<Levels>& list, int index, const char* listName) {
    if (index >= 0 && size_t(index) < list.size()) return &list[size_t(index)];
    platform::Log::Error(fmt::format("IKControll: {} has no entry {}", listName, index));
    return nullptr;
}

}  // namespace

int IKControll::speicalLevelIndex() {
    return keys::SpeicalLevelIndex.Get();
}
void IKControll::SetSpeicalLevelIndex(int value) { keys::SpeicalLevelIndex.Set(value); }
int IKControll::SendMeToWorld() { return keys::SendMeToWorld.Get(); }
void IKControll::SetSendMeToWorld(int value) { keys::SendMeToWorld.Set(value); }

void IKControll::Awake() {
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

PlayMode IKControll::CurrentMode() const {
    if (metaIndex != -1) return PlayMode::Meta;
    if (keys::LoadMisson.Get() == 1) return PlayMode::SpecialMission;
    return PlayMode::Normal;
}

int IKControll::ReportNumber(PlayMode mode) const {
    switch (mode) {
        case PlayMode::Meta: return keys::MetaLevel.Get() + 1;
        case PlayMode::SpecialMission: return speicalLevelIndex() + 1;
        default: return keys::Level.Get() + 1;
    }
}

void IKControll::ResetForLoad() {
    if (AdsManager* ads = AdsManager::Instance.get()) {
        if (AdsManager::canShowBanner && ads->bannerAdPriority == AdPriority::MaxAds && !AdsManager::bannerMaxShowing &&
            ads->maxManager)
            ads->maxManager->InitializeBannerAds();
        ads->ShowBanner();
    }
    if (tutorialManager) tutorialManager->HideTutorials();
    rateUsOnSpecialReward = false;
    platform::Time::timeScale = 1.0f;
    if (AdsManager::Instance) AdsManager::Instance->DestroyCollapsibleBanner();
    Show(SpecialMissionButton, true);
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
    platform::Time::timeScale = 1.0f;
    GameEnd = false;
}

void IKControll::LoadLevel() {
    if (testLevel != -1) keys::Level.Set(testLevel);
    ResetForLoad();
    metaIndex = keys::MetaLevel.Get();
    Show(backButton, metaIndex != -1);
    if (playerCamera) playerCamera->transform().SetPosition(platform::Vector3(0.0f, 1.0f, -10.0f));

    const Levels* record = ChoosePlayMode();
    if (record) {
        if (!record->Prefeb) {
            ChangeAmbiance(*record);
            platform::SceneManager::LoadScene(record->SceneName);
            return;
        }
        if (CurrentMode() == PlayMode::Normal) SettleBonusPanel();
        level = platform::Instantiate(*record->Prefeb);
        ChangeAmbiance(*record);
    }
    if (!level) return;
    levelManager = level->GetComponent<LevelManager>();
    if (!levelManager) {
        platform::Log::Error(fmt::format("IKControll: the level \"{}\" has no LevelManager", level->name));
        return;
    }
    levelManager->taskIndex = -1;
    if (!levelManager->isMetaGame && !levelManager->isWorldMode) levelManager->SetTask();
    ShowLevelLabel(record);
    PlaceStartCamera();
    if (levelManager->vsLevel) Show(VSScreenPanal, true);
}

// Decides what this load plays; returns the catalogue entry to create (none for the
// open world, which is created here, or when the catalogue lacks the entry).
const Levels* IKControll::ChoosePlayMode() {
    UIObjectContainer* hud = UIObjectContainer::Instance();
    if (metaIndex != -1) {
        showWorld = false;
        Show(MainMenuButtons, false);
        Show(PauseButton, true);
        LevelReports::Send(PlayMode::Meta, LevelReports::Status::Start, metaIndex + 1);
        platform::Log::Transcript(fmt::format("level start: meta level {}", metaIndex + 1));
        return Entry(metaLevels, metaIndex, "metaLevels");
    }
    if (keys::LoadMisson.Get() != 1 || showWorld) {
        Show(MainMenuButtons, true);
        if (hud) {
            hud->EnableMainMenuButton(true);
            hud->EnableSomeScreenButton(0, true);
        }
        if (SendMeToWorld() == 1) {
            showWorld = true;
            SetSendMeToWorld(0);
        }
        if (showWorld && !WorldLevel) {
            // A scene without an open world plays the normal level instead.
            platform::Log::Dev("IKControll: no open world in this scene");
            showWorld = false;
        }
        if (!ChooseNormalLevel()) return nullptr;
        if (showWorld) {
            LevelReports::Send(PlayMode::OpenWorld, LevelReports::Status::Start, 0);
            platform::Log::Transcript("level start: open world");
            Show(WorldOpenButton, false);
            level = platform::Instantiate(*WorldLevel);
            Show(cashAnimMeta, false);
            if (hud) hud->EnableSomeScreenButton(0, false);
            return nullptr;
        }
        const int n = keys::Level.Get() + 1;
        LevelReports::Send(PlayMode::Normal, LevelReports::Status::Start, n);
        platform::Log::Transcript(fmt::format("level start: level {}", n));
        return Entry(levels1, currentLevel, "levels1");
    }
    showWorld = false;
    Show(MainMenuButtons, true);
    Show(PauseButton, true);
    const int mission = speicalLevelIndex();
    LevelReports::Send(PlayMode::SpecialMission, LevelReports::Status::Start, mission + 1);
    platform::Log::Transcript(fmt::format("level start: special mission {}", mission + 1));
    return Entry(specialLevels, mission, "specialLevels");
}

// Past the end of the catalogue one random level is chosen and kept until a reward is taken.
bool IKControll::ChooseNormalLevel() {
    if (levels1.empty()) {
        platform::Log::Error("IKControll: levels1 is empty");
        return false;
    }
    const int stored = keys::Level.Get();
    if (stored >= 0 && size_t(stored) < levels1.size())
        currentLevel = stored;
    else if (currentLevel == -1)
        currentLevel = platform::Random::Range(0, int(levels1.size()));
    return true;
}

void IKControll::SettleBonusPanel() {
    if (keys::BonusLevel.Get() != 0) {
        Show(BonusLevelPanel, false);
        keys::BonusLevel.Set(0);
        return;
    }
    Show(BonusLevelPanel, currentLevel != 0 && currentLevel % 4 == 0);
}

void IKControll::ShowLevelLabel(const Levels* record) {
    if (platform::GameObject* holder = Holder(levelNoTxt, 1)) holder->SetActive(!showWorld);
    if (metaIndex != -1 || showWorld) {
        if (metaIndex != -1 && record) SetText(levelNoTxt, record->LevelName);
        ShowHolder(currentLevetText, 2, false);
        ShowHolder(nextLevelText, 2, false);
        return;
    }
    const int n = keys::LoadMisson.Get() == 1 ? speicalLevelIndex() + 1
                                                                : keys::Level.Get() + 1;
    SetText(levelNoTxt, "LEVEL " + std::to_string(n));
    ShowHolder(currentLevetText, 2, levelManager->levelBar);
    ShowHolder(nextLevelText, 2, levelManager->levelBar);
    SetText(currentLevetText, std::to_string(n));
    SetText(nextLevelText, std::to_string(n + 1));
}

// Successive loads cycle through the start cameras, beginning with camera 0.
void IKControll::PlaceStartCamera() {
    if (!cameraLook) return;
    cameraLook->SetCameraPoints();
    ++cameraindex;
    if (cameraindex >= int(cameraLook->StartTargets.size())) cameraindex = 0;
    if (!levelManager->showAmbiance) levelManager->SetCamera(cameraindex);
}

void IKControll::ChangeAmbiance(const Levels& record) {
    if (SoundManager::instance && SoundManager::instance->bgAudioSource &&
        !SoundManager::instance->bgAudioSource->isPlaying())
        SoundManager::instance->bgAudioSource->Play();
    if (metaIndex == kSpecialEventLevel)
        platform::RenderSettings::skybox = record.sky;
    else if (!levels1.empty())
        platform::RenderSettings::skybox = levels1.front().sky;
}

void IKControll::LoadPlayer() {
    if (!levelManager) return;
    const auto& templates = levelManager->isWorldMode ? playersWorldMetaNew : playersNew;
    const int chosen = keys::Player.Get();
    if (chosen < 0 || size_t(chosen) >= templates.size() || !templates[size_t(chosen)]) {
        platform::Log::Error(fmt::format("IKControll: no character template {}", chosen));
        return;
    }
    const platform::Transform* start = levelManager->playerPosition.get();
    player = start ? platform::Instantiate(*templates[size_t(chosen)], start->position(), start->rotation())
                   : platform::Instantiate(*templates[size_t(chosen)]);
    playerTransform = &player->transform();
    if (levelManager->isWorldMode) {
        if (playerCamera) playerCamera->target = playerTransform;
        Show(StartGamePanal, false);
        Show(WorldMetaTutorial, true);
        Show(WorldMetaPanal, true);
    } else {
        WirePlayer();
    }
    if (levelCompleteAnimator) levelCompleteAnimator->SetBool("ShowPhase2", false);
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
    bonesIks = setup->bonesIks;
    rootbonepos = setup->rootbonepos;
    for (size_t i = 0; i < bonesIks.size(); ++i) {
        if (!bonesIks[i]) continue;
        if (i < targetsStart.size()) bonesIks[i]->uiTarget = targetsStart[i];
        if (i < targetsEnd.size()) bonesIks[i]->uiEndTarget = targetsEnd[i];
        bonesIks[i]->dummy = Dummy;
    }
    for (size_t j = 0; j < targetsStart.size(); ++j) {
        Drager* handle = targetsStart[j] ? targetsStart[j]->GetComponent<Drager>() : nullptr;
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
        levelBar->maxDist = platform::Vector3::Distance(playerTransform->position(), levelBar->targetPos->position());
    } else {
        levelBar->playerTransform = nullptr;
        levelBar->targetPos = nullptr;
    }
}

}  // namespace game
