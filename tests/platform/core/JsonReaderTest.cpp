// The JSON reader's depth bound and its reasons, and the settings merge that must refuse
// what the reader refuses instead of walking it.
#include "platform/core/JsonReader.h"
#include "platform/core/Settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace platform {
namespace {

// The innermost pair is empty and counts as a level, so 256 opening brackets are 256 levels.
std::string Nested(int levels, char open = '[', char close = ']') {
    return std::string(size_t(levels), open) + std::string(size_t(levels), close);
}

// The number in the middle is no level of its own: two levels give {"a":{"a":1}}.
std::string NestedObjects(int levels) {
    std::string text;
    for (int i = 0; i < levels; ++i) text += R"({"a":)";
    text += "1";
    return text + std::string(size_t(levels), '}');
}

TEST(JsonReader, RefusesDocumentsNestedPastTheBoundAndSaysWhy) {
    // The cases stand on both sides of the bound: kMaxDepth levels are read, one more is refused.
    // The messages spell out 256, so they change together with kMaxDepth. The cut-off text has 11
    // characters, and its error is placed at column 12, just past the end.
    const struct {
        std::string text;
        std::string problem;  // empty: read
    } cases[] = {
        {Nested(JsonReader::kMaxDepth), ""},
        {NestedObjects(JsonReader::kMaxDepth), ""},
        {Nested(JsonReader::kMaxDepth + 1), "nested deeper than 256 levels"},
        {NestedObjects(JsonReader::kMaxDepth + 1), "nested deeper than 256 levels"},
        {Nested(100000), "nested deeper than 256 levels"},
        {R"({"a": [1, 2)", "malformed JSON at line 1, column 12"},
    };
    for (const auto& c : cases) {
        const JsonReader::Result read = JsonReader::Parse(std::string_view(c.text));
        EXPECT_EQ(read.problem, c.problem) << c.text.substr(0, 40);
        // The document is null exactly when a problem is given.
        EXPECT_EQ(read.doc.is_null(), !c.problem.empty());
    }
}

TEST(JsonReader, NamesWhatIsWrongWithAFile) {
    EXPECT_EQ(JsonReader::ReadFile(std::filesystem::temp_directory_path().string()).problem, "is a folder, not a file");
    EXPECT_EQ(JsonReader::ReadFile("/no/such/file.json").problem, "cannot read the file");
}

// Settings are global, so TearDown resets them as well as removing the file; removing one that was
// never written does no harm.
class SettingsFile : public ::testing::Test {
protected:
    void TearDown() override {
        std::filesystem::remove(path);
        Settings::Reset();
    }
    // Returns the path so that a call can stand where a file name is wanted. The temporary stream
    // has closed the file by then.
    std::string Write(const std::string& text) {
        std::ofstream(path) << text;
        return path;
    }
    std::string path = (std::filesystem::temp_directory_path() / "limbrush-settings-test.json").string();
};

TEST_F(SettingsFile, AFileNestedTooDeepIsRefusedNamingItAndChangesNothing) {
    Settings::Set("ads.fillRate", 0.5);
    // The file has the same "ads" section as the value set above, so a merge that was applied in
    // part could overwrite it.
    Write(R"({"ads": )" + NestedObjects(100000) + "}");
    try {
        Settings::MergeFile(path);
        ADD_FAILURE() << "merged";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(path + ": settings file nested deeper than"), std::string::npos)
            << e.what();
    }
    EXPECT_EQ(Settings::Get<double>("ads.fillRate", 0.0), 0.5);
}

TEST_F(SettingsFile, AFolderOrATextThatIsNoObjectIsRefusedNamingIt) {
    for (const std::string& file : {std::filesystem::temp_directory_path().string(), Write("[1, 2]")}) {
        try {
            Settings::MergeFile(file);
            ADD_FAILURE() << "merged " << file;
        } catch (const std::runtime_error& e) {
            // rfind from position 0 can match only at the start, so the message must begin with
            // the file's path.
            EXPECT_EQ(std::string(e.what()).rfind(file + ": ", 0), 0u) << e.what();
        }
    }
}

}  // namespace
}  // namespace platform

namespace {

TEST(JsonReader, MalformedTextIsPlacedByLineAndColumn) {
    struct Case {
        const char* text;
        const char* where;
    };
    // Lines and columns count from 1, and the place is the character that breaks the text: the
    // second comma is the 14th on its line, and in "tru}" the brace stands where the "e" belongs.
    // Text that ends too early is placed just past its end.
    for (const Case& c : {Case{"{\n  \"a\": 1,\n  \"b\": [1, 2,, 3]\n}\n", "line 3, column 14"},
                          Case{"[1, 2", "line 1, column 6"}, Case{"{\"a\": tru}", "line 1, column 10"},
                          Case{"\n\n", "line 3, column 1"}}) {
        const auto result = platform::JsonReader::Parse(std::string_view(c.text));
        EXPECT_NE(result.problem.find(c.where), std::string::npos) << c.text << " -> " << result.problem;
    }
}

}  // namespace
