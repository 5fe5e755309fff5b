// Data nested past what the loaders accept (tens of thousands of levels, a long chain of
// templates) is refused as bad data naming the file, by a load at once and by an
// asynchronous load, whose worker reads the files before the build: never a crash.
#include "EngineTest.h"

#include "platform/scene/DataError.h"
#include "platform/scene/SceneLoader.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace platform::test {
namespace {

namespace fs = std::filesystem;

// An object `levels` children deep, each level named "n".
std::string DeepObject(int levels, const std::string& leaf = R"({"name": "leaf"})") {
    // Two plain loops build the text, so the depth costs no call stack here. DeepObject(1, leaf)
    // gives {"name": "n", "children": [leaf]}; with 0 levels the leaf comes back alone.
    std::string text;
    for (int i = 0; i < levels; ++i) text += R"({"name": "n", "children": [)";
    text += leaf;
    for (int i = 0; i < levels; ++i) text += "]}";
    return text;
}

// One kind of bad data. badFile and problem are searched for as fragments of the error text, so
// "prefabs/t" accepts whichever file of the chain the loader names.
struct DeepCase {
    const char* name;
    const char* badFile;   // the file the error names
    const char* problem;   // what it says
    void (*write)(const fs::path& data);
    friend void PrintTo(const DeepCase& c, std::ostream* out) { *out << c.name; }
};

void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the text is on disk before a
    // loader opens the file.
    std::ofstream(file) << text;
}

const DeepCase kCases[] = {
    {"DeepScene", "scenes/Deep.json", "nested deeper than",
     [](const fs::path& data) { Write(data / "scenes/Deep.json", R"({"objects": [)" + DeepObject(50000) + "]}"); }},
    {"DeepTemplate", "prefabs/deep.json", "nested deeper than",
     [](const fs::path& data) {
         Write(data / "scenes/Deep.json", R"({"objects": [{"name": "a", "prefab": "deep"}]})");
         // The scene that uses this template is shallow, so the error has to name the template's
         // file and not the scene's.
         Write(data / "prefabs/deep.json", DeepObject(50000));
     }},
    {"LongTemplateChain", "prefabs/t", "templates deep",
     [](const fs::path& data) {
         Write(data / "scenes/Deep.json", R"({"objects": [{"name": "a", "prefab": "t0"}]})");
         // t0 holds a child made from t1, and so on up to t39, which uses t40. Each file is one
         // level deep, none is missing and none repeats, which leaves the length of the chain as
         // the reason to refuse.
         for (int i = 0; i < 40; ++i)
             Write(data / ("prefabs/t" + std::to_string(i) + ".json"),
                   DeepObject(1, R"({"name": "c", "prefab": "t)" + std::to_string(i + 1) + "\"}"));
         Write(data / "prefabs/t40.json", R"({"name": "end"})");
     }},
};

class DeepData : public EngineTest, public ::testing::WithParamInterface<DeepCase> {
public:
    DeepData() {
        // mkdtemp overwrites the six X characters in place, so it needs this writable copy of the
        // path.
        std::string pattern = (fs::temp_directory_path() / "limbrush-deep-XXXXXX").string();
        data_ = mkdtemp(pattern.data());
        Write(data_ / "build.json", R"({"scenes": ["Start", "Deep"]})");
        Write(data_ / "scenes/Start.json", R"({"objects": [{"name": "Start"}]})");
        // The case's files must exist before the loads below. EngineTest's constructor has already
        // chosen the fixture folder, and SetDataDir replaces that choice.
        GetParam().write(data_);
        Assets::SetDataDir(data_.string());
        SceneManager::LoadBuildSettings();
        SceneManager::LoadSceneNow("Start");
    }
    ~DeepData() override {
        std::error_code ec;
        // The error_code overload reports failure without throwing, which matters inside a
        // destructor.
        fs::remove_all(data_, ec);
    }
    void ExpectNamesTheFile(const std::string& message) const {
        EXPECT_NE(message.find(GetParam().badFile), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam().problem), std::string::npos) << message;
    }

private:
    fs::path data_;
};

TEST_P(DeepData, ALoadAtOnceRefusesItNamingTheFile) {
    try {
        SceneManager::LoadSceneNow("Deep");
        ADD_FAILURE() << "loaded";
    } catch (const DataError& e) {
        ExpectNamesTheFile(e.what());
    }
    // "Start" was loaded by the constructor; a refused load must leave it active.
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Start");
}

TEST_P(DeepData, AnAsyncLoadFailsNamingTheFile) {
    auto op = SceneManager::LoadSceneAsync("Deep");
    // The failure does not come out of Frames as an exception: it is recorded on the operation and
    // kept for TakeFailedLoad.
    Frames(60);
    EXPECT_TRUE(op->failed);
    EXPECT_FALSE(op->isDone);
    const std::optional<DataError> failure = SceneManager::TakeFailedLoad();
    ASSERT_TRUE(failure);
    ExpectNamesTheFile(failure->what());
    EXPECT_FALSE(SceneManager::TakeFailedLoad());  // reported once
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Start");
}

INSTANTIATE_TEST_SUITE_P(Files, DeepData, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform::test
