#pragma once
// A mini-game level of the real main scene's catalogue, loaded from a fresh store at its
// catalogue place and started as the start button does; Until() runs frames until a
// condition holds (or a time runs out), Won() tells whether the win panel is up.
#include "tests/core/LevelPlayFixture.h"

#include "minigames/MiniGameLevel.h"

#include <functional>
#include <string>

namespace game::test {

class MiniGameFixture : public LevelPlayFixture {
protected:
    // Loads the catalogue entry named `levelName` (on its start panel).
    IKControll& LoadMiniGame(const std::string& levelName) {
        SetStore(keys::Level, CatalogueIndex(levelName));
        IKControll& game = LoadMainMenu();
        EXPECT_EQ(game.levelManager->gameObject().name.rfind(levelName, 0), 0u);
        return game;
    }
    // The same, and presses start.
    IKControll& StartMiniGame(const std::string& levelName) {
        IKControll& game = LoadMiniGame(levelName);
        game.StartGame();
        return game;
    }
    bool Until(const std::function<bool()>& done, float seconds) {
        for (int f = 0; f < int(seconds * 60.0f) && !done(); ++f) Frames(1);
        return done();
    }
    bool Won() {
        const IKControll* game = IKControll::instance.get();
        return game && game->LevelCompletePanal && game->LevelCompletePanal->activeSelf();
    }
    template <class T>
    static T& Level() {
        T* found = minigame::OnLevel<T>();
        EXPECT_NE(found, nullptr);
        return *found;
    }

private:
    int CatalogueIndex(const std::string& levelName) {
        platform::SceneManager::LoadSceneNow("MainMenu");
        const auto& list = IKControll::instance->levels1;
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].LevelName == levelName) return int(i);
        ADD_FAILURE() << levelName << " is not in the catalogue";
        return 0;
    }
};

}  // namespace game::test
