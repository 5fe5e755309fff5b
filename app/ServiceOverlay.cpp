/*
 * Builds a small UI tree once and then, each frame, copies the state of the ad overlay service and
 * the device toast into it. Nothing about the ad is stored here: the buttons only forward taps to
 * the service, and the next LateUpdate shows what came of them. Build must run before the element
 * references are of use, which Create takes care of.
 */
#include "app/ServiceOverlay.h"

#include "platform/device/Device.h"
#include "platform/scene/Objects.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <cmath>

namespace game {
namespace {

using namespace platform;

constexpr int kSortingOrder = 30000;  // above every game canvas

// Stretches the element over its parent, then keeps `size` at `anchor` when given.
void Place(GameObject& go, Vector2 anchorMin, Vector2 anchorMax, Vector2 size, Vector2 position) {
    RectTransform& rt = RectTransform::Require(go);
    rt.SetAnchorMin(anchorMin);
    rt.SetAnchorMax(anchorMax);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(position);
}

// Gives the first line of the ad title; a format without a case of its own is shown as plain "Ad".
const char* FormatName(AdFormat f) {
    switch (f) {
        case AdFormat::Interstitial: return "Interstitial";
        case AdFormat::Rewarded: return "Rewarded video";
        case AdFormat::AppOpen: return "App open";
        default: return "Ad";
    }
}

}  // namespace

// The root is kept across scene loads, and the canvas is built beneath it, so the whole tree stays
// with it. The component is added before Build because Build parents the canvas to the component's
// own transform.
ServiceOverlay* ServiceOverlay::Create() {
    GameObject* root = GameObject::Create("ServiceOverlay");
    DontDestroyOnLoad(root);
    root->AddComponent<EventSystem>();
    auto* overlay = root->AddComponent<ServiceOverlay>();
    overlay->Build();
    return overlay;
}

GameObject* ServiceOverlay::Panel(const std::string& name, Transform& parent, const Color& color) {
    GameObject* go = GameObject::Create(name, &parent);
    RectTransform::Require(*go);
    go->AddComponent<Image>()->color = color;
    return go;
}

// Fills its parent and takes no raycasts, so a tap on the text reaches the panel or button behind
// it.
Text* ServiceOverlay::Label(Transform& parent, int size) {
    GameObject* go = GameObject::Create("Label", &parent);
    Place(*go, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Text* t = go->AddComponent<Text>();
    t->fontSize = size;
    t->alignment = TextAnchor::MiddleCenter;
    t->color = Color::white;
    t->raycastTarget = false;
    return t;
}

void ServiceOverlay::Build() {
    GameObject* canvas = GameObject::Create("Canvas", &transform());
    RectTransform::Require(*canvas);
    canvas->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
    canvas->AddComponent<CanvasScaler>();

    GameObject* cover = Panel("AdCover", canvas->transform(), Color(0.05f, 0.05f, 0.08f, 0.94f));
    Place(*cover, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    // The cover spans the whole canvas, so a tap anywhere on the ad outside the close button lands
    // on this listener.
    cover->AddComponent<Button>()->onClick.AddListener([] { Services::adOverlay().Click(); });
    adTitle_ = Label(cover->transform(), 64);
    GameObject* counter = GameObject::Create("Countdown", &cover->transform());
    Place(*counter, {0.5f, 0.5f}, {0.5f, 0.5f}, {800, 120}, {0, -160});
    countdown_ = counter->AddComponent<Text>();
    countdown_->fontSize = 56;
    countdown_->alignment = TextAnchor::MiddleCenter;
    countdown_->color = Color(0.8f, 0.8f, 0.85f, 1.0f);
    countdown_->raycastTarget = false;
    // A child of the cover, so it appears and disappears with the ad and needs no switching of its
    // own.
    GameObject* close = Panel("Close", cover->transform(), Color(0.9f, 0.9f, 0.9f, 1.0f));
    Place(*close, {1, 1}, {1, 1}, {140, 140}, {-100, -100});
    close_ = close->AddComponent<Button>();
    close_->onClick.AddListener([] { Services::adOverlay().Close(); });
    Label(close->transform(), 72)->text = "X";
    cover_ = cover;

    GameObject* toast = Panel("Toast", canvas->transform(), Color(0.1f, 0.1f, 0.1f, 0.85f));
    // At the top, over the HUD bar: near the bottom it would cover the win panel's claim buttons.
    Place(*toast, {0.5f, 1}, {0.5f, 1}, {900, 130}, {0, -125});
    // The toast only informs: with raycasts off, buttons under it can still be pressed while it
    // shows.
    toast->GetComponent<Image>()->raycastTarget = false;
    toastText_ = Label(toast->transform(), 48);
    toast_ = toast;
    // Brings the new objects in line with the services at once; otherwise the cover and toast
    // would stay active until the first LateUpdate, even with no ad or message.
    LateUpdate();
}

void ServiceOverlay::LateUpdate() {
    const AdOverlay& ad = Services::adOverlay();
    if (cover_) {
        cover_->SetActive(ad.showing());
        if (ad.showing()) {
            adTitle_->text = std::string(FormatName(ad.format())) + "\n" + ad.sdk();
            // Rounds up, so 4.2 seconds left reads "5" and "1" stays until the time has run out;
            // once the ad is watched to the end the text is blank.
            countdown_->text = ad.watchedToEnd() ? "" : std::to_string(int(std::ceil(ad.countdown())));
            close_->interactable = ad.closeEnabled();
        }
    }
    if (toast_) {
        auto text = Device::toast().Current();
        toast_->SetActive(text.has_value());
        // The text is written only when there is one; a hidden toast keeps its last message.
        if (text) toastText_->text = *text;
    }
}

}  // namespace game
