#pragma once
// Registers the screen tweens (DoFade, DoImageFill, DoMove, DoRotate, DoScale) and the
// small screen helpers (ScreenToCameraPos, SetSortOrder, UIPointerEvents,
// CutOutMaskUI) with the reflection registry; called by RegisterShellTypes.
namespace platform {
class TypeRegistry;
}

namespace game {

void RegisterUiTweenTypes(platform::TypeRegistry& registry);

}  // namespace game
