#pragma once

#include "client/net/wire/NetGuildInfo.h"
#include "engine/core/Component.h"

namespace eng {
class GuiLabel;
}  // namespace eng

// One guild of the ranking: its name and master and its war figures.
class NGuildRankObjGui : public eng::Component {
    ENG_CLASS(NGuildRankObjGui, eng::Component)
public:
    static constexpr const char* kPath = "bundle/gui/guild/NGuildRankObjGui.prefab";

    NetGuildInfo m_GuildInfo;
    int m_GuildRank = 0;
    eng::Ref<eng::GuiLabel> m_TxGuildName;
    eng::Ref<eng::GuiLabel> m_TxGuildMaster;
    eng::Ref<eng::GuiLabel> m_TxGuildRank;
    eng::Ref<eng::GuiLabel> m_WarRank;
    eng::Ref<eng::GuiLabel> m_WarMMR;
    eng::Ref<eng::GuiLabel> m_WarLP;
    eng::Ref<eng::GuiLabel> m_WarWin;
    eng::Ref<eng::GuiLabel> m_WarLose;
    eng::Ref<eng::GuiLabel> m_WarDraw;
    eng::Ref<eng::GuiLabel> m_WarRecord;
    eng::Ref<eng::GuiLabel> m_WarSuccessiveWin;
    eng::Ref<eng::GuiLabel> m_WarSuccessiveLose;

    void SetGuildInfo(const NetGuildInfo& info) { m_GuildInfo = info; }
    virtual void UpdateGuildSRObjGui();

    static void RegisterTemplate();
};

ENG_OPERATIONS(NGuildRankObjGui)
