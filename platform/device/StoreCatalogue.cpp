/*
 * Suggests a known name for a mistyped key by computing the edit distance to each name and keeping
 * the smallest.
 */
#include "platform/device/StoreCatalogue.h"

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

char Lower(char c) { return char(std::tolower(static_cast<unsigned char>(c))); }

// Single-letter insertions, deletions and substitutions from a to b, case ignored.
size_t EditDistance(std::string_view a, std::string_view b) {
    // One row of the distance table is enough: before row i is filled, row[j] holds the cost of
    // turning the first i-1 letters of a into the first j of b.
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t above = row[j];
            const size_t change = diagonal + (Lower(a[i - 1]) == Lower(b[j - 1]) ? 0 : 1);
            row[j] = std::min({above + 1, row[j - 1] + 1, change});
            // The value just overwritten is the next column's diagonal.
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace

std::string StoreCatalogue::Nearest(std::string_view key) const {
    std::string best;
    size_t bestDistance = std::string::npos;
    for (const std::string& name : names_) {
        const size_t d = EditDistance(key, name);
        // The strict comparison keeps the earlier name on a tie; an empty list yields an empty
        // string.
        if (d < bestDistance) {
            bestDistance = d;
            best = name;
        }
    }
    return best;
}

}  // namespace platform
