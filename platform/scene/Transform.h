/*
 * Declares the node that places a game object in the hierarchy. Only the local values are set
 * directly; world getters derive from them and from the ancestors, and world setters are rewritten
 * as local ones. Local setters and SetParent mark the cached matrix and rotation stale for the
 * whole subtree. Const getters may refill that cache, so a read can write to this transform and
 * its ancestors.
 */
#pragma once
// Position, rotation and scale of a game object, its parent and ordered
// children. World values are computed on demand and cached (dirty flags).
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

#include <string_view>
#include <vector>

namespace platform {

// World means the scene's axes, Self the object's own rotated axes.
enum class Space { World, Self };

class Transform : public Component {
public:
    Transform() = default;

    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q);
    // Taken from the quaternion, so the angles may differ from those last set while describing the
    // same rotation.
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s);
    Vector3 lossyScale() const;
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    // Built from rotation alone, so scale does not change the length of these axes.
    Vector3 forward() const { return rotation() * Vector3::forward; }
    Vector3 right() const { return rotation() * Vector3::right; }
    Vector3 up() const { return rotation() * Vector3::up; }
    void SetForward(const Vector3& f) { SetRotation(Quaternion::LookRotation(f)); }
    // Starts from the world axis, not the current pose, so an earlier turn about up is lost.
    void SetUp(const Vector3& u) { SetRotation(Quaternion::FromToRotation(Vector3::up, u)); }
    void SetRight(const Vector3& r) { SetRotation(Quaternion::FromToRotation(Vector3::right, r)); }

    Transform* parent() const { return parent_; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return int(children_.size()); }
    Transform* GetChild(int index) const;
    // The live list, not a copy: SetParent or SetSiblingIndex on a child changes it, so avoid both
    // while looping over it.
    const std::vector<Transform*>& children() const { return children_; }
    // A descendant by name or by slash-separated path of names ("Arm/Hand").
    Transform* Find(std::string_view path) const;
    Transform& root();
    bool IsChildOf(const Transform& ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();

    // Points take position, rotation and scale; directions take rotation only; vectors take
    // rotation and scale but not position.
    Vector3 TransformPoint(const Vector3& p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
    Vector3 InverseTransformPoint(const Vector3& p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }
    Vector3 TransformVector(const Vector3& v) const { return localToWorldMatrix().MultiplyVector(v); }
    Vector3 InverseTransformVector(const Vector3& v) const { return worldToLocalMatrix().MultiplyVector(v); }

    void Translate(const Vector3& delta, Space space = Space::Self);
    void Rotate(const Vector3& euler, Space space = Space::Self);
    void Rotate(const Vector3& axis, float angle, Space space = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    void LookAt(const Vector3& target, const Vector3& up = Vector3::up);
    void LookAt(const Transform& target, const Vector3& up = Vector3::up) { LookAt(target.position(), up); }

    const Matrix4x4& localToWorldMatrix() const;
    // Inverted anew on every call; keep the result when converting many points.
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

    // Set on every change of this transform or an ancestor; game code may clear it.
    bool hasChanged = true;

protected:
    // Called after the parent changed (RectTransform re-lays itself out).
    virtual void OnParentChanged() {}
    void MarkDirty();
    void MarkDirtyAll();  // this transform changed: it and its subtree recompute

private:
    friend class GameObject;
    friend class Engine;
    void UpdateWorld() const;
    void RemoveFromParentList();

    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_ = Quaternion::identity;
    Vector3 localScale_{1, 1, 1};
    // A plain link that this class does not delete. It must agree with the parent's children_,
    // where RemoveFromParentList looks this transform up.
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

    // While set, world_ and worldRotation_ are stale and must be read through UpdateWorld. It
    // starts true so that the first read computes them, and mutable lets const getters do so.
    mutable bool dirty_ = true;
    mutable Matrix4x4 world_ = Matrix4x4::identity;
    mutable Quaternion worldRotation_ = Quaternion::identity;
};

}  // namespace platform
