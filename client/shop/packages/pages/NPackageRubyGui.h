#pragma once

#include "client/gui/NGuiBase.h"

#include <memory>
#include <optional>
#include <vector>

struct NProductData;
struct NetAttendenceInfo;
namespace eng {
class GuiButton;
class GuiLabel;
class GuiSlider;
class GuiSprite;
}  // namespace eng

// The widgets that show one kind of daily package on the ruby page.
struct NPackageRubyControlType {
    eng::Ref<eng::GuiButton> m_BtnBuy;
    eng::Ref<eng::GuiLabel> m_TxPrice;
    eng::Ref<eng::GuiSprite> m_spPriceIcon;
    // The get button with the day texts, shown instead of the buy button once bought.
    eng::Ref<eng::SceneObject> m_wgBtnGet;
    eng::Ref<eng::GuiButton> m_BtnGet;
    eng::Ref<eng::GuiLabel> m_TxCount;
    eng::Ref<eng::GuiLabel> m_TxRemainTime;
    eng::Ref<eng::GuiSprite> m_SpRewardImage;
    eng::Ref<eng::GuiLabel> m_TxName, m_TxDesc, m_TxDesc_Detail;
    // The template's fixed text one publisher shows instead of the reward icon and amount.
    eng::Ref<eng::GuiLabel> m_TxCountJp;
};

// The page of one daily package (ruby, gold or one of the two buffs): bought once, then paying a reward a
// day on its get button for the package's period, and a bonus once seven rewards were taken.
class NPackageRubyGui : public NGuiBase {
    ENG_CLASS(NPackageRubyGui, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/shopPackage/NPackageRubyGui.prefab";
    static constexpr int kBonusCount = 7;

    int m_Index = 0;
    // Daily ruby, daily gold, the experience-and-gold buff, the attack-and-defence buff.
    std::vector<NPackageRubyControlType> m_ControlTypeList;
    eng::Ref<eng::SceneObject> m_ObjRuby, m_ObjGold, m_ObjExpGold, m_ObjAdApBuff;
    eng::Ref<eng::GuiLabel> m_TxPackageDesc, m_TxRewardDesc, m_TxRewardCount, m_TxPolicy;
    eng::Ref<eng::GuiSlider> m_slRewardProgress;
    eng::Ref<eng::SceneObject> m_PrefabProductContainer, m_ObjProductIcon;
    std::shared_ptr<const NProductData> m_ProductData;
    // The player's board of the package, once bought (shared with the account, which updates it in place).
    std::shared_ptr<NetAttendenceInfo> m_NetAttendenceInfo;
    float m_LastUpdateTime = 0.0f;

    void OnDestroy() override;
    void Update() override;

    // Shows the daily package of that product index.
    void Init(int index);
    void UpdateGui() {}
    // The widget set of the product's kind; null for any other kind.
    NPackageRubyControlType* GetControlType(const NProductData& productData);
    // The not-bought look: the buy button with its price.
    void InitButton(const NProductData& productData);
    bool IsRewardDiamon() const;
    int Index() const { return m_Index; }
    // The get buttons and day texts in step with the held board.
    void UpdateTime();
    void OnClick_Buy();
    void OnClick_Get();

    static void RegisterTemplate();

private:
    // The next reward and the bonus of a bought package, on its widget set.
    void ShowReward(NPackageRubyControlType* set, const NetAttendenceInfo& board);
    int StepCount() const;
};

ENG_OPERATIONS(NPackageRubyGui, ENG_OP(OnClick_Buy), ENG_OP(OnClick_Get))
