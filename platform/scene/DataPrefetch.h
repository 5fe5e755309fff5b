#pragma once
// Reads a scene's data ahead of its build on a worker thread: the scene file, every
// template it names (and the templates those name), and every JSON asset file named by
// a text with a folder in it ("materials/finish", "animations/clips/run"). While a
// `Lend` lives, the scene loader and the asset loaders take these parsed documents
// instead of reading the disk, so an asynchronous load builds on the main thread
// without waiting for files. A file the worker could not parse is simply not lent:
// the loader then reads it itself and reports the problem as it always does. The worker
// walks no deeper than the loader accepts (JsonReader's depth, the template nesting).
#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace platform {

class DataPrefetch {
public:
    // `skipTemplates`: template paths already built (their files are not read again).
    DataPrefetch(std::string sceneFile, std::set<std::string> skipTemplates);
    ~DataPrefetch();
    DataPrefetch(const DataPrefetch&) = delete;
    DataPrefetch& operator=(const DataPrefetch&) = delete;

    // Template paths the scene needs that were not built yet, nested ones first.
    // Waits for the worker.
    const std::vector<std::string>& templates();

    // Lends the parsed documents to the loaders for its lifetime (waits for the worker).
    class Lend {
    public:
        explicit Lend(DataPrefetch& prefetch);
        ~Lend();
        Lend(const Lend&) = delete;
        Lend& operator=(const Lend&) = delete;

    private:
        DataPrefetch* previous_;
    };
    // The lent document of a file, moved out (each is lent once); nullopt when none.
    static std::optional<nlohmann::json> Take(const std::string& file);

private:
    void Wait();
    void Run();
    void ReadTemplate(const std::string& path);
    void ReadAsset(const std::string& path);
    void ReadNested(const std::string& file);
    void Discover(const nlohmann::json& node, std::string_view key);
    const nlohmann::json* Parse(const std::string& file);

    std::string sceneFile_;
    std::set<std::string> skipTemplates_;
    std::map<std::string, nlohmann::json> documents_;  // by file path
    std::set<std::string> seen_;                        // files visited by the worker
    std::vector<std::string> templates_;
    size_t nesting_ = 0;  // files being read inside one another
    std::thread worker_;
    bool joined_ = false;
};

}  // namespace platform
