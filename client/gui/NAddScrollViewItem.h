#pragma once

#include "client/gui/NGuiBase.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

#include <optional>
#include <string>

namespace eng {
class GuiGrid;
class GuiScrollView;
class SceneObject;
}  // namespace eng

// The base of the scrolling row lists: a row template, the grid that lays the rows out (its children are
// the rows; an inactive row is pooled) and the scroll view that clips them. The pool is the grid itself,
// shared by every row template of the list.
class NAddScrollViewItem : public NGuiBase {
    ENG_CLASS(NAddScrollViewItem, NGuiBase)
public:
    std::optional<NObjectTemplate> mChildPrefab;
    eng::Ref<eng::GuiGrid> mGrid;
    eng::Ref<eng::GuiScrollView> mScrollView;

    // A template's list parts: a clipped scroll view of that size under root with the grid of the rows
    // (cells of that size, perLine a line; 0 lays them out in one column), and the row template.
    static void AddTemplateParts(eng::SceneObject& root, NAddScrollViewItem& list, float width, float height,
                                 float cellWidth, float cellHeight, int perLine,
                                 std::optional<NObjectTemplate> row);

    // A row of mChildPrefab, not laid out.
    virtual eng::SceneObject* AddItemSelf();
    // A row of the template loaded from the path, not laid out; null for an empty path.
    virtual eng::SceneObject* AddItem(const std::string& prefab_path);
    // A pooled row (whatever template it came from) or a new one; laid out now when asked.
    virtual eng::SceneObject* AddItem(const std::optional<NObjectTemplate>& prefab, bool bAutoReposition);
    template <class T>
    T* AddItemSelf() {
        eng::SceneObject* row = AddItemSelf();
        return row ? row->GetComponent<T>() : nullptr;
    }
    // The component on the grid child at the position, pooled rows counted; null when out of range.
    template <class T>
    T* GetItemAt(int at) const {
        eng::SceneObject* row = ChildAt(at);
        return row ? row->GetComponent<T>() : nullptr;
    }

    // A refill that takes the grid's rows in order: the row at `next` (kept active when it is, its pose
    // reset as a hidden row's is) or, past the last, a new row of mChildPrefab; `next` moves past it. A row
    // reused in place is not switched off and on again, which a refill of hundreds of rows paid for each.
    // Null without a grid or a template.
    eng::SceneObject* TakeRowInOrder(int& next);
    // Hides the rows a refill by TakeRowInOrder left over, from `next` on.
    void HideRowsFrom(int next);

    int GetActiveChildCnt() const;
    eng::SceneObject* GetUnActiveChild();
    void UnActiveChild();
    // Destroys every row and detaches them at once, so that adds in the same frame make fresh rows.
    void ClearScrollView();

    void RepositionGrid();
    // Lays the grid out now (and on its next update when now is true), keeping the scroll position.
    void RePosition(bool now);
    // Lays the grid out and scrolls back to the start.
    void ResetPosition();
    eng::Task ResetPositionCo();
    // Jumps so that the row is in view; the leading half view of rows never jumps.
    void UpdateCOC(eng::SceneObject* coc_target);

private:
    eng::SceneObject* ChildAt(int at) const;
};

ENG_OPERATIONS(NAddScrollViewItem, ENG_OP(RepositionGrid), ENG_OP(ResetPosition))
