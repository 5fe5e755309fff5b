#pragma once
// How a UI graphic is drawn against the stencil of the masks it lies in.
// `Always` (the default) means the usual masking: inside a Mask the graphic is
// drawn only where the mask is (stencil equal to the mask depth). Any other
// comparison replaces that test; `NotEqual` draws only where the mask is not,
// which cuts a hole in an overlay.
namespace platform {

enum class CompareFunction {
    Disabled = 0,
    Never = 1,
    Less = 2,
    Equal = 3,
    LessEqual = 4,
    Greater = 5,
    NotEqual = 6,
    GreaterEqual = 7,
    Always = 8,
};

struct UiMaterial {
    CompareFunction stencilComp = CompareFunction::Always;
};

}  // namespace platform
