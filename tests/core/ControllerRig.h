/*
 * Builds a working IKControll with no scene file, so a test knows each level, reward and panel it
 * can meet. The work has two stages: Prepare fills the fields of a switched-off controller, and
 * Build switches it on. A test that needs a different setup calls Prepare, changes the fields and
 * then calls Build. The static helpers need no rig, so other tests use them to make single
 * objects.
 */
#pragma once
// A small level controller built in code: plain panels and labels, normal levels,
// meta levels (each with its own sky), special missions, an open world and one
// character, all as hidden templates. Build() creates the controller, which loads
// at once as it does in the main scene.
#include "LevelPlayFixture.h"

#include "character/PlayerIKSetup.h"
#include "core/RewardBar.h"
#include "core/TutorialManager.h"
#include "platform/render/Material.h"
#include "platform/ui/Text.h"

namespace game::test {

struct ControllerRig {
    static constexpr int kNormalLevels = 3;
    static constexpr int kMetaLevels = 16;
    static constexpr int kSpecialLevels = 5;

    platform::GameObject* templates = nullptr;
    IKControll* controller = nullptr;

    ControllerRig() {
        // Switching this parent off hides whatever is created under it, while each level or hero
        // template keeps its own active flag on.
        templates = platform::GameObject::Create("Templates");
        templates->SetActive(false);
    }

    // The active flag is settled before the caller adds a component. With active = false the
    // component lands on a sleeping object, and its fields can be filled before SetActive(true)
    // wakes it.
    static platform::GameObject* Object(const std::string& name, platform::Transform* parent = nullptr,
                                        bool active = true) {
        platform::GameObject* go = platform::GameObject::Create(name, parent);
        go->SetActive(active);
        return go;
    }

    // Depth is the number of nested holders above the text: Label("Current", 2) gives
    // CurrentHolder0 > CurrentHolder1 > Current, and depth 0 leaves the text without a parent.
    static platform::Text* Label(const std::string& name, int depth) {
        platform::Transform* parent = nullptr;
        for (int i = 0; i < depth; ++i) parent = &Object(name + "Holder" + std::to_string(i), parent)->transform();
        return Object(name, parent)->AddComponent<platform::Text>();
    }

    // The start point is a child of the level, so it belongs to that level's own hierarchy. The
    // three tasks keep their default values.
    LevelManager* LevelTemplate(const std::string& name, int reward) {
        platform::GameObject* go = Object(name, &templates->transform());
        auto* manager = go->AddComponent<LevelManager>();
        manager->levelReward = reward;
        manager->playerPosition = &Object("Start", &go->transform())->transform();
        manager->levelTasks.resize(3);
        return manager;
    }

    // Each call makes a new material, so two levels never share a sky, and a test can tell them
    // apart by name.
    static std::shared_ptr<platform::Material> Sky(const std::string& name) {
        auto sky = std::make_shared<platform::Material>();
        sky->name = name;
        return sky;
    }

    // Entry("Meta4", 50) gives a level template Meta4 that pays 50 and a sky named Meta4Sky.
    Levels Entry(const std::string& name, int reward) {
        Levels entry;
        entry.LevelName = name;
        entry.Prefeb = &LevelTemplate(name, reward)->gameObject();
        entry.sky = Sky(name + "Sky");
        return entry;
    }

    // Panels, labels, catalogues and the character; the controller is created hidden.
    IKControll& Prepare() {
        // The object must be inactive before the component is added: the controller loads as soon
        // as it is switched on, and by then the lists and panels below have to be in place.
        platform::GameObject* go = Object("Controller", nullptr, false);
        IKControll& c = *go->AddComponent<IKControll>();
        // The rewards differ by level, 100, 200 and 300, so a paid amount tells which normal level
        // was played.
        for (int i = 0; i < kNormalLevels; ++i) c.levels1.push_back(Entry("Level" + std::to_string(i), 100 * (i + 1)));
        for (int i = 0; i < kMetaLevels; ++i) c.metaLevels.push_back(Entry("Meta" + std::to_string(i), 50));
        for (int i = 0; i < kSpecialLevels; ++i) c.specialLevels.push_back(Entry("Mission" + std::to_string(i), 300));
        LevelManager* world = LevelTemplate("World", 0);
        world->isWorldMode = true;
        c.WorldLevel = &world->gameObject();
        platform::GameObject* hero = Object("Hero", &templates->transform());
        hero->AddComponent<PlayerIKSetup>();
        // Both player tables hold the same single template, so index 0 is the one valid character
        // in either.
        c.playersNew = {hero};
        c.playersWorldMetaNew = {hero};
        // Each field gets its own object, but they all share the name "Panel", so reach them
        // through the controller and not by a search for the name. They start hidden, so one that
        // is shown later was opened during the test.
        for (auto* panel : {&c.StartGamePanal, &c.MainMenuButtons, &c.GameplayCanvas, &c.PauseButton, &c.PausePanel,
                            &c.BonusLevelPanel, &c.LevelCompletePanal, &c.LevelFailPanal, &c.skipLevel, &c.retryLevel,
                            &c.MoneyAddAnim, &c.backButton, &c.SpecialRewardPanal, &c.RateUsPanel})
            *panel = Object("Panel", nullptr, false);
        c.levelNoTxt = Label("LevelNo", 1);
        c.currentLevetText = Label("Current", 2);
        c.nextLevelText = Label("Next", 2);
        c.RewardPrecentageText = Label("Percent", 1);
        c.RewardImage = Object("RewardImage")->AddComponent<platform::Image>();
        c.RewardImageFill = Object("RewardCover")->AddComponent<platform::Image>();
        c.LevelCompleteFill = Object("GiftBar")->AddComponent<platform::Image>();
        c.LevelCompleteFill->SetFillAmount(0.0f);
        c.rewardBar = Object("Needle")->AddComponent<RewardBar>();
        c.singleRewardButton = Object("Single")->AddComponent<platform::Button>();
        c.doubleRewardButton = Object("Double")->AddComponent<platform::Button>();
        c.tutorialManager = Object("Tutorials")->AddComponent<TutorialManager>();
        for (int i = 0; i < 3; ++i) c.tutorialManager->tutorials.push_back(Object("Tutorial", nullptr, false));
        c.SpecialRewardNameText = Label("RewardName", 1);
        for (const char* name : {"Hero", "Heroine", "Ninja", "Robot"})
            c.rewardCharacters3DNew.push_back(Object(name, nullptr, false));
        controller = &c;
        return c;
    }

    IKControll& Build() {
        // Prepare runs here only if the test has not called it. A second Prepare would make
        // another controller and drop the changes made to the first.
        if (!controller) Prepare();
        controller->gameObject().SetActive(true);
        return *controller;
    }

    // Gives an empty string while no level is loaded, so a test can compare names without a null
    // check first.
    std::string LevelName() const { return controller->level ? controller->level->name : std::string(); }
};

}  // namespace game::test
