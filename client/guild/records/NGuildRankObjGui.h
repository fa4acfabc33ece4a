#pragma once

#include "client/guild/lobby/NGuildSRObjectGui.h"

namespace eng {
class GuiLabel;
}  // namespace eng

// One guild of the ranking: the guild row's name, master, emblem and tier, and the guild's war figures.
class NGuildRankObjGui : public NGuildSRObjectGui {
    ENG_CLASS(NGuildRankObjGui, NGuildSRObjectGui)
public:
    static constexpr const char* kPath = "bundle/gui/guild/NGuildRankObjGui.prefab";

    // The number of the rank label; the template's (nothing sets it).
    int m_GuildRank = 0;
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

    void Start() override;
    // The war figures, then the guild row's own texts.
    void UpdateGuildSRObjGui() override;

    static void RegisterTemplate();
};

ENG_OPERATIONS(NGuildRankObjGui)
