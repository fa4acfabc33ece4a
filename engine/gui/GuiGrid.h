#pragma once

#include "engine/core/Component.h"
#include "engine/gui/GuiCallback.h"
#include "engine/gui/GuiDumpable.h"
#include "engine/gui/GuiTools.h"
#include "engine/gui/GuiWidget.h"

#include <functional>
#include <vector>

namespace eng {

// Lays its direct children out in cells of a fixed size: along a line (left to right, or top to bottom)
// up to a number per line, then the next line; the pivot says which point of the whole block sits at
// the grid's origin. Children are laid out on start, when asked, and on the update after a request.
class GuiGrid : public Component, public GuiDumpable {
    ENG_CLASS(GuiGrid, Component)
public:
    enum class Arrangement { Horizontal, Vertical };
    using Sorting = GuiSorting;

    Arrangement GetArrangement() const { return m_Arrangement; }
    void SetArrangement(Arrangement arrangement) { m_Arrangement = arrangement; }
    float CellWidth() const { return m_CellWidth; }
    void SetCellWidth(float width) { m_CellWidth = width; }
    float CellHeight() const { return m_CellHeight; }
    void SetCellHeight(float height) { m_CellHeight = height; }
    // 0: one line without end.
    int MaxPerLine() const { return m_MaxPerLine; }
    void SetMaxPerLine(int count) { m_MaxPerLine = count; }
    GuiPivot Pivot() const { return m_Pivot; }
    void SetPivot(GuiPivot pivot) { m_Pivot = pivot; }
    Sorting GetSorting() const { return m_Sorting; }
    void SetSorting(Sorting sorting) { m_Sorting = sorting; }
    // Inactive children (pooled rows) take no cell (the default).
    bool HideInactive() const { return m_HideInactive; }
    void SetHideInactive(bool hide) { m_HideInactive = hide; }
    // A request to lay out again on the next update; laying out now leaves it standing.
    bool RepositionNow() const { return m_RepositionNow; }
    void SetRepositionNow(bool now) { m_RepositionNow = now; }

    // The order for Sorting::Custom: true when a goes before b.
    std::function<bool(SceneObject* a, SceneObject* b)> onCustomSort;
    // Run after every layout.
    std::vector<GuiCallback> onReposition;

    // The children that take cells, in layout order.
    std::vector<SceneObject*> GetChildList() const;
    // Lays the children out now.
    virtual void Reposition();
    // Places the given children in cells, in order.
    virtual void ResetPosition(const std::vector<SceneObject*>& list);

    void Start() override;
    void Update() override;

    const char* DumpKind() const override { return "grid"; }
    void DumpFields(std::string& out) const override;

protected:
    void FinishReposition();

private:
    Arrangement m_Arrangement = Arrangement::Horizontal;
    float m_CellWidth = 200.0f;
    float m_CellHeight = 200.0f;
    int m_MaxPerLine = 0;
    GuiPivot m_Pivot = GuiPivot::TopLeft;
    Sorting m_Sorting = Sorting::None;
    bool m_HideInactive = true;
    bool m_RepositionNow = false;
};

ENG_OPERATIONS(GuiGrid, ENG_OP(Reposition))

}  // namespace eng
