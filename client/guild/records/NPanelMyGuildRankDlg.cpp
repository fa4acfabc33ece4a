/*
 * Runs the ranking dialog with its two tabs, own guild and whole ranking. A tab or page tap asks
 * NGuildInven for a list; UpdateMyGuildRankDlg then draws what the store holds and centres the own
 * guild's row. Only one page is awaited at a time, so a tab tapped meanwhile is parked in
 * m_PendingTab and asked for by a later update. ChangeRankTab and UpdateMyGuildRankDlg call each
 * other for this.
 */
#include "client/guild/records/NPanelMyGuildRankDlg.h"

#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NScrollCenter.h"
#include "client/guild/records/NGuildRankFrameGui.h"
#include "client/guild/records/NGuildRankObjGui.h"
#include "client/model/guild/NGuildInven.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiToggle.h"

#include <utility>

void NPanelMyGuildRankDlg::Awake() {
    NAddScrollViewItem::Awake();
    sm_Instance = eng::Ref<NPanelMyGuildRankDlg>(this);
}

void NPanelMyGuildRankDlg::Start() {
    NAddScrollViewItem::Start();
    // Opens on tab 0, the own guild's page, which also sends the first request.
    ChangeRankTab(0);
}

void NPanelMyGuildRankDlg::OnDestroy() {
    NAddScrollViewItem::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelMyGuildRankDlg::ChangeRankTab(int index) {
    m_SelectIndex = index;
    NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    if (!guilds) {
        UpdateMyGuildRankDlg();
        return;
    }
    // The list stays empty until the tab's answer comes.
    guilds->ClearRankList();
    // Tab 0 passes true for the second argument and tab 1 passes false; both use page step 0.
    // After an accepted request nothing is drawn here, since there are no rows yet.
    if (guilds->Request_GuildRankList(0, index == 0, true)) {
        return;
    }
    // The request was refused because a page is still coming: the tab is remembered. Refused for
    // another reason, it is not, and the update below draws the cleared list.
    if (guilds->RankPageInFlight()) {
        m_PendingTab = index;
    }
    UpdateMyGuildRankDlg();
}

void NPanelMyGuildRankDlg::ReqRankList(int pageStep) {
    NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    // A refused page step is not kept for later as a tab is; the current list is simply drawn
    // again.
    if (!guilds || !guilds->Request_GuildRankList(pageStep, false, true)) {
        UpdateMyGuildRankDlg();
    }
}

void NPanelMyGuildRankDlg::UpdateMyGuildRankDlg() {
    const NGuildInven* store = NGuildInven::sm_Instance.Get();
    if (m_PendingTab >= 0 && store && !store->RankPageInFlight()) {
        // The pending tab is cleared before ChangeRankTab runs, because that may call this method
        // again; with the value still set, the two could go on calling each other.
        const int tab = std::exchange(m_PendingTab, -1);
        ChangeRankTab(tab);
        return;
    }
    if (m_PendingTab >= 0 && store) {
        // The earlier tab's page is still coming; the list shows nothing of it.
        NAddScrollViewItem::UnActiveChild();
        return;
    }
    const auto tab = static_cast<std::size_t>(m_SelectIndex);
    // The toggle is set from m_SelectIndex, so the mark follows the tab that is drawn.
    if (tab < m_Toggles.size() && m_Toggles[tab]) {
        m_Toggles[tab]->Set(true);
    }
    NGuildRankFrameGui::FillRankRows(*this, m_TxPage.Get(), false);
    UpdateCOC();
}

void NPanelMyGuildRankDlg::UpdateCOC() {
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    eng::GuiGrid* grid = mGrid.Get();
    eng::GuiScrollView* view = mScrollView.Get();
    if (!isMyRank() || !guilds || !grid || !view || !guilds->ExistGuild()) {
        return;
    }
    eng::SceneObject& rows = grid->Owner();
    for (int i = 0; i < rows.ChildCount(); ++i) {
        eng::SceneObject* row = rows.GetChild(i);
        // Inactive rows are skipped: they may still carry a guild from an earlier list, and
        // centring on one would scroll to a row that is not shown.
        auto* rank = row && row->ActiveSelf() ? row->GetComponent<NGuildRankObjGui>() : nullptr;
        if (rank && rank->m_GuildInfo && rank->m_GuildInfo->guild_seq == guilds->m_GuildSeq) {
            NScrollCenterOn(*view, *row);
            return;
        }
    }
}

void NPanelMyGuildRankDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelMyGuildRankDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 640, 620);
        NGuildRankFrameGui::BuildList(root, *dialog, dialog->m_TxPage, dialog);
        // The tabs are chosen by their buttons; the toggles show which one is on.
        const char* tabs[] = {"OnClick_MyRank", "OnClick_AllRank"};
        const char* names[] = {"Tg_MyRank", "Tg_AllRank"};
        const char* captions[] = {"Label_Guild_MyRank", "Label_Guild_AllRank"};
        for (int i = 0; i < 2; ++i) {
            eng::GuiToggle* toggle =
                NMessageBoxSlots::AddToggle(root, names[i], -120.0f + 240.0f * i, 270.0f, 11, captions[i]);
            // Toggles are added in tab order, since m_SelectIndex indexes this list: 0 is
            // Tg_MyRank at x = -120, 1 is Tg_AllRank at x = 120.
            dialog->m_Toggles.emplace_back(toggle);
            toggle->Owner().AddComponent<eng::GuiButton>()->onClick.emplace_back(dialog, tabs[i]);
        }
        NMessageBoxSlots::AddButton(root, "Btn_Close", 300.0f, 290.0f, dialog, "OnClick_Close", "Tag_Close");
    });
}
