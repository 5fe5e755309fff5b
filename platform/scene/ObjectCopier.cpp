/*
 * Copies a tree in two passes: CloneTree creates the objects and components and records each
 * original with its copy, then CopyAllFields copies registered fields with the complete map at
 * hand. The order lets a field refer to an object that is cloned later. The map and pair list are
 * not cleared, so use a new copier for each copy.
 */
#include "platform/scene/ObjectCopier.h"

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/TypeRegistry.h"

namespace platform {

GameObject* ObjectCopier::CopyHidden(const GameObject& original, Transform* parent) {
GameObject* root = CloneTree(original, parent, false);
CopyAllFields();
return root;
}

Object* ObjectCopier::CopyOf(const Object* original) const {
auto it = remap_.find(original);
return it == remap_.end() ? nullptr : it->second;
}

GameObject* ObjectCopier::CloneTree(const GameObject& src, Transform* parent, bool active) {
    GameObject* dst = Engine::Current().CreateObject(src.name, parent, active);
    // Tag and layer are copied by hand, as they belong to the object and not to a component.
    dst->tag = src.tag;
    dst->layer = src.layer;
    remap_[&src] = dst;
    CloneComponents(src, *dst);
    for (Transform* child : src.transform().children())
        CloneTree(child->gameObject(), &dst->transform(), child->gameObject().activeSelf());
    return dst;
}

void ObjectCopier::CloneComponents(const GameObject& src, GameObject& dst) {
    const Transform& st = src.transform();
    if (typeid(st) != typeid(Transform)) {
        // A derived transform has to be added first, because adding it replaces the plain one;
        // dst.transform() is therefore fetched only afterwards.
        const TypeInfo* info = st.typeInfo();
        if (info && info->add) info->add(dst);
    }
    Transform& dt = dst.transform();
    dt.SetLocalPosition(st.localPosition());
    dt.SetLocalRotation(st.localRotation());
    dt.SetLocalScale(st.localScale());
    remap_[&st] = &dt;
    pairs_.emplace_back(const_cast<Transform*>(&st), &dt);
    // Starts at 1 because entry 0 is the transform handled above.
    for (size_t i = 1; i < src.components().size(); ++i) {
        Component* c = src.components()[i].get();
        if (c->destroyed()) continue;
        const TypeInfo* info = c->typeInfo();
        if (!info || !info->add) {
            Log::Error("cannot copy component " + c->typeName() + " of \"" + src.name + "\": its type is not registered");
            continue;
        }
        Component* copy = info->add(dst);
        // The enabled switch is copied here while the root is still hidden, apart from the
        // registered fields.
        if (auto* b = dynamic_cast<Behaviour*>(c)) dynamic_cast<Behaviour*>(copy)->SetEnabled(b->enabled());
        remap_[c] = copy;
        pairs_.emplace_back(c, copy);
    }
}

static void CopyFields(const TypeInfo& info, Component& src, Component& dst, const CopyContext& ctx) {
    // Base types go first, so inherited fields are copied before the type's own.
    for (const TypeInfo* base : info.bases) CopyFields(*base, src, dst, ctx);
    if (!info.cast) return;
    void* s = info.cast(src);
    void* d = info.cast(dst);
    for (const auto& f : info.fields) f.copy(s, d, ctx);
}

void ObjectCopier::CopyAllFields() {
    CopyContext ctx{&remap_};
    for (auto& [src, dst] : pairs_) {
        const TypeInfo* info = src->typeInfo();
        // A plain Transform has had its pose copied already.
        if (!info || typeid(*src) == typeid(Transform)) continue;
        CopyFields(*info, *src, *dst, ctx);
    }
}

}  // namespace platform
