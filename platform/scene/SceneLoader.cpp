/*
 * Builds object trees from JSON scene and template files, either in one go or a few units at a
 * time. SteppedBuild checks the document's outer shape and spends the budget, while FileBuilder
 * first creates all objects and components and only then reads component values, so references may
 * point forward. Templates are built once under a hidden holder, cached by path and copied for
 * each instance. The cache and the stack of templates in progress are shared by all builds. When a
 * step throws, the objects made so far are destroyed.
 */
#include "platform/scene/SceneLoader.h"

#include "platform/core/JsonReader.h"
#include "platform/scene/Assets.h"
#include "platform/scene/DataError.h"
#include "platform/scene/DataPrefetch.h"
#include "platform/scene/Engine.h"
#include "platform/scene/ObjectCopier.h"
#include "platform/scene/Objects.h"
#include "platform/scene/TypeRegistry.h"

#include <algorithm>
#include <limits>
#include <map>
#include <unordered_map>

namespace platform {
namespace {

using json = nlohmann::json;

// A built template, and how many templates deep its instances reach (1: none inside).
struct CachedTemplate {
    // Reads empty once the template object is destroyed, which makes the next request build it
    // again.
    Ref<GameObject> root;
    size_t nesting = 1;
};

// Keyed by the path as data files write it, without the "prefabs/" prefix or the ".json" ending.
std::map<std::string, CachedTemplate>& TemplateCache() {
    static std::map<std::string, CachedTemplate> cache;
    return cache;
}

std::string NestingProblem(const std::string& path) {
    return "template \"" + path + "\" is nested more than " + std::to_string(SceneLoader::kMaxTemplateNesting) +
           " templates deep";
}

// Paths of the templates being advanced at this moment, outermost first. It serves to detect a
// template that includes itself and to limit depth.
std::vector<std::string>& TemplateStack() {
    static std::vector<std::string> stack;
    return stack;
}

// One data file being built: its ids, and the component values read once every
// object of the file exists (so references can point forward).
class FileBuilder : public LoadContext {
public:
    explicit FileBuilder(std::string file) : file_(std::move(file)) {}

