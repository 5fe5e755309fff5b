#pragma once
// The one argument a method called by name can take: from a data-bound callback
// list, an animation event, SendMessage or a widget's own value.
#include "platform/scene/Ref.h"

#include <memory>
#include <string>
#include <variant>

namespace platform {

// An asset handed to a method (a clip, a sprite): the shared asset and its registered type name.
struct AssetArg {
    std::shared_ptr<void> asset;
    std::string type;
};

enum class ArgKind { None, Int, Float, Bool, String, Object, Asset };

using MethodArg = std::variant<std::monostate, int, float, bool, std::string, Ref<Object>, AssetArg>;

inline ArgKind KindOf(const MethodArg& a) { return ArgKind(a.index()); }
const char* ArgKindName(ArgKind k);

}  // namespace platform
