#pragma once

#include "client/battle/screen/NDeckInfoGui.h"
#include "engine/gui/GuiEventListener.h"

#include <memory>
#include <vector>

class NCardInstance;
namespace eng {
class GuiLabel;
}  // namespace eng

// One hero of the troop in the skill macro dialog: its portrait, element and four skill icons (two active
// skills, the ultimate, the successor skill), from which the player picks the skill to place in a slot.
class NSkillMacroCardGui : public NDeckInfoGui, public eng::GuiEventListener {
    ENG_CLASS(NSkillMacroCardGui, NDeckInfoGui)
public:
    static constexpr int kSkillOrders = 4;
    // Heroes below this initial grade cannot put their ultimate into a macro.
    static constexpr int kUltimateGrade = 4;

    std::shared_ptr<const NCardInstance> m_CardInst;
    std::vector<eng::Ref<eng::SceneObject>> m_SkillSelectObjList;
    // The hero's name, and each skill button's caption: the name of the skill on its icon.
    eng::Ref<eng::GuiLabel> m_TxCardName;
    std::vector<eng::Ref<eng::GuiLabel>> m_TxSkillNameList;

    const NCardInstance* CardInst() const { return m_CardInst.get(); }

    // The card follows nothing on the battle field: no gauge step.
    void LateUpdate() override {}

    void InitDeckInfoGui(NPlayer* deckPlayer) override;
    void UpdateMacroCardGui(std::shared_ptr<const NCardInstance> cardInst);
    // Shows the marker of the order (1 to 4) and hides the others; 0 hides all.
    void SetSelectSkill(int skillOrder);
    int GetSelectSkill() const;
    int GetSelectSkillDataId() const;

    void OnClick_SkillMacro1() { OnClick_SkillMacro(1); }
    void OnClick_SkillMacro2() { OnClick_SkillMacro(2); }
    void OnClick_SkillMacro3() { OnClick_SkillMacro(3); }
    void OnClick_SkillMacro4() { OnClick_SkillMacro(4); }
    void OnClick_SkillMacro(int skillOrder);
    void OnPress(bool isPressed) override;

private:
    void ShowCard();
    // Shows icon `position` with the skill (its parent hidden without one).
    void ShowSkill(std::size_t position, const NSkillData* skill);
};

ENG_OPERATIONS(NSkillMacroCardGui, ENG_OP(OnClick_SkillMacro1), ENG_OP(OnClick_SkillMacro2),
               ENG_OP(OnClick_SkillMacro3), ENG_OP(OnClick_SkillMacro4))
