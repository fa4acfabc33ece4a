#pragma once

#include "client/gui/NAddScrollViewItem.h"
#include "client/wire/NetGuildWarMember.h"

#include <optional>
#include <vector>

class NUpdateCardInstInfo;
namespace eng {
class GuiLabel;
}  // namespace eng

// One member of the war's damage ranking: title hero, rank, nickname and damage.
class NGuildWarRankInfoGui : public eng::Component {
    ENG_CLASS(NGuildWarRankInfoGui, eng::Component)
public:
    static constexpr const char* kPath = "bundle/gui/guild/NGuildWarRankInfoGui.prefab";
    static void RegisterTemplate();

    eng::Ref<NUpdateCardInstInfo> m_userCardInfo;
    eng::Ref<eng::GuiLabel> m_lbRank, m_lbName, m_lbDamage;

    const std::optional<NetGuildWarMember>& MemberInfo() const { return m_MemberInfo; }
    // A record redraws the row.
    void SetMemberInfo(const NetGuildWarMember& member) {
        m_MemberInfo = member;
        UpdateGui();
    }
    void UpdateGui();

private:
    std::optional<NetGuildWarMember> m_MemberInfo;
};

ENG_OPERATIONS(NGuildWarRankInfoGui)

// The members' damage ranking of a war, one row per entry in the list's order.
class NGuildWarMemberRankGui : public NAddScrollViewItem {
    ENG_CLASS(NGuildWarMemberRankGui, NAddScrollViewItem)
public:
    static constexpr const char* kPath = "bundle/gui/guild/NGuildWarMemberRankGui.prefab";
    static void RegisterTemplate();

    std::vector<eng::Ref<NGuildWarRankInfoGui>> m_RankInfo;

    void UpdateRankList(const std::vector<NetGuildWarMember>* list);
};

ENG_OPERATIONS(NGuildWarMemberRankGui)
