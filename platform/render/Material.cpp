/*
 * Builds materials from JSON and supplies the shared default one. FromJson walks the document's
 * keys, uses MaterialReader to check and convert values, and afterwards derives the sky colours
 * that were not given. Invalid values and unknown keys end in a DataError that names the data
 * file.
 */
#include "platform/render/Material.h"

#include "platform/render/SpriteTextures.h"
#include "platform/render/Texture.h"
#include "platform/scene/Assets.h"
#include "platform/scene/DataError.h"
#include "platform/ui/Sprite.h"

namespace platform {
namespace {

// Holds references to FromJson's arguments, so it is usable only during that call.
struct MaterialReader {
    const nlohmann::json& doc;
    const std::string& path;

    [[noreturn]] void Fail(const std::string& key, const std::string& message) const {
        throw DataError("data/" + path + ".json", "", key, message);
    }
    Color ReadColor(const std::string& key, const nlohmann::json& v) const {
        if (v.is_string()) {
            // A string that is not valid hex falls through to the Fail at the end, as do arrays of
            // the wrong length and other types.
            if (auto c = Color::FromHex(v.get<std::string>())) return *c;
        } else if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
            // Alpha starts at 1, so [0.2, 0.4, 0.6] is an opaque colour.
            float f[4] = {0, 0, 0, 1};
            for (size_t i = 0; i < v.size(); ++i) {
                if (!v[i].is_number()) Fail(key, "expected numbers");
                f[i] = v[i].get<float>();
            }
            return {f[0], f[1], f[2], f[3]};
        }
        Fail(key, "expected a colour: [r, g, b(, a)] or \"#RRGGBB(AA)\"");
    }
    Vector2 ReadVector2(const std::string& key, const nlohmann::json& v) const {
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) Fail(key, "expected [x, y]");
        return {v[0].get<float>(), v[1].get<float>()};
    }
    bool ReadBool(const std::string& key, const nlohmann::json& v) const {
        if (!v.is_boolean()) Fail(key, "expected true or false");
        return v.get<bool>();
    }
};

}  // namespace

std::shared_ptr<Material> Material::FromJson(const nlohmann::json& doc, const std::string& path) {
    if (!doc.is_object()) throw DataError("data/" + path + ".json", "", "", "a material is a JSON object");
    MaterialReader in{doc, path};
    auto m = std::make_shared<Material>();
    m->name = path;
    // These record whether a key was present, since a colour equal to the default may have been
    // set on purpose.
    bool horizonSet = false, groundSet = false;
    for (const auto& [key, v] : doc.items()) {
        if (key == "color") {
            m->color = in.ReadColor(key, v);
        } else if (key == "texture") {
            if (!v.is_string()) in.Fail(key, "expected a sprite path such as \"sprites/water\"");
            m->mainTexture = SpriteTextures::For(Assets::Load<Sprite>(v.get<std::string>()));
        } else if (key == "offset") {
            m->mainTextureOffset = in.ReadVector2(key, v);
        } else if (key == "scale") {
            m->mainTextureScale = in.ReadVector2(key, v);
        } else if (key == "transparent") {
            m->transparent = in.ReadBool(key, v);
        } else if (key == "unlit") {
            m->unlit = in.ReadBool(key, v);
        } else if (key == "stencil") {
            // The integer test comes first so that get<int> is not applied to text or fractions;
            // the range test then guards the cast to the enum.
            if (!v.is_number_integer() || v.get<int>() < 0 || v.get<int>() > 8) in.Fail(key, "expected 0..8");
            m->stencilComp = StencilCompare(v.get<int>());
        } else if (key == "horizonColor") {
            m->horizonColor = in.ReadColor(key, v);
            horizonSet = true;
        } else if (key == "groundColor") {
            m->groundColor = in.ReadColor(key, v);
            groundSet = true;
        } else {
            // Rejecting unknown keys exposes typing errors: "colour" fails instead of silently
            // leaving the material white.
            in.Fail(key, "unknown material field");
        }
    }
    // Done after the loop because these fall back on other fields, and ground must follow horizon.
    // With only a white "color", the horizon is white and the ground is 0.6 grey.
    if (!horizonSet) m->horizonColor = m->color;
    if (!groundSet) m->groundColor = m->horizonColor * 0.6f;
    // The ground is opaque whatever alpha was given or came out of the scaling.
    m->groundColor.a = 1.0f;
    return m;
}

const std::shared_ptr<Material>& Material::Default() {
    // Created on the first call and then shared by its users, so a change made through this
    // pointer shows on all of them.
    static const std::shared_ptr<Material> material = [] {
        auto m = std::make_shared<Material>();
        m->name = "Default-Material";
        m->color = Color(0.8f, 0.8f, 0.8f, 1.0f);
        return m;
    }();
    return material;
}

}  // namespace platform
