// The stories screen and the main menu's first-launch choice: a story whose meta level is
// not in the catalogue says so and cannot be opened; a locked story asks for its video and,
// when it was watched, is unlocked and plays its meta level at once; an unlocked one plays
// without a video; the first-launch panel shows until a character is chosen, and the choice
// unlocks characters 0 and 1 and the chosen one. Every main-menu button opens its screen; the
// settings panel's switches persist and its buttons open the web pages.
#include "MenuScreensFixture.h"

#include "core/UIObjectContainer.h"
#include "economy/MainMenuManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "economy/StoryManager.h"
#include "platform/scene/SceneLoader.h"

namespace game::test {
namespace {

class StoriesAndMenuTest : public MenuScreensFixture {
protected:
    StoryManager& OpenStories() {
        StoryManager* stories = platform::FindObjectOfType<StoryManager>(true);
        Open(*stories->StoryPanal->GetComponent<platform::Transform>());
        return *stories;
    }
    // A new world whose store keeps the three switches.
    void FreshWorldKeepingSwitches() {
        const int vibration = Store(keys::VibrationState), sound = Store(keys::SoundState), music = Store(keys::MusicState);
        FreshWorld();
        SetStore(keys::VibrationState, vibration);
        SetStore(keys::SoundState, sound);
        SetStore(keys::MusicState, music);
    }
    static platform::GameObject& Card(StoryManager& stories, int i) { return stories.transform().GetChild(i)->gameObject(); }
};

TEST_F(StoriesAndMenuTest, AStoryWithoutItsLevelSaysSoAndDoesNotOpen) {
    LoadMainMenu();
    Frames(2);
    IKControll::instance->metaLevels.clear();  // a catalogue without the story's level
    StoryManager& stories = OpenStories();
    ASSERT_GE(stories.stories.size(), 3u);
    Tap(Card(stories, 0));
    EXPECT_EQ(Data_Corvane::WatchVideoIndex, 0) << "no video asked";
    EXPECT_TRUE(Card(stories, 0).transform().Find("Missing")->gameObject().activeSelf());
    EXPECT_EQ(Store(keys::MetaLevel, -1), -1);
}

TEST_F(StoriesAndMenuTest, ALockedStoryPlaysAfterItsVideoAndThenWithoutOne) {
    IKControll& game = LoadMainMenu();
    Frames(2);
    // A story's meta level: any level template of the catalogue serves.
    game.metaLevels.assign(3, game.levels1.at(0));
    StoryManager& stories = OpenStories();
    Tap(Card(stories, 1));
    EXPECT_EQ(Data_Corvane::WatchVideoIndex, int(RewardCode::PlayStory));
    EXPECT_EQ(Store(keys::MetaGame(1)), 0) << "still locked until the video was watched";
    VideoWatched();
    EXPECT_EQ(Store(keys::MetaGame(1)), 1);
    EXPECT_EQ(Store(keys::MetaLevel), 1);
    EXPECT_FALSE(stories.StoryPanal->activeSelf());
    EXPECT_TRUE(game.IPlayedStory);

    SetStore(keys::MetaLevel, -1);
    Data_Corvane::WatchVideoIndex = 0;
    OpenStories();
    EXPECT_FALSE(stories.stories[1].Lock->activeSelf());
    Tap(Card(stories, 1));
    EXPECT_EQ(Data_Corvane::WatchVideoIndex, 0) << "an unlocked story needs no video";
    EXPECT_EQ(Store(keys::MetaLevel), 1);
}

TEST_F(StoriesAndMenuTest, TheFirstLaunchPanelShowsUntilACharacterIsChosen) {
    platform::SceneManager::LoadSceneNow("MainMenu");  // a fresh store: "Player" never written
    Frames(2);
    MainMenuManager& menu = *MainMenuManager::instance;
    ASSERT_TRUE(menu.FirstCharaterSelectionPanal->activeSelf());
    menu.SelectCharacter(5);
    for (int character : {0, 1, 5}) EXPECT_EQ(Store(keys::PlayerUnlock(character)), 1) << character;
    EXPECT_EQ(Store(keys::Player), 5);
    EXPECT_FALSE(menu.FirstCharaterSelectionPanal->activeSelf());
    Frames(2);
    EXPECT_EQ(IKControll::instance->player->name, IKControll::instance->playersNew[5]->name);
    platform::SceneManager::LoadSceneNow("MainMenu");
    Frames(2);
    EXPECT_FALSE(MainMenuManager::instance->FirstCharaterSelectionPanal->activeSelf());
}

TEST_F(StoriesAndMenuTest, EveryMainMenuButtonOpensItsScreen) {
    LoadMainMenu();
    Frames(2);
    const UIObjectContainer& hud = *UIObjectContainer::Instance();
    struct Case {
        platform::GameObject* button;
        const char* screen;  // the screen's root object
    };
    // The character screen's back button reloads the main scene: it comes last.
    const Case cases[] = {{hud.storiesButton.get(), "StoriesScreen"}, {hud.freeSpinButton.get(), "FortuneWheel"},
                          {hud.settingsButton.get(), "SettingsPanel"}, {&Find("DailyButton"), "DailyRewardPanel"},
                          {hud.skinButton.get(), "CharacterScreen"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        ASSERT_NE(c.button, nullptr);
        platform::GameObject* screen = nullptr;
        platform::Engine::Current().ForEachLiveObject([&](platform::GameObject& go) {
            if (go.name == c.screen) screen = &go;
        });
        ASSERT_NE(screen, nullptr);
        EXPECT_FALSE(screen->activeInHierarchy());
        Tap(*c.button);
        EXPECT_TRUE(screen->activeInHierarchy());
        platform::GameObject* back = nullptr;
        for (auto* button : screen->GetComponentsInChildren<platform::Button>())
            if (button->gameObject().name == "Back") back = &button->gameObject();
        ASSERT_NE(back, nullptr);
        Tap(*back);
        EXPECT_FALSE(screen->activeInHierarchy());
        EXPECT_EQ(platform::Time::timeScale, 1.0f);
    }
}

TEST_F(StoriesAndMenuTest, TheMenuButtonsLeaveWhenTheLevelStarts) {
    LoadMainMenu();
    Frames(2);
    const UIObjectContainer& hud = *UIObjectContainer::Instance();
    ASSERT_TRUE(hud.dailyButton && hud.dailyButton->activeInHierarchy());
    Tap(Find("StartButton"));
    for (const auto& button : {hud.freeSpinButton, hud.settingsButton, hud.dailyButton})
        EXPECT_FALSE(button->activeInHierarchy()) << button->name;
}

TEST_F(StoriesAndMenuTest, TheSettingsPanelSwitchesPersistAndItsButtonsOpenThePages) {
    LoadMainMenu();
    Frames(2);
    Tap(*UIObjectContainer::Instance()->settingsButton);
    platform::GameObject& panel = Find("SettingsPanel");
    ASSERT_TRUE(panel.activeInHierarchy());
    EXPECT_EQ(platform::Time::timeScale, 0.0f) << "the level behind the panel waits";
    for (const char* toggle : {"VibrationToggle", "SoundToggle", "MusicToggle"}) Tap(Find(toggle));
    EXPECT_EQ(Store(keys::VibrationState, -1), 0);
    EXPECT_EQ(Store(keys::SoundState, -1), 0);
    EXPECT_EQ(Store(keys::MusicState, -1), 0);
    Tap(Find("PrivacyPolicy"));
    Tap(Find("StorePage"));
    const auto opened = platform::Log::Records("openUrl");
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_NE(opened[0]["url"].get<std::string>().find("privacy"), std::string::npos);
    EXPECT_NE(opened[1]["url"].get<std::string>().find("?id="), std::string::npos);
    Tap(panel.transform().Find("Card/Back")->gameObject());
    EXPECT_FALSE(panel.activeInHierarchy());
    EXPECT_EQ(platform::Time::timeScale, 1.0f);

    // The next start shows the switches as they were left.
    FreshWorldKeepingSwitches();
    LoadMainMenu();
    Frames(2);
    Tap(*UIObjectContainer::Instance()->settingsButton);
    EXPECT_FALSE(Find("MusicToggle").GetComponent<platform::Toggle>()->isOn());
}

}  // namespace
}  // namespace game::test
