/*
 * Supplies the components, the asset type and the shared call log that engine tests build their
 * objects from. Recorder writes its callbacks into the log and Counter counts them, while Holder
 * offers fields and methods for scene data to set and call. RegisterTestTypes makes these known to
 * the type registry by name, which has to happen before scene data or calls by name can use them.
 * The log is one list for the whole program, so a test that compares it has to clear earlier
 * entries first.
 */
#pragma once
// Small component types for the engine core tests and its fuzz target,
// registered like a game module registers its own.
#include "platform/core/Time.h"
#include "platform/scene/Assets.h"
#include "platform/scene/CallbackList.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/scene/TypeRegistry.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::test {

using Calls_t = std::vector<std::string>;

// The calls every Recorder makes, in order ("Door.Awake").
inline std::vector<std::string>& Calls() {
    // A static inside an inline function is a single object, shared by every source file that
    // includes this header.
    static std::vector<std::string> calls;
    return calls;
}
inline void Mark(const std::string& text) { Calls().push_back(text); }

class Recorder : public MonoBehaviour {
public:
    bool logFrames = true;  // Update / LateUpdate / FixedUpdate lines too
    std::string label;
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        if (logFrames) Note("Update");
    }
    void LateUpdate() override {
        if (logFrames) Note("LateUpdate");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    // The label wins over the object's name; without one, an object named "Menu" writes
    // "Menu.Awake". The name is read at each call, so a rename shows in later entries.
    void Note(const char* call) { Mark((label.empty() ? gameObject().name : label) + "." + call); }
};

// Counts its per-frame calls; `onUpdate` lets a test act from inside a frame.
class Counter : public MonoBehaviour {
public:
    int updates = 0, lateUpdates = 0, fixedUpdates = 0, pings = 0;
    // Time::deltaTime as seen inside each fixed step, one entry per step.
    std::vector<float> fixedDeltas;
    std::function<void(Counter&)> onUpdate;
    void Update() override {
        // Counted before the handler runs, so a handler sees 1 during the first update; tests use
        // that to act only once.
        ++updates;
        // Calling an empty std::function would throw, and a plain Counter has no handler.
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { ++lateUpdates; }
    void FixedUpdate() override {
        ++fixedUpdates;
        fixedDeltas.push_back(Time::deltaTime);
    }
    // Registered by name below, which is what lets Invoke("Ping") find it.
    void Ping() { ++pings; }
};

class UpdateOnly : public MonoBehaviour {
public:
    void Update() override {}
};
// Overrides nothing itself but inherits an Update, unlike NoCallbacks, which has none from any
// test class.
class InheritsUpdate : public UpdateOnly {};
class NoCallbacks : public MonoBehaviour {};

// A transform of its own kind (as UI objects have): adding it replaces the object's transform.
class Panel : public Transform {
public:
    float width = 0;
};

struct TestAsset {
    std::string text;
};

// The numbers are repeated by hand in RegisterTestTypes, so a change here must be made there too.
enum class Mood { Calm = 0, Angry = 1 };

struct Limit {
    float low = 0, high = 1;
};

// A component with one field of every kind scene data can set.
class Holder : public MonoBehaviour {
public:
    int count = 0;
    float speed = 0;
    bool flag = false;
    std::string text;
    Vector3 offset;
    Quaternion turn = Quaternion::identity;
    Color tint = Color::white;
    Mood mood = Mood::Calm;
    Limit limit;
    Ref<GameObject> target;
    Ref<Transform> anchor;
    Ref<Holder> peer;
    std::vector<Ref<GameObject>> targets;
    std::vector<int> numbers;
    CallbackList onFire;
    std::shared_ptr<TestAsset> asset;

    // These four are not registered as fields; they only show what the methods below did. Fire and
    // Add accumulate, while Say and Toggle keep just the last value.
    int fired = 0;
    int added = 0;
    std::string said;
    bool toggled = false;
    void Fire() { ++fired; }
    void Add(int n) { added += n; }
    void Say(const std::string& s) { said = s; }
    void Toggle(bool on) { toggled = on; }
};

// The scene types go in first, ahead of Panel, which names Transform as its base; Mood and Limit
// come before Holder, which has fields of both.
inline void RegisterTestTypes() {
    TypeRegistry& r = Registry();
    RegisterSceneTypes(r);
    r.Type<Recorder>("Recorder").Field("label", &Recorder::label).Field("logFrames", &Recorder::logFrames);
    r.Type<Counter>("Counter").Method("Ping", &Counter::Ping);
    r.Type<UpdateOnly>("UpdateOnly");
    r.Type<Panel>("Panel").Base<Transform>().Field("width", &Panel::width);
    r.Enum<Mood>("Mood", {{"Calm", 0}, {"Angry", 1}});
    r.Struct<Limit>("Limit").Field("low", &Limit::low).Field("high", &Limit::high);
    r.Type<Holder>("Holder")
        .Field("count", &Holder::count)
        .Field("speed", &Holder::speed)
        .Field("flag", &Holder::flag)
        .Field("text", &Holder::text)
        .Field("offset", &Holder::offset)
        .Field("turn", &Holder::turn)
        .Field("tint", &Holder::tint)
        .Field("mood", &Holder::mood)
        .Field("limit", &Holder::limit)
        .Field("target", &Holder::target)
        .Field("anchor", &Holder::anchor)
        .Field("peer", &Holder::peer)
        .Field("targets", &Holder::targets)
        .Field("numbers", &Holder::numbers)
        .Field("onFire", &Holder::onFire)
        .Field("asset", &Holder::asset)
        .Method("Fire", &Holder::Fire)
        .Method("Add", &Holder::Add)
        .Method("Say", &Holder::Say)
        .Method("Toggle", &Holder::Toggle);
    Assets::RegisterLoader<TestAsset>(
        [](const nlohmann::json& doc, const std::string&) -> std::shared_ptr<TestAsset> {
            // A null document gives a null asset. Otherwise a missing "text" key gives an asset
            // with empty text.
            if (doc.is_null()) return nullptr;
            return std::make_shared<TestAsset>(TestAsset{doc.value("text", "")});
        });
}

// The build must define the macro as a string literal with the source root; the name is appended
// unchecked.
inline std::string FixtureDir(const std::string& name) {
    return std::string(LIMBRUSH_SOURCE_DIR) + "/tests/fixtures/scene/" + name;
}

}  // namespace platform::test
