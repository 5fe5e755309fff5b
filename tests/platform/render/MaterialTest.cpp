/*
 * Checks how materials are read from JSON, copied and shared between renderers. FromJson either
 * fills a material or throws a DataError that names the file and field. A renderer draws with its
 * shared material until material() is called, which gives it a copy of its own, and SetMaterial
 * replaces that copy.
 */
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/DataError.h"
#include "platform/scene/Engine.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Material, ReadsEveryFieldFromData) {
    auto m = Material::FromJson(nlohmann::json::parse(R"({
        "color": "#336699", "offset": [0.25, 0.5], "scale": [4, 2], "transparent": true,
        "unlit": true, "stencil": 6, "horizonColor": [1, 0.5, 0], "groundColor": "#000000"})"),
                                "materials/water");
    EXPECT_TRUE(m->color == Color(0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f));
    EXPECT_TRUE(m->mainTextureOffset == Vector2(0.25f, 0.5f));
    EXPECT_TRUE(m->mainTextureScale == Vector2(4, 2));
    EXPECT_TRUE(m->transparent);
    EXPECT_TRUE(m->unlit);
    EXPECT_EQ(m->stencilComp, StencilCompare::NotEqual);
    EXPECT_TRUE(m->horizonColor == Color(1, 0.5f, 0));
    EXPECT_TRUE(m->groundColor == Color::black);
    EXPECT_EQ(m->mainTexture, nullptr);
}

TEST(Material, SkyGradientDefaultsFollowTheColour) {
    auto m = Material::FromJson(nlohmann::json::parse(R"({"color": [0.2, 0.4, 0.8]})"), "materials/sky");
    EXPECT_TRUE(m->horizonColor == m->color);
    // Without a groundColor, the ground takes 0.6 of the main colour, such as 0.2 * 0.6 = 0.12,
    // with alpha kept at 1. The horizon takes the colour unchanged.
    EXPECT_TRUE(m->groundColor == Color(0.12f, 0.24f, 0.48f, 1.0f));
}

TEST(Material, BadDataNamesTheFileAndField) {
    struct Case {
        const char* json;
        const char* field;
    };
    // An unknown key is an error too, so a misspelt field is reported and not skipped. The other
    // cases are a wrong type, too few elements and a number out of range.
    for (const Case& c : {Case{R"({"colour": [1, 1, 1]})", "colour"}, Case{R"({"color": "red"})", "color"},
                          Case{R"({"scale": [1]})", "scale"}, Case{R"({"stencil": 9})", "stencil"},
                          Case{R"({"transparent": 1})", "transparent"}}) {
        try {
            Material::FromJson(nlohmann::json::parse(c.json), "materials/bad");
            ADD_FAILURE() << c.json << " was accepted";
        } catch (const DataError& e) {
            // The file is worked out from the name passed to FromJson, as the JSON here comes from
            // a string.
            EXPECT_EQ(e.file, "data/materials/bad.json");
            EXPECT_EQ(e.field, c.field);
        }
    }
}

TEST(Material, CopiesAreNewMaterialsToTheRenderer) {
    Material a;
    Material b(a);
    EXPECT_NE(a.id(), b.id());
    // Copy construction gives a new id, but assignment keeps the target's id and takes over only
    // the contents.
    std::uint64_t keep = b.id();
    a.color = Color::red;
    b = a;
    EXPECT_EQ(b.id(), keep);
    EXPECT_TRUE(b.color == Color::red);
}

TEST(Renderer, OwnMaterialLeavesTheSharedOneAlone) {
    Engine engine;
    auto shared = std::make_shared<Material>();
    auto* a = GameObject::Create("a")->AddComponent<MeshRenderer>();
    auto* b = GameObject::Create("b")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);

    // The write goes to a's own copy, so the shared material stays white and b still draws with
    // it.
    a->material().color = Color::green;
    EXPECT_TRUE(shared->color == Color::white);
    EXPECT_TRUE(a->drawMaterial().color == Color::green);
    EXPECT_EQ(&b->drawMaterial(), shared.get());
    EXPECT_EQ(&a->material(), &a->drawMaterial());  // the copy is made once

    a->SetMaterial(shared);
    EXPECT_EQ(&a->drawMaterial(), shared.get());
}

}  // namespace
}  // namespace platform
