#pragma once

#include "client/gui/NGuiBase.h"
#include "client/wire/NFormationType.h"
#include "client/base/TroopType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace eng {
class GuiButton;
class GuiLabel;
class GuiSprite;
}  // namespace eng

// One formation card of the formation dialog: the formation's level and its two skills' values, whether it
// can be chosen (not the troop's stored formation) and enhanced (below the top level), its selection mark
// and the troop kind's formation picture.
class NHeroCampTypeGui : public NGuiBase {
    ENG_CLASS(NHeroCampTypeGui, NGuiBase)
public:
    NFormationType m_FormationType = NFormationType::FormationType_32;
    eng::Ref<eng::GuiSprite> m_spFocus;
    eng::Ref<eng::GuiLabel> m_txLevel;
    // The front-line skill's value.
    eng::Ref<eng::GuiLabel> m_txLife;
    eng::Ref<eng::GuiLabel> m_txDef;
    eng::Ref<eng::GuiLabel> m_txApReg;
    // The back-line skill's value.
    eng::Ref<eng::GuiLabel> m_txAdAtk;
    eng::Ref<eng::GuiLabel> m_txApAtk;
    eng::Ref<eng::GuiButton> m_btnSelect;
    eng::Ref<eng::GuiButton> m_btnEnhance;
    eng::Ref<eng::SceneObject> m_objSelect;
    eng::Ref<eng::SceneObject> m_baseFormation;
    // Formation pictures by troop kind; a kind without one shows the base picture.
    std::vector<eng::Ref<eng::SceneObject>> m_troopFormation;
    bool m_StartUpdate = true;

    void Start() override;
    void UpdateCampData();
    void SetFormation(TroopType troop);
    void SetSelect(bool select);

    // "+value%" of the formation skill of that deck slot (1 the front line, 5 the back line) at that level,
    // rounded to 2 decimals, the percentage a battle gives at that formation level; empty without the skill
    // row. The guild's formation screens show the same.
    static std::string SkillValueText(NFormationType formation, std::uint8_t slot, int level);

    // The before/after rows of an enhancement dialog: "Lv. N" and both skills' values at that level into
    // element idx of each row (a missing row or label is skipped).
    struct AbilityRows {
        std::vector<eng::Ref<eng::GuiLabel>>* level;
        std::vector<eng::Ref<eng::GuiLabel>>* life;
        std::vector<eng::Ref<eng::GuiLabel>>* def;
        std::vector<eng::Ref<eng::GuiLabel>>* apReg;
        std::vector<eng::Ref<eng::GuiLabel>>* adAtk;
        std::vector<eng::Ref<eng::GuiLabel>>* apAtk;
    };
    static void WriteAbilityRows(const AbilityRows& rows, NFormationType formation, std::size_t idx, int level);
};

ENG_OPERATIONS(NHeroCampTypeGui)
