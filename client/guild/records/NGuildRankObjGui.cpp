/*
 * Draws one guild's row in a ranking by writing the war figures of the guild record into labels
 * and leaving the name, master and tier to the base row. RegisterTemplate supplies the builder
 * that creates the row's objects and wires them to the fields. The draw reads the record held in
 * m_GuildInfo, so that has to be set before UpdateGuildSRObjGui is called.
 */
#include "client/guild/records/NGuildRankObjGui.h"

#include "client/base/NUtil.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/guild/NGuildScreenParts.h"
#include "client/guild/lobby/NGuildMark.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiWidget.h"
#include "engine/text/TextFormat.h"

void NGuildRankObjGui::Start() {
    NGuildSRObjectGui::Start();
}

// Without a guild record it returns before the base call too, so the row keeps whatever texts it
// had.
void NGuildRankObjGui::UpdateGuildSRObjGui() {
    using NGuildScreenParts::SetText;
    if (!m_GuildInfo) {
        return;
    }
    const NetGuildInfo& g = *m_GuildInfo;
    SetText(m_TxGuildRank, eng::TextFormat::Format(NUtil::Localize("Format_Rankings"), m_GuildRank));
    SetText(m_WarRank, std::to_string(g.guild_war_rank));
    SetText(m_WarMMR, std::to_string(g.guild_war_mmr));
    SetText(m_WarLP, std::to_string(g.guild_war_lp));
    SetText(m_WarWin, std::to_string(g.guild_war_win_count));
    SetText(m_WarLose, std::to_string(g.guild_war_lose_count));
    SetText(m_WarDraw, std::to_string(g.guild_war_draw_count));
    // The arguments go in as wins, draws, losses, while the single labels above run win, lose,
    // draw. A guild with 10 wins, 3 losses and 2 draws passes 10, 2, 3, and the localized format
    // has to expect that order.
    SetText(m_WarRecord, eng::TextFormat::Format(NUtil::Localize("Record_WinDrawLose"), g.guild_war_win_count,
                                                 g.guild_war_draw_count, g.guild_war_lose_count));
    SetText(m_WarSuccessiveWin, std::to_string(g.guild_war_successive_win_count));
    SetText(m_WarSuccessiveLose, std::to_string(g.guild_war_successive_lose_count));
    NGuildSRObjectGui::UpdateGuildSRObjGui();
}

void NGuildRankObjGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* row = root.AddComponent<NGuildRankObjGui>();
        root.AddComponent<eng::GuiWidget>()->SetDimensions(600, 64);
        auto label = [&root](const char* name, float x, float y, int width = 140) {
            return eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, name, x, y, width));
        };
        // Only part of the war labels are built here. References such as m_WarRank, m_WarMMR and
        // m_WarWin stay unset in this template, yet the draw still passes them to SetText.
        row->mGuildMark = eng::Ref<NGuildMark>(NGuildMark::AddTo(root, "GuildMark", -270.0f, 0.0f));
        row->mGuildRank = label("TxRank", -220.0f, 15.0f, 50);
        row->mGuildLastRank = label("TxLastRank", -220.0f, -15.0f, 50);
        row->mGuildName = label("TxGuildName", -90.0f, 15.0f, 200);
        row->mGuildMaster = label("TxGuildMaster", -90.0f, -15.0f, 200);
        row->mGuildMember = label("TxMember", 45.0f, -15.0f, 60);
        row->m_WarLP = label("WarLP", 45.0f, 15.0f, 60);
        row->m_WarRecord = label("WarRecord", 140.0f, 15.0f);
        row->m_WarSuccessiveWin = label("WarSuccessiveWin", 140.0f, -15.0f);
        row->m_Emphasize =
            eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(root, "Emphasize", 0.0f, 0.0f));
        // The tier number is a child of the emblem's object, so moving or hiding the emblem takes
        // the number along.
        eng::SceneObject* tier = NMessageBoxSlots::AddChild(root, "Tier", 250.0f, 0.0f);
        row->m_GuildTierEmblem = eng::Ref<eng::GuiSprite>(tier->AddComponent<eng::GuiSprite>());
        row->m_GuildTireNum =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*tier, "TxTierNum", 0.0f, 0.0f, 40));
        NMessageBoxSlots::AddButton(root, "Btn_Info", 280.0f, -20.0f, row, "OnClick_Infomation",
                                    "Label_Guild_Info");
    });
}
