/*
 * Reads JSON values into typed fields and copies registered structs field by field. Number and
 * Integer check single values, Floats and EnumValue build on them, and ReadStruct hands each key
 * to the reader registered for that field, which may come back here for nested values. Fail
 * throws, so the code after a failed check can rely on the condition. The state shared along the
 * way is ctx.field, the path that errors name, so code that extends it must put it back.
 */
#include "platform/scene/FieldCodec.h"

#include "platform/scene/Assets.h"
#include "platform/scene/DataError.h"
#include "platform/scene/TypeRegistry.h"

#include <cmath>
#include <limits>

namespace platform {
namespace codec {

float Number(const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_number()) ctx.Fail("expected a number");
    double d = j.get<double>();
    // Checked while still a double: 1e39 is finite here but beyond float's range, and narrowing it
    // would be undefined.
    if (!std::isfinite(d) || std::fabs(d) > double(std::numeric_limits<float>::max())) ctx.Fail("number out of range");
    return float(d);
}

int Integer(const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_number_integer()) {
        if (j.is_number_float()) {
            double d = j.get<double>();
            // 3.0 is taken as 3, while 2.5 and 1e10 fall through to Fail.
            if (std::floor(d) == d && std::fabs(d) <= 2147483647.0) return int(d);
        }
        ctx.Fail("expected a whole number");
    }
    // Unsigned values are tested as such, because 18446744073709551615 read as int64_t would turn
    // into -1 and pass the signed check.
    if (j.is_number_unsigned()) {
        auto u = j.get<uint64_t>();
        if (u > uint64_t(std::numeric_limits<int>::max())) ctx.Fail("whole number out of range");
        return int(u);
    }
    auto v = j.get<int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        ctx.Fail("whole number out of range");
    return int(v);
}

void Floats(const nlohmann::json& j, LoadContext& ctx, float* out, size_t minCount, size_t maxCount) {
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount)
        ctx.Fail(minCount == maxCount ? "expected a list of " + std::to_string(minCount) + " numbers"
                                      : "expected a list of " + std::to_string(minCount) + " to " +
                                            std::to_string(maxCount) + " numbers");
    // Writes only the elements present, so a shorter list keeps the caller's defaults in the rest
    // of out.
    for (size_t i = 0; i < j.size(); ++i) out[i] = Number(j[i], ctx);
}

int EnumValue(const nlohmann::json& j, std::type_index type, LoadContext& ctx) {
    const EnumInfo* info = Registry().FindEnum(type);
    if (!info) ctx.Fail("enumeration type is not registered");
    if (j.is_string()) {
        for (const auto& [name, value] : info->values)
            if (name == j.get<std::string>()) return value;
        ctx.Fail("\"" + j.get<std::string>() + "\" is not a " + info->name);
    }
    int v = Integer(j, ctx);
    for (const auto& entry : info->values)
        if (entry.second == v) return v;
    // Flag sets (constraints) combine members: accept any value made of known bits.
    int known = 0;
    for (const auto& entry : info->values) known |= entry.second;
    // With members 1, 2 and 4, known is 7: 6 passes, 8 has a bit outside it and fails.
    if (v >= 0 && (v & ~known) == 0) return v;
    ctx.Fail(std::to_string(v) + " is not a " + info->name);
}

void ReadStruct(const nlohmann::json& j, void* value, std::type_index type, LoadContext& ctx) {
    const TypeInfo* info = Registry().FindStruct(type);
    if (!info) ctx.Fail("value type is not registered");
    if (!j.is_object()) ctx.Fail("expected an object (" + info->name + ")");
    std::string base = ctx.field;
    for (auto& [key, v] : j.items()) {
        const FieldInfo* f = info->FindField(key);
        // Set before the lookup result is tested, so the error for an unknown key names that key.
        // Fields without a key keep their value.
        ctx.field = base + "." + key;
        if (!f) ctx.Fail(info->name + " has no field \"" + key + "\"");
        f->read(value, v, ctx);
    }
    ctx.field = base;
}

void CopyStruct(const void* source, void* target, std::type_index type, const CopyContext& ctx) {
    const TypeInfo* info = Registry().FindStruct(type);
    if (!info) return;
    for (const auto& f : info->fields) f.copy(source, target, ctx);
}

// The caller casts the result back to the asset type, so type must match that cast.
std::shared_ptr<void> Asset(const nlohmann::json& j, std::type_index type, LoadContext& ctx) {
    std::string path;
    if (j.is_string())
        path = j.get<std::string>();
    else if (j.is_object() && j.contains("asset") && j["asset"].is_string())
        path = j["asset"].get<std::string>();
    else
        ctx.Fail("expected {\"asset\": \"path\"}");
    try {
        return Assets::Load(type, path);
    } catch (const DataError& e) {
        // Raised again through ctx so that the error also names the field being read.
        ctx.Fail(e.what());
    }
}

}  // namespace codec

void FieldCodec<Color>::Read(const nlohmann::json& j, Color& v, LoadContext& ctx) {
    if (j.is_string()) {
        auto c = Color::FromHex(j.get<std::string>());
        if (!c) ctx.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        v = *c;
        return;
    }
    // Alpha starts at 1, so [0.2, 0.4, 0.6] gives an opaque colour.
    float f[4] = {0, 0, 0, 1};
    codec::Floats(j, ctx, f, 3, 4);
    v = Color(f[0], f[1], f[2], f[3]);
}

}  // namespace platform
