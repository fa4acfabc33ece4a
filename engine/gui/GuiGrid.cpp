/*
 * Writes the local position of each child so that the children form a block of equal cells.
 * Reposition takes the list from GetChildList, passes it to ResetPosition and then runs the
 * callbacks; Start calls it directly, and Update calls it when the request flag is set.
 */
#include "engine/gui/GuiGrid.h"

#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"

#include <fmt/format.h>
#include <algorithm>

namespace eng {

std::vector<SceneObject*> GuiGrid::GetChildList() const {
    return GuiTools::LayoutChildren(Owner(), m_HideInactive, m_Sorting, onCustomSort);
}

void GuiGrid::Reposition() {
    ResetPosition(GetChildList());
    FinishReposition();
}

void GuiGrid::ResetPosition(const std::vector<SceneObject*>& list) {
    int x = 0;
    int y = 0;
    int maxX = 0;
    int maxY = 0;
    for (SceneObject* child : list) {
        float depth = child->LocalPosition().z;
        // x counts along a line and y counts lines in both arrangements. Vertical with 3 per line
        // puts the fourth child (x 0, y 1) in column 1, row 0.
        int column = m_Arrangement == Arrangement::Horizontal ? x : y;
        int row = m_Arrangement == Arrangement::Horizontal ? y : x;
        child->SetLocalPosition(
            {m_CellWidth * static_cast<float>(column), -m_CellHeight * static_cast<float>(row), depth});
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
        if (++x >= m_MaxPerLine && m_MaxPerLine > 0) {
            x = 0;
            ++y;
        }
    }
    if (m_Pivot == GuiPivot::TopLeft || list.empty()) {
        return;
    }
    // Cells are placed from the top-left cell's centre; the pivot shifts the whole block.
    Vector2 pivot = GuiPivotOffset(m_Pivot);
    // These are the highest indices, not counts: three 200-wide columns with pivot.x 0.5 give fx
    // 200, which centres the middle one.
    int columns = m_Arrangement == Arrangement::Horizontal ? maxX : maxY;
    int rows = m_Arrangement == Arrangement::Horizontal ? maxY : maxX;
    float fx = Mathf::Lerp(0.0f, static_cast<float>(columns) * m_CellWidth, pivot.x);
    float fy = Mathf::Lerp(-static_cast<float>(rows) * m_CellHeight, 0.0f, pivot.y);
    for (SceneObject* child : list) {
        child->SetLocalPosition(child->LocalPosition() - Vector3(fx, fy, 0.0f));
    }
}

void GuiGrid::FinishReposition() {
    GuiCallback::ExecuteAll(onReposition);
}

void GuiGrid::Start() {
    Reposition();
}

void GuiGrid::Update() {
    if (m_RepositionNow) {
        // Cleared first, so a request made by a callback during this layout survives until the
        // next update.
        m_RepositionNow = false;
        Reposition();
    }
}

void GuiGrid::DumpFields(std::string& out) const {
    out += fmt::format(" cell={:.1f}x{:.1f} perLine={} children={}", m_CellWidth, m_CellHeight, m_MaxPerLine,
                       GetChildList().size());
}

}  // namespace eng
