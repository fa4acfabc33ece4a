#pragma once

#include "engine/core/Component.h"
#include "engine/gui/GuiCallback.h"
#include "engine/gui/GuiDumpable.h"
#include "engine/gui/GuiTools.h"
#include "engine/gui/GuiWidget.h"
#include "engine/math/Vector.h"

#include <functional>
#include <vector>

namespace eng {

// Lays its direct children out in columns and rows sized by the children's own widget bounds: each
// column as wide as its widest child, each row as high as its highest, with padding around every cell.
// Rows go down from the table's origin (or up); the cell alignment places a child inside its cell.
class GuiTable : public Component, public GuiDumpable {
    ENG_CLASS(GuiTable, Component)
public:
    enum class Direction { Down, Up };
    using Sorting = GuiSorting;

    // 0: one row without end.
    int Columns() const { return m_Columns; }
    void SetColumns(int columns) { m_Columns = columns; }
    Direction GetDirection() const { return m_Direction; }
    void SetDirection(Direction direction) { m_Direction = direction; }
    const Vector2& Padding() const { return m_Padding; }
    void SetPadding(const Vector2& padding) { m_Padding = padding; }
    GuiPivot CellAlignment() const { return m_CellAlignment; }
    void SetCellAlignment(GuiPivot pivot) { m_CellAlignment = pivot; }
    Sorting GetSorting() const { return m_Sorting; }
    void SetSorting(Sorting sorting) { m_Sorting = sorting; }
    bool HideInactive() const { return m_HideInactive; }
    void SetHideInactive(bool hide) { m_HideInactive = hide; }
    bool RepositionNow() const { return m_RepositionNow; }
    void SetRepositionNow(bool now) { m_RepositionNow = now; }

    std::function<bool(SceneObject* a, SceneObject* b)> onCustomSort;
    std::vector<GuiCallback> onReposition;

    std::vector<SceneObject*> GetChildList() const;
    virtual void Reposition();

    void Start() override { Reposition(); }
    void Update() override;

    const char* DumpKind() const override { return "table"; }
    void DumpFields(std::string& out) const override;

private:
    void RepositionVariableSize(const std::vector<SceneObject*>& children);

    int m_Columns = 0;
    Direction m_Direction = Direction::Down;
    Vector2 m_Padding{0.0f};
    GuiPivot m_CellAlignment = GuiPivot::TopLeft;
    Sorting m_Sorting = Sorting::None;
    bool m_HideInactive = true;
    bool m_RepositionNow = false;
};

ENG_OPERATIONS(GuiTable, ENG_OP(Reposition))

}  // namespace eng
