#include "platform/scene/SceneLoader.h"

#include "platform/scene/Assets.h"
#include "platform/scene/DataError.h"
#include "platform/scene/DataPrefetch.h"
#include "platform/scene/Engine.h"
#include "platform/scene/ObjectCopier.h"
#include "platform/scene/Objects.h"
#include "platform/scene/TypeRegistry.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <unordered_map>

namespace platform {
namespace {

using json = nlohmann::json;

std::map<std::string, Ref<GameObject>>& TemplateCache() {
    static std::map<std::string, Ref<GameObject>> cache;
    return cache;
}

std::vector<std::string>& TemplateStack() {
    static std::vector<std::string> stack;
    return stack;
}

// One data file being built: its ids, and the component values read once every
// object of the file exists (so references can point forward).
class FileBuilder : public LoadContext {
public:
    explicit FileBuilder(std::string file) : file_(std::move(file)) {}

    GameObject* BuildNode(const json& node, Transform* parent, const std::string& parentPath, bool* rootActive);
    void ReadAll();
    Object* Resolve(const json& ref) override;
    DataError Error(const std::string& message) override { return DataError(file_, path_, field, message); }
    // Every top-level object made so far, finished or not (a failed load destroys them all).
    const std::vector<GameObject*>& roots() const { return roots_; }

private:
    struct Pending {
        Component* component;
        const json* data;
        std::string path;
    };
    GameObject* BuildInstance(const json& node, Transform* parent, const std::string& path, bool* rootActive);
    void ApplyCommon(GameObject& go, const json& node);
    void ReadTransform(Transform& t, const json& value);
    void AddComponents(GameObject& go, const json& list, const std::string& path, bool mergeExisting);
    void ApplyOverrides(GameObject& root, const json& overrides, const std::string& path);
    void BuildChildren(GameObject& go, const json& node, const std::string& path);
    void RegisterId(const json& node, Object& o);
    Component* Add(const TypeInfo& type, GameObject& go);
    std::string Str(const json& node, const char* key, const std::string& fallback);
    bool Bool(const json& node, const char* key, bool fallback);

