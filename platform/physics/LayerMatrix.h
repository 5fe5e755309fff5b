#pragma once
// Which physics layers touch which: a symmetric 32 x 32 matrix of bits. Both the
// contact filter and the settings loader read it; every pair collides by default.
#include <array>
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace platform {

class LayerMatrix {
public:
    static constexpr int kLayers = 32;

    LayerMatrix() { rows_.fill(~0u); }

    // Out-of-range layers never collide.
    bool Collides(int a, int b) const {
        if (!Valid(a) || !Valid(b)) return false;
        return (rows_[size_t(a)] >> b) & 1u;
    }
    void SetCollides(int a, int b, bool collide);

    // Settings form: a list of up to 32 row masks (entry i = the layers layer i touches).
    // A pair collides only when both rows agree, so the result is always symmetric.
    // Throws std::invalid_argument on anything but a list of non-negative integers.
    static LayerMatrix FromJson(const nlohmann::json& rows);

    static bool Valid(int layer) { return layer >= 0 && layer < kLayers; }

    bool operator==(const LayerMatrix& o) const { return rows_ == o.rows_; }

private:
    std::array<uint32_t, kLayers> rows_;  // bit b of row a: layer a touches layer b
};

}  // namespace platform
