#pragma once

#include "client/wire/NGameMode.h"
#include "client/gui/NGuiBase.h"
#include "client/data/WealthType.h"

#include <vector>

namespace eng {
class GuiLabel;
class GuiSprite;
}  // namespace eng

// The two ways into the daily dungeon or the raid once the free entries are used: a free pass, or rubies.
class NPanelEnterGameUseFreeTicketGui : public NGuiBase {
    ENG_CLASS(NPanelEnterGameUseFreeTicketGui, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/etc/NPanelEnterGameUseFreeTicketGui.prefab";

    static inline eng::Ref<NPanelEnterGameUseFreeTicketGui> sm_Instance;

    eng::Ref<eng::GuiLabel> m_lbCaption;
    eng::Ref<eng::GuiLabel> m_lbGameModeMessage;
    std::vector<eng::Ref<eng::GuiSprite>> m_TicketIcons;
    eng::Ref<eng::GuiLabel> m_lbTicketCount;
    eng::Ref<eng::GuiLabel> m_lbUseTicket;
    std::vector<eng::Ref<eng::SceneObject>> m_WealthIcons;
    eng::Ref<eng::GuiLabel> m_TxPrice;
    std::uint32_t m_MyTicketCount = 0;

    NGameMode SelectGameMode() const { return m_SelectGameMode; }
    void SetSelectGameMode(NGameMode mode) { m_SelectGameMode = mode; }

    // Pushes the panel for the mode on the current manager; nothing without one or without its template.
    static NPanelEnterGameUseFreeTicketGui* OpenUseFreeTicketGui(NGameMode game_mode);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateGui();
    void UpdateWealth(WealthType eWealthType, int Count);
    void OnClick_UseTicket();
    void UseTicket();
    void OnClick_NoTicket();
    void NoTicket();

    // The mode's ruby price: the daily dungeon's from its screen (0 without it), the raid's constant.
    static int PriceOf(NGameMode mode);

    static void RegisterTemplate();

private:
    NGameMode m_SelectGameMode = NGameMode::None;
};

ENG_OPERATIONS(NPanelEnterGameUseFreeTicketGui, ENG_OP(OnClick_UseTicket), ENG_OP(UseTicket),
               ENG_OP(OnClick_NoTicket), ENG_OP(NoTicket))
