// The character-selection screen of the main scene: a tap on each kind of roster entry
// (free, coins with enough or too few, video watched or not), the screen freezing the
// level and the back button letting it run again, an unlock video that pays after the
// screen closed, the roster matching the level controller's characters, and the scroll
// position that brings an item's row into view.
#include "MenuScreensFixture.h"

#include "economy/PlayerSelection.h"
#include "economy/ScrollManager.h"
#include "core/UIObjectContainer.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/ScrollRect.h"

namespace game::test {
namespace {

// Each test plays the screen as a player does: it opens the screen in the main scene, taps a tile
// and then reads the result back from the store, the wallet and the scene objects.
class CharacterSelectionTest : public MenuScreensFixture {
protected:
    // Loads the main scene and lets two frames pass before looking for the screen. When nothing
    // has set the static instance by then, the screen is searched for in the scene instead, and
    // the result is opened either way.
    PlayerSelection& OpenScreen() {
        LoadMainMenu();
        Frames(2);
        PlayerSelection* screen = PlayerSelection::instance.get();
        if (!screen) screen = platform::FindObjectOfType<PlayerSelection>(true);
        Open(*screen);
        return *screen;
    }
    void TapTile(PlayerSelection& screen, int i) { Tap(screen.charactersNew[size_t(i)].characterImage->gameObject()); }
    // Gives the first roster index of the wanted kind, so the tests don't depend on fixed places
    // in the roster. Coin characters are those with a price above zero, video characters those for
    // which ByVideo() holds; -1 means there is none, so check it before indexing.
    static int IndexPriced(const PlayerSelection& screen, bool video) {
        for (int i = 0; i < int(screen.charactersNew.size()); ++i)
            if (screen.charactersNew[size_t(i)].price > 0 && !video) return i;
            else if (screen.charactersNew[size_t(i)].ByVideo() && video) return i;
        return -1;
    }
};

TEST_F(CharacterSelectionTest, ATapOnATileBuysAsksOrChoosesByItsPrice) {
    struct Case {
        const char* name;
        bool video;      // a video character, else a coin character
        int coinsShort;  // coins below the price (coin characters)
        bool watched;    // the video was watched to the end
        bool unlocked;
    };
    const Case cases[] = {
        {"exactly the price in coins", false, 0, false, true},
        {"one coin short", false, 1, false, false},
        {"video watched", true, 0, true, true},
        {"no video came", true, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts over, since an unlock or coins left by the case before would change
        // the outcome of this one.
        FreshWorld();
        PlayerSelection& screen = OpenScreen();
        const int i = IndexPriced(screen, c.video);
        ASSERT_GE(i, 0);
        const int price = screen.charactersNew[size_t(i)].price;
        // Fills the wallet to the price less the shortfall: for a price of 100, one coin short
        // gives 99, which must not buy.
        if (!c.video) Wallet::Add(price - c.coinsShort);
        const int before = Coins();
        TapTile(screen, i);
        if (c.watched) VideoWatched();
        EXPECT_EQ(screen.IsCharacterUnlock(i), c.unlocked);
        EXPECT_EQ(Store(keys::PlayerUnlock(i)), c.unlocked ? 1 : 0);
        // A refused tap must leave the choice on character 0, not only keep the tile locked.
        EXPECT_EQ(Store(keys::Player), c.unlocked ? i : 0);
        // The coin purchase had exactly the price, so it ends at 0; a refused one and both video
        // cases leave the wallet as it was.
        EXPECT_EQ(Coins(), c.unlocked && !c.video ? 0 : before);
        const platform::Transform& tile = screen.charactersNew[size_t(i)].characterImage->transform();
        EXPECT_EQ(tile.Find("Locked")->gameObject().activeSelf(), !c.unlocked);
    }
}

TEST_F(CharacterSelectionTest, FreeCharactersNeedNoKeyAndTheStoredOneOpensSelectedWithoutBuying) {
    SetStore(keys::Player, 0);
    Wallet::Add(5000);
    PlayerSelection& screen = OpenScreen();
    // Runs before any tap, so an unlocked entry can only be a free one. Video characters must be
    // locked here too, which means their price can't be 0.
    for (int i = 0; i < int(screen.charactersNew.size()); ++i)
        EXPECT_EQ(screen.IsCharacterUnlock(i), screen.charactersNew[size_t(i)].price == 0) << i;
    // With plenty of coins in the wallet, merely opening the screen must not spend any.
    EXPECT_EQ(Coins(), 5000);
    TapTile(screen, 1);
    EXPECT_EQ(Store(keys::Player), 1);
    EXPECT_TRUE(screen.charactersNew[1].character->activeSelf()) << "the chosen character's preview shows";
    EXPECT_FALSE(screen.charactersNew[0].character->activeSelf());
}

TEST_F(CharacterSelectionTest, TheScreenFreezesTheLevelAndBackLetsTheLoadingPanelRun) {
    PlayerSelection& screen = OpenScreen();
    // A Ref rather than a plain pointer, because it turns false once the controller is destroyed;
    // that is how the reload is noticed below.
    const platform::Ref<IKControll> before = IKControll::instance.get();
    EXPECT_EQ(platform::Time::timeScale, 0.0f);
    Tap(screen.transform().Find("Back")->gameObject());
    EXPECT_EQ(platform::Time::timeScale, 1.0f);
    EXPECT_FALSE(screen.gameObject().activeSelf());
    UIObjectContainer* hud = UIObjectContainer::Instance();
    ASSERT_TRUE(hud && hud->LoadingPanel);
    EXPECT_TRUE(hud->LoadingPanel->activeSelf());
    // Gives the loading panel the time to load the scene; time has to be running again for this.
    Run(3.0f);
    EXPECT_FALSE(before) << "the main scene loaded again";
    EXPECT_NE(IKControll::instance.get(), nullptr);
}

TEST_F(CharacterSelectionTest, AnUnlockVideoThatEndsAfterTheScreenClosedStillUnlocks) {
    PlayerSelection& screen = OpenScreen();
    const int i = IndexPriced(screen, true);
    TapTile(screen, i);
    // The screen is switched off between the request and the reward, so the unlock can't rely on
    // it being active.
    screen.gameObject().SetActive(false);
    VideoWatched();
    EXPECT_EQ(Store(keys::PlayerUnlock(i)), 1);
    EXPECT_EQ(Store(keys::Player), i);
    VideoWatched();  // the same reward reported again unlocks nothing more
    EXPECT_EQ(Store(keys::Player), i);
}

TEST_F(CharacterSelectionTest, TheRosterListsTheLevelControllersCharactersInOrder) {
    PlayerSelection& screen = OpenScreen();
    const IKControll& controller = *IKControll::instance;
    ASSERT_GE(screen.charactersNew.size(), 6u);
    // Stops the test on unequal sizes, which keeps the index into the controller's list in range.
    // A tap stores the roster index under the Player key, so both lists have to agree place by
    // place.
    ASSERT_EQ(screen.charactersNew.size(), controller.playersNew.size());
    for (size_t i = 0; i < screen.charactersNew.size(); ++i)
        EXPECT_EQ(screen.charactersNew[i].name, controller.playersNew[i]->name) << i;
}

TEST_F(CharacterSelectionTest, ScrollIntoViewBringsTheItemsRowIntoView) {
    struct Case {
        int items, visibleRows, index;
        float position;
    };
    // 3 columns of 100-high cells: row 4 of 10 with 4 rows showing sits at 4/7 of the way down.
    const Case cases[] = {{30, 4, 14, 1.0f - 4.0f / 7.0f}, {30, 4, 29, 0.0f}, {30, 4, 0, 1.0f}, {6, 4, 5, 1.0f}};
    for (const Case& c : cases) {
        FreshWorld();
        auto* view = platform::GameObject::Create("View");
        auto& rect = platform::RectTransform::Require(*view);
        // The view's height is the visible rows times the cell height set below, so 4 rows need
        // 400; change both together.
        rect.SetSizeDelta(platform::Vector2(300, 100.0f * float(c.visibleRows)));
        auto* scroll = view->AddComponent<platform::ScrollRect>();
        auto* content = platform::GameObject::Create("Content", &view->transform());
        platform::RectTransform::Require(*content);
        auto* grid = content->AddComponent<platform::GridLayoutGroup>();
        grid->constraintCount = 3;
        grid->cellSize = platform::Vector2(100, 100);
        for (int i = 0; i < c.items; ++i) platform::GameObject::Create("Item", &content->transform());
        auto* manager = view->AddComponent<ScrollManager>();
        manager->m_ScrollRect = scroll;
        manager->m_GridLayoutGroup = grid;
        EXPECT_NEAR(manager->TargetPosition(c.index), c.position, 1e-5f) << c.items << " items, index " << c.index;
    }
}

}  // namespace
}  // namespace game::test
