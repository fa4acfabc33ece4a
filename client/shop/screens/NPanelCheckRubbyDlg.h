#pragma once

#include "client/data/NConstants.h"
#include "client/gui/NGuiBase.h"

#include <cstdint>

namespace eng {
class GuiLabel;
}

// The ruby balance dialog: how much of the player's ruby was bought and how much was received for free, as
// the ruby check answer told.
class NPanelCheckRubbyDlg : public NGuiBase {
    ENG_CLASS(NPanelCheckRubbyDlg, NGuiBase)
public:
    static constexpr const char* kPath = NConstants::NPanelCheckRubbyDlg_Path;
    static inline eng::Ref<NPanelCheckRubbyDlg> sm_Instance;

    std::uint32_t m_Free = 0;
    std::uint32_t m_Pay = 0;
    eng::Ref<eng::GuiLabel> m_lbFreeRuby;
    eng::Ref<eng::GuiLabel> m_lbPayRuby;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Stores both counts (free first) and redraws.
    void UpdateGui(std::uint32_t free, std::uint32_t pay);
    // Each label shows its count with thousands separators.
    void UpdateGui();

    static void RegisterTemplate();
};

ENG_OPERATIONS(NPanelCheckRubbyDlg)
