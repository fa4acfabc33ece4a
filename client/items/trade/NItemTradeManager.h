#pragma once

#include "client/gui/NManagerBase.h"
#include "client/wire/NTradeDayType.h"
#include "client/wire/NetTradeProductInfo.h"
#include "client/resources/NObjectTemplate.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class NUpdateItemInfo;

// The trade scene's manager: its stage on the history and the way back, and the scene's dialogs, each
// pushed on the dialog stack and handed its arguments.
class NItemTradeManager : public NManagerBase {
    ENG_CLASS(NItemTradeManager, NManagerBase)
public:
    static constexpr const char* kScenePath = "bundle/scene/inlobby/sceneItemTrade";
    static inline eng::Ref<NItemTradeManager> sm_Instance;

    std::optional<NObjectTemplate> m_PanelItemTradeSeletDlg;
    std::optional<NObjectTemplate> m_PanelTradeProductInfoDlg;
    std::optional<NObjectTemplate> m_PanelTradeRegisterInfoDlg;
    std::optional<NObjectTemplate> m_PanelItemTradeSearchSelectDlg;
    std::optional<NObjectTemplate> m_PanelItemTradeProfitRewardDlg;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Back to the stage under this one (the lobby when the history is empty); nothing during a screen fade.
    void ChangePreStage();
    void OpenItemTradeProductInfoDlg(std::shared_ptr<NetTradeProductInfo> info);
    void OpenItemTradeSearchSelectDlg(std::string searchItemName);
    void OpenItemTradeRegisterInfoDlg(NUpdateItemInfo* slot, int tradePrice, NTradeDayType tradeDay);
    void OpenItemTradeProfitDlg(std::int64_t oldGold, std::int64_t newGold, std::uint32_t tradeGold,
                                std::uint32_t taxGold, std::uint32_t getGold);
    void OpenItemTradeSelectDlg();

    // The sample scene with its screens' templates (NItemTradeScene.cpp).
    static void RegisterScene();
};

ENG_OPERATIONS(NItemTradeManager, ENG_OP(ChangePreStage), ENG_OP(OpenItemTradeSelectDlg))
