#pragma once

#include "client/gui/NGuiBase.h"
#include "client/model/social/NAchieveInven.h"

#include <cstdint>

namespace eng {
class GuiLabel;
}  // namespace eng

// One achievement at one of its steps: name, the step's title and target, and how far it stands there.
class NAchieveDetailDlgGui : public NGuiBase {
    ENG_CLASS(NAchieveDetailDlgGui, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/achievement/NAchieveDetailDlgPrefab.prefab";
    static inline eng::Ref<NAchieveDetailDlgGui> sm_Instance;

    eng::Ref<eng::GuiLabel> m_TxName;
    eng::Ref<eng::GuiLabel> m_TxTitle;
    eng::Ref<eng::GuiLabel> m_TxTarget;
    eng::Ref<eng::GuiLabel> m_TxProgress;

    void Awake() override;
    void OnDestroy() override;

    // Shows the achievement at that step: a step behind the current one is reached, the current one shows
    // its count, a later one none.
    void UpdateGui(const NAchieveInven::AchieveInstance& unit, std::uint16_t step);
    // Pushes the dialog showing the achievement at that step, unless one is open already; null then, or
    // without a manager.
    static NAchieveDetailDlgGui* Open(const NAchieveInven::AchieveInstance& unit, std::uint16_t step);

    static void RegisterTemplate();
};

ENG_OPERATIONS(NAchieveDetailDlgGui)
