#pragma once

#include "client/gui/NGuiBase.h"
#include "client/model/NHeroGradeFilter.h"
#include "engine/core/Hooks.h"

#include <array>
#include <cstdint>
#include <vector>

namespace eng {
class GuiGrid;
class GuiLabel;
class GuiToggle;
}  // namespace eng

// The grade selection dialog of the sell and decomposition panels and of the post box's hero sale: grade
// toggles 1 to 6 and four options; its confirmation selects the matching heroes where the mode says.
class NHeroGradeSelectDlg : public NGuiBase {
    ENG_CLASS(NHeroGradeSelectDlg, NGuiBase)
public:
    enum class SelectMode : std::int32_t { None = 0, Sell = 1, Decomposition = 2, PostSell = 3 };
    // Which selection the confirmation feeds; set by the opener, back to None when the dialog goes.
    static inline SelectMode Mode = SelectMode::None;
    static constexpr const char* kPath = "bundle/gui/hero/NHeroGradeSelectDlg";
    static constexpr int kGradeCount = 6;

    eng::Ref<eng::GuiLabel> m_lbCaption;
    eng::Ref<eng::GuiLabel> m_lbBtn;
    eng::Ref<eng::GuiGrid> m_checkGrid;
    // Grade 1 first.
    std::vector<eng::Ref<eng::GuiToggle>> m_checkBtns;
    eng::Ref<eng::GuiToggle> m_checkReinforceHero;
    eng::Ref<eng::GuiToggle> m_checkEnhanceAmpHero;
    eng::Ref<eng::GuiToggle> m_checkCoreHero;
    eng::Ref<eng::GuiToggle> m_checkSuccessorHero;

    std::array<bool, kGradeCount> m_Grades{};
    bool m_ReinforceHero = false;
    bool m_EnhanceAmpHero = false;
    bool m_CoreHero = false;
    bool m_Successor = false;

    void Start() override;
    void OnDestroy() override;

    void Toggle_SelectGrade(int param);
    void Toggle_ReinforceHero();
    void Toggle_EnhanceAmpHero();
    void Toggle_CoreHero();
    void Toggle_SuccessorHero();
    // Hands the grades and options to the open hero list (for the post box's sale, to the post box, a higher
    // room, through `sm_OnPostSellSelected`), then closes.
    void OnClick_SelectOK();
    static inline eng::Hooks<const NHeroGradeFilter&> sm_OnPostSellSelected;

    static void RegisterTemplate();
};

ENG_OPERATIONS(NHeroGradeSelectDlg, ENG_OP(Toggle_ReinforceHero), ENG_OP(Toggle_EnhanceAmpHero),
               ENG_OP(Toggle_CoreHero), ENG_OP(Toggle_SuccessorHero), ENG_OP(OnClick_SelectOK))
