// Feeds arbitrary bytes to the scene loader as a scene file, inside a fresh
// engine with the core tests' component types registered. Whatever loads is
// shown, run for two frames, copied, and its callback lists raised; anything
// else must end in a DataError, never in a crash, a leak or undefined behaviour.
#include "TestComponents.h"

#include "platform/core/Log.h"
#include "platform/scene/DataError.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneLoader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

using namespace platform;

void Exercise(Engine& engine, const BuiltScene& built) {
    built.Show();
    engine.Step(1.0f / 60.0f);
    for (const Ref<GameObject>& root : built.roots)
        if (root) Instantiate(*root);
    for (test::Holder* h : FindObjectsOfType<test::Holder>(true)) h->onFire.Invoke(MethodArg{true});
    engine.Step(1.0f / 60.0f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        test::RegisterTestTypes();
        Assets::SetDataDir(test::FixtureDir("game"));
        Log::SetQuiet(true);
        return true;
    }();
    (void)ready;
    nlohmann::json doc = nlohmann::json::parse(data, data + size, nullptr, false);
    if (doc.is_discarded()) return 0;
    test::Calls().clear();
    Engine engine;
    try {
        Exercise(engine, SceneLoader::BuildSceneJson(doc, "fuzz.json", engine.activeScene()));
    } catch (const DataError&) {
        // Bad data is reported, and nothing it built may stay behind.
        if (!engine.FindScene(engine.activeScene())->roots.empty()) std::abort();
    }
    return 0;
}
