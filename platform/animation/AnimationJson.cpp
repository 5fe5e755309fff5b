/*
 * Turns a parsed JSON document into an AnimationClip or an AnimatorController, checking fields as
 * it reads them and throwing a DataError at the first problem. Reader holds the basic checks and
 * the naming of the faulty spot; the clip functions and ControllerReader build on it. Names are
 * resolved to indices while reading, so order matters: parameters come before layers, and all
 * state names of a layer before the bodies of its states. Clips used by states come from the
 * caller's ClipSource.
 */
#include "platform/animation/AnimationJson.h"

#include "platform/scene/DataError.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>

namespace platform {
namespace {

using nlohmann::json;

// The largest size of a number an animation takes (a key value, a default, a time).
constexpr double kLargestValue = 1e6;

// Walks one document and names the spot of every problem: `place` is the object
// being read ("layer \"Base\" / state \"Run\""), fields are given relative to it.
class Reader {
public:
    Reader(const std::string& file) : file_(file) {}

    std::string place;

    // Being noreturn, it can end a function that returns a value, as in Choice and ReadEventArg,
    // without a dummy return.
    [[noreturn]] void Fail(const std::string& field, const std::string& message) const {
        throw DataError(file_, place, field, message);
    }

    // Run before the fields of an object are read: it proves that j is an object, and it turns a
    // misspelled optional field into an error instead of a silent default.
    void Only(const json& j, const std::string& field, std::initializer_list<std::string_view> keys) const {
        if (!j.is_object()) Fail(field, "expected an object");
        for (const auto& item : j.items())
            if (std::find(keys.begin(), keys.end(), item.key()) == keys.end())
                Fail(Join(field, item.key()), "unknown field");
    }

    // The reference points into the document, so it is good only while the document lives.
    const json& Need(const json& j, const std::string& field, const char* key) const {
        if (!j.contains(key)) Fail(Join(field, key), "missing");
        return j[key];
    }

    // The fallback is returned unchecked. Callers use that for required numbers: they pass -1,
    // which their own range test then refuses. A field present as null is not absent and fails as
    // a non-number.
    float Number(const json& j, const std::string& field, const char* key, float fallback) const {
        if (!j.contains(key)) return fallback;
        return Bounded(j[key], Join(field, key));
    }

    // A number an animation can play with: finite and within kLargestValue (metres,
    // degrees, seconds, speeds); a larger one would freeze or fling what it drives.
    float Bounded(const json& v, const std::string& field) const {
        if (!v.is_number()) Fail(field, "expected a number");
        // Range is checked on the double, before narrowing: 1e300 is finite here but does not fit
        // a float.
        const double d = v.get<double>();
        if (!std::isfinite(d) || std::fabs(d) > kLargestValue)
            Fail(field, "must lie between -" + std::to_string(int(kLargestValue)) + " and " +
                            std::to_string(int(kLargestValue)));
        return float(d);
    }

    // Takes JSON true and false only; 0 and 1 are refused.
    bool Flag(const json& j, const std::string& field, const char* key, bool fallback) const {
        if (!j.contains(key)) return fallback;
        if (!j[key].is_boolean()) Fail(Join(field, key), "expected true or false");
        return j[key].get<bool>();
    }

    // The result is never empty, since absent, non-text and empty values all fail. A field where
    // "" has a meaning, such as a curve's path, has to be read another way.
    std::string Text(const json& j, const std::string& field, const char* key) const {
        const json& v = Need(j, field, key);
        if (!v.is_string() || v.get<std::string>().empty()) Fail(Join(field, key), "expected a name");
        return v.get<std::string>();
    }

    const json& List(const json& j, const std::string& field, const char* key) const {
        // Static, because a reference to it is returned when the list is absent. An absent list
        // and an empty one thus look the same to callers, who test for empty where an entry is
        // required.
        static const json empty = json::array();
        if (!j.contains(key)) return empty;
        if (!j[key].is_array()) Fail(Join(field, key), "expected a list");
        return j[key];
    }

