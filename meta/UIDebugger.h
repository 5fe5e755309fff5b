#pragma once
// The development read-out of the pull-back golf drag: its `percentage` label.
#include "platform/ui/Text.h"
#include "shell/ComponentSingleton.h"

namespace game {

class UIDebugger : public ComponentSingleton<UIDebugger> {
public:
    platform::Ref<platform::Text> percentage;
};

}  // namespace game
