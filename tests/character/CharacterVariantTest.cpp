// Characters written as an instance of another character's template with overrides
// (data/prefabs/characters/brawler, racer): the copy is wired to its own bones and limb
// targets, wears its own materials and hair, and leaves the base template as it was.
#include "CharacterTestScene.h"

#include "character/IkTargetMove.h"
#include "character/PlayerIKSetup.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace game::test {
namespace {

using platform::GameObject;
using platform::Transform;

class CharacterVariantTest : public CharacterTest {};

// One row per variant: the template it derives from and the overrides that must be visible on a
// copy. Fields left out of the table are not compared.
struct Variant {
    const char* path;
    const char* base;
    const char* name;
    const char* chest;       // material of the chest mesh
    const char* hair;        // material of the hair cap
    const char* extraHair;   // the hidden hair piece the variant shows, or null
};

const Variant kVariants[] = {
    {"characters/brawler", "characters/hero", "Brawler", "materials/tank_top", "materials/hair_blond", nullptr},
    {"characters/racer", "characters/heroine", "Racer", "materials/racing_suit", "materials/hair_red",
     "Pelvis/Spine/Chest/Head/SkinPonytail"},
};

// Paths are relative to the character's root and hold for base and variant alike, as a variant
// keeps the bone hierarchy of its base.
constexpr const char* kChest = "Pelvis/Spine/Chest/Mesh";
constexpr const char* kHairCap = "Pelvis/Spine/Chest/Head/SkinCap";

// Returns null when the node or its renderer is missing. A missing node is reported with EXPECT
// because the fatal ASSERT form needs a function returning void, hence the second test of `t`
// before it is used.
std::shared_ptr<platform::Material> MaterialAt(const GameObject& root, const char* path) {
    const Transform* t = root.transform().Find(path);
    EXPECT_NE(t, nullptr) << path;
    const auto* renderer = t ? t->gameObject().GetComponent<platform::MeshRenderer>() : nullptr;
    return renderer ? renderer->sharedMaterial() : nullptr;
}

// The tests compare the result by pointer with what a renderer holds, so they depend on a loaded
// asset being shared and not duplicated per load.
std::shared_ptr<platform::Material> Material(const char* asset) {
    return platform::Assets::Load<platform::Material>(asset);
}

// A null link counts as outside, and the root counts as inside; it is compared separately so that
// the answer does not depend on how IsChildOf treats a transform and itself.
bool Inside(const Transform* t, const GameObject& root) {
    return t && (t == &root.transform() || t->IsChildOf(root.transform()));
}

TEST_F(CharacterVariantTest, TheRigOfTheCopyPointsAtItsOwnBonesAndTargets) {
    for (const Variant& v : kVariants) {
        SCOPED_TRACE(v.path);
        GameObject* character = Spawn(v.path);
        ASSERT_NE(character, nullptr);
        EXPECT_EQ(character->name, v.name);
        auto* rig = character->GetComponent<PlayerIKSetup>();
        ASSERT_NE(rig, nullptr);
        // Links in a variant come from the base template and must be redirected to the copy. One
        // that was missed would still be non-null and look valid, so each is tested for lying
        // under this very character.
        for (const Transform* part : {rig->playerRoot.get(), rig->defaultCameraTarget.get(), rig->rootbonepos.get(),
                                      &rig->playerIK->transform(), &rig->playerAnimator->transform()})
            EXPECT_TRUE(Inside(part, *character));
        ASSERT_EQ(rig->bonesIks.size(), 5u);
        // A target has two links to get right: its own place and the animated point it rides on.
        for (const auto& target : rig->bonesIks) {
            ASSERT_TRUE(target);
            EXPECT_TRUE(Inside(&target->transform(), *character));
            EXPECT_TRUE(Inside(target->ikTarget.get(), *character));
        }
        const auto& references = rig->playerIK->references;
        // The root reference has to be the character itself, so it is compared exactly; being
        // somewhere inside would not be enough. Pelvis, left hand and right foot then stand as
        // samples for trunk, arms and legs.
        EXPECT_EQ(references.root.get(), &character->transform());
        EXPECT_TRUE(Inside(references.pelvis.get(), *character));
        EXPECT_TRUE(Inside(references.leftHand.get(), *character));
        EXPECT_TRUE(Inside(references.rightFoot.get(), *character));
    }
}

TEST_F(CharacterVariantTest, EachCopyWearsItsOwnLookAndTheBaseKeepsItsOwn) {
    for (const Variant& v : kVariants) {
        SCOPED_TRACE(v.path);
        // The look of the base is recorded before this round spawns the variant, to be compared
        // with a base spawned afterwards. If overrides were written into the shared template, the
        // two would differ.
        const auto baseChest = MaterialAt(*Spawn(v.base), kChest);
        const auto baseHair = MaterialAt(*Spawn(v.base), kHairCap);
        GameObject* character = Spawn(v.path);
        EXPECT_EQ(MaterialAt(*character, kChest), Material(v.chest));
        EXPECT_EQ(MaterialAt(*character, kHairCap), Material(v.hair));
        // Applies to the racer, whose ponytail must be shown and wear the same hair_red as the
        // cap. The brawler has null here and skips it.
        if (v.extraHair) {
            EXPECT_TRUE(character->transform().Find(v.extraHair)->gameObject().activeSelf());
            EXPECT_EQ(MaterialAt(*character, v.extraHair), Material(v.hair));
        }

        GameObject* base = Spawn(v.base);  // a fresh copy of the base after the variant was built
        EXPECT_EQ(MaterialAt(*base, kChest), baseChest);
        EXPECT_EQ(MaterialAt(*base, kHairCap), baseHair);
        // Makes sure the override is a real one: were the base's chest material the same as the
        // variant's, the comparisons above would pass without any override being applied.
        EXPECT_NE(baseChest, Material(v.chest));
        if (v.extraHair) {
            // The piece exists in the base too but is switched off there, so showing it on the
            // variant must not have changed the base.
            EXPECT_FALSE(base->transform().Find(v.extraHair)->gameObject().activeSelf());
        }
    }
}

}  // namespace
}  // namespace game::test
