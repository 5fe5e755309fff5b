#pragma once
// Layer masks and layer names. Names come from the settings key
// "physics.layers" (a list: entry i names layer i); without a name there the
// engine's built-in names hold: 0 "Default", 1 "TransparentFX",
// 2 "Ignore Raycast", 4 "Water", 5 "UI". In scene data a mask is a number or a
// list of layer names.
#include "platform/scene/FieldCodec.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace platform {

struct LayerMask {
    int value = 0;

    LayerMask() = default;
    LayerMask(int mask) : value(mask) {}
    operator int() const { return value; }

    // -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
};

template <>
struct FieldCodec<LayerMask> : PlainCopy<LayerMask> {
    static void Read(const nlohmann::json& j, LayerMask& v, LoadContext& ctx);
};

}  // namespace platform
