/*
 * Walks a scene's JSON on a worker thread and collects the parsed documents for the main thread.
 * Run parses the scene file, Discover searches each document for names of further files, and these
 * are parsed and searched in turn. The worker fills the maps alone until Wait joins it; the main
 * thread reads them after that, which is why templates() and Lend both wait first.
 */
#include "platform/scene/DataPrefetch.h"

#include "platform/core/JsonReader.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneLoader.h"

#include <chrono>

namespace platform {
namespace {

DataPrefetch* lent = nullptr;  // main thread only

}  // namespace

DataPrefetch::DataPrefetch(std::string sceneFile, std::set<std::string> skipTemplates)
    : sceneFile_(std::move(sceneFile)), skipTemplates_(std::move(skipTemplates)), worker_([this] { Run(); }) {}

DataPrefetch::~DataPrefetch() { Wait(); }

void DataPrefetch::Wait() {
    if (joined_) return;
    const auto started = std::chrono::steady_clock::now();
    worker_.join();
    joined_ = true;
    // Reports the blocked time so that Step can take it out of the frame's own cost.
    Engine::NoteWait(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
}

const std::vector<std::string>& DataPrefetch::templates() {
    Wait();
    return templates_;
}

// Keeps the previous lender, so nested Lend objects restore it when they end in reverse order.
DataPrefetch::Lend::Lend(DataPrefetch& prefetch) : previous_(lent) {
    prefetch.Wait();
    lent = &prefetch;
}

DataPrefetch::Lend::~Lend() { lent = previous_; }

std::optional<nlohmann::json> DataPrefetch::Take(const std::string& file) {
    if (!lent) return std::nullopt;
    auto it = lent->documents_.find(file);
    if (it == lent->documents_.end()) return std::nullopt;
    nlohmann::json doc = std::move(it->second);
    lent->documents_.erase(it);
    return doc;
}

// ---- the worker ----

void DataPrefetch::Run() {
    if (const nlohmann::json* scene = Parse(sceneFile_)) Discover(*scene, {});
}

const nlohmann::json* DataPrefetch::Parse(const std::string& file) {
    // Marked as seen before reading, so a file that fails is not retried and files naming each
    // other end the recursion.
    if (!seen_.insert(file).second) return nullptr;
    JsonReader::Result read = JsonReader::ReadFile(file);
    if (!read.ok()) return nullptr;
    // References to std::map elements survive later inserts, so the caller can keep walking this
    // document while nested files are added.
    return &(documents_[file] = std::move(read.doc));
}

// Nested templates are read (and listed) before the template that names them.
void DataPrefetch::ReadTemplate(const std::string& path) {
    if (skipTemplates_.count(path) || !Assets::Exists("prefabs/" + path, ".json")) return;
    const std::string file = Assets::FilePath("prefabs/" + path, ".json");
    if (seen_.count(file)) return;
    ReadNested(file);
    // Added after the nested read: if A names B, the list is B, A.
    templates_.push_back(path);
}

void DataPrefetch::ReadAsset(const std::string& path) {
    if (Assets::Exists(path, ".json")) ReadNested(Assets::FilePath(path, ".json"));
}

// Files named by files named by ...: past the loader's own bound the worker stops reading
// (and the loader reports the nesting).
void DataPrefetch::ReadNested(const std::string& file) {
    if (nesting_ >= SceneLoader::kMaxTemplateNesting) return;
    const nlohmann::json* doc = Parse(file);
    if (!doc) return;
    ++nesting_;
    Discover(*doc, {});
    --nesting_;
}

void DataPrefetch::Discover(const nlohmann::json& node, std::string_view key) {
    if (node.is_string()) {
        const std::string& text = node.get_ref<const std::string&>();
        if (key == "prefab")
            ReadTemplate(text);
        else if (text.find('/') != std::string::npos)
            ReadAsset(text);
    } else if (node.is_array()) {
        // Items lose the key, so a text in a list under "prefab" is treated as a possible asset
        // path, not a template.
        for (const auto& item : node) Discover(item, {});
    } else if (node.is_object()) {
        for (const auto& [name, value] : node.items()) Discover(value, name);
    }
}

}  // namespace platform
