#pragma once
// Lays out its active children as a grid of equal cells, row by row from the
// upper-left corner: `cellSize` each, `spacing` between them, `padding` inside
// the edges, and the whole grid aligned in the rectangle by `childAlignment`.
// The column count is fixed (FixedColumnCount), follows from a fixed row count
// (FixedRowCount), or is as many as fit the width (Flexible). Children get
// upper-left anchors and the cell size; layout runs once a frame after all
// updates.
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/ui/TextAnchor.h"

namespace platform {

class RectTransform;

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

class GridLayoutGroup : public Behaviour {
public:
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    RectOffset padding;
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    struct Cells {
        int columns = 0;
        int rows = 0;
    };
    // Columns and rows the active children fill now.
    Cells CellCount() const;
    // The size that holds all children (what a ContentSizeFitter applies).
    Vector2 preferredSize() const;
    void ApplyLayout();
    static void LayoutAll();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int ActiveChildCount() const;
    RectTransform& rectTransform() const;
};

}  // namespace platform
