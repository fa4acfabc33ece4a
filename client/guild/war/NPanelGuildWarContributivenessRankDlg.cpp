/*
 * Shows the guild members ranked by war contribution, with the player's own entry in a separate
 * row above the list. The dialog's UpdateGui asks the guild store for the ranking, fills the own
 * row, then passes a copy of the ranks to FillContributivenessRows, which sorts it and makes one
 * row per entry. Each row holds its entry in _Net and draws it in its own UpdateGui. Own row and
 * list rows share one layout through AddTemplate.
 */
#include "client/guild/war/NPanelGuildWarContributivenessRankDlg.h"

#include "client/base/NUtil.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/guild/NGuildScreenParts.h"
#include "client/model/NUserInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/modes/challenge/NChallengeTemplateParts.h"
#include "client/wire/NGuildGrade.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiWidget.h"
#include "engine/text/TextFormat.h"

#include <algorithm>

namespace {

std::string GradeName(std::uint8_t grade) {
    switch (static_cast<NGuildGrade>(grade)) {
        case NGuildGrade::Master:
            return NUtil::Localize("Label_Guild_Master");
        case NGuildGrade::SubMaster:
            return NUtil::Localize("Label_Guild_SubMaster");
        case NGuildGrade::Normal:
            return NUtil::Localize("Label_Guild_Normal");
        // A grade outside the three known ones gives an empty name, so the row shows just the
        // level.
        default:
            return {};
    }
}

}  // namespace

void NGuildWarContributivenessRankObj::InitGui() {
    for (const eng::Ref<eng::GuiLabel>* label : {&m_Rank, &m_LvGrade, &m_NickName, &m_Point}) {
        NGuildScreenParts::SetText(*label, "-");
    }
}

void NGuildWarContributivenessRankObj::UpdateGui() {
    // The dashes go in first, so a row without an entry shows "-" in its four text labels instead
    // of old values.
    InitGui();
    if (!_Net) {
        return;
    }
    const NetGuildWarRankInfo& entry = *_Net;
    NGuildScreenParts::SetText(m_Rank, std::to_string(entry.rank));
    // Nicknames are free text: escaping keeps markup characters in them from being read as
    // formatting by the label.
    NGuildScreenParts::SetText(m_NickName, eng::GuiLabel::EscapeMarkup(entry.nick_name));
    NGuildScreenParts::SetText(
        m_LvGrade, eng::TextFormat::Format("Lv.{0} {1}", entry.user_level, GradeName(entry.grade)));
    NGuildScreenParts::SetText(m_Point, NUtil::GetMoneyString(std::to_string(entry.guild_war_point)));
    if (eng::GuiSprite* icon = m_Icon.Get()) {
        NDataManager* data = NDataManager::sm_Instance.Get();
        NRowRef<NCardData> hero =
            data ? data->FindCardData(static_cast<int>(entry.master_card_index)) : NRowRef<NCardData>();
        if (hero) {
            icon->SetSpriteName(hero->m_IconName);
        }
    }
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    // A sequence of 0 never counts as the player's own, even if the user's number is also 0.
    NGuildScreenParts::Show(m_IsMine, user && entry.user_seq != 0 && entry.user_seq == user->UserSeq());
}

void NGuildWarContributivenessRankObj::AddTemplate(eng::SceneObject& root,
                                                   NGuildWarContributivenessRankObj& row) {
    root.AddComponent<eng::GuiWidget>()->SetDimensions(600, 70);
    row.m_Rank = NChallengeTemplateParts::Label(root, "Rank", -260.0f, 0.0f);
    row.m_Icon = NChallengeTemplateParts::Sprite(root, "Icon", -200.0f, 0.0f);
    row.m_NickName = NChallengeTemplateParts::Label(root, "NickName", -60.0f, 12.0f);
    row.m_LvGrade = NChallengeTemplateParts::Label(root, "LvGrade", -60.0f, -14.0f);
    row.m_Point = NChallengeTemplateParts::Label(root, "Point", 200.0f, 0.0f);
    row.m_IsMine = NChallengeTemplateParts::Mark(root, "IsMine");
}

