// The start-up scene's loader: its store writes and its bar that runs for at least
// three seconds before the first real scene is let in.
#include "LevelPlayFixture.h"

#include "shell/SwitchScene.h"
#include "shell/StoreKeys.h"

namespace game::test {
namespace {

class SceneLoadingTest : public LevelPlayFixture {};

TEST_F(SceneLoadingTest, TheStartUpSceneFixesTheFrameRateClearsTheMetaLevelAndHandsOneSpin) {
    SetStore(keys::MetaLevel, 14);
    SetStore(keys::Spins, 2);
    platform::SceneManager::LoadSceneNow("Splash");
    EXPECT_EQ(platform::Time::targetFrameRate, SwitchScene::kFrameRate);
    EXPECT_EQ(Store(keys::MetaLevel), -1);
    EXPECT_EQ(Store(keys::Spins), 3);
}

TEST_F(SceneLoadingTest, TheMainSceneComesAfterTheFullThreeSecondBar) {
    platform::SceneManager::LoadSceneNow("Splash");
    Run(2.9f);
    EXPECT_EQ(platform::SceneManager::GetActiveScene().name(), "Splash");
    EXPECT_GT(platform::GameObject::Find("Fill")->GetComponent<platform::Image>()->fillAmount(), 0.9f);
    Run(1.0f);  // the bar's end, then the stepped build of the main scene and its catalogue's templates
    EXPECT_EQ(platform::SceneManager::GetActiveScene().name(), "MainMenu");
    ASSERT_TRUE(IKControll::instance);
    EXPECT_TRUE(IKControll::instance->level);
    for (const auto& e : platform::Log::Records("error")) ADD_FAILURE() << e.dump();
}

}  // namespace
}  // namespace game::test
