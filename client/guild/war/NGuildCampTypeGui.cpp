/*
 * Fills one formation entry from the own castle and the gate last saved in NConfigManager. Start
 * does the first fill when m_StartUpdate is set. Nothing here watches for changes, so a new gate,
 * formation or level shows only after another UpdateCampData call.
 */
#include "client/guild/war/NGuildCampTypeGui.h"

#include "client/base/NConfigManager.h"
#include "client/data/NConstantsCS.h"
#include "client/guild/NGuildScreenParts.h"
#include "client/guild/war/NGuildWarScreens.h"
#include "client/heroes/NHeroCampTypeGui.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"

namespace {

// An empty text leaves the label as it was instead of blanking it.
void SetCampValue(const eng::Ref<eng::GuiLabel>& label, const std::string& text) {
    if (!text.empty()) {
        NGuildScreenParts::SetText(label, text);
    }
}

}  // namespace

void NGuildCampTypeGui::Start() {
    if (m_StartUpdate) {
        UpdateCampData();
    }
}


void NGuildCampTypeGui::UpdateCampData() {
    const NGuildCastleInstance* castle = NGuildWarScreens::OwnCastle();
    if (!castle) {
        return;
    }
    const auto gate = static_cast<NGuildGate>(NConfigManager::LastGuildGate());
    const int level = castle->GetDeckCampLevel(m_FormationType);
    if (eng::GuiButton* select = m_btnSelect.Get()) {
        select->SetIsEnabled(m_FormationType != castle->GetDeckCampType(gate));
    }
    if (eng::GuiButton* enhance = m_btnEnhance.Get()) {
        enhance->SetIsEnabled(level < NConstantsCS::Troops::maxLevel);
    }
    // Level 0 is displayed as 1, and the skill values are asked for at level 1 too; the enhance
    // check above uses the raw level.
    const int shown = level == 0 ? 1 : level;
    NGuildScreenParts::SetText(m_txLevel, std::to_string(shown));
    const std::string front = NHeroCampTypeGui::SkillValueText(m_FormationType, 1, shown);
    SetCampValue(m_txLife, front);
    SetCampValue(m_txDef, front);
    SetCampValue(m_txApReg, front);
    const std::string back = NHeroCampTypeGui::SkillValueText(m_FormationType, 5, shown);
    SetCampValue(m_txAdAtk, back);
    SetCampValue(m_txApAtk, back);
}

// Switches the marker only; the castle's formation and the buttons stay as they are.
void NGuildCampTypeGui::SetSelect(bool select) {
    NGuildScreenParts::Show(m_objSelect, select);
}
