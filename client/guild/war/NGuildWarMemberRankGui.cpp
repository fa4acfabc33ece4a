/*
 * Shows the guild war's members by rank and damage, one row for each record, in the order the list
 * arrives in; nothing is sorted here. UpdateRankList takes rows from the template, hands each its
 * record and lays them out once at the end, while UpdateGui turns a record into picture and texts.
 */
#include "client/guild/war/NGuildWarMemberRankGui.h"

#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/guild/NGuildScreenParts.h"
#include "client/modes/challenge/NChallengeTemplateParts.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiWidget.h"
#include "engine/text/TextFormat.h"

void NGuildWarRankInfoGui::UpdateGui() {
    if (!m_MemberInfo) {
        return;
    }
    const NetGuildWarMember& member = *m_MemberInfo;
    NDataManager* data = NDataManager::sm_Instance.Get();
    // A missing widget, data store or card row only leaves the picture as it is; the texts below
    // are set regardless.
    if (NUpdateCardInstInfo* card = m_userCardInfo.Get(); card && data) {
        if (NRowRef<NCardData> hero = data->FindCardData(static_cast<int>(member.master_card_index))) {
            card->SetCard_Data(hero);
        }
    }
    // Rank 0 is shown as a dash, while rank 3 is put into the localized ranking format.
    NGuildScreenParts::SetText(
        m_lbRank, member.rank == 0
                      ? std::string("-")
                      : eng::TextFormat::Format(NUtil::Localize("Format_Rankings"), member.rank));
    // Escaped because a nickname is free text, and markup in it would otherwise change how the
    // label is drawn.
    NGuildScreenParts::SetText(m_lbName, eng::GuiLabel::EscapeMarkup(member.nick_name));
    NGuildScreenParts::SetText(m_lbDamage, NUtil::GetMoneyString(std::to_string(member.damage)));
}

void NGuildWarMemberRankGui::UpdateRankList(const std::vector<NetGuildWarMember>* list) {
    // Cleared before the list is tested, so no old rows stay recorded. A null list stops there,
    // while an empty one goes on to the layout with no rows.
    m_RankInfo.clear();
    if (!list) {
        return;
    }
    UnActiveChild();
    for (const NetGuildWarMember& member : *list) {
        eng::SceneObject* object = AddItem(mChildPrefab, false);
        auto* row = object ? object->GetComponent<NGuildWarRankInfoGui>() : nullptr;
        // A member whose row can't be made is skipped, so m_RankInfo can be shorter than the list
        // and its index need not match the member's.
        if (!row) {
            continue;
        }
        object->SetActive(true);
        row->SetMemberInfo(member);
        m_RankInfo.emplace_back(row);
    }
    // Placed after the loop so that the layout covers the complete set of rows in one go.
    RePosition(true);
}

void NGuildWarRankInfoGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* row = root.AddComponent<NGuildWarRankInfoGui>();
        root.AddComponent<eng::GuiWidget>()->SetDimensions(600, 90);
        eng::SceneObject* card = eng::SceneObject::Create("UserCard", &root);
        auto* picture = card->AddComponent<eng::GuiSprite>();
        picture->SetDimensions(80, 80);
        auto* widget = card->AddComponent<NUpdateCardInstInfo>();
        // The card widget draws its icon into the sprite on its own object, so the sprite has to
        // be added first.
        widget->SpIcon = eng::Ref<eng::GuiSprite>(picture);
        row->m_userCardInfo = eng::Ref<NUpdateCardInstInfo>(widget);
        row->m_lbRank = NChallengeTemplateParts::Label(root, "LbRank", -200.0f, 0.0f);
        row->m_lbName = NChallengeTemplateParts::Label(root, "LbName", 0.0f, 0.0f);
        row->m_lbDamage = NChallengeTemplateParts::Label(root, "LbDamage", 200.0f, 0.0f);
    });
}

void NGuildWarMemberRankGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* list = root.AddComponent<NGuildWarMemberRankGui>();
        const NChallengeTemplateParts::List parts = NChallengeTemplateParts::AddList(root, 0.0f, 0.0f, 90.0f);
        list->mScrollView = eng::Ref<eng::GuiScrollView>(parts.scroll);
        list->mGrid = eng::Ref<eng::GuiGrid>(parts.grid);
        // Looked up when a list is built, so NGuildWarRankInfoGui's template must be registered by
        // then for UpdateRankList to have rows to add.
        list->mChildPrefab = NObjectTemplate::Find(NGuildWarRankInfoGui::kPath);
    });
}
