#pragma once

#include "client/gui/NGuiBase.h"
#include "engine/core/Task.h"

// The hero stat panel of the equipment screens.
class NPanelCharDetail : public NGuiBase {
    ENG_CLASS(NPanelCharDetail, NGuiBase)
public:
    static inline eng::Ref<NPanelCharDetail> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    // Redraws the stats of the selected hero.
    eng::Task ReflashPanelCharDetailCo();
    int Redraws() const { return m_Redraws; }

private:
    int m_Redraws = 0;
};

ENG_OPERATIONS(NPanelCharDetail)
