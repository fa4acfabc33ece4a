#pragma once

#include "client/gui/NGuiBase.h"

// The hero overlap dialog (the heroes of one group side by side); a drag of a hero closes it.
class NPanelHeroOverlapDlg : public NGuiBase {
    ENG_CLASS(NPanelHeroOverlapDlg, NGuiBase)
public:
    static inline eng::Ref<NPanelHeroOverlapDlg> sm_Instance;

    void Awake() override;
    void OnDestroy() override;
};

ENG_OPERATIONS(NPanelHeroOverlapDlg)
