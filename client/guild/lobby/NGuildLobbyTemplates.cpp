/*
 * Builds the object templates behind the guild lobby's screens. Register runs the screens' own
 * registrations and adds the join request row, which is built here. AddRows is the shared helper
 * that gives a list its scroll view, its grid and its row template. It looks the row template up
 * by path, so a row has to be registered before a list that uses it.
 */
#include "client/guild/lobby/NGuildLobbyTemplates.h"

#include "client/gui/NAddScrollViewItem.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/guild/lobby/NGuildEditDlgGui.h"
#include "client/guild/lobby/NGuildMark.h"
#include "client/guild/lobby/NGuildRequestFrameGui.h"
#include "client/guild/lobby/NGuildRequestRecieveFrameGui.h"
#include "client/guild/lobby/NGuildSRObjectGui.h"
#include "client/guild/lobby/NPanelGuildCreateDlg.h"
#include "client/guild/lobby/NPanelGuildDetailDlg.h"
#include "client/guild/lobby/NPanelGuildJoinConditionDlg.h"
#include "client/guild/lobby/NPanelGuildJoinDlg.h"
#include "client/guild/lobby/NPanelGuildLobbyDlg.h"
#include "client/guild/lobby/NPanelGuildMarkSelectGui.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSprite.h"

namespace {

// Each part made here is stored in a field of the row component, which is how the row's code
// reaches it later.
void RegisterRequestRow() {
    NObjectTemplate::Register(NGuildRequestObjGui::kPath, "UI", [](eng::SceneObject& root) {
        auto* row = root.AddComponent<NGuildRequestObjGui>();
        root.AddComponent<eng::GuiSprite>()->SetDimensions(900, 90);
        row->m_GuildMark = eng::Ref<NGuildMark>(NGuildMark::AddTo(root, "GuildMark", -400.0f, 0.0f));
        const auto label = [&](const char* name, float x, float y, int width) {
            return eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, name, x, y, width));
        };
        // Name over master and rank over last rank: each pair shares its x and sits at y 20 and
        // -20, 40 units apart in a row 90 high.
        row->m_GuildName = label("TxName", -250.0f, 20.0f, 240);
        row->m_MasetName = label("TxMaster", -250.0f, -20.0f, 240);
        row->mGuildRank = label("TxRank", -40.0f, 20.0f, 80);
        row->mGuildLastRank = label("TxLastRank", -40.0f, -20.0f, 80);
        row->m_GuildIntro = label("TxIntro", 150.0f, 0.0f, 220);
        eng::SceneObject* tier = NMessageBoxSlots::AddChild(root, "Tier", -330.0f, 0.0f);
        row->m_GuildTierEmblem = eng::Ref<eng::GuiSprite>(tier->AddComponent<eng::GuiSprite>());
        // The number hangs under the tier object, not under the row, so moving or hiding that
        // object takes the number along.
        row->m_GuildTireNum =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*tier, "TxTierNum", 0.0f, 0.0f, 40));
        eng::GuiButton* cancel =
            NMessageBoxSlots::AddButton(root, "Btn_Cancel", 380.0f, 0.0f, row, "OnClick_Cancel", "TxCancel");
        // AddButton returns the button, but the row needs its caption. The label is found again by
        // name, so this string must equal the one given to AddButton.
        row->m_labelCancleBtn =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::FindLabel(cancel->Owner(), "TxCancel"));
        NMessageBoxSlots::AddButton(root, "Btn_Info", 250.0f, -30.0f, row, "OnClick_Infomation",
                                    "Label_Guild_Info");
        eng::SceneObject* reject = NMessageBoxSlots::AddChild(root, "Reject", 300.0f, 30.0f);
        row->m_objReject = eng::Ref<eng::SceneObject>(reject);
    });
}

}  // namespace

void NGuildLobbyTemplates::AddRows(eng::SceneObject& root, NAddScrollViewItem& list, const char* rowPath,
                                   float cellHeight, float x, float y) {
    // Only the view is placed at (x, y); the grid sits at the view's own origin and moves with it.
    eng::SceneObject* view = NMessageBoxSlots::AddChild(root, "Scroll", x, y);
    list.mScrollView = eng::Ref<eng::GuiScrollView>(view->AddComponent<eng::GuiScrollView>());
    auto* grid = NMessageBoxSlots::AddChild(*view, "Grid", 0.0f, 0.0f)->AddComponent<eng::GuiGrid>();
    // One row a line: side by side, the wide rows would lie over each other and take each other's taps.
    grid->SetArrangement(eng::GuiGrid::Arrangement::Vertical);
    // The cell height is the step from one row to the next, so it should be no less than the row's
    // own height, such as 90 for the request row above.
    grid->SetCellHeight(cellHeight);
    list.mGrid = eng::Ref<eng::GuiGrid>(grid);
    // Takes what is registered under the path at this moment; a row template registered later
    // would not reach this list.
    list.mChildPrefab = NObjectTemplate::Find(rowPath);
}

void NGuildLobbyTemplates::Register() {
    // Rows first: the lists' templates look their row templates up.
    NGuildSRObjectGui::RegisterTemplate();
    RegisterRequestRow();
    NGuildRequestRecieveFrameGui::RegisterTemplate();
    NPanelGuildDetailDlg::RegisterTemplate();
    NPanelGuildJoinDlg::RegisterTemplate();
    NPanelGuildRequestDlg::RegisterTemplate();
    NPanelGuildCreateDlg::RegisterTemplate();
    NPanelGuildMarkSelectGui::RegisterTemplate();
    NPanelGuildJoinLevelConditionDlg::RegisterTemplate();
    NPanelGuildJoinBattleConditionDlg::RegisterTemplate();
    NGuildEditDlgGui::RegisterTemplate();
    NPanelGuildLobbyDlg::RegisterTemplate();
}
