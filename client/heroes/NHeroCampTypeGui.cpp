/*
 * Fills one formation card, and the before/after rows of an enhancement dialog, from the same
 * SkillValueText. Start leads to UpdateCampData, which compares the card's formation with the one
 * stored for the selected troop, reads the user's level for it, sets the buttons and labels, and
 * ends in SetFormation to choose the picture. Missing widgets are skipped, and an empty skill text
 * leaves the old label text standing.
 */
#include "client/heroes/NHeroCampTypeGui.h"

#include "client/base/NUtil.h"
#include "client/data/NBuffData.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NSkillData.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"

#include <algorithm>
#include <optional>

namespace {

void Write(const eng::Ref<eng::GuiLabel>& label, const std::string& text) {
    if (eng::GuiLabel* shown = label.Get()) {
        shown->SetText(text);
    }
}

void WriteAt(std::vector<eng::Ref<eng::GuiLabel>>* row, std::size_t idx, const std::string& text) {
    if (row && idx < row->size()) {
        Write((*row)[idx], text);
    }
}

void Enable(const eng::Ref<eng::GuiButton>& button, bool enabled) {
    if (eng::GuiButton* shown = button.Get()) {
        shown->SetIsEnabled(enabled);
    }
}

}  // namespace

void NHeroCampTypeGui::Start() {
    NGuiBase::Start();
    // With m_StartUpdate off the card stays as built until someone calls UpdateCampData.
    if (m_StartUpdate) {
        UpdateCampData();
    }
}

std::string NHeroCampTypeGui::SkillValueText(NFormationType formation, std::uint8_t slot, int level) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    const std::shared_ptr<const NSkillData> skill = data ? data->FindFormationSkillData(formation, slot) : nullptr;
    if (!skill) {
        return {};
    }
    const std::shared_ptr<const NBuffData> buff = skill->SelfBuffData();
    // The percentage the battle gives a hero of that line (the buff carried by a skill of that level, with
    // no item growth): a random-amplification share of 1 would show twice the row's base the battle gives.
    const float value = buff ? buff->GetBuffPersent(0.0f, 0, 0, level) : 0.0f;
    return "+" + NUtil::RoundToStr(value, 2) + "%";
}

void NHeroCampTypeGui::WriteAbilityRows(const AbilityRows& rows, NFormationType formation, std::size_t idx,
                                        int level) {
    WriteAt(rows.level, idx, "Lv. " + std::to_string(level));
    // The range test relies on FormationType_32 and FormationType_14 being the first and last
    // formations in enum order. A formation outside it gets its level written but no skill values.
    if (formation < NFormationType::FormationType_32 || formation > NFormationType::FormationType_14) {
        return;
    }
    if (const std::string front = SkillValueText(formation, 1, level); !front.empty()) {
        WriteAt(rows.life, idx, front);
        WriteAt(rows.def, idx, front);
        WriteAt(rows.apReg, idx, front);
    }
    if (const std::string back = SkillValueText(formation, 5, level); !back.empty()) {
        WriteAt(rows.adAtk, idx, back);
        WriteAt(rows.apAtk, idx, back);
    }
}

void NHeroCampTypeGui::UpdateCampData() {
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (!user) {
        return;
    }
    // The stored formation as it stands, not read as 3-2 when there is none: a troop without one may choose
    // every formation.
    NFormationType stored = NFormationType::FormationType_None;
    if (std::optional<NetTroopsDisposition> troops = NCardTroopInven::TroopsDisposition()) {
        const std::uint8_t* field = NCardTroopInven::FormationField(
            *troops, NCardTroopInven::SelectedTroopType(),
            static_cast<NTroopsNo>(NCardTroopInven::SelectedTroopsNo()), true);
        stored = field ? static_cast<NFormationType>(*field) : NFormationType::FormationType_None;
    }
    const int stored_level = user->GetCampTypeLevel(m_FormationType);
    Enable(m_btnSelect, stored != m_FormationType);
    // The button tests the stored level, but the display below uses at least 1. A stored level of
    // 0 therefore shows as level 1 with level 1 values, while the comparison with maxLevel still
    // sees 0.
    Enable(m_btnEnhance, stored_level < NConstantsCS::Troops::maxLevel);
    const int level = std::max(1, stored_level);
    Write(m_txLevel, std::to_string(level));
    if (const std::string front = SkillValueText(m_FormationType, 1, level); !front.empty()) {
        Write(m_txLife, front);
        Write(m_txDef, front);
        Write(m_txApReg, front);
    }
    if (const std::string back = SkillValueText(m_FormationType, 5, level); !back.empty()) {
        Write(m_txAdAtk, back);
        Write(m_txApAtk, back);
    }
    SetFormation(NCardTroopInven::SelectedTroopType());
}

void NHeroCampTypeGui::SetFormation(TroopType troop) {
    const auto kind = static_cast<std::size_t>(troop);
    // The bounds test comes first, so a troop kind beyond the list, or a negative one that wraps
    // to a huge index, falls back to the base picture. With three entries and an empty one at
    // index 2, kind 2 hides pictures 0 and 1 and shows the base.
    const bool own = kind < m_troopFormation.size() && m_troopFormation[kind];
    // All pictures are visited, not just the wanted one, so that the picture of the previous kind
    // is switched off.
    for (std::size_t i = 0; i < m_troopFormation.size(); ++i) {
        if (eng::SceneObject* picture = m_troopFormation[i].Get()) {
            picture->SetActive(i == kind);
        }
    }
    if (eng::SceneObject* base = m_baseFormation.Get()) {
        base->SetActive(!own);
    }
}

void NHeroCampTypeGui::SetSelect(bool select) {
    if (eng::SceneObject* mark = m_objSelect.Get()) {
        mark->SetActive(select);
    }
}