    template <class E>
    E Choice(const json& j, const std::string& field, const char* key,
             std::initializer_list<std::pair<std::string_view, E>> options) const {
        // Names must match an option exactly, including upper and lower case.
        std::string name = Text(j, field, key);
        for (const auto& [n, e] : options)
            if (n == name) return e;
        Fail(Join(field, key), "unknown value \"" + name + "\"");
    }

    // Join("curves[0]", "path") gives "curves[0].path"; an empty field, meaning the object at
    // `place` itself, gives just "path".
    static std::string Join(const std::string& field, std::string_view key) {
        return field.empty() ? std::string(key) : field + "." + std::string(key);
    }
    // Indices count from 0, as in the file's lists: the third key of the first curve is
    // "curves[0].keys[2]".
    static std::string Item(const std::string& field, const char* key, size_t i) {
        return Join(field, key) + "[" + std::to_string(i) + "]";
    }

private:
    // Held by reference: the file name must outlive the reader.
    const std::string& file_;
};

// ---- clips ----

Vector4 ReadKeyValue(const Reader& r, const json& v, const std::string& field, ClipProperty property) {
    bool rotation = property == ClipProperty::LocalRotation;
    // Only a rotation may have a fourth number. Three are the minimum for every property.
    size_t maxCount = rotation ? 4 : 3;
    if (!v.is_array() || v.size() < 3 || v.size() > maxCount)
        r.Fail(field, rotation ? "expected [x, y, z] degrees or [x, y, z, w]" : "expected [x, y, z]");
    float f[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < v.size(); ++i) f[i] = r.Bounded(v[i], field);
    if (!rotation) return {f[0], f[1], f[2], 0.0f};
    // The count picks the meaning: three numbers are Euler angles in degrees, four are a
    // quaternion. The latter is normalized, so [0, 0, 0, 2] is read as [0, 0, 0, 1].
    Quaternion q =
        v.size() == 3 ? Quaternion::Euler(f[0], f[1], f[2]) : Quaternion::Normalize({f[0], f[1], f[2], f[3]});
    return {q.x, q.y, q.z, q.w};
}

// The clip's length must be known by now, as key times are checked against it.
ClipCurve ReadCurve(const Reader& r, const json& j, const std::string& field, float length) {
    r.Only(j, field, {"path", "property", "interpolation", "keys"});
    ClipCurve curve;
    // Read with Need and not Text, because "" is a valid path: the animated object itself.
    const json& path = r.Need(j, field, "path");
    if (!path.is_string()) r.Fail(Reader::Join(field, "path"), "expected a bone path");
    curve.path = path.get<std::string>();
    curve.property = r.Choice<ClipProperty>(j, field, "property",
                                            {{"localPosition", ClipProperty::LocalPosition},
                                             {"localRotation", ClipProperty::LocalRotation},
                                             {"localScale", ClipProperty::LocalScale}});
    if (j.contains("interpolation"))
        curve.interpolation = r.Choice<KeyInterpolation>(
            j, field, "interpolation", {{"linear", KeyInterpolation::Linear}, {"smooth", KeyInterpolation::Smooth}});
    const json& keys = r.List(j, field, "keys");
    if (keys.empty()) r.Fail(Reader::Join(field, "keys"), "a curve needs at least one key");
    for (size_t i = 0; i < keys.size(); ++i) {
        std::string keyField = Reader::Item(field, "keys", i);
        r.Only(keys[i], keyField, {"time", "value"});
        // A missing time becomes -1 and fails the range test below, so each key has to state its
        // time. Both 0 and the length itself are allowed.
        float time = r.Number(keys[i], keyField, "time", -1.0f);
        if (time < 0.0f || time > length) r.Fail(Reader::Join(keyField, "time"), "must lie within the clip's length");
        // Equal times pass, which lets two keys at the same moment make a jump. Descending times
        // would break the segment search in Sample.
        if (!curve.times.empty() && time < curve.times.back())
            r.Fail(Reader::Join(keyField, "time"), "keys must be in time order");
        curve.times.push_back(time);
        // Needs curve.property, read above, to tell a rotation from a vector.
        curve.values.push_back(
            ReadKeyValue(r, r.Need(keys[i], keyField, "value"), Reader::Join(keyField, "value"), curve.property));
    }
    // Done for linear curves too: besides filling tangents it flips rotation keys onto the same
    // hemisphere as their predecessor. It needs the full key list, since a tangent looks at both
    // neighbours.
    curve.ComputeTangents();
    return curve;
}

MethodArg ReadEventArg(const Reader& r, const json& j, const std::string& field) {
    // An absent argument and an explicit null both give a default MethodArg.
    if (!j.contains("arg") || j["arg"].is_null()) return {};
    const json& a = j["arg"];
    if (a.is_boolean()) return a.get<bool>();
    // Must come before the general number test, which is also true for integers. So 3 is passed as
    // an int and 3.0 as a float.
    if (a.is_number_integer()) return a.get<int>();
    if (a.is_number()) return a.get<float>();
    if (a.is_string()) return a.get<std::string>();
    r.Fail(Reader::Join(field, "arg"), "expected a number, true/false or a text");
}

AnimationEvent ReadEvent(const Reader& r, const json& j, const std::string& field, float length) {
    r.Only(j, field, {"time", "function", "arg"});
    AnimationEvent e;
    // As with keys, -1 stands for a missing time and is refused by the next line.
    e.time = r.Number(j, field, "time", -1.0f);
    if (e.time < 0.0f || e.time > length) r.Fail(Reader::Join(field, "time"), "must lie within the clip's length");
    e.functionName = r.Text(j, field, "function");
    e.arg = ReadEventArg(r, j, field);
    return e;
}

// ---- controllers ----

struct ParameterRule {
    AnimatorParameterType type;
    std::initializer_list<ConditionMode> modes;
};

// The spellings a condition may use. Whether a mode suits its parameter is decided separately by
// ModeFits.
const std::initializer_list<std::pair<std::string_view, ConditionMode>> kModes = {
    {"If", ConditionMode::If},     {"IfNot", ConditionMode::IfNot},   {"Greater", ConditionMode::Greater},
    {"Less", ConditionMode::Less}, {"Equals", ConditionMode::Equals}, {"NotEqual", ConditionMode::NotEqual}};

// Float parameters take only the ordering tests, Int adds the two equality tests, and a Trigger
// can only be asked whether it is set.
bool ModeFits(AnimatorParameterType type, ConditionMode mode) {
    switch (type) {
        case AnimatorParameterType::Trigger: return mode == ConditionMode::If;
        case AnimatorParameterType::Bool: return mode == ConditionMode::If || mode == ConditionMode::IfNot;
        case AnimatorParameterType::Float: return mode == ConditionMode::Greater || mode == ConditionMode::Less;
        case AnimatorParameterType::Int: return mode != ConditionMode::If && mode != ConditionMode::IfNot;
    }
    return false;
}

// Fills c_ while reading, so later parts can look up what earlier parts declared. `place` in r_
// follows the layer and state being read. Read moves c_ out at the end, so one instance serves one
// document.
class ControllerReader {
public:
    ControllerReader(const std::string& file, const AnimationJson::ClipSource& clips) : r_(file), clips_(clips) {}

