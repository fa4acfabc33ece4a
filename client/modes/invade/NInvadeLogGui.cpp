/*
 * Draws two scrolling lists on one shared frame: ClearedGrid checks that a list can be drawn and
 * empties its grid, and LayOut places the rows and resets the scroll. The log list adds a row per
 * stored battle log entry between the two steps, the rank list adds none. On Start the log list
 * asks for the log and draws at once from what the store holds.
 */
#include "client/modes/invade/NInvadeLogGui.h"

#include "client/base/NUtil.h"
#include "client/model/modes/NInvadeInven.h"
#include "client/modes/invade/NInvadeObjectBaseGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiDragScrollView.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSprite.h"

namespace {

// The list's frame: its old rows gone and the row template's drag pointed at the view. Null when the list
// is inactive or lacks its grid, view or template.
eng::GuiGrid* ClearedGrid(eng::Component& list, const eng::Ref<eng::GuiGrid>& gridRef,
                          const eng::Ref<eng::GuiScrollView>& viewRef, const std::optional<NObjectTemplate>& child) {
    eng::GuiGrid* grid = gridRef.Get();
    eng::GuiScrollView* view = viewRef.Get();
    // Tested before anything is destroyed, so a list that cannot be drawn keeps its old rows.
    if (!list.Owner().ActiveInHierarchy() || !grid || !view || !child) {
        return nullptr;
    }
    NUtil::DestroyChildren(&grid->Owner());
    return grid;
}

void LayOut(eng::GuiGrid& grid, const eng::Ref<eng::GuiScrollView>& view) {
    grid.Reposition();
    if (eng::GuiScrollView* scroll = view.Get()) {
        scroll->ResetPosition();
    }
}

}  // namespace

void NInvadeLogGui::Start() {
    if (NInvadeInven* invade = NInvadeInven::sm_Instance.Get()) {
        invade->PacketInvadeBattleLogList();
    }
    UpdateGui();
}

void NInvadeLogGui::UpdateGui() {
    eng::GuiGrid* grid = ClearedGrid(*this, mGrid, mScrollView, mChildPrefab);
    if (!grid) {
        return;
    }
    if (const NInvadeInven* invade = NInvadeInven::sm_Instance.Get()) {
        for (const NInvadeBattleLogInfo& entry : invade->ListBattleLog) {
            // The template can be used unchecked here because ClearedGrid returns a grid only when
            // there is one. A row that fails to instantiate is skipped and the others still show.
            eng::SceneObject* row = mChildPrefab->Instantiate(&grid->Owner());
            if (!row) {
                continue;
            }
            // The view belongs to this list and not to the row template, so each new row is
            // pointed at it here.
            if (auto* drag = row->GetComponent<eng::GuiDragScrollView>()) {
                drag->SetScrollView(mScrollView.Get());
            }
            if (auto* shown = row->GetComponent<NInvadeObjectBaseGui>()) {
                shown->SetINVADE_LOGINFO(entry);
            }
        }
    }
    // Runs after the last row is added, so that all of them are placed, and also when there were
    // no entries.
    LayOut(*grid, mScrollView);
}

void NInvadeRankGui::UpdateGui() {
    if (eng::GuiGrid* grid = ClearedGrid(*this, mGrid, mScrollView, mChildPrefab)) {
        LayOut(*grid, mScrollView);
    }
}

void NInvadeRankObjGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        root.AddComponent<eng::GuiSprite>()->SetDimensions(460, 70);
        root.AddComponent<NInvadeRankObjGui>();
    });
}