    std::string file_;
    std::string path_;
    std::unordered_map<std::string, Object*> ids_;
    std::vector<std::string> transformIds_;  // component ids naming an object's transform
    std::vector<Pending> pending_;
    std::vector<GameObject*> roots_;
};

const char* const kNodeKeys[] = {"id", "name", "tag", "layer", "active", "transform", "rectTransform",
                                 "components", "children", "prefab", "overrides"};

std::string FileBuilder::Str(const json& node, const char* key, const std::string& fallback) {
    auto it = node.find(key);
    if (it == node.end()) return fallback;
    field = key;
    if (!it->is_string()) Fail("expected a text");
    field.clear();
    return it->get<std::string>();
}

bool FileBuilder::Bool(const json& node, const char* key, bool fallback) {
    auto it = node.find(key);
    if (it == node.end()) return fallback;
    field = key;
    if (!it->is_boolean()) Fail("expected true or false");
    field.clear();
    return it->get<bool>();
}

void FileBuilder::RegisterId(const json& node, Object& o) {
    auto it = node.find("id");
    if (it == node.end()) return;
    field = "id";
    if (!it->is_string() || it->get<std::string>().empty()) Fail("expected a non-empty text");
    if (ids_.count(it->get<std::string>())) Fail("the id \"" + it->get<std::string>() + "\" is used twice");
    ids_[it->get<std::string>()] = &o;
    field.clear();
}

GameObject* FileBuilder::BuildNode(const json& node, Transform* parent, const std::string& parentPath,
                                   bool* rootActive) {
    path_ = parentPath;
    if (!node.is_object()) Fail("an object must be a JSON object");
    std::string name = Str(node, "name", "GameObject");
    std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    path_ = path;
    for (auto& [key, unused] : node.items())
        if (std::find(std::begin(kNodeKeys), std::end(kNodeKeys), key) == std::end(kNodeKeys)) {
            field = key;
            Fail("unknown key");
        }
    if (node.contains("prefab")) return BuildInstance(node, parent, path, rootActive);
    for (const char* key : {"overrides"})
        if (node.contains(key)) {
            field = key;
            Fail("only template instances take overrides");
        }

    bool active = Bool(node, "active", true);
    GameObject* go = Engine::Current().CreateObject(name, parent, false);
    if (rootActive) roots_.push_back(go);
    if (rootActive)
        *rootActive = active;
    else
        go->SetActive(active);  // the file's root is hidden, so nothing runs yet
    RegisterId(node, *go);
    ApplyCommon(*go, node);
    if (auto it = node.find("rectTransform"); it != node.end()) {
        const TypeInfo* rect = Registry().Find("RectTransform");
        field = "rectTransform";
        if (!rect || !rect->add) Fail("RectTransform is not available");
        if (!it->is_object()) Fail("expected an object");
        Component* rt = Add(*rect, *go);
        pending_.push_back({rt, &*it, path});
        field.clear();
    }
    if (auto it = node.find("components"); it != node.end()) AddComponents(*go, *it, path, false);
    BuildChildren(*go, node, path);
    return go;
}

void FileBuilder::BuildChildren(GameObject& go, const json& node, const std::string& path) {
    auto it = node.find("children");
    if (it == node.end()) return;
    if (!it->is_array()) {
        path_ = path;
        field = "children";
        Fail("expected a list of objects");
    }
    for (const auto& child : *it) BuildNode(child, &go.transform(), path, nullptr);
}

void FileBuilder::ApplyCommon(GameObject& go, const json& node) {
    go.name = Str(node, "name", go.name);
    go.tag = Str(node, "tag", go.tag);
    if (auto it = node.find("layer"); it != node.end()) {
        field = "layer";
        int layer = codec::Integer(*it, *this);
        if (layer < 0 || layer > 31) Fail("a layer is 0 to 31");
        go.layer = layer;
        field.clear();
    }
    if (auto it = node.find("transform"); it != node.end()) ReadTransform(go.transform(), *it);
}

void FileBuilder::ReadTransform(Transform& t, const json& value) {
    field = "transform";
    if (!value.is_object()) Fail("expected an object");
    for (auto& [key, v] : value.items()) {
        field = "transform." + key;
        if (key == "position") {
            Vector3 p;
            FieldCodec<Vector3>::Read(v, p, *this);
            t.SetLocalPosition(p);
        } else if (key == "rotation") {
            Quaternion q;
            FieldCodec<Quaternion>::Read(v, q, *this);
            t.SetLocalRotation(q);
        } else if (key == "scale") {
            Vector3 s;
            FieldCodec<Vector3>::Read(v, s, *this);
            t.SetLocalScale(s);
        } else {
            Fail("unknown key (position, rotation, scale)");
        }
    }
    field.clear();
}

// Adds a component of the type. A transform type replaces the object's transform: what was
// recorded for the replaced one (pending values, ids) now goes to the new one.
Component* FileBuilder::Add(const TypeInfo& type, GameObject& go) {
    const Transform* before = &go.transform();
    Component* added = type.add(go);
    if (&go.transform() == before) return added;
    // Only this object's own entries, the newest ones, can name its old transform.
    // (The old transform is freed: compare its address, never reach through it.)
    for (auto p = pending_.rbegin(); p != pending_.rend(); ++p) {
        if (p->component == before)
            p->component = added;
        else if (&p->component->gameObject() != &go)
            break;
    }
    for (const std::string& id : transformIds_)
        if (ids_[id] == before) ids_[id] = added;
    return added;
}

void FileBuilder::AddComponents(GameObject& go, const json& list, const std::string& path, bool mergeExisting) {
    path_ = path;
    field = "components";
    if (!list.is_array()) Fail("expected a list of components");
    for (size_t i = 0; i < list.size(); ++i) {
        const json& c = list[i];
        path_ = path;
        field = "components[" + std::to_string(i) + "]";
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) Fail("a component needs a \"type\"");
        std::string type = c["type"].get<std::string>();
        field = type;
        const TypeInfo* info = Registry().Find(type);
        if (!info || !info->isComponent) Fail("unknown component type \"" + type + "\"");
        if (!info->add) Fail("\"" + type + "\" cannot be added (abstract type)");
        Component* target = nullptr;
        if (info->isInstance(go.transform())) target = &go.transform();  // an object has one transform
        if (mergeExisting && !target)
            for (const auto& existing : go.components())
                if (!existing->destroyed() && std::type_index(typeid(*existing)) == info->cpp) {
                    target = existing.get();
                    break;
                }
        if (!target) target = Add(*info, go);
        if (auto it = c.find("id"); it != c.end()) {
            if (!it->is_string() || ids_.count(it->get<std::string>())) Fail("a component id must be a new text");
            ids_[it->get<std::string>()] = target;
            if (target == &go.transform()) transformIds_.push_back(it->get<std::string>());
        }
        pending_.push_back({target, &c, path});
    }
    field.clear();
}

GameObject* FileBuilder::BuildInstance(const json& node, Transform* parent, const std::string& path, bool* rootActive) {
    field = "prefab";
    if (!node["prefab"].is_string()) Fail("expected a template path");
    std::string templatePath = node["prefab"].get<std::string>();
    GameObject* original = nullptr;
    try {
        original = SceneLoader::Template(templatePath);
    } catch (const DataError& e) {
        if (e.file.empty()) Fail(e.message);
        throw;
    }
    path_ = path;
    ObjectCopier copier;
    GameObject* go = copier.CopyHidden(*original, parent);
    if (rootActive) roots_.push_back(go);
    bool active = Bool(node, "active", original->activeSelf());
    if (rootActive)
        *rootActive = active;
    else
        go->SetActive(active);
    if (!node.contains("name")) {
        path_ = (path.rfind('/') == std::string::npos ? std::string() : path.substr(0, path.rfind('/') + 1)) + go->name;
    }
    RegisterId(node, *go);
    ApplyCommon(*go, node);
    if (auto it = node.find("rectTransform"); it != node.end()) {
        field = "rectTransform";
        if (!it->is_object()) Fail("expected an object");
        pending_.push_back({&go->transform(), &*it, path_});
    }
    std::string here = path_;
    if (auto it = node.find("components"); it != node.end()) AddComponents(*go, *it, here, true);
    if (auto it = node.find("overrides"); it != node.end()) ApplyOverrides(*go, *it, here);
    BuildChildren(*go, node, here);
    return go;
}

void FileBuilder::ApplyOverrides(GameObject& root, const json& overrides, const std::string& path) {
    path_ = path;
    field = "overrides";
    if (!overrides.is_object()) Fail("expected an object of child paths");
    for (auto& [childPath, change] : overrides.items()) {
        path_ = path;
        field = "overrides." + childPath;
        Transform* t = root.transform().Find(childPath);
        if (!t) Fail("the template has no child \"" + childPath + "\"");
        if (!change.is_object()) Fail("expected an object");
        std::string here = path + "/" + childPath;
        for (auto& [key, unused] : change.items())
            if (key != "active" && key != "name" && key != "tag" && key != "layer" && key != "transform" &&
                key != "components") {
                path_ = here;
                field = key;
                Fail("unknown override key");
            }
        path_ = here;
        GameObject& go = t->gameObject();
        go.SetActive(Bool(change, "active", go.activeSelf()));
        ApplyCommon(go, change);
        if (auto it = change.find("components"); it != change.end()) AddComponents(go, *it, here, true);
    }
}

void FileBuilder::ReadAll() {
    for (const Pending& p : pending_) {
        path_ = p.path;
        const TypeInfo* info = Registry().Of(*p.component);
        for (auto& [key, value] : p.data->items()) {
            if (key == "type" || key == "id") continue;
            field = key;
            if (key == "enabled") {
                auto* b = dynamic_cast<Behaviour*>(p.component);
                if (!b) Fail(p.component->typeName() + " cannot be switched off");
                if (!value.is_boolean()) Fail("expected true or false");
                b->SetEnabled(value.get<bool>());
                continue;
            }
            const TypeInfo* owner = nullptr;
            const FieldInfo* f = info ? info->FindField(key, &owner) : nullptr;
            if (!f) Fail(p.component->typeName() + " has no field \"" + key + "\"");
            f->read(owner->cast(*p.component), value, *this);
        }
    }
    field.clear();
}

Object* FileBuilder::Resolve(const json& ref) {
    if (ref.is_object() && ref.contains("prefab")) {
        if (!ref["prefab"].is_string()) Fail("expected {\"prefab\": \"path\"}");
        try {
            return SceneLoader::Template(ref["prefab"].get<std::string>());
        } catch (const DataError& e) {
            if (e.file.empty()) Fail(e.message);
            throw;
        }
    }
    if (!ref.is_object() || !ref.contains("ref") || !ref["ref"].is_string())
        Fail("expected a reference {\"ref\": \"id\"}, {\"prefab\": \"path\"} or null");
    for (auto& [key, unused] : ref.items())
        if (key != "ref" && key != "child") Fail("unknown reference key \"" + key + "\"");
    std::string text = ref["ref"].get<std::string>();
    size_t slash = text.find('/');
    std::string id = text.substr(0, slash);
    auto it = ids_.find(id);
    if (it == ids_.end()) Fail("no object with id \"" + id + "\" in this file");
    Object* target = it->second;
    if (auto child = ref.find("child"); child != ref.end()) {
        if (!child->is_string()) Fail("\"child\" must be a path text");
        GameObject* go = RefTarget<GameObject>(target);
        Transform* t = go->transform().Find(child->get<std::string>());
        if (!t) Fail("\"" + id + "\" has no child \"" + child->get<std::string>() + "\"");
        target = &t->gameObject();
    }
    if (slash == std::string::npos) return target;
    std::string type = text.substr(slash + 1);
    const TypeInfo* info = Registry().Find(type);
    if (!info) Fail("unknown component type \"" + type + "\" in reference");
    GameObject* go = RefTarget<GameObject>(target);
    for (const auto& c : go->components())
        if (!c->destroyed() && info->isInstance(*c)) return c.get();
    Fail("\"" + id + "\" has no " + type);
}

}  // namespace