    AnimatorController Read(const json& doc, const std::string& file) {
        r_.Only(doc, "", {"parameters", "layers"});
        c_.path = file;
        const json& params = r_.List(doc, "", "parameters");
        // Conditions and speed parameters are looked up in this list while the layers are read, so
        // it must be complete first.
        for (size_t i = 0; i < params.size(); ++i) ReadParameter(params[i], Reader::Item("", "parameters", i));
        const json& layers = r_.List(doc, "", "layers");
        if (layers.empty()) r_.Fail("layers", "a controller needs at least one layer");
        for (size_t i = 0; i < layers.size(); ++i) ReadLayer(layers[i], Reader::Item("", "layers", i));
        // c_ is a member, so a plain return would copy the controller.
        return std::move(c_);
    }

private:
    void ReadParameter(const json& j, const std::string& field) {
        r_.Only(j, field, {"name", "type", "default"});
        AnimatorParameter p;
        p.name = r_.Text(j, field, "name");
        // FindParameter returns a single index for a name, so a second parameter of that name
        // could not be told apart.
        if (c_.FindParameter(p.name) >= 0) r_.Fail(Reader::Join(field, "name"), "parameter \"" + p.name + "\" twice");
        p.type = r_.Choice<AnimatorParameterType>(j, field, "type",
                                                  {{"Float", AnimatorParameterType::Float},
                                                   {"Int", AnimatorParameterType::Int},
                                                   {"Bool", AnimatorParameterType::Bool},
                                                   {"Trigger", AnimatorParameterType::Trigger}});
        // A Bool shares defaultInt with Int parameters, stored as 0 or 1.
        if (p.type == AnimatorParameterType::Bool) p.defaultInt = r_.Flag(j, field, "default", false) ? 1 : 0;
        if (p.type == AnimatorParameterType::Float) p.defaultFloat = r_.Number(j, field, "default", 0.0f);
        if (p.type == AnimatorParameterType::Int) {
            // The test is on how the number is written: 2 passes, 2.0 does not.
            if (j.contains("default") && !j["default"].is_number_integer())
                r_.Fail(Reader::Join(field, "default"), "expected a whole number");
            // Passing through float loses nothing here, since whole numbers up to the limit of 1e6
            // are exact in a float.
            p.defaultInt = j.contains("default") ? int(r_.Bounded(j["default"], Reader::Join(field, "default"))) : 0;
        }
        if (p.type == AnimatorParameterType::Trigger && j.contains("default"))
            r_.Fail(Reader::Join(field, "default"), "a trigger has no default");
        c_.parameters.push_back(std::move(p));
    }

