/*
 * Shows one guild's information block and, below it, a scroll list of its members. The caller sets
 * the base information first and then calls UpdateGui, which looks the guild up in the inventory
 * by its sequence number. If the member list is marked dirty, a request goes out and no rows are
 * drawn in that pass; otherwise the list is sorted and a row is added for each member.
 */
#include "client/guild/lobby/NPanelGuildDetailDlg.h"

#include "client/gui/NMessageBoxSlots.h"
#include "client/guild/NGuildGuiPaths.h"
#include "client/guild/lobby/NGuildLobbyTemplates.h"
#include "client/guild/lobby/NUpdateGuildInfoGui.h"
#include "client/guild/members/NGuildMemberObjectGui.h"
#include "client/heroes/GameSort.h"
#include "client/model/guild/NGuildInven.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"

#include <algorithm>

void NPanelGuildDetailDlg::Awake() {
    NAddScrollViewItem::Awake();
    sm_Instance = eng::Ref<NPanelGuildDetailDlg>(this);
}

void NPanelGuildDetailDlg::OnDestroy() {
    NAddScrollViewItem::OnDestroy();
    // Clears the reference just when it still points here, so a dialog registered later is kept.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelGuildDetailDlg::UpdateGui() {
    if (NUpdateGuildInfoGui* info = m_GuildInfoGui.Get()) {
        // The block needs its data before it redraws, so this call comes first.
        info->SetBaseInfo(m_BaseInfo);
        info->UpdateGui_GuildInfomation();
    }
    // Old rows go before the early returns below, so members of a previously shown guild never
    // remain on screen.
    ClearScrollView();
    NGuildInven* guild = NGuildInven::sm_Instance.Get();
    // Null without an inventory, without base information or when the lookup finds no guild; the
    // dialog then keeps an empty list.
    const std::shared_ptr<NGuildInstance> shown =
        guild && m_BaseInfo ? guild->Find_GuildInst(m_BaseInfo->guild_seq) : nullptr;
    if (!shown) {
        return;
    }
    // A stale list is asked for; its reply draws the rows.
    if (shown->m_Dirty_Members) {
        guild->Request_GuildMemberList(m_BaseInfo->guild_seq, false);
        return;
    }
    // SortNetMember takes no order as an argument and reads these shared statics, so they must be
    // set before sorting. They stay set afterwards for other users of SortTool.
    GameSort::SortTool::sm_MemberSort = GameSort::NGuildMemberSort::Authority;
    GameSort::SortTool::sm_MemberSortHigh = true;
    // The comparison gives a signed result, and "< 0" turns it into the strict ordering
    // std::stable_sort needs. The guild's own list is reordered, not a copy.
    std::stable_sort(shown->m_MemberList.begin(), shown->m_MemberList.end(),
                     [](const NetGuildMemberInfo& a, const NetGuildMemberInfo& b) {
                         return GameSort::SortTool::SortNetMember(&a, &b) < 0;
                     });
    for (const NetGuildMemberInfo& member : shown->m_MemberList) {
        eng::SceneObject* object = AddItem(mChildPrefab, false);
        // A row that could not be created, or whose prefab lacks the component, is skipped.
        if (NGuildMemberObjectGui* row = object ? object->GetComponent<NGuildMemberObjectGui>() : nullptr) {
            row->SetMember(member);
            row->UpdateGuildMemberObjectGui();
        }
    }
    // Comes after the loop so that the layout covers all the new rows.
    ResetPosition();
}

void NPanelGuildDetailDlg::RegisterTemplate() {
    NObjectTemplate::Register(NGuildGuiPaths::kDetailDlg, "GuiPopup", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelGuildDetailDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 1100, 640);
        eng::SceneObject* info = NMessageBoxSlots::AddChild(root, "GuildInfo", 0.0f, 60.0f);
        auto* block = info->AddComponent<NUpdateGuildInfoGui>();
        block->m_NameType = NUpdateGuildInfoGui::NameType::LvName;
        NUpdateGuildInfoGui::AddElements(*info, *block);
        dialog->m_GuildInfoGui = eng::Ref<NUpdateGuildInfoGui>(block);
        // Sets the member row's path for the list that UpdateGui fills.
        NGuildLobbyTemplates::AddRows(root, *dialog, NGuildMemberObjectGui::kPath, 110.0f, 0.0f, -150.0f);
        NMessageBoxSlots::AddButton(root, "Btn_Close", 480.0f, 270.0f, dialog, "OnClick_Close",
                                    "Label_Close");
    });
}