void BuiltScene::Show() const {
    for (size_t i = 0; i < roots.size(); ++i)
        if (GameObject* root = roots[i].get()) root->SetActive(active[i]);
}

void BuiltScene::Discard() const {
    for (const Ref<GameObject>& r : roots) Destroy(r.get());
}

std::string SceneLoader::ScenePath(const std::string& sceneName) {
    return Assets::FilePath("scenes/" + sceneName, ".json");
}

bool SceneLoader::SceneExists(const std::string& sceneName) { return Assets::Exists("scenes/" + sceneName, ".json"); }

json SceneLoader::ReadJsonFile(const std::string& path) {
    if (auto doc = DataPrefetch::Take(path)) return std::move(*doc);
    std::ifstream in(path);
    if (!in) throw DataError(path, "", "", "cannot read the file");
    json doc = json::parse(in, nullptr, false);
    if (doc.is_discarded()) throw DataError(path, "", "", "malformed JSON");
    return doc;
}

BuiltScene SceneLoader::BuildScene(const std::string& sceneName, int sceneHandle) {
    if (!Assets::IsSafePath(sceneName)) throw DataError("scene name \"" + sceneName + "\" is not a plain name");
    std::string file = ScenePath(sceneName);
    if (!SceneExists(sceneName)) throw DataError(file, "", "", "no such scene \"" + sceneName + "\"");
    return BuildSceneJson(ReadJsonFile(file), file, sceneHandle);
}

