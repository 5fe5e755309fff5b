#pragma once
// The scene-data contracts the game relies on beyond what the loader validates,
// checked on the built objects of one scene or template by `limbrush --check-data`:
// - a character rig's limb targets (`PlayerIKSetup.bonesIks`) are five, in limb order;
// - an action trigger has one goal (`endTarget`) per handed limb (`actionIks`);
// - every camera view number a trigger or a level switches to exists in the camera rig;
// - the win panel's multiplier segments are named by their segment number;
// - an opponent fighter has an armed weapon, and with health a move per exchange of its level;
// - the follow camera rig (`PlayerCamera.height`) is not below what it follows;
// - a character-selection tile has its "Character", "Locked" and second child with "Lock" and
//   "VideoLock", and there is a tile holder per roster entry;
// - the fortune wheel has one sector (`WheelPart` with a 2D trigger and a prize image as its
//   fifth child) per prize;
// - an open-world point's price is -1 (video only) or a positive multiple of ten coins.
// Each problem names the file, the object path and the field, as the loader's errors do.
#include "platform/scene/DataError.h"
#include "platform/scene/GameObject.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class Cameralook;

// Which numbered camera views the game's camera rig has, per set-up (old and new).
struct CameraRigViews {
    struct SetUp {
        std::vector<bool> startViews, views;  // true where the view is set
    };
    SetUp oldSetUp, newSetUp;

    static CameraRigViews Of(const Cameralook& rig);
};

class SceneContracts {
public:
    // Without a rig (it failed to load) camera view numbers are not checked.
    explicit SceneContracts(std::optional<CameraRigViews> rig) : rig_(std::move(rig)) {}

    // The problems of the objects under `roots`, all built from `file`.
    std::vector<platform::DataError> Check(const std::string& file,
                                           const std::vector<platform::GameObject*>& roots) const;

private:
    std::optional<CameraRigViews> rig_;
};

}  // namespace game
