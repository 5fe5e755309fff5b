/*
 * Eases the camera toward a target transform chosen by one of two calls: SetStartCamera jumps
 * there at once, while SetCameraLook only sets the target and leaves the travel to Update. Once
 * MyMetaIk reports GameEnd, Update turns the camera toward the character and no longer moves it.
 * SetCameraLook also passes the view's drag settings to the controller's start handles.
 */
#include "metascene/MyCameraLookAt.h"

#include "character/CameraAndHitPointOffSet.h"
#include "character/Drager.h"
#include "character/PlayerIKSetup.h"
#include "metascene/MyMetaIk.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"

namespace game {

using platform::Quaternion;
using platform::Vector3;

namespace {

// An index outside the list and an empty slot both give null, so callers need a single test.
platform::Transform* At(const std::vector<platform::Ref<platform::Transform>>& views, int index) {
    return index >= 0 && size_t(index) < views.size() ? views[size_t(index)].get() : nullptr;
}

// Every limb handle takes the drag depth and area of the view.
void ApplyDragData(const platform::Transform& view) {
    const auto* data = view.GetComponent<CameraAndHitPointOffSet>();
    MyMetaIk* control = MyMetaIk::instance.get();
    if (!data || !control) return;
    for (size_t i = 0; i < control->targetsStart.size(); ++i) {
        Drager* handle = control->targetsStart[i] ? control->targetsStart[i]->GetComponent<Drager>() : nullptr;
        if (!handle) continue;
        // The offsets may be fewer than the handles: a handle past their end keeps its old offset
        // but still takes the area.
        if (i < data->OffSets.size()) handle->DragOffset = data->OffSets[i];
        handle->panalArea = data->DragArea;
    }
}

}  // namespace

void MyCameraLookAt::Update() {
    const MyMetaIk* control = MyMetaIk::instance.get();
    if (control && control->GameEnd) {
        const PlayerIKSetup* rig = control->playerIKSetup.get();
        if (rig && rig->playerRoot && rig->playerRoot->childCount() > 0)
            transform().LookAt(rig->playerRoot->GetChild(0)->position());
        return;
    }
    if (!target) return;
    const float dt = platform::Time::deltaTime;
    // At speed 2 and a 0.02 s frame this covers 0.04 of the remaining distance; the clamp keeps a
    // long frame from overshooting the target.
    transform().SetPosition(Vector3::Lerp(transform().position(), target->position(), platform::Mathf::Clamp01(dt * speed)));
    transform().SetRotation(Quaternion::Lerp(transform().rotation(), target->rotation(), dt * speed));
}

void MyCameraLookAt::SetCameraLook(int index) {
    platform::Transform* view = At(targets, index);
    if (!view) return;
    // Every view goes off before the chosen one goes on, so picking the view already shown leaves
    // it on.
    for (const auto& other : targets)
        if (other) other->gameObject().SetActive(false);
    target = view->childCount() > 0 ? view->GetChild(0) : view;
    view->gameObject().SetActive(true);
    ApplyDragData(*view);
}

void MyCameraLookAt::SetStartCamera(int index) {
    platform::Transform* view = At(StartTargets, index);
    if (!view) return;
    target = view;
    transform().SetPositionAndRotation(view->position(), view->rotation());
}

}  // namespace game
