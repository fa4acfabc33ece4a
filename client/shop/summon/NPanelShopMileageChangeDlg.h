#pragma once

#include "client/gui/NGuiBase.h"

#include <cstdint>

namespace eng {
class Component;
class GuiLabel;
class SceneObject;
}  // namespace eng

// The mileage exchange: the player's summon mileage and, per grade, the product its mileage buys; a grade's
// button buys it once the mileage reaches the grade. A purchase's result closes the dialog.
class NPanelShopMileageChangeDlg : public NGuiBase {
    ENG_CLASS(NPanelShopMileageChangeDlg, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/shop/NPanelShopMileageChangeDlg.prefab";
    static inline eng::Ref<NPanelShopMileageChangeDlg> sm_Instance;

    eng::Ref<eng::GuiLabel> m_TxMileage;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void UpdateGui();

    // Buys the grade's product (grade 1 for B to 5 for R); a mileage below the grade shows a notice and sends
    // nothing.
    void ChangeGrade(int grade);
    void OnClick_GradeB() { ChangeGrade(1); }
    void OnClick_GradeA() { ChangeGrade(2); }
    void OnClick_GradeS() { ChangeGrade(3); }
    void OnClick_GradeSS() { ChangeGrade(4); }
    void OnClick_GradeR() { ChangeGrade(5); }

    // The five grade buttons (B to R, each calling OnClick_Grade<grade> on the dialog) in a row at height y.
    static void AddGradeButtons(eng::SceneObject& root, eng::Component* dialog, float y);
    // The grade buttons' spacing (a built button is 160 wide) and the width of a frame that holds the five.
    static constexpr float kGradeButtonStep = 170.0f;
    static constexpr int kGradeFrameWidth = 900;

    static void RegisterTemplate();
};

ENG_OPERATIONS(NPanelShopMileageChangeDlg, ENG_OP(OnClick_GradeB), ENG_OP(OnClick_GradeA),
               ENG_OP(OnClick_GradeS), ENG_OP(OnClick_GradeSS), ENG_OP(OnClick_GradeR))
