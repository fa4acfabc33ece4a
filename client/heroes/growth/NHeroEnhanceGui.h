#pragma once

#include "client/gui/NGuiBase.h"

// The enhance panel of the enhance screen: whether materials may be added now and its redraw. Its
// points preview and the price come with the enhance screen's own work.
class NHeroEnhanceGui : public NGuiBase {
    ENG_CLASS(NHeroEnhanceGui, NGuiBase)
public:
    static inline eng::Ref<NHeroEnhanceGui> sm_Instance;

    // Materials may be added now (the panel has read its hero).
    bool m_EnhancePosiible = true;
    // Redraws the panel from the material list.
    void UpdateHeroEnhanceGui() { ++m_Redraws; }
    int Redraws() const { return m_Redraws; }

private:
    int m_Redraws = 0;

public:
    void Awake() override;
    void OnDestroy() override;
};

ENG_OPERATIONS(NHeroEnhanceGui, ENG_OP(UpdateHeroEnhanceGui))