    void ReadLayer(const json& j, const std::string& field) {
        r_.Only(j, field, {"name", "weight", "entry", "states", "anyState"});
        AnimatorLayer layer;
        layer.name = r_.Text(j, field, "name");
        // From here fields are named relative to the layer: "states[1].name", not
        // "layers[0].states[1].name".
        r_.place = "layer \"" + layer.name + "\"";
        layer.weight = r_.Number(j, "", "weight", 1.0f);
        const json& states = r_.List(j, "", "states");
        if (states.empty()) r_.Fail("states", "a layer needs at least one state");
        // Names first, so transitions may point at states listed after them.
        for (size_t i = 0; i < states.size(); ++i) {
            std::string stateField = Reader::Item("", "states", i);
            // Unknown fields of a state are refused in this pass, so ReadState does not repeat the
            // check.
            r_.Only(states[i], stateField, {"name", "clip", "speed", "speedParameter", "loop", "transitions"});
            AnimatorState s;
            s.name = r_.Text(states[i], stateField, "name");
            if (layer.FindState(s.name) >= 0)
                r_.Fail(Reader::Join(stateField, "name"), "state \"" + s.name + "\" twice");
            layer.states.push_back(std::move(s));
        }
        // Second pass: the list of states no longer grows, so the reference handed to ReadState
        // stays valid while it looks up other states in the same layer.
        for (size_t i = 0; i < states.size(); ++i) ReadState(states[i], layer, layer.states[i]);
        // Without an entry the first state is used; the check for an empty list above makes index
        // 0 valid.
        layer.entryState = j.contains("entry") ? StateIndex(layer, r_.Text(j, "", "entry"), "entry") : 0;
        const json& any = r_.List(j, "", "anyState");
        for (size_t i = 0; i < any.size(); ++i)
            layer.anyStateTransitions.push_back(ReadTransition(any[i], layer, Reader::Item("", "anyState", i), true));
        c_.layers.push_back(std::move(layer));
        // Back to the document root, or a problem in the next layer's name would be reported
        // inside this one.
        r_.place.clear();
    }

