/*
 * Shows the invasion history as a list and registers the template of its rows. Start only sends
 * the request; UpdateList draws the rows, and NInvadeHooks calls it through sm_Instance when the
 * history changes. The entries come from the NInvadeInven store, and each goes to a
 * NInvadeHistoryGui that draws itself.
 */
#include "client/modes/invade/NInvadeHistoryListGui.h"

#include "client/gui/NLocalize.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/modes/NInvadeInven.h"
#include "client/modes/challenge/NChallengeRowParts.h"
#include "client/modes/invade/NInvadeGuiParts.h"
#include "client/modes/invade/NInvadeHistoryGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSprite.h"

#include <vector>

void NInvadeHistoryListGui::Awake() {
    sm_Instance = eng::Ref<NInvadeHistoryListGui>(this);
}

void NInvadeHistoryListGui::OnDestroy() {
    // Only the registered list clears the reference. If another list has taken it over in its
    // Awake, destroying this one must not empty it.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NInvadeHistoryListGui::Start() {
    if (NInvadeInven* invade = NInvadeInven::sm_Instance.Get()) {
        invade->Request_InvadeHistoryList();
    }
}

void NInvadeHistoryListGui::UpdateList() {
    const NInvadeInven* invade = NInvadeInven::sm_Instance.Get();
    std::vector<const NetInvadeHistory*> rows;
    if (invade) {
        rows.reserve(invade->InvadeHistoryList.size());
        for (const NetInvadeHistory& entry : invade->InvadeHistoryList) {
            // These point into the store's list and hold only while that list is unchanged;
            // SetNetHistory makes the row's own copy.
            rows.push_back(&entry);
        }
    }
    // Done ahead of the grid check, so the no-record object follows the data even without a grid
    // or template. A missing store counts as an empty history.
    NInvadeGuiParts::Show(m_NotExistRecord, rows.empty());
    eng::GuiGrid* grid = m_Grid.Get();
    if (!grid || !m_Child) {
        return;
    }
    NChallengeRowParts::FillGrid<NInvadeHistoryGui>(
        *grid, *m_Child, m_Scroll.Get(), "History", rows,
        [](NInvadeHistoryGui& row, const NetInvadeHistory* entry) { row.SetNetHistory(*entry); });
}

void NInvadeHistoryListGui::RegisterTemplates() {
    NObjectTemplate::Register(kRowPath, "UI", [](eng::SceneObject& root) {
        root.AddComponent<eng::GuiSprite>()->SetDimensions(460, 90);
        auto* row = root.AddComponent<NInvadeHistoryGui>();
        const auto label = [&](const char* name, float x, float y) {
            return eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, name, x, y, 160));
        };
        row->m_SpTitleCard = eng::Ref<eng::GuiSprite>(
            NMessageBoxSlots::AddChild(root, "spTitleCard", -190.0f, 0.0f)->AddComponent<eng::GuiSprite>());
        row->m_TxNickName = label("lbNickName", -60.0f, 15.0f);
        row->m_TxGuildName = label("lbGuildName", -60.0f, -15.0f);
        row->m_TxResult = label("lbResult", 80.0f, 15.0f);
        // It shares the position of lbResult, which works because UpdateHistory does not show both
        // at once.
        row->m_TxRevengeResult = label("lbRevengeResult", 80.0f, 15.0f);
        // No code writes it: the row shows this text of its own once the revenge is taken.
        row->m_TxRevengeResult->Owner().AddComponent<NLocalize>()->key = "Label_Invade_Revenged";
        row->m_TxGoldOre = label("lbGoldOre", 80.0f, -15.0f);
        // AddButton gives the button component, but the row keeps the object that owns it, since
        // Show switches whole objects on and off.
        row->m_BtnRevenge = eng::Ref<eng::SceneObject>(
            &NMessageBoxSlots::AddButton(root, "Btn_Revenge", 190.0f, 0.0f, row, "OnClick_Revenge", "Label",
                                         "Label_Invade_Revenge")
                 ->Owner());
    });
}
