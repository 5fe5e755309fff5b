/*
 * Connects the UI to the engine's frame and to the type registry. One hook in the input phase fits
 * the canvases and dispatches the pointer; another in the post-late phase lays out, tints the
 * widgets and steps the 2D volumes. The registration half maps names to enum values, struct fields
 * and component members, with value types ahead of the components. The hooks are free functions
 * that reach their subjects through statics, so they keep no state here.
 */
#include "platform/ui/UiModule.h"

#include "platform/core/Time.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Engine.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/CircleCollider2D.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Physics2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Rigidbody2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace platform {

namespace {

// Order of the UI's hooks inside their phases.
constexpr int kPointerDispatchOrder = 100;  // after the input source is sampled (order 0)
// Orders rank hooks within one phase only: this 0 still runs after the pointer's 100, because
// PostLate comes later in the frame than Input.
constexpr int kLayoutOrder = 0;

// Fits the canvases before events go out, so the pointer is tested against rectangles for the
// current screen size. Without a current EventSystem no events are sent, but the canvases are
// still fitted.
void DispatchPointer() {
    Canvas::FitAllToScreen();
    if (EventSystem* events = EventSystem::current()) events->Process();
}

// Runs the end-of-frame steps in a fixed order: sizes and positions first, then tints, then
// contacts. A new step that moves rectangles belongs before Physics2D::Step, or the contacts would
// be worked out from places that are already out of date.
void LayOut() {
    // Fitted a second time in the frame, since event handlers and Update code have run after the
    // input hook and may have changed the canvases.
    Canvas::FitAllToScreen();
    ContentSizeFitter::FitAll();
    GridLayoutGroup::LayoutAll();
    // Scroll views move by unscaled time, so slowing down game time doesn't slow them.
    ScrollRect::UpdateAll(Time::unscaledDeltaTime);
    Selectable::ApplyTints();
    Physics2D::Step();
}

// Ties the enums' names to their numbers. The numbers are written out again here, so a value added
// to an enum or renumbered there has to be changed in this table too.
void RegisterEnums(TypeRegistry& r) {
    r.Enum<Canvas::RenderMode>("RenderMode", {{"ScreenSpaceOverlay", 0}});
    r.Enum<CanvasScaler::ScaleMode>("ScaleMode", {{"ConstantPixelSize", 0}, {"ScaleWithScreenSize", 1}});
    r.Enum<CanvasScaler::ScreenMatchMode>("ScreenMatchMode", {{"MatchWidthOrHeight", 0}, {"Expand", 1}, {"Shrink", 2}});
    r.Enum<Image::Type>("ImageType", {{"Simple", 0}, {"Sliced", 1}, {"Tiled", 2}, {"Filled", 3}});
    r.Enum<FillMethod>("FillMethod",
                       {{"Horizontal", 0}, {"Vertical", 1}, {"Radial90", 2}, {"Radial180", 3}, {"Radial360", 4}});
    // These numbers carry the position: AnchorFractionX takes the value modulo 3 and
    // AnchorFractionFromTop divides it by 3. MiddleRight is 5, so 5 % 3 = 2 gives 1.0 across and 5
    // / 3 = 1 gives 0.5 down.
    r.Enum<TextAnchor>("TextAnchor", {{"UpperLeft", 0}, {"UpperCenter", 1}, {"UpperRight", 2}, {"MiddleLeft", 3},
                                      {"MiddleCenter", 4}, {"MiddleRight", 5}, {"LowerLeft", 6}, {"LowerCenter", 7},
                                      {"LowerRight", 8}});
    r.Enum<FontStyle>("FontStyle", {{"Normal", 0}, {"Bold", 1}, {"Italic", 2}, {"BoldAndItalic", 3}});
    r.Enum<CompareFunction>("CompareFunction", {{"Disabled", 0}, {"Never", 1}, {"Less", 2}, {"Equal", 3},
                                                {"LessEqual", 4}, {"Greater", 5}, {"NotEqual", 6},
                                                {"GreaterEqual", 7}, {"Always", 8}});
    r.Enum<GridLayoutGroup::Constraint>("GridConstraint",
                                        {{"Flexible", 0}, {"FixedColumnCount", 1}, {"FixedRowCount", 2}});
    // There is no name for 1, so the numbers can't be read as positions in the list: PreferredSize
    // is the second entry but has the value 2.
    r.Enum<ContentSizeFitter::FitMode>("FitMode", {{"Unconstrained", 0}, {"PreferredSize", 2}});
    r.Enum<ScrollRect::MovementType>("MovementType", {{"Unrestricted", 0}, {"Clamped", 2}});
}

void RegisterValueTypes(TypeRegistry& r) {
    // The field is a CompareFunction, whose names RegisterEnums has added by the time this runs.
    r.Struct<UiMaterial>("UiMaterial").Field("stencilComp", &UiMaterial::stencilComp);
    r.Struct<ColorBlock>("ColorBlock")
        .Field("normalColor", &ColorBlock::normalColor)
        .Field("pressedColor", &ColorBlock::pressedColor)
        .Field("disabledColor", &ColorBlock::disabledColor);
    r.Struct<RectOffset>("RectOffset")
        .Field("left", &RectOffset::left)
        .Field("right", &RectOffset::right)
        .Field("top", &RectOffset::top)
        .Field("bottom", &RectOffset::bottom);
}

void RegisterLayout(TypeRegistry& r) {
    // Getter and setter pairs instead of fields, so a value written through the registry runs the
    // setter's code and doesn't change a member directly.
    r.Type<RectTransform>("RectTransform")
        .Base<Transform>()
        .Property<Vector2>("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin)
        .Property<Vector2>("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax)
        .Property<Vector2>("pivot", &RectTransform::pivot, &RectTransform::SetPivot)
        .Property<Vector2>("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta)
        .Property<Vector2>("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition)
        .Property<Vector2>("offsetMin", &RectTransform::offsetMin, &RectTransform::SetOffsetMin)
        .Property<Vector2>("offsetMax", &RectTransform::offsetMax, &RectTransform::SetOffsetMax);
    r.Type<Canvas>("Canvas")
        .Field("renderMode", &Canvas::renderMode)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("overrideSorting", &Canvas::overrideSorting);
    r.Type<CanvasScaler>("CanvasScaler")
        .Field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Field("scaleFactor", &CanvasScaler::scaleFactor);
    r.Type<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    r.Type<GridLayoutGroup>("GridLayoutGroup")
        .Field("padding", &GridLayoutGroup::padding)
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("childAlignment", &GridLayoutGroup::childAlignment)
        .Field("constraint", &GridLayoutGroup::constraint)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
    r.Type<ContentSizeFitter>("ContentSizeFitter")
        .Field("horizontalFit", &ContentSizeFitter::horizontalFit)
        .Field("verticalFit", &ContentSizeFitter::verticalFit);
    r.Type<ScrollRect>("ScrollRect")
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate);
    r.Type<Mask>("Mask").Field("showMaskGraphic", &Mask::showMaskGraphic);
}

void RegisterGraphics(TypeRegistry& r) {
    r.Type<Graphic>("Graphic")
        .Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget)
        .Field("material", &Graphic::material);
    // The fill amount goes through SetFillAmount, the same setter that UiTweens::FillAmount uses,
    // while the other values are plain fields.
    r.Type<Image>("Image")
        .Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("imageType", &Image::type)  // "type" names the component in scene data
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("preserveAspect", &Image::preserveAspect)
        .Property<float>("fillAmount", &Image::fillAmount, &Image::SetFillAmount)
        .Method("SetNativeSize", &Image::SetNativeSize);
    r.Type<Text>("Text")
        .Base<Graphic>()
        .Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("fontStyle", &Text::fontStyle)
        .Field("alignment", &Text::alignment)
        .Field("supportRichText", &Text::supportRichText)
        .Field("lineSpacing", &Text::lineSpacing);
}

void RegisterWidgets(TypeRegistry& r) {
    r.Type<Selectable>("Selectable")
        .Field("interactable", &Selectable::interactable)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("colors", &Selectable::colors)
        .Method("Select", &Selectable::Select);
    r.Type<Button>("Button").Base<Selectable>().Field("onClick", &Button::onClick);
    // Writing "isOn" takes the quiet setter, so this toggle's own onValueChanged isn't invoked;
    // the "SetIsOn" method is the way that does invoke it. The group's rules still hold in both:
    // in an active group without allowSwitchOff, writing false to an enabled toggle that is on
    // changes nothing, and writing true switches the others off.
    r.Type<Toggle>("Toggle")
        .Base<Selectable>()
        .Property<bool>("isOn", &Toggle::isOn, &Toggle::SetIsOnWithoutNotify)
        .Field("graphic", &Toggle::graphic)
        .Field("group", &Toggle::group)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Method<bool>("SetIsOn", &Toggle::SetIsOn);
    r.Type<ToggleGroup>("ToggleGroup").Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
    // The "text" property is wired like a toggle's "isOn": writes go to the setter without
    // notification.
    r.Type<InputField>("InputField")
        .Base<Selectable>()
        .Property<std::string>("text", &InputField::text, &InputField::SetTextWithoutNotify)
        .Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("onValueChanged", &InputField::onValueChanged)
        .Field("onEndEdit", &InputField::onEndEdit)
        .Method("ActivateInputField", &InputField::ActivateInputField)
        .Method("DeactivateInputField", &InputField::DeactivateInputField);
    r.Type<EventSystem>("EventSystem").Field("pixelDragThreshold", &EventSystem::pixelDragThreshold);
}

void RegisterVolumes(TypeRegistry& r) {
    // The trigger flag and offset are listed once on the base; box and circle add only their own
    // dimension.
    r.Type<Collider2D>("Collider2D").Field("isTrigger", &Collider2D::isTrigger).Field("offset", &Collider2D::offset);
    r.Type<BoxCollider2D>("BoxCollider2D").Base<Collider2D>().Field("size", &BoxCollider2D::size);
    r.Type<CircleCollider2D>("CircleCollider2D").Base<Collider2D>().Field("radius", &CircleCollider2D::radius);
    r.Type<Rigidbody2D>("Rigidbody2D").Field("simulated", &Rigidbody2D::simulated);
}

}  // namespace

void InstallUI(Engine& engine) {
    engine.AddPhaseHook(Phase::Input, kPointerDispatchOrder, DispatchPointer);
    engine.AddPhaseHook(Phase::PostLate, kLayoutOrder, LayOut);
}

// Enums and structs go in ahead of the components, so the types of their fields are known by then:
// Text's alignment is a TextAnchor and its fontStyle a FontStyle.
void RegisterUITypes(TypeRegistry& registry) {
    RegisterEnums(registry);
    RegisterValueTypes(registry);
    RegisterLayout(registry);
    RegisterGraphics(registry);
    RegisterWidgets(registry);
    RegisterVolumes(registry);
    // Goes to Assets and not to the registry passed in, unlike the steps above.
    Assets::RegisterLoader<Sprite>(Sprite::Load);
}

}  // namespace platform
