/*
 * Declares the ruby package's dialog, which registers itself in sm_Instance while it lives, so
 * that other code can reach it and have its attendance page redrawn through UpdatePage.
 */
#pragma once

#include "client/gui/NGuiBase.h"

class NPackageAttendanceGui;

// The seven-day ruby package's dialog: hosts its attendance page.
class NPackage7DayRubyDlg : public NGuiBase {
    ENG_CLASS(NPackage7DayRubyDlg, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/shopPackage/NPackage7DayRubyDlg.prefab";
    static inline eng::Ref<NPackage7DayRubyDlg> sm_Instance;

    eng::Ref<NPackageAttendanceGui> m_PackageAttendance;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdatePage();
    void OnClick_Policy();

    static void RegisterTemplate();
};

ENG_OPERATIONS(NPackage7DayRubyDlg, ENG_OP(OnClick_Policy))
