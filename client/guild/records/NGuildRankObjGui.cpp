#include "client/guild/records/NGuildRankObjGui.h"

#include "client/app/NUtil.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/guild/NGuildScreenParts.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

void NGuildRankObjGui::UpdateGuildSRObjGui() {
    using NGuildScreenParts::SetText;
    const NetGuildInfo& g = m_GuildInfo;
    SetText(m_TxGuildRank, eng::TextFormat::Format(NUtil::Localize("Format_Rankings"), m_GuildRank));
    SetText(m_WarRank, std::to_string(g.guild_war_rank));
    SetText(m_WarMMR, std::to_string(g.guild_war_mmr));
    SetText(m_WarLP, std::to_string(g.guild_war_lp));
    SetText(m_WarWin, std::to_string(g.guild_war_win_count));
    SetText(m_WarLose, std::to_string(g.guild_war_lose_count));
    SetText(m_WarDraw, std::to_string(g.guild_war_draw_count));
    SetText(m_WarRecord, eng::TextFormat::Format(NUtil::Localize("Record_WinDrawLose"), g.guild_war_win_count,
                                                 g.guild_war_draw_count, g.guild_war_lose_count));
    SetText(m_WarSuccessiveWin, std::to_string(g.guild_war_successive_win_count));
    SetText(m_WarSuccessiveLose, std::to_string(g.guild_war_successive_lose_count));
    // Other players' text: shown as written, never as markup.
    SetText(m_TxGuildName, eng::GuiLabel::EscapeMarkup(g.guild_name));
    SetText(m_TxGuildMaster, eng::GuiLabel::EscapeMarkup(g.guild_master_nickname));
}

void NGuildRankObjGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* row = root.AddComponent<NGuildRankObjGui>();
        auto label = [&root](const char* name, float x, float y) {
            return eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, name, x, y, 140));
        };
        row->m_TxGuildName = label("TxGuildName", -180.0f, 15.0f);
        row->m_TxGuildMaster = label("TxGuildMaster", -180.0f, -15.0f);
        row->m_WarRank = label("WarRank", -30.0f, 15.0f);
        row->m_WarLP = label("WarLP", -30.0f, -15.0f);
        row->m_WarRecord = label("WarRecord", 120.0f, 15.0f);
        row->m_WarSuccessiveWin = label("WarSuccessiveWin", 120.0f, -15.0f);
    });
}