BuiltScene SceneLoader::BuildSceneJson(const json& doc, const std::string& file, int sceneHandle) {
    Engine& engine = Engine::Current();
    BuiltScene built;
    if (!doc.is_object()) throw DataError(file, "", "", "a scene file is a JSON object");
    for (auto& [key, unused] : doc.items())
        if (key != "name" && key != "objects" && key != "settings")
            throw DataError(file, "", key, "unknown key (name, objects, settings)");
    if (doc.contains("settings")) {
        if (!doc["settings"].is_object()) throw DataError(file, "", "settings", "expected an object");
        built.settings = doc["settings"];
    }
    const json empty = json::array();
    const json& objects = doc.contains("objects") ? doc["objects"] : empty;
    if (!objects.is_array()) throw DataError(file, "", "objects", "expected a list of objects");
    int previous = engine.activeScene();
    engine.SetActiveScene(sceneHandle);
    FileBuilder builder(file);
    try {
        for (const auto& node : objects) {
            bool active = true;
            built.roots.push_back(builder.BuildNode(node, nullptr, "", &active));
            built.active.push_back(active);
        }
        builder.ReadAll();
    } catch (...) {
        engine.SetActiveScene(previous);
        for (GameObject* r : builder.roots()) Destroy(r);
        throw;
    }
    engine.SetActiveScene(previous);
    return built;
}

std::set<std::string> SceneLoader::BuiltTemplates() {
    std::set<std::string> paths;
    for (const auto& [path, root] : TemplateCache())
        if (root) paths.insert(path);
    return paths;
}

GameObject* SceneLoader::Template(const std::string& path) {
    auto& cache = TemplateCache();
    if (auto it = cache.find(path); it != cache.end() && it->second) return it->second.get();
    if (!Assets::IsSafePath(path)) throw DataError("template path \"" + path + "\" is not a plain relative path");
    auto& stack = TemplateStack();
    if (std::find(stack.begin(), stack.end(), path) != stack.end())
        throw DataError("template \"" + path + "\" includes itself");
    if (!Assets::Exists("prefabs/" + path, ".json")) throw DataError("template \"" + path + "\" does not exist");
    std::string file = Assets::FilePath("prefabs/" + path, ".json");
    json doc = ReadJsonFile(file);
    stack.push_back(path);
    GameObject* root = nullptr;
    FileBuilder builder(file);
    try {
        Engine& engine = Engine::Current();
        bool active = true;
        root = builder.BuildNode(doc, &engine.templateHolder(), "", &active);
        root->SetActive(active);  // under the hidden holder: nothing runs
        builder.ReadAll();
    } catch (...) {
        stack.pop_back();
        for (GameObject* r : builder.roots()) Destroy(r);
        throw;
    }
    stack.pop_back();
    cache[path] = root;
    return root;
}

}  // namespace platform