// Rebuilds the list and returns whether at least one row was filled. It sorts the caller's vector
// in place, so pass a copy if the order matters elsewhere; null gives an empty list.
bool FillContributivenessRows(NAddScrollViewItem& list, std::vector<NetGuildWarRankInfo>* ranks) {
    list.UnActiveChild();
    bool any = false;
    if (ranks) {
        if (ranks->size() > 1) {
            // Stable, so entries with equal rank keep their incoming order: ranks 2, 1, 2 become
            // 1, then the first 2, then the second.
            std::stable_sort(
                ranks->begin(), ranks->end(),
                [](const NetGuildWarRankInfo& a, const NetGuildWarRankInfo& b) { return a.rank < b.rank; });
        }
        for (const NetGuildWarRankInfo& entry : *ranks) {
            eng::SceneObject* object = list.AddItem(list.mChildPrefab, false);
            auto* row = object ? object->GetComponent<NGuildWarContributivenessRankObj>() : nullptr;
            if (!row) {
                continue;
            }
            // The entry must be set before UpdateGui, which draws from _Net alone.
            row->_Net = entry;
            row->UpdateGui();
            any = true;
        }
    }
    list.ResetPosition();
    return any;
}

void NPanelGuildWarContributivenessRankDlg::Awake() {
    NAddScrollViewItem::Awake();
    sm_Instance = eng::Ref<NPanelGuildWarContributivenessRankDlg>(this);
}

void NPanelGuildWarContributivenessRankDlg::Start() {
    NAddScrollViewItem::Start();
    UpdateGui();
}

void NPanelGuildWarContributivenessRankDlg::OnDestroy() {
    NAddScrollViewItem::OnDestroy();
    // A dialog that has since taken over sm_Instance keeps it.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelGuildWarContributivenessRankDlg::UpdateGui() {
    // Old rows are hidden before the request, because a true result ends the method here and would
    // otherwise leave them on screen.
    UnActiveChild();
    NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    if (!guilds || guilds->Request_GuildWarContributivenessRank()) {
        return;
    }
    if (NGuildWarContributivenessRankObj* mine = m_MyRank.Get()) {
        // An empty own entry is allowed and leaves the row with its dashes.
        mine->_Net = guilds->MyContributivenessRank();
        mine->UpdateGui();
    }
    // The rows are sorted for the screen; the store keeps the answer's order.
    std::vector<NetGuildWarRankInfo> ranks = guilds->ContributivenessRank();
    const bool any = FillContributivenessRows(*this, &ranks);
    // The mark for an empty ranking follows the rows actually made, not the number of entries
    // received.
    NGuildScreenParts::Show(m_NoneRank, !any);
}

void NPanelGuildWarContributivenessRankDlg::RegisterTemplate() {
    // Registered ahead of the dialog, whose builder looks this row template up by the same path
    // for mChildPrefab.
    NObjectTemplate::Register(NGuildWarContributivenessRankObj::kPath, "UI", [](eng::SceneObject& root) {
        NGuildWarContributivenessRankObj::AddTemplate(root,
                                                      *root.AddComponent<NGuildWarContributivenessRankObj>());
    });
    NObjectTemplate::Register(
        NConstants::NPanelGuildWarContributivenessRankDlg_Path, "UI", [](eng::SceneObject& root) {
            auto* dialog = root.AddComponent<NPanelGuildWarContributivenessRankDlg>();
            NMessageBoxSlots::BuildFrame(root, *dialog, 760, 600);
            eng::SceneObject* mine = NMessageBoxSlots::AddChild(root, "MyRank", 0.0f, 230.0f);
            auto* row = mine->AddComponent<NGuildWarContributivenessRankObj>();
            // The own row is built in place as a child of the dialog, so UnActiveChild and AddItem
            // are not what creates or fills it.
            NGuildWarContributivenessRankObj::AddTemplate(*mine, *row);
            dialog->m_MyRank = eng::Ref<NGuildWarContributivenessRankObj>(row);
            const NChallengeTemplateParts::List list =
                NChallengeTemplateParts::AddList(root, 0.0f, -20.0f, 70.0f);
            // These inherited fields connect the list: FillContributivenessRows makes its rows
            // from mChildPrefab.
            dialog->mScrollView = eng::Ref<eng::GuiScrollView>(list.scroll);
            dialog->mGrid = eng::Ref<eng::GuiGrid>(list.grid);
            dialog->mChildPrefab = NObjectTemplate::Find(NGuildWarContributivenessRankObj::kPath);
            dialog->m_NoneRank = NChallengeTemplateParts::Mark(root, "NoneRank");
            NMessageBoxSlots::AddButton(root, "Btn_Close", 340.0f, 270.0f, dialog, "OnClick_Close", "Label");
        });
}
