/*
 * Fills a scrolling list with item table rows and builds the dialog's template in code. The two
 * item buttons hand UpdateItemView a key or -1; it refills the grid from pooled row objects, gives
 * each its item, hides the surplus and then lays the list out. RegisterTemplate creates the
 * widgets and stores the references that UpdateItemView needs. It registers the row's template
 * before the dialog's, since building the dialog looks the row up.
 */
#include "client/devtools/console/NCheatDlg.h"

#include "client/base/NEncoder.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/devtools/console/NCheatItemObjectGui.h"
#include "client/gui/NMessageBoxSlots.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiDragScrollView.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiInput.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPanel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSprite.h"

#include <memory>

void NCheatDlg::OnClick_FindItem() {
    std::int32_t key = 0;
    if (eng::GuiInput* input = mInputItemKey.Get()) {
        key = input->Value().empty() ? -1 : NEncoder::StrToInt32(input->Value());
    }
    UpdateItemView(key);
}

void NCheatDlg::OnClick_ViewAllItem() {
    UpdateItemView(-1);
}

void NCheatDlg::UpdateItemView(std::int32_t nFindItemKey) {
    eng::GuiScrollView* scroll = mItemScrollView.Get();
    eng::GuiGrid* grid = mItemGrid.Get();
    NDataManager* data = NDataManager::sm_Instance.Get();
    // Nothing changes on screen unless every part is there, so a missing table leaves the last
    // list standing.
    if (!scroll || !grid || !mItemChildPrefab || !data) {
        return;
    }
    // The grid's own children are the pool and no other list is kept, so any further child put
    // under the grid would be taken for a row.
    eng::SceneObject& rows = grid->Owner();
    int next = 0;
    // Rows are taken in grid order and stay active when reused; only the rows left over are hidden. A walk
    // by position keeps a rebuild linear in the rows shown.
    auto addRow = [&](std::shared_ptr<const NItemData> item) {
        eng::SceneObject* row = nullptr;
        // After a list of 100 rows, a search that finds one item reuses child 0 and hides children
        // 1 to 99; listing 100 again then creates none.
        if (next < rows.ChildCount()) {
            row = rows.GetChild(next);
            row->SetActive(true);
        } else {
            row = NGuiBase::AddChild(&rows, *mItemChildPrefab, false);
            // A failed creation leaves next as it was, so it still counts only rows in use.
            if (!row) {
                return;
            }
            // Dragging a row drags the list.
            if (auto* drag = row->GetComponent<eng::GuiDragScrollView>()) {
                drag->SetScrollView(scroll);
            }
        }
        ++next;
        if (auto* view = row->GetComponent<NCheatItemObjectGui>()) {
            view->SetITEM_DATA(std::move(item));
        }
    };
    const auto& table = data->DATA_ITEM_MAP();
    if (nFindItemKey == -1) {
        for (const auto& [key, row] : table) {
            addRow(row);
        }
    } else if (std::shared_ptr<NItemData> row = table.Share(nFindItemKey)) {
        addRow(std::move(row));
    }
    // For a key the table lacks, next is still 0 here, so every row is hidden and the list shows
    // empty.
    for (int i = next; i < rows.ChildCount(); ++i) {
        rows.GetChild(i)->SetActive(false);
    }
    // The layout comes after the hiding, because the grid skips inactive rows; the scroll position
    // is reset last, against the new layout.
    grid->Reposition();
    scroll->ResetPosition();
}

void NCheatDlg::RegisterTemplate() {
    NCheatItemObjectGui::RegisterTemplate();
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dlg = root.AddComponent<NCheatDlg>();
        NMessageBoxSlots::BuildFrame(root, *dlg, 640, 720);
        auto addInput = [&root](const char* name, float x, float y) {
            eng::SceneObject* field = NMessageBoxSlots::AddChild(root, name, x, y);
            auto* area = field->AddComponent<eng::GuiSprite>();
            area->SetDimensions(200, 50);
            area->SetDepth(1);
            area->SetCollider(true);
            auto* input = field->AddComponent<eng::GuiInput>();
            input->SetLabel(NMessageBoxSlots::AddLabelAt(*field, "Text", 0.0f, 0.0f, 180));
            return eng::Ref<eng::GuiInput>(input);
        };
        // The developer screens carry fixed captions, not terms.
        auto addButton = [&root, dlg](const char* name, float x, float y, const char* operation,
                                      const char* caption) {
            // The handler is bound by its name as text, so renaming an OnClick_ method means
            // changing the string below and its ENG_OP entry as well.
            eng::GuiButton* button = NMessageBoxSlots::AddButton(root, name, x, y, dlg, operation, "Caption");
            NMessageBoxSlots::FindLabel(button->Owner(), "Caption")->SetText(caption);
        };
        dlg->mInputGold = addInput("InputGold", -200.0f, 310.0f);
        addButton("Btn_ChargeGold", 0.0f, 310.0f, "OnClick_ChargeGold", "골드 충전");
        dlg->mInputCash = addInput("InputCash", -200.0f, 250.0f);
        addButton("Btn_ChargeCash", 0.0f, 250.0f, "OnClick_ChargeCash", "루비 충전");
        addButton("Btn_ClearStage", 200.0f, 310.0f, "OnClick_ClearStage", "스테이지 클리어");
        addButton("Btn_InitStage", 200.0f, 250.0f, "OnClick_InitStage", "스테이지 초기화");
        dlg->mInputItemKey = addInput("InputItemKey", -200.0f, 190.0f);
        addButton("Btn_FindItem", 0.0f, 190.0f, "OnClick_FindItem", "찾기");
        addButton("Btn_ViewAllItem", 200.0f, 190.0f, "OnClick_ViewAllItem", "전체 보기");
        eng::SceneObject* list = NMessageBoxSlots::AddChild(root, "ItemScrollView", 0.0f, -100.0f);
        auto* panel = list->AddComponent<eng::GuiPanel>();
        panel->SetClipping(eng::GuiPanel::Clipping::SoftClip);
        // The region is 480 high and a grid cell 60, so eight rows fit in view. Rows of 560 by 56
        // stay within the width of 580 and leave a gap of 4 between them.
        panel->SetBaseClipRegion({0.0f, 0.0f, 580.0f, 480.0f});
        auto* scroll = list->AddComponent<eng::GuiScrollView>();
        scroll->SetMovement(eng::GuiScrollView::Movement::Vertical);
        dlg->mItemScrollView = eng::Ref<eng::GuiScrollView>(scroll);
        eng::SceneObject* gridObject = NMessageBoxSlots::AddChild(*list, "ItemGrid", 0.0f, 210.0f);
        auto* grid = gridObject->AddComponent<eng::GuiGrid>();
        grid->SetArrangement(eng::GuiGrid::Arrangement::Vertical);
        grid->SetCellHeight(60.0f);
        // UpdateItemView relies on this: it hides surplus rows instead of destroying them, and
        // they must take up no cell.
        grid->SetHideInactive(true);
        dlg->mItemGrid = eng::Ref<eng::GuiGrid>(grid);
        // If the row's template is not found, UpdateItemView returns at its first check and lists
        // nothing.
        dlg->mItemChildPrefab = NObjectTemplate::Find(NCheatItemObjectGui::kPath);
        addButton("Btn_Close", 260.0f, -330.0f, "OnClick_Close", "닫기");
    });
}
