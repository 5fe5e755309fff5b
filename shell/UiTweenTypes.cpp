/*
 * Describes the screen tweens and a few helpers to the type registry, pairing text names with
 * member pointers so that both fields and methods can be reached by name. The tweens go through
 * one template that adds their common members and hands back the builder, to which each type
 * chains its own; the helpers are described directly. What is recorded lives in the registry
 * passed in.
 */
#include "shell/UiTweenTypes.h"

#include "platform/scene/TypeRegistry.h"
#include "shell/DoFade.h"
#include "shell/DoImageFill.h"
#include "shell/DoMove.h"
#include "shell/DoRotate.h"
#include "shell/DoScale.h"
#include "shell/UiHelpers.h"

namespace game {
namespace {

using platform::TypeRegistry;

// The timing and callback fields every screen tween shares.
template <class T>
platform::TypeBuilder<T> TweenType(TypeRegistry& r, const std::string& name) {
    platform::TypeBuilder<T> b = r.Type<T>(name);
    // Each &T::member is resolved per tween type, so a tween that lacks one of these members fails
    // to compile here instead of going unregistered.
    b.Field("duration", &T::duration)
        .Field("ease", &T::ease)
        .Field("delay", &T::delay)
        .Field("onComplete", &T::onComplete)
        .Field("closeDelay", &T::closeDelay)
        .Field("closeDuration", &T::closeDuration)
        .Field("closeEase", &T::closeEase)
        .Field("onClose", &T::onClose)
        .Field("unscaledTime", &T::unscaledTime)
        .Method("Close", &T::Close);
    return b;
}

void RegisterTweens(TypeRegistry& r) {
    // The strings are separate from the C++ identifiers: renaming a member means editing its
    // pointer, while editing the string changes the name the registry knows. ShowCollapsabelBanner
    // is spelled alike in both.
    TweenType<DoFade>(r, "DoFade")
        .Field("fromAlpha", &DoFade::fromAlpha)
        .Field("toAlpha", &DoFade::toAlpha)
        .Field("canShowCollapsableBanner", &DoFade::canShowCollapsableBanner)
        .Method("FromAlphaSnapShot", &DoFade::FromAlphaSnapShot)
        .Method("ToAlphaSnapShot", &DoFade::ToAlphaSnapShot)
        .Method("FadeToInitial", &DoFade::FadeToInitial)
        .Method("ShowCollapsabelBanner", &DoFade::ShowCollapsabelBanner);
    TweenType<DoImageFill>(r, "DoImageFill")
        .Field("fromFillAmount", &DoImageFill::fromFillAmount)
        .Field("toFillAmount", &DoImageFill::toFillAmount)
        .Method("FromSnapShot", &DoImageFill::FromSnapShot)
        .Method("ToSnapShot", &DoImageFill::ToSnapShot)
        .Method("FillToInitial", &DoImageFill::FillToInitial);
    TweenType<DoMove>(r, "DoMove")
        .Field("from", &DoMove::from)
        .Field("to", &DoMove::to)
        .Method("FromSnapShot", &DoMove::FromSnapShot)
        .Method("ToSnapShot", &DoMove::ToSnapShot)
        .Method("MoveToInitial", &DoMove::MoveToInitial);
    TweenType<DoRotate>(r, "DoRotate")
        .Field("fromRotation", &DoRotate::fromRotation)
        .Field("toRotation", &DoRotate::toRotation)
        .Method("FromSnapShot", &DoRotate::FromSnapShot)
        .Method("ToSnapShot", &DoRotate::ToSnapShot)
        .Method("RotateToInitial", &DoRotate::RotateToInitial);
    // Unlike the four tweens above, this one registers no ToInitial method, and it adds
    // closeCallBackDelay beside the shared closeDelay.
    TweenType<DoScale>(r, "DoScale")
        .Field("from", &DoScale::from)
        .Field("to", &DoScale::to)
        .Field("closeCallBackDelay", &DoScale::closeCallBackDelay)
        .Method("FromSnapShot", &DoScale::FromSnapShot)
        .Method("ToSnapShot", &DoScale::ToSnapShot);
}

void RegisterHelpers(TypeRegistry& r) {
    r.Type<ScreenToCameraPos>("ScreenToCameraPos").Field("target", &ScreenToCameraPos::target);
    r.Type<SetSortOrder>("SetSortOrder").Field("layerID", &SetSortOrder::layerID);
    r.Type<UIPointerEvents>("UIPointerEvents")
        .Field("m_isPressing", &UIPointerEvents::m_isPressing)
        .Field("onPointerDown", &UIPointerEvents::onPointerDown)
        .Field("onPointerUp", &UIPointerEvents::onPointerUp);
    // Lists no field of its own; Base ties the type to platform::Image in the registry.
    r.Type<CutOutMaskUI>("CutOutMaskUI").Base<platform::Image>();
}

}  // namespace

void RegisterUiTweenTypes(TypeRegistry& registry) {
    RegisterTweens(registry);
    RegisterHelpers(registry);
}

}  // namespace game
