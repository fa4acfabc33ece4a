#pragma once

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
    static constexpr const char* kPath = "bundle/gui/etc/NPanelCheckRubbyDlg.prefab";
    static inline eng::Ref<NPanelCheckRubbyDlg> sm_Instance;

    eng::Ref<eng::GuiLabel> m_TxFreeRuby;
    eng::Ref<eng::GuiLabel> m_TxPayRuby;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Stores both counts (free first) and redraws.
    void UpdateGui(std::uint32_t free, std::uint32_t pay);
    // Each label shows its count with thousands separators.
    void UpdateGui();

    static void RegisterTemplate();

private:
    std::uint32_t m_FreeRuby = 0;
    std::uint32_t m_PayRuby = 0;
};

ENG_OPERATIONS(NPanelCheckRubbyDlg)
