/*
 * Turns local position, rotation and scale into world values and back, and keeps parent and child
 * links in step. Setters of world values convert into the parent's space and go through the local
 * setters, which mark the subtree dirty; reads then recompute through UpdateWorld, parents first.
 * Below a dirty transform every descendant must be dirty too, which is what lets MarkDirty stop
 * early. Reparenting therefore marks the moved subtree after the links have changed.
 */
#include "platform/scene/Transform.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

namespace platform {

void Transform::MarkDirty() {
    hasChanged = true;
    if (dirty_) return;  // descendants are already dirty
    dirty_ = true;
    for (Transform* c : children_) c->MarkDirty();
}

void Transform::UpdateWorld() const {
    if (!dirty_) return;
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    // Reading the parent cleans it first, so this transform does not become clean under a dirty
    // one.
    if (parent_) {
        world_ = parent_->localToWorldMatrix() * local;
        worldRotation_ = parent_->rotation() * localRotation_;
    } else {
        world_ = local;
        worldRotation_ = localRotation_;
    }
    dirty_ = false;
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    UpdateWorld();
    return world_;
}

Vector3 Transform::position() const { return localToWorldMatrix().GetPosition(); }

Quaternion Transform::rotation() const {
    UpdateWorld();
    return worldRotation_;
}

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    MarkDirtyAll();
}

void Transform::SetLocalRotation(const Quaternion& q) {
    localRotation_ = q.normalized();
    MarkDirtyAll();
}

void Transform::SetLocalScale(const Vector3& s) {
    localScale_ = s;
    MarkDirtyAll();
}

// Clearing the flag first gets MarkDirty past its early return, so the children are visited even
// when this transform was dirty already.
void Transform::MarkDirtyAll() {
    dirty_ = false;
    MarkDirty();
}

void Transform::SetPosition(const Vector3& p) {
    SetLocalPosition(parent_ ? parent_->worldToLocalMatrix().MultiplyPoint3x4(p) : p);
}

void Transform::SetRotation(const Quaternion& q) {
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetRotation(q);
    SetPosition(p);
}

// Multiplies the scales per axis up the chain and ignores rotation: 2 under a parent of 3 gives 6.
Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* t = parent_; t; t = t->parent_) s = Vector3::Scale(s, t->localScale_);
    return s;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= int(children_.size())) return nullptr;
    return children_[size_t(index)];
}

// Each part matches the first direct child of that name, with no going back to try a second
// namesake. An empty path or a missing part gives null, and "Arm/" finds Arm.
Transform* Transform::Find(std::string_view path) const {
    const Transform* node = this;
    while (!path.empty() && node) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : node->children_)
            if (c->gameObject().name == part) {
                next = c;
                break;
            }
        node = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(node == this ? nullptr : node);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

void Transform::RemoveFromParentList() {
    if (parent_) {
        auto& list = parent_->children_;
        list.erase(std::find(list.begin(), list.end(), this));
    } else {
        gameObject().RemoveFromSceneRoots();
    }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
    // World values and activity are read before the links change, as they depend on the old
    // parent.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    bool wasActive = gameObject().activeInHierarchy();
    RemoveFromParentList();
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
        gameObject().SetSceneRecursive(parent_->gameObject().sceneHandle());
    } else {
        gameObject().AddToSceneRoots();
    }
    if (worldPositionStays) {
        localPosition_ = parent_ ? parent_->worldToLocalMatrix().MultiplyPoint3x4(worldPos) : worldPos;
        localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * worldRot : worldRot;
        // Dividing undoes the parent's scale: world 6 under 3 becomes 2. An axis that the parent
        // scales to 0 gets 0 instead of a division by zero.
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one;
        localScale_ = Vector3(ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                              ps.z != 0 ? worldScale.z / ps.z : 0);
    }
    // Marked before the hook, so that OnParentChanged reads world values computed under the new
    // parent.
    MarkDirtyAll();
    OnParentChanged();
    gameObject().HierarchyActivityChanged(wasActive);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return gameObject().RootIndex();
    auto& list = parent_->children_;
    return int(std::find(list.begin(), list.end(), this) - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return gameObject().SetRootIndex(index);
    auto& list = parent_->children_;
    // Taken out first, so index counts among the others: with A, B, C, moving A to 2 gives B, C,
    // A, and larger values also end up last.
    list.erase(std::find(list.begin(), list.end(), this));
    index = std::clamp(index, 0, int(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

void Transform::DetachChildren() {
    while (!children_.empty()) children_.back()->SetParent(nullptr, true);
}

// TransformDirection only rotates, so scale does not stretch a Self delta.
void Transform::Translate(const Vector3& delta, Space space) {
    SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

// Multiplying on the right turns about the object's own axes, on the left about the world's.
void Transform::Rotate(const Vector3& euler, Space space) {
    Quaternion q = Quaternion::Euler(euler);
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, Space space) {
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * Quaternion::AngleAxis(angle, axis));
    else
        SetRotation(Quaternion::AngleAxis(angle, axis) * rotation());
}

// Turns the offset from point, then the object itself: half a turn about up around (1,0,0) takes
// (3,0,0) to (-1,0,0).
void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& up) {
    Vector3 dir = target - position();
    // Within about 1e-6 units there is no usable direction, so the rotation is kept.
    if (dir.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, up));
}

}  // namespace platform
