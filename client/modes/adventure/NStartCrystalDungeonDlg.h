#pragma once

#include "client/gui/NGuiBase.h"

// The crystal dungeon start dialog; item slots ask whether it is open.
class NStartCrystalDungeonDlg : public NGuiBase {
    ENG_CLASS(NStartCrystalDungeonDlg, NGuiBase)
public:
    static inline eng::Ref<NStartCrystalDungeonDlg> sm_Instance;

    void Awake() override;
    void OnDestroy() override;
};

ENG_OPERATIONS(NStartCrystalDungeonDlg)
