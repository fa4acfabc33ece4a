#pragma once

#include "client/data/Tier.h"
#include "client/gui/NGuiBase.h"
#include "client/wire/NetGuildInfo.h"

#include <cstdint>
#include <optional>

namespace eng {
class GuiLabel;
class GuiProgressBar;
class GuiSprite;
}  // namespace eng
class NGuildMark;

// One guild's record as the guild screens show it: emblem, name and level, notice, introduction, master,
// gold, tax, points, public or closed, level progress, ranking, war state and war tier. Every element is
// optional. Other players' texts are escaped before they reach the markup labels.
class NUpdateGuildInfoGui : public NGuiBase {
    ENG_CLASS(NUpdateGuildInfoGui, NGuiBase)
public:
    enum class NameType : std::int32_t { OnlyName = 0, LvName = 1 };

    eng::Ref<NGuildMark> m_Mark;
    NameType m_NameType = NameType::OnlyName;
    eng::Ref<eng::GuiLabel> m_GuildName, m_GuildNotice, m_GuildIntro, m_GuildMaster, m_GuildGold,
        m_GuildTaxRatio, m_GuildPoint, m_GuildLevel, m_LevelPercent, m_GuildRank, m_GuildWarStep,
        m_TxGuildTier, m_TxGuildTierPoint, m_GuildTireNum;
    eng::Ref<eng::GuiProgressBar> m_GuildLevelSlider;
    eng::Ref<eng::SceneObject> m_GuildPublic, m_GuildPrivate;
    eng::Ref<eng::GuiSprite> m_GuildTierEmblem;

    const std::optional<NetGuildInfo>& BaseInfo() const { return _BaseInfo; }
    void SetBaseInfo(std::optional<NetGuildInfo> info) { _BaseInfo = std::move(info); }
    Tier GuildTire() const;
    std::uint32_t GuildTirePoint() const { return _BaseInfo ? _BaseInfo->guild_war_lp : 0; }

    virtual void UpdateGui_GuildInfomation();

    // The share of the way from the guild's level to the next, 0..1; the top level counts as full.
    static float LevelProgress(std::uint64_t guild_exp);
    // The information block's elements under the parent, for the screens' templates.
    static void AddElements(eng::SceneObject& parent, NUpdateGuildInfoGui& gui);

private:
    std::optional<NetGuildInfo> _BaseInfo;
};

ENG_OPERATIONS(NUpdateGuildInfoGui)