    void ReadState(const json& j, const AnimatorLayer& layer, AnimatorState& s) {
        // Saved to be put back at the end, so the next state does not pile its name onto this one.
        // A throw skips that, but it also ends the whole read.
        std::string layerPlace = r_.place;
        r_.place += " / state \"" + s.name + "\"";
        // A state may leave out its clip, but one that names a clip the source cannot supply is an
        // error.
        if (j.contains("clip")) {
            if (!j["clip"].is_string()) r_.Fail("clip", "expected a clip path");
            s.clip = clips_(j["clip"].get<std::string>());
            if (!s.clip) r_.Fail("clip", "no clip \"" + j["clip"].get<std::string>() + "\"");
        }
        s.speed = r_.Number(j, "", "speed", 1.0f);
        if (j.contains("speedParameter")) {
            std::string name = r_.Text(j, "", "speedParameter");
            // ParameterIndex throws for an unknown name, so the index is valid for the lookup that
            // follows.
            s.speedParameter = ParameterIndex(name, "speedParameter");
            if (c_.parameters[s.speedParameter].type != AnimatorParameterType::Float)
                r_.Fail("speedParameter", "\"" + name + "\" is not a Float parameter");
        }
        // The default comes from the clip, so the clip must be read first. A state may override it
        // either way; with no clip the default is false.
        s.loop = r_.Flag(j, "", "loop", s.clip && s.clip->loop);
        const json& transitions = r_.List(j, "", "transitions");
        for (size_t i = 0; i < transitions.size(); ++i)
            s.transitions.push_back(ReadTransition(transitions[i], layer, Reader::Item("", "transitions", i), false));
        r_.place = layerPlace;
    }

    AnimatorTransition ReadTransition(const json& j, const AnimatorLayer& layer, const std::string& field,
                                      bool fromAnyState) {
        // canTransitionToSelf is accepted only under anyState; on a state's own transition it
        // counts as an unknown field.
        if (fromAnyState)
            r_.Only(j, field, {"to", "conditions", "exitTime", "duration", "offset", "canTransitionToSelf"});
        else
            r_.Only(j, field, {"to", "conditions", "exitTime", "duration", "offset"});
        AnimatorTransition t;
        // May name any state of this layer, including the one being read or a later one, but not a
        // state of another layer.
        t.destination = StateIndex(layer, r_.Text(j, field, "to"), Reader::Join(field, "to"));
        const json& conditions = r_.List(j, field, "conditions");
        for (size_t i = 0; i < conditions.size(); ++i)
            t.conditions.push_back(ReadCondition(conditions[i], Reader::Item(field, "conditions", i)));
        // Presence of the field decides, not its value: without it exitTime still holds 1, but
        // hasExitTime is false.
        t.hasExitTime = j.contains("exitTime");
        t.exitTime = r_.Number(j, field, "exitTime", 1.0f);
        // A transition with only {"to": "Run"} is refused, as nothing in it would say when to take
        // it.
        if (!t.hasExitTime && t.conditions.empty()) r_.Fail(field, "a transition needs conditions or an exit time");
        t.duration = r_.Number(j, field, "duration", 0.0f);
        t.offset = r_.Number(j, field, "offset", 0.0f);
        if (t.duration < 0.0f) r_.Fail(Reader::Join(field, "duration"), "must not be negative");
        t.canTransitionToSelf = r_.Flag(j, field, "canTransitionToSelf", false);
        return t;
    }

