/*
 * Places children in two passes: the first measures each child and widens its column and row, the
 * second walks the cells in the same order and sets positions. Reposition runs both and then the
 * callbacks; Update calls it when m_RepositionNow is set.
 */
#include "engine/gui/GuiTable.h"

#include "engine/core/SceneObject.h"
#include "engine/gui/GuiTools.h"
#include "engine/math/Mathf.h"

#include <fmt/format.h>
#include <algorithm>

namespace eng {

namespace {
// A bounds that grows from its first rectangle rather than from the origin.
struct Extent {
    bool set = false;
    Vector2 min{0.0f};
    Vector2 max{0.0f};
    void Add(const Vector2& lo, const Vector2& hi) {
        // Starting from zero would make a span of 100 to 150 count as 150 wide instead of 50.
        min = set ? glm::min(min, lo) : lo;
        max = set ? glm::max(max, hi) : hi;
        set = true;
    }
    Vector2 Size() const { return max - min; }
};
}  // namespace

std::vector<SceneObject*> GuiTable::GetChildList() const {
    return GuiTools::LayoutChildren(Owner(), m_HideInactive, m_Sorting, onCustomSort);
}

void GuiTable::Reposition() {
    RepositionVariableSize(GetChildList());
    GuiCallback::ExecuteAll(onReposition);
}

void GuiTable::Update() {
    if (m_RepositionNow) {
        // Cleared first, so a request made by an onReposition callback is kept for the next
        // Update.
        m_RepositionNow = false;
        Reposition();
    }
}

void GuiTable::RepositionVariableSize(const std::vector<SceneObject*>& children) {
    std::size_t count = children.size();
    std::size_t columns =
        m_Columns > 0 ? static_cast<std::size_t>(m_Columns) : std::max<std::size_t>(count, 1);
    // Rounds up: 5 children in 2 columns take 3 rows.
    std::size_t rows = (count + columns - 1) / columns;
    std::vector<Extent> cells(count);
    std::vector<Extent> columnExtents(columns);
    std::vector<Extent> rowExtents(rows);
    for (std::size_t i = 0; i < count; ++i) {
        SceneObject& child = *children[i];
        Bounds b = GuiTools::CalculateRelativeWidgetBounds(child, child, !m_HideInactive);
        // The bounds are in the child's own space; its scale brings them to the units of its local
        // position.
        Vector2 scale{child.LocalScale().x, child.LocalScale().y};
        Vector2 lo = Vector2(b.Min().x, b.Min().y) * scale;
        Vector2 hi = Vector2(b.Max().x, b.Max().y) * scale;
        cells[i].Add(lo, hi);
        columnExtents[i % columns].Add(lo, hi);
        rowExtents[i / columns].Add(lo, hi);
    }
    Vector2 pivot = GuiPivotOffset(m_CellAlignment);
    float xOffset = 0.0f;
    float yOffset = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        const Extent& cell = cells[i];
        const Extent& column = columnExtents[i % columns];
        const Extent& row = rowExtents[i / columns];
        // The child's bounds go to the cell's corner, then the alignment spreads the spare room.
        float spareX = column.Size().x - cell.Size().x;
        float spareY = row.Size().y - cell.Size().y;
        Vector3 position = children[i]->LocalPosition();
        // Subtracting cell.min.x puts the left edge, not the child's origin, at the padding:
        // offset 100, padding 5 and a minimum of -20 give 125, so the edge stands at 105.
        position.x = xOffset + m_Padding.x - cell.min.x + Mathf::Lerp(0.0f, spareX, pivot.x);
        if (m_Direction == Direction::Down) {
            // A pivot.y of 1 holds the child's top at the cell's top; 0 lowers it by all the spare
            // height.
            position.y = -yOffset - m_Padding.y - cell.max.y - Mathf::Lerp(spareY, 0.0f, pivot.y);
        } else {
            position.y = yOffset + m_Padding.y - cell.min.y + Mathf::Lerp(0.0f, spareY, pivot.y);
        }
        children[i]->SetLocalPosition(position);
        xOffset += column.Size().x + m_Padding.x * 2.0f;
        if ((i + 1) % columns == 0) {
            xOffset = 0.0f;
            yOffset += row.Size().y + m_Padding.y * 2.0f;
        }
    }
}

void GuiTable::DumpFields(std::string& out) const {
    out += fmt::format(" columns={} children={}", m_Columns, GetChildList().size());
}

}  // namespace eng
