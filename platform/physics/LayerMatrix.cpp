/*
 * Edits the symmetric table of touching layers and builds it from a settings list. Loading stores
 * the raw rows first, then sends each pair through SetCollides, the same call later edits use,
 * which writes both halves together.
 */
#include "platform/physics/LayerMatrix.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace platform {

void LayerMatrix::SetCollides(int a, int b, bool collide) {
    if (!Valid(a) || !Valid(b)) return;
    const uint32_t bitA = 1u << a, bitB = 1u << b;
    if (collide) {
        rows_[size_t(a)] |= bitB;
        rows_[size_t(b)] |= bitA;
    } else {
        rows_[size_t(a)] &= ~bitB;
        rows_[size_t(b)] &= ~bitA;
    }
}

LayerMatrix LayerMatrix::FromJson(const nlohmann::json& rows) {
    if (!rows.is_array() || rows.size() > size_t(kLayers))
        throw std::invalid_argument("the layer matrix is a list of at most 32 row masks");
    LayerMatrix m;
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        if (!row.is_number_integer() || row.get<int64_t>() < 0 || row.get<int64_t>() > int64_t(UINT32_MAX))
            throw std::invalid_argument("layer matrix row " + std::to_string(i) + " is not a 32-bit mask");
        m.rows_[i] = uint32_t(row.get<int64_t>());
    }
    // Rows the list omits keep the constructor's all ones. With row 0 = 1 and row 1 = 0xFFFFFFFF,
    // bit 1 of row 0 is clear, so the pair (0, 1) is cleared in row 1 too.
    for (int a = 0; a < kLayers; ++a)
        for (int b = a; b < kLayers; ++b) {
            const bool both = ((m.rows_[size_t(a)] >> b) & 1u) && ((m.rows_[size_t(b)] >> a) & 1u);
            m.SetCollides(a, b, both);
        }
    return m;
}

}  // namespace platform
