#pragma once

#include "client/gui/NGuiBase.h"

#include <vector>

class NSkillMacroCardGui;
class NSkillMacroGui;
struct NCardData;

// The hero screen's skill macro dialog of one troop: its hero cards and its macro slots. So far the pick
// of a hero's skill and its placing into a slot, which the cards and slots call.
class NPanelSkillMacroDlg : public NGuiBase {
    ENG_CLASS(NPanelSkillMacroDlg, NGuiBase)
public:
    static inline eng::Ref<NPanelSkillMacroDlg> sm_Instance;
    // The default wait of a slot that takes a skill.
    static constexpr int kDefaultWaitSec = 2;

    std::vector<eng::Ref<NSkillMacroCardGui>> m_CardGuiList;
    std::vector<eng::Ref<NSkillMacroGui>> m_SkillMacroGuiList;
    // The macro differs from the saved one.
    bool m_IsChange = false;

    void Awake() override;
    void OnDestroy() override;

    // Selects the order on that hero's card (a second click on the selected order clears it), clears the
    // other cards, and puts every slot in placing mode while a skill is selected.
    void SetSelectCardSkill(const NCardData* cardData, int selectSkillOrder);
    // Writes the picked skill (or nothing) into the slot with the default wait, then leaves placing mode.
    void SetSkillMacro(NSkillMacroGui* slot);

private:
    NSkillMacroCardGui* SelectedCard() const;
};

ENG_OPERATIONS(NPanelSkillMacroDlg)
