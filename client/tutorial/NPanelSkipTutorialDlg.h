#pragma once

#include "client/gui/NGuiBase.h"

#include <cstdint>
#include <vector>

namespace eng {
class GuiLabel;
}

// The skip dialog of the tutorial overlay: the rubies the remaining tutorials would have given, and either
// one skip request for every tutorial from the current one up to m_ClearTutoIndex, or back to the tutorial.
class NPanelSkipTutorialDlg : public NGuiBase {
    ENG_CLASS(NPanelSkipTutorialDlg, NGuiBase)
public:
    static inline eng::Ref<NPanelSkipTutorialDlg> sm_Instance;

    eng::Ref<eng::GuiLabel> m_TxTutoReward;
    // The highest tutorial index a skip covers.
    int m_ClearTutoIndex = 45;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateSkipTutorialDlg();
    void OnClick_TutoSkip();
    void OnClick_TutoGo();

    // The table's indices from the current tutorial up to the highest the skip covers, in table order.
    static std::vector<std::uint32_t> SkipRange(int currentTutoIdx, int clearTutoIndex);
    // The rubies of those rows' rewards.
    static std::int64_t SkipRubies(int currentTutoIdx, int clearTutoIndex);
};

ENG_OPERATIONS(NPanelSkipTutorialDlg, ENG_OP(OnClick_TutoSkip), ENG_OP(OnClick_TutoGo))