    // Builds one object (a template instance is copied whole); its children are queued.
    GameObject* BuildNode(const json& node, Transform* parent, const std::string& parentPath, bool* rootActive);
    // Builds up to `limit` queued objects, children right after their parent as the file
    // orders them; returns how many it built.
    size_t BuildQueued(size_t limit);
    bool queueEmpty() const { return work_.empty(); }
    // Reads the values of up to `limit` components, stopping early after one that loaded an
    // asset (a costly read); true once every value is read.
    bool ReadSome(size_t limit);
    Object* Resolve(const json& ref) override;
    // Uses path_ and field as they stand, so code sets both before a check that can fail and
    // clears field afterwards.
    DataError Error(const std::string& message) override { return DataError(file_, path_, field, message); }
    // Every top-level object made so far, finished or not (a failed load destroys them all).
    const std::vector<Ref<GameObject>>& roots() const { return roots_; }
    // How many templates deep this file's instances reach (0: it has none).
    size_t templateNesting() const { return templateNesting_; }

private:
    struct Pending {
        Component* component;
        // Points into the file's document, which must stay alive and unchanged until the last
        // value is read.
        const json* data;
        std::string path;
        Ref<GameObject> owner;  // gone when game code destroyed the object meanwhile
    };
    struct Work {  // an object still to build
        const json* node;
        // Weak, because game code may destroy the parent between two steps.
        Ref<Transform> parent;
        std::string parentPath;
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
    // Objects and components share this one set of ids, so a name can be used once per file.
    std::unordered_map<std::string, Object*> ids_;
    std::vector<std::string> transformIds_;  // component ids naming an object's transform
    std::vector<Pending> pending_;
    size_t read_ = 0;  // pending entries read so far
    std::vector<Work> work_;  // a stack: the next object to build is at the back
    std::vector<Ref<GameObject>> roots_;
    // The highest nesting value among the templates instantiated by this file.
    size_t templateNesting_ = 0;
};

// Any other key makes the load fail, so a new node key must be added here as well as where it is
// read.
const char* const kNodeKeys[] = {"id", "name", "tag", "layer", "active", "transform", "rectTransform",
                                 "components", "children", "prefab", "overrides"};

// A missing key gives the fallback, while a value of the wrong type fails instead of falling back.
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

// rootActive is non-null only for top-level nodes. Their active flag is handed to the caller and
// the object stays hidden; a child gets its flag applied at once.
GameObject* FileBuilder::BuildNode(const json& node, Transform* parent, const std::string& parentPath,
                                   bool* rootActive) {
    // Until the name is known, an error can only be placed at the parent.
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
    // Created hidden, so the components added below are not activated yet.
    GameObject* go = Engine::Current().CreateObject(name, parent, false);
    // Recorded right after creation, so a failure further down still leaves Discard a handle to
    // the object.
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
        // Any pose read by ApplyCommon survives this, as the new transform takes over the old
        // one's position, rotation and scale.
        Component* rt = Add(*rect, *go);
        pending_.push_back({rt, &*it, path, go});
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
        // Overrides or components may have moved path_ elsewhere, so it is set again for the
        // message.
        path_ = path;
        field = "children";
        Fail("expected a list of objects");
    }
    // Pushed in reverse because work_ is a stack. For children [A, B], B goes in first and A comes
    // out first; A's own children then land above B and are built before it.
    for (auto child = it->rbegin(); child != it->rend(); ++child) work_.push_back({&*child, &go.transform(), path});
}

size_t FileBuilder::BuildQueued(size_t limit) {
    size_t built = 0;
    while (built < limit && !work_.empty()) {
        // Moved out before the pop, since BuildNode pushes children onto work_ and may reallocate
        // it.
        Work next = std::move(work_.back());
        work_.pop_back();
        // A parent destroyed by game code while its scene was still loading takes its children along.
        if (Transform* parent = next.parent.get()) BuildNode(*next.node, parent, next.parentPath, nullptr);
        // A node skipped for its missing parent also uses up a unit, so the count stays within the
        // limit.
        ++built;
    }
    return built;
}

void FileBuilder::ApplyCommon(GameObject& go, const json& node) {
    // Current values serve as fallbacks, so on a template copy only the keys present in the node
    // change anything.
    go.name = Str(node, "name", go.name);
    go.tag = Str(node, "tag", go.tag);
    if (auto it = node.find("layer"); it != node.end()) {
        field = "layer";
        int layer = codec::Integer(*it, *this);
        // Both ends are allowed: 0 and 31 pass, -1 and 32 fail.
        if (layer < 0 || layer > 31) Fail("a layer is 0 to 31");
        go.layer = layer;
        field.clear();
    }
    if (auto it = node.find("transform"); it != node.end()) ReadTransform(go.transform(), *it);
}

void FileBuilder::ReadTransform(Transform& t, const json& value) {
    field = "transform";
    if (!value.is_object()) Fail("expected an object");
    // Position, rotation and scale are each optional, and one that is left out keeps its present
    // value.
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
    // The same address means an ordinary component was added and nothing needs redirecting.
    if (&go.transform() == before) return added;
    // Only this object's own entries, the newest ones, can name its old transform.
    // (The old transform is freed: compare its address, never reach through it.)
    for (auto p = pending_.rbegin(); p != pending_.rend(); ++p) {
        if (p->component == before)
            p->component = added;
        else if (&p->component->gameObject() != &go)
            break;
    }
    // The list covers the whole file, so the address comparison picks out the ids of this object.
    // If id "t" named the plain transform, it names the replacement from here on.
    for (const std::string& id : transformIds_)
        if (ids_[id] == before) ids_[id] = added;
    return added;
}

// Finds or adds the component for each entry and queues its values; none are read here. With
// mergeExisting, used for template copies, an entry changes the first component of exactly that
// type and adds one only if there is none. Without it, two entries of one type give two
// components.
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
        // A derived transform counts as an instance of its base type, so an entry naming the base
        // changes the transform in place.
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
            // Remembered because a later entry may still replace the transform this id names.
            if (target == &go.transform()) transformIds_.push_back(it->get<std::string>());
        }
        // Values are read in the order queued, so on a template copy they overwrite what was
        // copied.
        pending_.push_back({target, &c, path, &go});
    }
    field.clear();
}

