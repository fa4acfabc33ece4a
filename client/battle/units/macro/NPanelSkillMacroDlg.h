#pragma once

#include "client/gui/NGuiBase.h"

#include <vector>

class NSkillMacroCardGui;
class NSkillMacroGui;
struct NCardData;

// The hero screen's skill macro dialog of the troop being edited: one hero widget per troop slot, one entry
// widget per macro position. A hero's skill is picked, then put into positions; confirming a changed macro
// saves it with the SkillMacroSave request.
class NPanelSkillMacroDlg : public NGuiBase {
    ENG_CLASS(NPanelSkillMacroDlg, NGuiBase)
public:
    static inline eng::Ref<NPanelSkillMacroDlg> sm_Instance;
    // The wait of a position that takes a skill.
    static constexpr int kDefaultWaitSec = 2;

    // The widget at index i shows the hero in slot i + 1.
    std::vector<eng::Ref<NSkillMacroCardGui>> m_SkillMacroCardGuiList;
    // The widget at index i shows the entry with macro_order i + 1.
    std::vector<eng::Ref<NSkillMacroGui>> m_SkillMacroGuiList;
    eng::Ref<NSkillMacroCardGui> m_LastSkillMacroCardGui;
    // The positions differ from what was last saved.
    bool m_SkillMacroDirty = false;

    bool SkillMacroDirty() const { return m_SkillMacroDirty; }
    void SetSkillMacroDirty(bool dirty) { m_SkillMacroDirty = dirty; }

    // The dialog's layout: the troop's hero widgets, the macro positions and the confirm, clear, help and
    // close buttons; with it the wait dialog the positions open.
    static void RegisterTemplate();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Shows the selected troop's heroes and its stored macro (entries of heroes no longer in the troop
    // show as empty positions).
    void UpdatePanelSkillMacroDlg();
    // Picks the skill on that hero's widget (a second tap on the picked skill drops it), clears the other
    // widgets, and shows the set markers while a pick is active.
    void SetSelectCardSkill(const NCardData* cardData, int selectSkillOrder);
    void SetMacroMode(bool selectMacroMode);
    // Writes the picked skill (or nothing) into the position with the default wait, then drops the pick.
    void SetSkillMacro(NSkillMacroGui* skillMacroGui);

    // Saves a changed macro (the filled positions, in order), then closes.
    void OnClick_SetMacro();
    void OnClick_Reset();
    void OnClick_Help();
};

ENG_OPERATIONS(NPanelSkillMacroDlg, ENG_OP(OnClick_SetMacro), ENG_OP(OnClick_Reset), ENG_OP(OnClick_Help))
