/*
 * Loads animator controllers and clips from a fixture folder through Assets and checks sharing by
 * path, errors for absent data and the registered field names. The data directory and cache are
 * process-wide, so the fixture redirects and clears them before a test and puts them back after
 * it.
 */
#include "platform/animation/AnimationModule.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Assets.h"
#include "platform/scene/DataError.h"
#include "platform/scene/Engine.h"
#include "platform/scene/TypeRegistry.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

class AnimationAssets : public ::testing::Test {
protected:
    AnimationAssets() {
        // The static's initialiser runs once per process, so later tests in this fixture do not
        // register the same types again.
        static bool registered = (RegisterAnimationTypes(Registry()), true);
        (void)registered;
        Assets::SetDataDir(LIMBRUSH_SOURCE_DIR "/tests/fixtures/animation");
        Assets::ClearCache();
    }
    ~AnimationAssets() override {
        Assets::SetDataDir(LIMBRUSH_DATA_DIR);
        // Drops the fixture assets, which are cached by path and could otherwise be handed to a
        // later test.
        Assets::ClearCache();
    }
    Engine engine;
};

TEST_F(AnimationAssets, ControllerLoadsWithItsClipsSharedByPath) {
    auto hero = Assets::Load<AnimatorController>("animations/controllers/hero");
    ASSERT_TRUE(hero);
    const AnimatorLayer& base = hero->layers[0];
    EXPECT_EQ(base.states[base.entryState].name, "Run");
    ASSERT_TRUE(base.states[1].clip);
    EXPECT_EQ(base.states[1].clip->name, "punch");
    EXPECT_EQ(base.states[1].clip, Assets::Load<AnimationClip>("animations/clips/punch")) << "one copy per path";
    EXPECT_TRUE(base.states[0].loop) << "from the run clip";
}

TEST_F(AnimationAssets, MissingClipOrControllerIsADataError) {
    try {
        Assets::Load<AnimatorController>("animations/controllers/broken");
        ADD_FAILURE() << "no error";
    } catch (const DataError& e) {
        // The message must carry the clip's path, so failing to find the controller itself would
        // not satisfy this check.
        EXPECT_NE(std::string(e.what()).find("animations/clips/idle"), std::string::npos) << e.what();
    }
    EXPECT_THROW(Assets::Load<AnimatorController>("animations/controllers/none"), DataError);
}

TEST_F(AnimationAssets, AnimatorTakesItsControllerFromEitherFieldName) {
    const TypeInfo* type = Registry().Find("Animator");
    ASSERT_TRUE(type);
    EXPECT_TRUE(type->FindField("runtimeAnimatorController"));
    EXPECT_TRUE(type->FindField("controller"));
}

}  // namespace
}  // namespace platform