// Copies a template and lays the node's changes over the copy: common keys first, then components,
// overrides and extra children. The template is built first if it is not cached.
GameObject* FileBuilder::BuildInstance(const json& node, Transform* parent, const std::string& path, bool* rootActive) {
    field = "prefab";
    if (!node["prefab"].is_string()) Fail("expected a template path");
    std::string templatePath = node["prefab"].get<std::string>();
    GameObject* original = nullptr;
    try {
        original = SceneLoader::Template(templatePath);
    } catch (const DataError& e) {
        // An error without a file concerns the reference itself, so it is reported at this node.
        // An error inside the template's own file keeps its location.
        if (e.file.empty()) Fail(e.message);
        throw;
    }
    templateNesting_ = std::max(templateNesting_, TemplateCache()[templatePath].nesting);
    // Needed besides the stack check in SteppedBuild::Template, because a cached template returns
    // before that check. If the limit were 3, an instance whose template has nesting 3 would be
    // refused here.
    if (templateNesting_ >= SceneLoader::kMaxTemplateNesting) Fail(NestingProblem(templatePath));
    path_ = path;
    ObjectCopier copier;
    GameObject* go = copier.CopyHidden(*original, parent);
    if (rootActive) roots_.push_back(go);
    // The copy's root is hidden whatever the template says, so the default comes from the
    // original.
    bool active = Bool(node, "active", original->activeSelf());
    if (rootActive)
        *rootActive = active;
    else
        go->SetActive(active);
    if (!node.contains("name")) {
        // Without a "name" the path ends in the default, so the last part is swapped for the
        // copy's name: "Room/GameObject" becomes "Room/Lamp" for a template called Lamp.
        path_ = (path.rfind('/') == std::string::npos ? std::string() : path.substr(0, path.rfind('/') + 1)) + go->name;
    }
    RegisterId(node, *go);
    ApplyCommon(*go, node);
    if (auto it = node.find("rectTransform"); it != node.end()) {
        field = "rectTransform";
        if (!it->is_object()) Fail("expected an object");
        // The copy keeps its template's transform type; values are queued for it and no
        // RectTransform is added.
        pending_.push_back({&go->transform(), &*it, path_, go});
    }
    // Kept as a copy, because the calls below change path_.
    std::string here = path_;
    if (auto it = node.find("components"); it != node.end()) AddComponents(*go, *it, here, true);
    // Runs before the node's own children are built, so child paths are looked up among the
    // template's objects.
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
        // Checked before anything on the child is changed. Notably, "id", "children" and
        // "rectTransform" are not accepted here.
        for (auto& [key, unused] : change.items())
            if (key != "active" && key != "name" && key != "tag" && key != "layer" && key != "transform" &&
                key != "components") {
                path_ = here;
                field = key;
                Fail("unknown override key");
            }
        path_ = here;
        GameObject& go = t->gameObject();
        // Only records the flag, as the tree's root is still hidden.
        go.SetActive(Bool(change, "active", go.activeSelf()));
        ApplyCommon(go, change);
        if (auto it = change.find("components"); it != change.end()) AddComponents(go, *it, here, true);
    }
}

bool FileBuilder::ReadSome(size_t limit) {
    for (size_t done = 0; done < limit && read_ < pending_.size(); ++done) {
        // Compared after the entry is read, to end this round when an asset was loaded.
        const size_t assetsBefore = Assets::loadCount();
        // The reference stays valid because reading queues nothing more; a template needed by a
        // value is built by its own FileBuilder.
        const Pending& p = pending_[read_++];
        if (!p.owner) continue;
        path_ = p.path;
        const TypeInfo* info = p.component->typeInfo();
        for (auto& [key, value] : p.data->items()) {
            // Both were dealt with in AddComponents and are not fields.
            if (key == "type" || key == "id") continue;
            field = key;
            // Handled apart from registered fields, since it goes through Behaviour::SetEnabled.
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
            // FindField also reports the type that declares the field, and the component is cast
            // to that type because the reader belongs to it.
            f->read(owner->cast(*p.component), value, *this);
        }
        if (Assets::loadCount() != assetsBefore) break;
    }
    field.clear();
    return read_ == pending_.size();
}

// Turns a reference into an object: a template's root itself, not a copy, or something in this
// file by id. For {"ref": "door/T", "child": "Frame"} it takes the object with id door, goes to
// its child Frame, then returns that child's first component of type T.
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
    // Everything before the first slash, or the whole text if there is none, so an id meant to be
    // referenced must not contain a slash.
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
    // Without a type part, the result is whatever the id or child path named.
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
    // The two lists run in parallel: active[i] belongs to roots[i]. Roots destroyed in the
    // meantime are skipped.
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
    // A document read ahead of time is moved out and used; otherwise the file is read now.
    if (auto doc = DataPrefetch::Take(path)) return std::move(*doc);
    JsonReader::Result read = JsonReader::ReadFile(path);
    if (!read.ok()) throw DataError(path, "", "", read.problem);
    return std::move(read.doc);
}

// The roots come back hidden; BuiltScene::Show applies their active flags.
BuiltScene SceneLoader::BuildScene(const std::string& sceneName, int sceneHandle) {
    std::unique_ptr<SteppedBuild> build = SteppedBuild::Scene(sceneName, sceneHandle);
    build->Complete();
    return build->TakeScene();
}

