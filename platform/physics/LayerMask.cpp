/*
 * Translates between layer names and numbers and packs layers into a mask with one bit each.
 * LayerToName decides what a layer is called, and NameToLayer searches through it, so a name from
 * the settings replaces the built-in one in both directions. GetMask and the codec build on
 * NameToLayer.
 */
#include "platform/physics/LayerMask.h"

#include "platform/core/Settings.h"
#include "platform/physics/LayerMatrix.h"

#include <array>

namespace platform {

namespace {

constexpr std::array<std::string_view, 6> kBuiltIn = {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};

}  // namespace

std::string LayerMask::LayerToName(int layer) {
    if (!LayerMatrix::Valid(layer)) return {};
    if (const nlohmann::json* names = Settings::Find("physics.layers"); names && names->is_array()) {
        const size_t i = size_t(layer);
        // A missing, empty or non-string entry falls through to the built-in name, so a settings
        // list may be partial.
        if (i < names->size() && (*names)[i].is_string() && !(*names)[i].get<std::string>().empty())
            return (*names)[i].get<std::string>();
    }
    return size_t(layer) < kBuiltIn.size() ? std::string(kBuiltIn[size_t(layer)]) : std::string();
}

int LayerMask::NameToLayer(std::string_view name) {
    // Layers without a name come back as empty strings, and an empty search would match the first
    // of them.
    if (name.empty()) return -1;
    for (int layer = 0; layer < LayerMatrix::kLayers; ++layer)
        if (LayerToName(layer) == name) return layer;
    return -1;
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view name : names)
        if (int layer = NameToLayer(name); layer >= 0) mask |= int(1u << layer);
    return mask;
}

void FieldCodec<LayerMask>::Read(const nlohmann::json& j, LayerMask& v, LoadContext& ctx) {
    if (j.is_number_integer()) {
        v.value = codec::Integer(j, ctx);
        return;
    }
    if (!j.is_array()) ctx.Fail("expected a layer mask: a number or a list of layer names");
    int mask = 0;
    for (const auto& name : j) {
        const int layer = name.is_string() ? LayerMask::NameToLayer(name.get<std::string>()) : -1;
        if (layer < 0) ctx.Fail("unknown layer " + name.dump());
        mask |= int(1u << layer);
    }
    v.value = mask;
}

}  // namespace platform
