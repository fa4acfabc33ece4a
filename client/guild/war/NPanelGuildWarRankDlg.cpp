/*
 * Runs two dialogs: the guild war ranking with its two tabs and pages, and the table of season
 * rewards opened from it. In the ranking, a tab or page change asks NGuildInven for a list, and
 * UpdateMyGuildRankDlg draws whatever list the inventory holds; it is called directly here only
 * when the request returns false. The reward table takes its point lines and reward rows from
 * NDataManager instead. Both dialogs use m_GuildWarRewardIndex above 0 as the sign of a reward
 * waiting, one for its mark and the other for its take button.
 */
#include "client/guild/war/NPanelGuildWarRankDlg.h"

#include "client/base/NUtil.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/data/NGuildWarRewardData.h"
#include "client/data/Tier.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/guild/NGuildManager.h"
#include "client/guild/NGuildScreenParts.h"
#include "client/guild/records/NGuildRankObjGui.h"
#include "client/guild/records/NGuildRankRewardGui.h"
#include "client/guild/war/NPanelGuildWarContributivenessRankDlg.h"
#include "client/model/guild/NGuildInven.h"
#include "client/modes/challenge/NChallengeTemplateParts.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiToggle.h"
#include "engine/text/TextFormat.h"

void NPanelGuildWarRankDlg::Awake() {
    NAddScrollViewItem::Awake();
    sm_Instance = eng::Ref<NPanelGuildWarRankDlg>(this);
}

void NPanelGuildWarRankDlg::Start() {
    NAddScrollViewItem::Start();
    // The dialog opens on the tab of the player's own guild, which also sends the first request.
    ChangeRankTab(0);
}

void NPanelGuildWarRankDlg::OnDestroy() {
    NAddScrollViewItem::OnDestroy();
    // Clears the slot only if this dialog still holds it.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// Tab 0 asks for the ranking around the own guild, any other index for the whole ranking. Index 1
// therefore requests step 0 with the second argument false.
void NPanelGuildWarRankDlg::ChangeRankTab(int index) {
    m_SelectIndex = index;
    NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    if (!guilds) {
        UpdateMyGuildRankDlg();
        return;
    }
    // The held list is dropped before the request, so that a redraw straight after a refused
    // request shows no rows instead of those of the other tab.
    guilds->ClearWarRankList();
    if (!guilds->Request_GuildWarRankList(0, index == 0, true)) {
        UpdateMyGuildRankDlg();
    }
}

// Turns pages in the whole ranking: the own-rank argument is false whatever tab is selected.
// Unlike a tab change it does not clear the list first, so a refused request draws the list
// already held.
void NPanelGuildWarRankDlg::ReqRankList(int step) {
    NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    if (!guilds || !guilds->Request_GuildWarRankList(step, false, true)) {
        UpdateMyGuildRankDlg();
    }
}

void NPanelGuildWarRankDlg::UpdateMyGuildRankDlg() {
    UnActiveChild();
    // The cast turns a negative index into a huge one, so this single test covers both ends of the
    // range.
    if (static_cast<std::size_t>(m_SelectIndex) < m_Toggles.size()) {
        if (eng::GuiToggle* toggle = m_Toggles[static_cast<std::size_t>(m_SelectIndex)].Get()) {
            // Brings the tab in line with m_SelectIndex, which can change without a click, as it
            // does in Start.
            toggle->Set(true);
        }
    }
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    // The page text and the reward mark are set before the inventory test below, so without an
    // inventory the page is blank and the mark hidden rather than left over.
    NGuildScreenParts::SetText(m_TxPage,
                               guilds ? eng::TextFormat::Format("{0}", guilds->GetWarRankPage()) : "");
    NGuildScreenParts::Show(m_WarRewardNew, guilds && guilds->m_GuildWarRewardIndex > 0);
    if (!guilds) {
        return;
    }
    eng::SceneObject* own = nullptr;
    for (const NetGuildInfo& guild : guilds->WarRankList()) {
        eng::SceneObject* row = AddItem(mChildPrefab, false);
        auto* rank = row ? row->GetComponent<NGuildRankObjGui>() : nullptr;
        // A row that could not be made, or that lacks the rank component, is passed over and the
        // rest of the list is still drawn.
        if (!rank) {
            continue;
        }
        rank->m_GuildInfo = guild;
        rank->UpdateGuildSRObjGui();
        // Matched by the guild's sequence number; own stays null when the held page does not
        // contain the player's guild.
        if (guild.guild_seq == guilds->GuildSeq()) {
            own = row;
        }
    }
    ResetPosition();
    // Comes after ResetPosition, so the list has been laid out and reset before UpdateCOC works on
    // the own guild's row.
    if (isMyRank() && guilds->ExistGuild() && own) {
        UpdateCOC(own);
    }
}

// Does nothing while a reward table is registered, so the dialog is not stacked on itself.
void NPanelGuildWarRankDlg::OnClick_RankReward() {
    NGuildManager* manager = NGuildManager::sm_Instance.Get();
    if (manager && !NPanelGuildWarRewardTableDlg::sm_Instance) {
        manager->PushDialog(NConstants::NPanelGuildWarRewardTableDlg_Path,
                            GameLoad::CachingType::Mortality_LoadStep);
    }
}

// An open contribution dialog is closed first, whether or not a request for the last result can
// then be made.
void NPanelGuildWarRankDlg::OnClick_LastWarResult() {
    if (NPanelGuildWarContributivenessRankDlg* contribution =
            NPanelGuildWarContributivenessRankDlg::sm_Instance.Get()) {
        contribution->OnClick_Close();
    }
    if (NGuildInven* guilds = NGuildInven::sm_Instance.Get()) {
        guilds->Request_GuildWarResult(false);
    }
}

void NPanelGuildWarRewardTableDlg::Start() {
    NGuiBase::Start();
    sm_Instance = eng::Ref<NPanelGuildWarRewardTableDlg>(this);
    NDataManager* data = NDataManager::sm_Instance.Get();
    // The labels show the cut lines from the champions down, one tier group a label.
    int tier = static_cast<int>(Tier::Champion);
    for (const eng::Ref<eng::GuiLabel>& ref : m_PointLabels) {
        eng::GuiLabel* label = ref.Get();
        if (!label) {
            continue;
        }
        // Without the data manager the line is still written, with 0 points.
        const int point = data ? data->FindGuildWarLpPointForTier(static_cast<Tier>(tier)) : 0;
        label->SetText(eng::TextFormat::Format(NUtil::Localize("Format_PointOver"),
                                               NUtil::GetMoneyString(std::to_string(point))));
        // Each label stands five tier numbers below the one before. The six labels the template
        // makes run from Champion down to Champion - 25, so their order in m_PointLabels must
        // follow the tiers downwards.
        tier -= 5;
    }
}

void NPanelGuildWarRewardTableDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // A table opened later keeps its registration, since only the current holder clears the slot.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelGuildWarRewardTableDlg::OnChange_Toggle(int index) {
    // As in the ranking dialog, the cast makes a negative index fail this test too.
    if (static_cast<std::size_t>(index) >= m_Toggles.size()) {
        return;
    }
    const eng::GuiToggle* toggle = m_Toggles[static_cast<std::size_t>(index)].Get();
    // A toggle also reports being turned off; that, and a repeat of the tab already selected, is
    // ignored so the rows are not rebuilt for nothing.
    if (!toggle || !toggle->Value() || index == m_SelectIndex) {
        return;
    }
    m_SelectIndex = index;
    if (index == 0) {
        UpdateSeasonReward();
    }
}

