/*
 * Turns one war record into a coloured line of text and fits it to the row.
 */
#include "client/guild/war/NGuildWarLogGui.h"

#include "client/base/NUtil.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiWidget.h"

void NGuildWarLogGui::UpdateGuildLogObjGui() {
    eng::GuiLabel* label = m_TxLog.Get();
    // Having a record is also what keeps GetLogString from returning null further down.
    if (!m_GuildWarHistory || !label) {
        return;
    }
    // If the row's widget is the label itself, there is no other width to copy.
    if (const auto* own = Owner().GetComponent<eng::GuiWidget>(); own && own != label) {
        label->SetWidth(own->Width());
    }
    label->SetText(GetLogString()->GetString());
}

std::unique_ptr<NGuildLogObjGui::LogLine> NGuildWarLogGui::GetLogString() const {
    if (!m_GuildWarHistory) {
        return nullptr;
    }
    auto first = std::make_unique<LogLine>();
    first->AddWord(NUtil::GetDateTimeString(m_GuildWarHistory->reg_dt), "ffae00");
    // The date stands in its own part because the localized format takes just the nickname and the
    // damage, in that order.
    LogLine& line = first->SetNext(std::make_unique<LogLine>());
    line.m_Format = NUtil::Localize("Guild_War_HistoryLog_Format");
    line.AddWord(m_GuildWarHistory->nick_name, "0000ff");
    line.AddWord(std::to_string(m_GuildWarHistory->damage), "ff0000");
    return first;
}
