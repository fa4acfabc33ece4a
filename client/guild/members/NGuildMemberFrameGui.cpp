/*
 * Fills a scroll list with a row for each member of the player's own guild, sorted by the popup's
 * key and the toggle's direction, and counts who has attended. InitSort fills the popup, from
 * whose items the sort key is later read. UpdateGuildMemberFrameGui is the full redraw: it reads
 * the controls, clears the old rows, sorts pointers to the members and sets up the rows again.
 * UpdaeGuildMemberGrade is the small one, which changes a member's row in place.
 */
#include "client/guild/members/NGuildMemberFrameGui.h"

#include "client/base/NUtil.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/guild/NGuildScreenParts.h"
#include "client/guild/members/NGuildMemberObjectGui.h"
#include "client/model/guild/NGuildInven.h"
#include "client/wire/NetGuildMemberInfo.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPopupList.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiToggle.h"
#include "engine/text/TextFormat.h"

#include <algorithm>

void NGuildMemberFrameGui::Awake() {
    NAddScrollViewItem::Awake();
    sm_Instance = eng::Ref<NGuildMemberFrameGui>(this);
}

void NGuildMemberFrameGui::Start() {
    NAddScrollViewItem::Start();
    InitSort();
}

void NGuildMemberFrameGui::OnDestroy() {
    NAddScrollViewItem::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NGuildMemberFrameGui::InitSort() {
    eng::GuiPopupList* popup = m_PopupSort.Get();
    // Names already present mean that the popup is filled, and a second pass would double its
    // items. Without a popup m_SortName stays empty, so a later call can still do the work.
    if (!popup || !m_SortName.empty()) {
        return;
    }
    using GameSort::NGuildMemberSort;
    // The order matters: UpdateGuildMemberFrameGui casts the chosen item's position to
    // NGuildMemberSort, so the items have to follow the enum's values.
    for (NGuildMemberSort key : {NGuildMemberSort::Authority, NGuildMemberSort::BattlePoint,
                                 NGuildMemberSort::Contribution, NGuildMemberSort::Tax}) {
        std::string name =
            NUtil::Localize(eng::TextFormat::Format("GuildMemberSort_{0}", eng::EnumToString(key)));
        if (!name.empty() && std::ranges::find(m_SortName, name) == m_SortName.end()) {
            m_SortName.push_back(name);
            popup->AddItem(name);
        }
    }
    if (!m_SortName.empty()) {
        popup->SetValue(m_SortName.front());
    }
}

// The result points into members, so it is valid only while that vector lives and is not resized.
// Sorting pointers leaves the guild's own list in its order and copies no records.
std::vector<const NetGuildMemberInfo*> NGuildMemberFrameGui::Sorted(
    const std::vector<NetGuildMemberInfo>& members, GameSort::NGuildMemberSort sort, bool high) {
    std::vector<const NetGuildMemberInfo*> order;
    order.reserve(members.size());
    for (const NetGuildMemberInfo& member : members) {
        order.push_back(&member);
    }
    // The comparison is given just two members; the key and the direction are passed through these
    // statics, which must be set before the sort starts.
    GameSort::SortTool::sm_MemberSort = sort;
    GameSort::SortTool::sm_MemberSortHigh = high;
    // Stable, so members that compare equal keep their order from the guild's list and do not
    // change places between redraws.
    std::ranges::stable_sort(order, [](const NetGuildMemberInfo* a, const NetGuildMemberInfo* b) {
        return GameSort::SortTool::SortNetMember(a, b) < 0;
    });
    return order;
}

void NGuildMemberFrameGui::UpdateGuildMemberFrameGui() {
    if (eng::GuiPopupList* popup = m_PopupSort.Get(); popup && !popup->Value().empty()) {
        const auto& items = popup->Items();
        const auto at = std::ranges::find(items, popup->Value());
        if (at != items.end()) {
            // The second item, at position 1, selects the sort whose value is 1. An empty or
            // unknown popup value leaves m_Sort as it was.
            m_Sort = static_cast<GameSort::NGuildMemberSort>(at - items.begin());
        }
    }
    const bool high = !m_HighLow || m_HighLow->Value();
    // Done before the guild is looked up, so that a player without a guild is not left with the
    // old rows.
    UnActiveChild();
    NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    NGuildInstance* own = guilds ? guilds->MyGuildInst() : nullptr;
    if (!own) {
        return;
    }
    int attended = 0;
    for (const NetGuildMemberInfo* member : Sorted(own->m_MemberList, m_Sort, high)) {
        eng::SceneObject* object = AddItem(mChildPrefab, false);
        NGuildMemberObjectGui* row = object ? object->GetComponent<NGuildMemberObjectGui>() : nullptr;
        if (!row) {
            continue;
        }
        // The member and the tax flag must be in place before the row redraws itself.
        row->SetMember(*member);
        row->m_ShowTax = true;
        row->UpdateGuildMemberObjectGui();
        attended += row->IsAttendence() ? 1 : 0;
    }
    ResetPosition();
    if (eng::GuiLabel* label = m_txAttendance.Get()) {
        // Reads 3/20 when 3 of 20 members have attended; the total is the guild's member count,
        // not the number of rows made.
        label->SetText(eng::TextFormat::Format("{0}/{1}", attended, own->m_MemberList.size()));
    }
}

void NGuildMemberFrameGui::OnClick_HighLow() {
    if (eng::GuiToggle* toggle = m_HighLow.Get()) {
        // Flipped before the redraw, which reads the toggle for its direction.
        toggle->Set(!toggle->Value());
    }
    UpdateGuildMemberFrameGui();
}

std::vector<NGuildMemberObjectGui*> NGuildMemberFrameGui::Rows() const {
    std::vector<NGuildMemberObjectGui*> rows;
    // The walk ends at the first index that yields no row. Inactive rows are left out, since they
    // are not part of the list now shown.
    for (int i = 0; NGuildMemberObjectGui* row = GetItemAt<NGuildMemberObjectGui>(i); ++i) {
        if (row->Owner().ActiveSelf()) {
            rows.push_back(row);
        }
    }
    return rows;
}

// Changes the row's m_MemberInfo and redraws that row, but neither touches the guild's
// m_MemberList nor sorts again. A list sorted by authority therefore keeps its order until the
// next full redraw.
void NGuildMemberFrameGui::UpdaeGuildMemberGrade(std::uint64_t userSeq, NGuildGrade guild_member_grade) {
    for (NGuildMemberObjectGui* row : Rows()) {
        if (row->m_HasMember && row->m_MemberInfo.user_seq == userSeq) {
            row->m_MemberInfo.guild_member_grade = guild_member_grade;
            row->UpdateGuildMemberObjectGui();
        }
    }
}

void NGuildMemberFrameGui::BuildList(eng::SceneObject& root, NGuildMemberFrameGui& list) {
    eng::SceneObject* view = eng::SceneObject::Create("Scroll", &root);
    list.mScrollView = eng::Ref<eng::GuiScrollView>(view->AddComponent<eng::GuiScrollView>());
    // The grid is a child of the view, not of root, so that the rows belong to what scrolls.
    auto* grid = eng::SceneObject::Create("Grid", view)->AddComponent<eng::GuiGrid>();
    // One member a line: side by side, the wide rows would lie over each other and take each other's taps.
    grid->SetArrangement(eng::GuiGrid::Arrangement::Vertical);
    grid->SetCellHeight(110.0f);
    list.mGrid = eng::Ref<eng::GuiGrid>(grid);
    // The row template is looked up once here; each full redraw passes it to AddItem.
    list.mChildPrefab = NObjectTemplate::Find(NGuildMemberObjectGui::kPath);
    list.m_txAttendance =
        eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxAttendance", -250.0f, 260.0f, 120));
    auto* popup =
        NMessageBoxSlots::AddChild(root, "PopupSort", 0.0f, 260.0f)->AddComponent<eng::GuiPopupList>();
    list.m_PopupSort = eng::Ref<eng::GuiPopupList>(popup);
    // The toggle holds the direction; its button flips it through the list, so that the list redraws.
    list.m_HighLow = eng::Ref<eng::GuiToggle>(NMessageBoxSlots::AddHighLowToggle(root, 160.0f, 260.0f));
    NMessageBoxSlots::AddButton(root, "Btn_HighLow", 240.0f, 260.0f, &list, "OnClick_HighLow",
                                "Label_Guild_HighLow");
}
