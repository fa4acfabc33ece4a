#pragma once

#include "client/gui/NGuiBase.h"

#include <cstdint>
#include <vector>

namespace eng {
class GuiToggle;
}  // namespace eng

// The grade selection dialog of the sell and decomposition panels: grade toggles 1 to 6 and four options;
// its confirmation selects the matching heroes in the open panel through the hero list.
class NHeroGradeSelectDlg : public NGuiBase {
    ENG_CLASS(NHeroGradeSelectDlg, NGuiBase)
public:
    enum class SelectMode : std::int32_t { None = 0, Sell = 1, Decomposition = 2 };
    // Which panel the confirmation feeds; set by the panel that opens the dialog.
    static inline SelectMode Mode = SelectMode::None;
    static constexpr const char* kPath = "bundle/gui/hero/NHeroGradeSelectDlg";
    static constexpr int kGradeCount = 6;

    // Grade 1 first.
    std::vector<eng::Ref<eng::GuiToggle>> m_GradeToggles;
    eng::Ref<eng::GuiToggle> m_ReinforceHero;
    eng::Ref<eng::GuiToggle> m_UseEnhantHero;
    eng::Ref<eng::GuiToggle> m_CoreHero;
    eng::Ref<eng::GuiToggle> m_Successor;

    // Hands the toggles to the open hero list's bulk selection, then closes.
    void OnClick_Confirm();

    static void RegisterTemplate();
};

ENG_OPERATIONS(NHeroGradeSelectDlg, ENG_OP(OnClick_Confirm))