// Redraws only when the season tab is selected; other indexes have no content to refresh.
void NPanelGuildWarRewardTableDlg::UpdateGui() {
    if (m_SelectIndex == 0) {
        UpdateSeasonReward();
    }
}

void NPanelGuildWarRewardTableDlg::UpdateSeasonReward() {
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    // The button is set before the grid and the data are tested, so its state is right even when
    // no rows can be drawn. It needs a Master and a waiting reward both.
    if (eng::GuiButton* take = m_btnReward.Get()) {
        take->SetIsEnabled(guilds && guilds->GuildGrade() == NGuildGrade::Master &&
                           guilds->m_GuildWarRewardIndex > 0);
    }
    eng::GuiGrid* grid = m_Grid.Get();
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!grid || !data) {
        return;
    }
    eng::SceneObject& rows = grid->Owner();
    // Rows from an earlier draw are hidden and then reused from the first on. If five exist and
    // three are needed now, the last two simply stay inactive.
    for (int i = 0; i < rows.ChildCount(); ++i) {
        rows.GetChild(i)->SetActive(false);
    }
    int next = 0;
    for (const auto& [index, row] : data->GuildWarRewardDataMap()) {
        // Only reward types 1 and 2 belong in this table. Skipped entries do not advance next, so
        // they leave no gap between the rows.
        if (!row || (row->m_RewardType != 1 && row->m_RewardType != 2)) {
            continue;
        }
        // Existing children are used up before new ones are made. With two rows present, the third
        // entry has next = 2, which is not below the child count, so the template is instantiated
        // under the same parent.
        eng::SceneObject* object = next < rows.ChildCount() ? rows.GetChild(next) : nullptr;
        if (!object && m_ChildTemplate) {
            object = m_ChildTemplate->Instantiate(&rows);
        }
        ++next;
        if (!object) {
            continue;
        }
        object->SetActive(true);
        if (auto* band = object->GetComponent<NGuildRankRewardGui>()) {
            band->SetRewardData(row);
        }
    }
    // Laid out once at the end, when it is settled which rows are active.
    grid->Reposition();
}

// The grade is tested again here rather than trusting the button's state, which is only as fresh
// as the last redraw. Anyone but a Master, or a player without an inventory, gets the permission
// notice; a Master without a session gets no message.
void NPanelGuildWarRewardTableDlg::OnClick_TakeReward() {
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    if (guilds && guilds->GuildGrade() == NGuildGrade::Master) {
        if (NSession* session = NSession::Existing()) {
            session->StartTask(session->Process_GuildWarReward());
        }
        return;
    }
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                  NUtil::Localize("ERROR_GUILD_PERMISSION"), nullptr, "");
}

