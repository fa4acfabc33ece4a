/*
 * Registers a builder that draws the whole item list while it assembles the dialog. The class
 * keeps no state and has no refresh, so the rows are those the data manager held when the builder
 * ran.
 */
#include "client/items/dialogs/NPanelItemTableDlg.h"

#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/gui/NLabelRows.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NTermCaption.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"

#include <string>

void NPanelItemTableDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelItemTableDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 700, 420);
        NMessageBoxSlots::AddLabel(root, "lbCaption", 170.0f)->Owner().AddComponent<NTermCaption>()->Show("Tag_Item");
        // Every row of the item table, in the table's order, by name and index: the staff's look-up.
        eng::SceneObject* rows = NMessageBoxSlots::AddScrollList(root, "Scroll", 0.0f, 0.0f, 640.0f, 260.0f);
        auto* grid = rows->AddComponent<eng::GuiGrid>();
        grid->SetMaxPerLine(1);
        grid->SetCellHeight(40.0f);
        // Without a data manager the list stays empty, but the frame and the close button are
        // still built. A null row is skipped; a row named Sword at index 12 reads "Sword (12)".
        if (NDataManager* data = NDataManager::sm_Instance.Get()) {
            for (const auto& [index, row] : data->DATA_ITEM_MAP()) {
                eng::SceneObject* line =
                    row ? NLabelRows::Add(rows, row->GetItemNameNS() + " (" + std::to_string(index) + ")") : nullptr;
                if (eng::GuiLabel* text = line ? NLabelRows::Label(*line) : nullptr) {
                    text->SetDimensions(600, 36);
                }
            }
        }
        // The grid lays out its children here, so this has to follow the loop that adds them.
        grid->Reposition();
        NMessageBoxSlots::AddButton(root, "Btn_Close", 0.0f, -190.0f, dialog, "OnClick_Close", "Label_Close");
    });
}
