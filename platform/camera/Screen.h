#pragma once
// The size of the screen in pixels. Headless runs keep the reference portrait
// phone screen (1080 x 1920); the window writes its drawable size here.
#include "platform/core/RunLocal.h"

namespace platform {

struct Screen {
    static constexpr int kReferenceWidth = 1080;
    static constexpr int kReferenceHeight = 1920;

    static inline RunLocal<int> width{kReferenceWidth};
    static inline RunLocal<int> height{kReferenceHeight};

    static void Reset() {
        width = kReferenceWidth;
        height = kReferenceHeight;
    }
};

}  // namespace platform