BuiltScene SceneLoader::BuildSceneJson(const json& doc, const std::string& file, int sceneHandle) {
    std::unique_ptr<SteppedBuild> build = SteppedBuild::SceneJson(doc, file, sceneHandle);
    build->Complete();
    return build->TakeScene();
}

std::set<std::string> SceneLoader::BuiltTemplates() {
    std::set<std::string> paths;
    // Entries whose template object has since been destroyed are left out.
    for (const auto& [path, cached] : TemplateCache())
        if (cached.root) paths.insert(path);
    return paths;
}

// Returns the shared cached object, so callers should copy it and not alter it.
GameObject* SceneLoader::Template(const std::string& path) {
    std::unique_ptr<SteppedBuild> build = SteppedBuild::Template(path);
    build->Complete();
    return build->templateRoot();
}

// ---- building a part at a time ----

struct SteppedBuild::Parts {
    // f is copied into file and only then moved into builder. That relies on file being declared
    // before builder, as members are initialised in declaration order.
    explicit Parts(std::string f) : file(f), builder(std::move(f)) {}
    json owned;  // the document when the build read it itself
    // Either owned or the caller's document. The node pointers in rootNodes and in the builder all
    // lead into it.
    const json* doc = nullptr;
    std::string file;
    std::string templatePath;  // empty for a scene
    // A negative value leaves the active scene as it is during a step.
    int sceneHandle = -1;
    FileBuilder builder;
    std::vector<const json*> rootNodes;
    size_t nextRoot = 0;
    BuiltScene built;
    Ref<GameObject> templateRoot;  // game code may destroy it while the build waits
    // Also set by Discard, so a failed build is neither stepped nor discarded again.
    bool finished = false;
};

SteppedBuild::SteppedBuild(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}

SteppedBuild::~SteppedBuild() {
    // Dropping a build halfway destroys what it has made so far.
    if (!parts_->finished) Discard();
}

std::unique_ptr<SteppedBuild> SteppedBuild::Scene(const std::string& sceneName, int sceneHandle) {
    if (!Assets::IsSafePath(sceneName)) throw DataError("scene name \"" + sceneName + "\" is not a plain name");
    const std::string file = SceneLoader::ScenePath(sceneName);
    if (!SceneLoader::SceneExists(sceneName)) throw DataError(file, "", "", "no such scene \"" + sceneName + "\"");
    auto parts = std::make_unique<Parts>(file);
    parts->owned = SceneLoader::ReadJsonFile(file);
    parts->doc = &parts->owned;
    return FromScene(std::move(parts), sceneHandle);
}

std::unique_ptr<SteppedBuild> SteppedBuild::SceneJson(const json& doc, const std::string& file, int sceneHandle) {
    auto parts = std::make_unique<Parts>(file);
    // Not copied: the caller's document has to outlive the build.
    parts->doc = &doc;
    return FromScene(std::move(parts), sceneHandle);
}

// Checks the outer keys and collects the root nodes; no object is created until the first Step.
std::unique_ptr<SteppedBuild> SteppedBuild::FromScene(std::unique_ptr<Parts> parts, int sceneHandle) {
    const json& doc = *parts->doc;
    const std::string& file = parts->file;
    if (!doc.is_object()) throw DataError(file, "", "", "a scene file is a JSON object");
    for (auto& [key, unused] : doc.items())
        if (key != "name" && key != "objects" && key != "settings")
            throw DataError(file, "", key, "unknown key (name, objects, settings)");
    if (doc.contains("settings")) {
        if (!doc["settings"].is_object()) throw DataError(file, "", "settings", "expected an object");
        parts->built.settings = doc["settings"];
    }
    if (doc.contains("objects")) {
        if (!doc["objects"].is_array()) throw DataError(file, "", "objects", "expected a list of objects");
        for (const json& node : doc["objects"]) parts->rootNodes.push_back(&node);
    }
    parts->sceneHandle = sceneHandle;
    return std::unique_ptr<SteppedBuild>(new SteppedBuild(std::move(parts)));
}

