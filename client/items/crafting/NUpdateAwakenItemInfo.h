#pragma once

#include "client/items/NUpdateItem.h"
#include "client/resources/NObjectTemplate.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

class NItemOptDescGui;
class NUpdateItemInfo;
namespace eng {
class GuiButton;
class GuiLabel;
class GuiScrollView;
class GuiSprite;
class GuiTable;
class SceneObject;
}  // namespace eng

// The awaken panel's item widget: the item, its option lines before and after the last step, its state
// (lines of lines possible, amplify level), the price of each step in stones and gold, the owned stones and
// protection tickets, and the awaken, amplify and convert buttons that start the steps.
class NUpdateAwakenItemInfo : public NUpdateItem {
    ENG_CLASS(NUpdateAwakenItemInfo, NUpdateItem)
public:
    enum class AWAKEN_ITME_STATE { AIS_AWAKEN = 0, AIS_AMPLIFY = 1, AIS_ABILITYCONVERT = 2 };
    // Label pairs for the option lines; an item has at most four (grade 6).
    static constexpr std::size_t kAbilityLabels = 4;

    eng::Ref<eng::GuiTable> m_TableOption;
    eng::Ref<eng::GuiScrollView> m_ScrollViewOption;
    std::optional<NObjectTemplate> m_PrefabOption;
    eng::Ref<NUpdateItemInfo> m_itemInfo;
    eng::Ref<eng::GuiLabel> m_lbCurrentState;
    eng::Ref<eng::GuiLabel> m_lbNextState;
    std::array<eng::Ref<eng::GuiLabel>, kAbilityLabels> m_lbCurrentAbility;
    std::array<eng::Ref<eng::GuiLabel>, kAbilityLabels> m_lbNextAbility;
    eng::Ref<eng::GuiSprite> m_spConvertStone;
    eng::Ref<eng::GuiSprite> m_spAwakenStone;
    eng::Ref<eng::GuiSprite> m_spAmplyStone;
    eng::Ref<eng::GuiLabel> m_lbConvertStoneCost;
    eng::Ref<eng::GuiLabel> m_lbAwakenStoneCost;
    eng::Ref<eng::GuiLabel> m_lbAmplyStoneCost;
    eng::Ref<eng::GuiLabel> m_lbConvertGoldCost;
    eng::Ref<eng::GuiLabel> m_lbAwakenGoldCost;
    eng::Ref<eng::GuiLabel> m_lbAmplyGoldCost;
    eng::Ref<eng::GuiButton> m_btnAwaken;
    eng::Ref<eng::GuiButton> m_btnAmplify;
    eng::Ref<eng::GuiButton> m_btnAbilityConvert;
    // The item's option lines and amplify level, each capped by the state (lines at grade - 2).
    int m_AddBuffCnt = 0;
    int m_AmplifyCnt = 1;
    int m_Max_Opt_Cnt = 0;
    eng::Ref<eng::SceneObject> m_wgInfoBase;
    std::optional<NObjectTemplate> m_objInfoPrefab;
    // Owned amplify stones and protection tickets, each beside the icon of the first row of its type.
    eng::Ref<eng::GuiSprite> m_spStone;
    eng::Ref<eng::GuiSprite> m_spProtectTicket;
    eng::Ref<eng::GuiLabel> m_lpStoneValue;
    eng::Ref<eng::GuiLabel> m_lpTicketValue;

    void Awake() override;
    void InitItemInfo() override;
    void UpdateByItemInst() override;

    // May cap m_AddBuffCnt at the most lines and m_AmplifyCnt at the top level.
    AWAKEN_ITME_STATE GetCurrentAwakenItemState(int buffCnt, int enhance);
    static int GetStoneCost(AWAKEN_ITME_STATE state, int buffCnt, int amplifyLevel);
    static int GetGoldCost(AWAKEN_ITME_STATE state, int buffCnt, int amplifyLevel);
    // Enough amplify stones (every stack of the type) for the price; otherwise the panel's shortage box.
    bool CostCheck(int stoneCost);

    // Each asks first (the amplify opens its confirmation instead); the sends check the gold and offer the
    // ruby exchange on a shortfall, whose yes runs the same send again.
    void OnClick_Awaken();
    void SendItemAwaken();
    void OnClick_AbilityConvert();
    void SendAbilityConvert();
    void OnClick_Amplify();
    void Onclick_GoShop();
    static void SetButton(const eng::Ref<eng::GuiButton>& btn, bool isAct);
    // The owned counts count every stack of the type, the stacks a payment takes from, not the pieces of
    // the type's first row alone.
    void UpdateCounters();

private:
    void BuildOptionRows(const NItemData& row);
    NItemOptDescGui* TakeOptionRow();
    void DrawStateTexts();
    void DrawPrices();
};

ENG_OPERATIONS(NUpdateAwakenItemInfo, ENG_OP(OnClick_Awaken), ENG_OP(SendItemAwaken),
               ENG_OP(OnClick_AbilityConvert), ENG_OP(SendAbilityConvert), ENG_OP(OnClick_Amplify),
               ENG_OP(Onclick_GoShop))
