#pragma once

#include "client/gui/NGuiBase.h"

#include <array>
#include <vector>

namespace eng {
class GuiLabel;
class GuiToggle;
class SceneObject;
}  // namespace eng
class NManagerBase;

// The batch selection of the item sale and decomposition panels: grade toggles 1 to 6 and two options; its
// confirmation has the live item grid select every matching item for the open panel.
class NItemGradeSelectDlg : public NGuiBase {
    ENG_CLASS(NItemGradeSelectDlg, NGuiBase)
public:
    static constexpr int kGradeCount = 6;

    // Grade 1 first.
    std::vector<eng::Ref<eng::GuiToggle>> m_checkBtns;
    eng::Ref<eng::GuiToggle> m_checkReinforceItem;
    eng::Ref<eng::GuiToggle> m_checkMaterialItem;
    eng::Ref<eng::GuiLabel> m_lbTitle;
    eng::Ref<eng::GuiLabel> m_lbBtn;
    eng::Ref<eng::SceneObject> m_MaterialItemGroup;

    // The choices start clear at every opening and follow the toggles' changes only.
    std::array<bool, kGradeCount> m_Grades{};
    bool m_ReinforceItem = false;
    bool m_MaterialItem = false;

    void Start() override;

    void Toggle_SelectGrade(int param);
    void Toggle_ReinforceItem();
    void Toggle_MaterialItem();
    void OnClick_SelectOK();

    // Pushes the dialog on that manager's stack; null when it cannot be made.
    static NItemGradeSelectDlg* Push(NManagerBase& manager);
    static void RegisterTemplate();
};

ENG_OPERATIONS(NItemGradeSelectDlg, ENG_OP(Toggle_ReinforceItem), ENG_OP(Toggle_MaterialItem),
               ENG_OP(OnClick_SelectOK))