std::unique_ptr<SteppedBuild> SteppedBuild::Template(const std::string& path) {
    auto& cache = TemplateCache();
    // A live cached template gives a build that is finished from the start, so Step returns true
    // at once.
    if (auto it = cache.find(path); it != cache.end() && it->second.root) {
        auto parts = std::make_unique<Parts>(std::string());
        parts->templateRoot = it->second.root.get();
        parts->finished = true;
        return std::unique_ptr<SteppedBuild>(new SteppedBuild(std::move(parts)));
    }
    if (!Assets::IsSafePath(path)) throw DataError("template path \"" + path + "\" is not a plain relative path");
    auto& stack = TemplateStack();
    // If A includes B and B includes A, the stack holds A and B when A is asked for again, and the
    // load fails instead of recursing.
    if (std::find(stack.begin(), stack.end(), path) != stack.end())
        throw DataError("template \"" + path + "\" includes itself");
    if (stack.size() >= SceneLoader::kMaxTemplateNesting) throw DataError(NestingProblem(path));
    if (!Assets::Exists("prefabs/" + path, ".json")) throw DataError("template \"" + path + "\" does not exist");
    auto parts = std::make_unique<Parts>(Assets::FilePath("prefabs/" + path, ".json"));
    parts->owned = SceneLoader::ReadJsonFile(parts->file);
    parts->doc = &parts->owned;
    // A template file is itself one object node, unlike a scene with its list of objects.
    parts->rootNodes.push_back(parts->doc);
    parts->templatePath = path;
    return std::unique_ptr<SteppedBuild>(new SteppedBuild(std::move(parts)));
}

// Does up to `units` pieces of work and returns true once the build is finished. The active scene
// and template stack are changed only for the duration of the call, so other code can run between
// steps.
bool SteppedBuild::Step(size_t units) {
    Parts& p = *parts_;
    if (p.finished) return true;
    Engine& engine = Engine::Current();
    const int previous = engine.activeScene();
    if (p.sceneHandle >= 0) engine.SetActiveScene(p.sceneHandle);
    auto& stack = TemplateStack();
    if (!p.templatePath.empty()) stack.push_back(p.templatePath);
    auto restore = [&] {
        if (!p.templatePath.empty()) stack.pop_back();
        engine.SetActiveScene(previous);
    };
    try {
        Advance(units);
    } catch (...) {
        // Restored before Discard and the rethrow, so a failed step leaves neither its path on the
        // stack nor its scene active.
        restore();
        Discard();
        throw;
    }
    restore();
    return p.finished;
}

void SteppedBuild::Complete() {
    // One step may not be enough even with the largest budget, because ReadSome stops after an
    // entry that loaded an asset.
    while (!Step(std::numeric_limits<size_t>::max())) {
    }
}

// Objects first, in the file's order, then the components' values.
void SteppedBuild::Advance(size_t units) {
    Parts& p = *parts_;
    while (units > 0) {
        // Cannot go below zero, as BuildQueued never reports more than it was given.
        units -= p.builder.BuildQueued(units);
        if (!p.builder.queueEmpty()) return;
        // A new root starts only when the queue is empty. With 5 units and two roots of three
        // children each, a step builds the first root, its children and the second root; the next
        // step continues with that root's children.
        if (units > 0 && p.nextRoot < p.rootNodes.size()) {
            BuildRoot(*p.rootNodes[p.nextRoot++]);
            --units;
            continue;
        }
        // Reached with all objects built. With nothing queued to read, ReadSome returns true at
        // once and the build finishes.
        if (units > 0 && p.builder.ReadSome(units)) Finish();
        return;
    }
}

void SteppedBuild::BuildRoot(const json& node) {
    Parts& p = *parts_;
    bool active = true;
    if (p.templatePath.empty()) {
        // Pushed together with the flag below, which keeps both lists the same length.
        p.built.roots.push_back(p.builder.BuildNode(node, nullptr, "", &active));
        p.built.active.push_back(active);
        return;
    }
    GameObject* root = p.builder.BuildNode(node, &Engine::Current().templateHolder(), "", &active);
    root->SetActive(active);  // under the hidden holder: nothing runs
    p.templateRoot = root;
}

void SteppedBuild::Finish() {
    Parts& p = *parts_;
    p.finished = true;
    // Cached only after all values are read, so no instance can copy a half-read template. A file
    // without instances gets nesting 0 + 1 = 1, and one that uses it gets 2.
    if (!p.templatePath.empty()) TemplateCache()[p.templatePath] = {p.templateRoot, p.builder.templateNesting() + 1};
}

void SteppedBuild::Discard() {
    Parts& p = *parts_;
    p.finished = true;
    p.templateRoot = nullptr;
    // Goes by the builder's list, which also holds a root whose own build failed midway and so
    // never reached built.roots.
    for (const Ref<GameObject>& root : p.builder.roots()) Destroy(root.get());
}

// Moves the result out, so it is meant to be called once, after the build has finished.
BuiltScene SteppedBuild::TakeScene() { return std::move(parts_->built); }

GameObject* SteppedBuild::templateRoot() const { return parts_->templateRoot.get(); }

}  // namespace platform
