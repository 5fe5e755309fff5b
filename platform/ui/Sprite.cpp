/*
 * Creates a sprite either from a JSON description of a drawn shape or, when the document is null,
 * from the PNG file at the same path. ShapeReader fills in the fields that are given and leaves
 * the others at the sprite's defaults, throwing DataError for an unknown key or an unsuitable
 * value. For a picture only the header is read here, to learn its size; the pixels are not
 * decoded.
 */
#include "platform/ui/Sprite.h"

#include "platform/scene/Assets.h"
#include "platform/scene/DataError.h"

#include <array>
#include <fstream>

namespace platform {

namespace {

// Names must match exactly. Picture is not among them, so a description cannot ask for it; Load
// sets it for PNG files.
constexpr std::array<std::pair<const char*, Sprite::Shape>, 3> kShapes = {{
    {"Rectangle", Sprite::Shape::Rectangle},
    {"Circle", Sprite::Shape::Circle},
    {"RoundedRectangle", Sprite::Shape::RoundedRectangle},
}};

uint32_t BigEndian(const unsigned char* p) {
    // PNG stores its integers with the highest byte first, and shifting gives the same result on
    // any host: bytes 0, 0, 1, 0 make 256. The casts come first because a byte promoted to int
    // could be shifted into the sign bit.
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

// Reads the drawn-shape description, naming the file and field in errors.
class ShapeReader {
public:
    // Keeps a reference to the document, which must outlive the reader.
    ShapeReader(const nlohmann::json& doc, const std::string& path) : doc_(doc), file_(path + ".json") {}

    void Read(Sprite& sprite) const {
        if (!doc_.is_object()) Fail("", "expected an object");
        // An error can leave the sprite half filled; Load then drops it as the exception passes
        // through.
        for (const auto& [key, value] : doc_.items()) {
            if (key == "shape")
                sprite.shape = ShapeNamed(value);
            else if (key == "color")
                sprite.color = ColorOf(value);
            else if (key == "size")
                sprite.size = Pair(key, value);
            else if (key == "pivot")
                sprite.pivot = Pair(key, value);
            else if (key == "pixelsPerUnit")
                sprite.pixelsPerUnit = Positive(key, value);
            else if (key == "border")
                sprite.border = Border(value);
            else
                Fail(key, "unknown key (shape, color, size, pivot, pixelsPerUnit, border)");
        }
    }

private:
    // Being marked noreturn lets the value-returning readers below end in a call to this without a
    // return statement.
    [[noreturn]] void Fail(const std::string& field, const std::string& message) const {
        throw DataError(file_, "", field, message);
    }
    Sprite::Shape ShapeNamed(const nlohmann::json& v) const {
        if (v.is_string())
            for (const auto& [name, shape] : kShapes)
                if (v.get<std::string>() == name) return shape;
        Fail("shape", "expected Rectangle, Circle or RoundedRectangle");
    }
    Color ColorOf(const nlohmann::json& v) const {
        // A string that FromHex refuses falls through to the error at the end, as it is no array
        // either.
        if (v.is_string())
            if (auto c = Color::FromHex(v.get<std::string>())) return *c;
        if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
            // Alpha starts at 1, so three numbers give an opaque colour: [1, 0.5, 0] becomes (1,
            // 0.5, 0, 1).
            std::array<float, 4> f{0, 0, 0, 1};
            for (size_t i = 0; i < v.size(); ++i) {
                if (!v[i].is_number()) Fail("color", "expected numbers");
                f[i] = v[i].get<float>();
            }
            return Color(f[0], f[1], f[2], f[3]);
        }
        Fail("color", "expected \"#RRGGBB[AA]\" or [r, g, b(, a)]");
    }
    Vector2 Pair(const std::string& field, const nlohmann::json& v) const {
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) Fail(field, "expected [x, y]");
        return Vector2(v[0].get<float>(), v[1].get<float>());
    }
    Vector4 Border(const nlohmann::json& v) const {
        if (!v.is_array() || v.size() != 4) Fail("border", "expected [left, bottom, right, top]");
        std::array<float, 4> f{};
        for (size_t i = 0; i < 4; ++i) {
            // The type is tested before the value is read, because get on a non-number would throw
            // the JSON library's own error, without the file and field.
            if (!v[i].is_number() || v[i].get<float>() < 0.0f) Fail("border", "expected non-negative numbers");
            f[i] = v[i].get<float>();
        }
        return Vector4(f[0], f[1], f[2], f[3]);
    }
    float Positive(const std::string& field, const nlohmann::json& v) const {
        // Zero is refused along with negative numbers.
        if (!v.is_number() || v.get<float>() <= 0.0f) Fail(field, "expected a positive number");
        return v.get<float>();
    }

    const nlohmann::json& doc_;
    std::string file_;
};

}  // namespace

// Returns the size in pixels, or nothing when the file cannot be read, is shorter than 24 bytes or
// does not start like a PNG.
std::optional<Vector2> Sprite::PngSize(const std::string& file) {
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::ifstream in(file, std::ios::binary);
    // These 24 bytes hold the 8-byte signature, the first chunk's length and type at 8 and 12, and
    // the width and height at 16 and 20. The format requires IHDR to be the first chunk, so no
    // search is needed.
    std::array<unsigned char, 24> header{};
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
    if (!std::equal(std::begin(kSignature), std::end(kSignature), header.begin())) return std::nullopt;
    if (std::string(header.begin() + 12, header.begin() + 16) != "IHDR") return std::nullopt;
    return Vector2(float(BigEndian(&header[16])), float(BigEndian(&header[20])));
}

std::shared_ptr<Sprite> Sprite::Load(const nlohmann::json& doc, const std::string& path) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = path;
    if (!doc.is_null()) {
        ShapeReader(doc, path).Read(*sprite);
        return sprite;
    }
    const std::string file = Assets::FilePath(path, ".png");
    // Tested apart from the header, so a missing file and one that is not a PNG give different
    // messages.
    if (!Assets::Exists(path, ".png")) throw DataError("sprite \"" + path + "\" has neither a .json nor a .png file");
    auto size = PngSize(file);
    if (!size) throw DataError(file, "", "", "not a PNG image");
    sprite->shape = Shape::Picture;
    sprite->file = file;
    sprite->size = *size;
    return sprite;
}

}  // namespace platform