    // Turns the parameter's name into an index and uses its type to decide which modes fit and
    // which fields are required.
    AnimatorCondition ReadCondition(const json& j, const std::string& field) {
        r_.Only(j, field, {"parameter", "mode", "threshold"});
        AnimatorCondition c;
        std::string name = r_.Text(j, field, "parameter");
        c.parameter = ParameterIndex(name, Reader::Join(field, "parameter"));
        AnimatorParameterType type = c_.parameters[c.parameter].type;
        bool flag = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
        // For a Bool or Trigger the mode may be left out and means If. For a Float or Int, Choice
        // runs even without the field and fails it as missing.
        c.mode = j.contains("mode") || !flag ? r_.Choice<ConditionMode>(j, field, "mode", kModes) : ConditionMode::If;
        if (!ModeFits(type, c.mode)) r_.Fail(Reader::Join(field, "mode"), "does not suit parameter \"" + name + "\"");
        // Numbers need something to compare with; a Bool or Trigger may omit the threshold and
        // gets 0.
        if (!flag && !j.contains("threshold")) r_.Fail(Reader::Join(field, "threshold"), "missing");
        c.threshold = r_.Number(j, field, "threshold", 0.0f);
        return c;
    }

    // Never returns a negative index: an unknown name throws, reported at the field that used it.
    int ParameterIndex(const std::string& name, const std::string& field) const {
        int index = c_.FindParameter(name);
        if (index < 0) r_.Fail(field, "no parameter \"" + name + "\"");
        return index;
    }

    int StateIndex(const AnimatorLayer& layer, const std::string& name, const std::string& field) const {
        int index = layer.FindState(name);
        if (index < 0) r_.Fail(field, "no state \"" + name + "\" in this layer");
        return index;
    }

    Reader r_;
    // Held by reference, so the source must outlive this reader.
    const AnimationJson::ClipSource& clips_;
    AnimatorController c_;
};

}  // namespace

AnimationClip AnimationJson::ReadClip(const json& doc, const std::string& file) {
    Reader r(file);
    r.Only(doc, "", {"length", "loop", "curves", "events"});
    AnimationClip clip;
    // Clips are played by name: the last part of the path, "animations/clips/run.json" -> "run".
    std::string_view name = file;
    // With no slash, find_last_of returns npos, and npos + 1 wraps to 0, which keeps the whole
    // name.
    name = name.substr(name.find_last_of('/') + 1);
    // Without a ".json" ending rfind gives npos, and the name is kept in full.
    clip.name = std::string(name.substr(0, name.rfind(".json")));
    // Read before curves and events, whose times must lie within it. -1 marks a missing length,
    // and the check below picks the message to match; a length of 0 is allowed.
    clip.length = r.Number(doc, "", "length", -1.0f);
    if (clip.length < 0.0f) r.Fail("length", doc.contains("length") ? "must not be negative" : "missing");
    clip.loop = r.Flag(doc, "", "loop", false);
    const json& curves = r.List(doc, "", "curves");
    for (size_t i = 0; i < curves.size(); ++i)
        clip.curves.push_back(ReadCurve(r, curves[i], Reader::Item("", "curves", i), clip.length));
    const json& events = r.List(doc, "", "events");
    for (size_t i = 0; i < events.size(); ++i)
        clip.events.push_back(ReadEvent(r, events[i], Reader::Item("", "events", i), clip.length));
    // ForEachCrossedEvent fires in list order and relies on this sort. Stable, so events at the
    // same time keep the order they have in the file.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    return clip;
}

AnimatorController AnimationJson::ReadController(const json& doc, const std::string& file, const ClipSource& clips) {
    // The temporary reader lives until the end of this statement, so its references to file and
    // clips stay valid throughout Read.
    return ControllerReader(file, clips).Read(doc, file);
}

}  // namespace platform
