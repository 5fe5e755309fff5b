/*
 * Places a grid's active children in equal cells and reports the size they need. Enabling a grid
 * enters it in a shared live list and disabling takes it out; LayoutAll walks that list and calls
 * ApplyLayout on its entries. ApplyLayout and preferredSize both start from CellCount, so the
 * measured size and the placed cells agree on columns and rows. Children are counted and placed
 * through one filter, which keeps the running index inside the counted cells.
 */
#include "platform/ui/GridLayoutGroup.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

namespace {

std::vector<GridLayoutGroup*>& Live() {
    static std::vector<GridLayoutGroup*> grids;
    return grids;
}

// Rounds up, so a part-filled last row still counts: 7 children in 3 columns give (7 + 2) / 3 = 3
// rows.
int CeilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : 0; }

// Inactive children and those without a RectTransform take no cell, so later siblings close the
// gap.
template <class F>
void ForEachLaidOutChild(const Transform& t, F&& f) {
    for (Transform* child : t.children())
        if (child->gameObject().activeSelf())
            if (RectTransform* rt = RectTransform::Find(child->gameObject())) f(*rt);
}

}  // namespace

RectTransform& GridLayoutGroup::rectTransform() const { return RectTransform::Require(gameObject()); }

int GridLayoutGroup::ActiveChildCount() const {
    int n = 0;
    ForEachLaidOutChild(transform(), [&n](RectTransform&) { ++n; });
    return n;
}

GridLayoutGroup::Cells GridLayoutGroup::CellCount() const {
    const int n = ActiveChildCount();
    if (n == 0) return {};
    const int count = Mathf::Max(1, constraintCount);
    int columns = 1;
    switch (constraint) {
        case Constraint::FixedColumnCount: columns = count; break;
        // With 5 children and 4 rows this gives 2 columns, and the rows are then derived from the
        // columns as 3.
        case Constraint::FixedRowCount: columns = CeilDiv(n, count); break;
        case Constraint::Flexible: {
            const float width = rectTransform().rect().width - float(padding.left + padding.right);
            // n cells need only n - 1 gaps, so one gap is added to the width before dividing:
            // width 320, cell 100 and gap 10 give 330 / 110 = 3. The 0.001 keeps rounding from
            // losing a column that fits exactly.
            columns = Mathf::Max(1, int(std::floor((width + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
            break;
        }
    }
    // The early return above guarantees n is at least 1, which std::clamp needs for a valid range.
    columns = std::clamp(columns, 1, n);
    return {columns, CeilDiv(n, columns)};
}

Vector2 GridLayoutGroup::preferredSize() const {
    const Cells cells = CellCount();
    auto extent = [](int count, float cell, float gap, int pad) {
        return float(pad) + (count > 0 ? float(count) * cell + float(count - 1) * gap : 0.0f);
    };
    return {extent(cells.columns, cellSize.x, spacing.x, padding.left + padding.right),
            extent(cells.rows, cellSize.y, spacing.y, padding.top + padding.bottom)};
}

void GridLayoutGroup::ApplyLayout() {
    const Cells cells = CellCount();
    if (cells.columns == 0) return;
    const Rect area = rectTransform().rect();
    const Vector2 pitch = cellSize + spacing;
    const Vector2 used(float(cells.columns) * pitch.x - spacing.x, float(cells.rows) * pitch.y - spacing.y);
    // Negative when the cells overflow the padded area; the alignment fraction then moves the
    // start back instead of forward.
    const Vector2 free(area.width - float(padding.left + padding.right) - used.x,
                       area.height - float(padding.top + padding.bottom) - used.y);
    // Offsets of the first cell from the rectangle's upper-left corner (y down).
    const Vector2 start(float(padding.left) + free.x * AnchorFractionX(childAlignment),
                        float(padding.top) + free.y * AnchorFractionFromTop(childAlignment));
    int index = 0;
    ForEachLaidOutChild(transform(), [&](RectTransform& child) {
        const int column = index % cells.columns;
        const int row = index / cells.columns;
        ++index;
        const Vector2 pivot = child.pivot();
        child.SetAnchorMin(Vector2(0.0f, 1.0f));
        child.SetAnchorMax(Vector2(0.0f, 1.0f));
        child.SetSizeDelta(cellSize);
        // Converts the cell's upper-left corner to the child's pivot and flips y to point up. With
        // start 0, cell 100, gap 10 and a centred pivot, the second cell lands at (160, -50).
        child.SetAnchoredPosition(Vector2(start.x + float(column) * pitch.x + pivot.x * cellSize.x,
                                          -(start.y + float(row) * pitch.y + (1.0f - pivot.y) * cellSize.y)));
    });
}

void GridLayoutGroup::LayoutAll() {
    // Adding to or erasing from the list would invalidate this loop, so a layout pass must not
    // enable or disable grids.
    for (GridLayoutGroup* g : Live()) g->ApplyLayout();
}

void GridLayoutGroup::Awake() { RectTransform::Require(gameObject()); }
void GridLayoutGroup::OnEnable() { Live().push_back(this); }
void GridLayoutGroup::OnDisable() {
    auto& live = Live();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

}  // namespace platform
