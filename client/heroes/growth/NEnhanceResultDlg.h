#pragma once

#include "client/gui/NGuiBase.h"

#include <memory>
#include <vector>

namespace eng {
class GuiLabel;
}
class NCardInstance;

// The enhance result dialog: the selected hero's enhance level and points before and after the last step,
// and the heroes it consumed. It is what an enhance finished during a battle shows; the stat comparison
// rows come with the enhance screen's own work.
class NEnhanceResultDlg : public NGuiBase {
    ENG_CLASS(NEnhanceResultDlg, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/heroenhance/NEnhanceResultDlg";
    static inline eng::Ref<NEnhanceResultDlg> sm_Instance;

    eng::Ref<eng::GuiLabel> m_lbName;
    eng::Ref<eng::GuiLabel> m_lbBefore;
    eng::Ref<eng::GuiLabel> m_lbAfter;
    eng::Ref<eng::GuiLabel> m_lbMaterials;
    // The consumed heroes last shown.
    std::vector<std::shared_ptr<NCardInstance>> m_MatCards;

    void Awake() override;
    void OnDestroy() override;

    void UpdateGui(std::vector<std::shared_ptr<NCardInstance>> mats);

    static void RegisterTemplate();
};

ENG_OPERATIONS(NEnhanceResultDlg)
