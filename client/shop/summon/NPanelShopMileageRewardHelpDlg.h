#pragma once

#include "client/gui/NGuiBase.h"

// The mileage help: a button per mileage grade that opens the reward table on the grade's product.
class NPanelShopMileageRewardHelpDlg : public NGuiBase {
    ENG_CLASS(NPanelShopMileageRewardHelpDlg, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/shop/NPanelShopMileageRewardHelpDlg.prefab";

    // Names the grade's product (grade 1 for B to 5 for R) to the reward table and, when no table is open,
    // pushes it on the current manager.
    static void ShowGrade(int grade);
    void OnClick_GradeB() { ShowGrade(1); }
    void OnClick_GradeA() { ShowGrade(2); }
    void OnClick_GradeS() { ShowGrade(3); }
    void OnClick_GradeSS() { ShowGrade(4); }
    void OnClick_GradeR() { ShowGrade(5); }

    static void RegisterTemplate();
};

ENG_OPERATIONS(NPanelShopMileageRewardHelpDlg, ENG_OP(OnClick_GradeB), ENG_OP(OnClick_GradeA),
               ENG_OP(OnClick_GradeS), ENG_OP(OnClick_GradeSS), ENG_OP(OnClick_GradeR))
