#pragma once
// Reads clips and controllers from their JSON form (the format is described in
// this folder's README). Every problem throws a DataError naming the file, the
// place in it and the field.
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorController.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>

namespace platform {

class AnimationJson {
public:
    // Finds a clip by asset path ("animations/clips/run") for a controller's states.
    using ClipSource = std::function<std::shared_ptr<const AnimationClip>(const std::string& path)>;

    static AnimationClip ReadClip(const nlohmann::json& doc, const std::string& file);
    static AnimatorController ReadController(const nlohmann::json& doc, const std::string& file,
                                             const ClipSource& clips);
};

}  // namespace platform