void NPanelGuildWarRankDlg::RegisterTemplate() {
    NObjectTemplate::Register(NConstants::NPanelGuildWarRankDlg_Path, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelGuildWarRankDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 900, 600);
        const char* tabs[] = {"OnClick_SelectMyRank", "OnClick_SelectAllRank"};
        const char* captions[] = {"Label_Guild_MyRank", "Label_Guild_AllRank"};
        // The order of the tabs is their meaning: position 0 is the own rank and 1 the whole
        // ranking, the same numbers ChangeRankTab takes and m_SelectIndex keeps. They stand at x =
        // -120 and 120.
        for (int i = 0; i < 2; ++i) {
            eng::GuiToggle* tab = NMessageBoxSlots::AddToggle(
                root, "Tab_" + std::to_string(i), -120.0f + 240.0f * i, 250.0f, 40107, captions[i]);
            tab->onChange.emplace_back(dialog, tabs[i]);
            dialog->m_Toggles.emplace_back(tab);
        }
        const NChallengeTemplateParts::List list = NChallengeTemplateParts::AddList(root, 0.0f, 0.0f, 80.0f);
        dialog->mScrollView = eng::Ref<eng::GuiScrollView>(list.scroll);
        dialog->mGrid = eng::Ref<eng::GuiGrid>(list.grid);
        dialog->mChildPrefab = NObjectTemplate::Find(NGuildRankObjGui::kPath);
        dialog->m_TxPage = NChallengeTemplateParts::Label(root, "TxPage", 0.0f, -250.0f);
        dialog->m_WarRewardNew = NChallengeTemplateParts::Mark(root, "WarRewardNew");
        NMessageBoxSlots::AddButton(root, "Btn_Prev", -120.0f, -250.0f, dialog, "OnClick_PrevPage", "Label");
        NMessageBoxSlots::AddButton(root, "Btn_Next", 120.0f, -250.0f, dialog, "OnClick_NextPage", "Label");
        NMessageBoxSlots::AddButton(root, "Btn_RankReward", 340.0f, -250.0f, dialog, "OnClick_RankReward",
                                    "Label", "Label_GuildWar_RankReward");
        NMessageBoxSlots::AddButton(root, "Btn_LastWarResult", -340.0f, -250.0f, dialog,
                                    "OnClick_LastWarResult", "Label", "Label_GuildWar_LastResult");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 420.0f, 270.0f, dialog, "OnClick_Close", "Label");
    });
    NObjectTemplate::Register(
        NConstants::NPanelGuildWarRewardTableDlg_Path, "UI", [](eng::SceneObject& root) {
            auto* dialog = root.AddComponent<NPanelGuildWarRewardTableDlg>();
            NMessageBoxSlots::BuildFrame(root, *dialog, 900, 600);
            eng::GuiToggle* season = NMessageBoxSlots::AddToggle(root, "Tab_Season", -120.0f, 250.0f, 40108,
                                                                 "Label_RewardTab_Season");
            // The digit in the operation's name matches the toggle's place in m_Toggles, which
            // OnChange_Toggle uses as its index. A further tab needs its own operation and must be
            // added in the same order.
            season->onChange.emplace_back(dialog, "OnChange_Toggle0");
            dialog->m_Toggles.emplace_back(season);
            // Listed from the highest group down because Start hands out the cut lines in this
            // order; swapping two names would put points beside the wrong group.
            const char* groups[] = {"PointChampion", "PointDiamond", "PointPlatinum",
                                    "PointGold",     "PointSilver",  "PointBrons"};
            float y = 180.0f;
            // The labels go down in steps of 50, from y = 180 to -70 for the sixth.
            for (const char* name : groups) {
                dialog->m_PointLabels.push_back(NChallengeTemplateParts::Label(root, name, -320.0f, y));
                y -= 50.0f;
            }
            const NChallengeTemplateParts::List list =
                NChallengeTemplateParts::AddList(root, 120.0f, 0.0f, 90.0f);
            dialog->m_ScrollView = eng::Ref<eng::GuiScrollView>(list.scroll);
            dialog->m_Grid = eng::Ref<eng::GuiGrid>(list.grid);
            dialog->m_ChildTemplate = NObjectTemplate::Find(NGuildRankRewardGui::kPath);
            // Kept as a reference so that UpdateSeasonReward can enable or disable the button on
            // each redraw.
            dialog->m_btnReward = eng::Ref<eng::GuiButton>(
                NMessageBoxSlots::AddButton(root, "Btn_TakeReward", 0.0f, -250.0f, dialog,
                                            "OnClick_TakeReward", "Label", "Label_TakeReward"));
            NMessageBoxSlots::AddButton(root, "Btn_Close", 420.0f, 270.0f, dialog, "OnClick_Close", "Label");
        });
}
