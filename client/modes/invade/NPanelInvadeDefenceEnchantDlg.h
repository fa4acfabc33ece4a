#pragma once

#include "client/data/NConstants.h"
#include "client/gui/NGuiBase.h"
#include "client/wire/NetUseMaterial.h"
#include "client/resources/NObjectTemplate.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class NAfterAbilityInfo;
class NCardInstance;
class NDefenceToolInstance;
class NPlayer;
class NUpdateAbilityInfo;
namespace eng {
class GuiLabel;
class SceneObject;
}  // namespace eng

// The growth of one defence tool by a step of its three: levels up to 30, then enchant steps up to 5, then an
// evolve into the next grade's card. It shows the tool as it is and as the step leaves it, the number of
// steps chosen, the price in rubies and in gold (mithril items for an evolve), and sends the enhance request.
// One class for two templates: level-up and enchant, and evolve.
class NPanelInvadeDefenceEnchantDlg : public NGuiBase {
    ENG_CLASS(NPanelInvadeDefenceEnchantDlg, NGuiBase)
public:
    static constexpr const char* kPath = NConstants::NPanelInvadeDefenceEnchantDlg_Path;
    static constexpr const char* kEvolvePath = NConstants::NPanelInvadeDefenceEvolveDlg_Path;
    static constexpr int kLevelUp = 0;
    static constexpr int kEnchant = 1;
    static constexpr int kEvolve = 2;
    static inline eng::Ref<NPanelInvadeDefenceEnchantDlg> sm_Instance;

    std::shared_ptr<NDefenceToolInstance> m_SelectDefenceToolInstance;
    int m_EnchantType = kLevelUp;
    std::int32_t m_AfterEnchantLevel = 0;
    // The tool as it is and after the step: each side's unit holds its card and works out its stats (no
    // model), its stat panel shows them (the after panel beside the before stats) and a hero card widget
    // draws the card.
    eng::Ref<NPlayer> m_SelectPlayer;
    eng::Ref<NUpdateAbilityInfo> m_SelectAbilityInfo;
    eng::Ref<NPlayer> m_AfterPlayer;
    eng::Ref<NAfterAbilityInfo> m_AfterAbilityInfo;
    std::optional<NObjectTemplate> m_HeroCardInfoGuiPrefab;
    eng::Ref<eng::SceneObject> m_HeroCardInfoGuiParent, m_HeroCardInfoGuiObj;
    eng::Ref<eng::SceneObject> m_HeroCardInfoGuiParentAfter, m_HeroCardInfoGuiObjAfter;
    // The figures of both sides: level, enchant and grade.
    eng::Ref<eng::GuiLabel> m_TxBeforeLevel, m_TxBeforeEnchant, m_TxBeforeGrade;
    eng::Ref<eng::GuiLabel> m_TxAfterLevel, m_TxAfterEnchant, m_TxAfterGrade;
    eng::Ref<eng::GuiLabel> m_TxCaption;
    std::vector<eng::Ref<eng::GuiLabel>> m_TxTypeList;
    eng::Ref<eng::SceneObject> m_BtnRuby, m_BtnGold, m_BtnMithril;
    eng::Ref<eng::GuiLabel> m_TxRuby, m_TxGold, m_TxMithril;
    eng::Ref<eng::SceneObject> m_ObjEnchantNum;
    eng::Ref<eng::GuiLabel> m_TxEnchantLevel;

    void Awake() override;
    void OnDestroy() override;

    // The price of a step: levels and enchant steps by how many are bought, an evolve by the owned grade
    // reached (evolve e costs (e + 1) times the unit; without an owned tool, one unit).
    static std::uint32_t CostPrice(int enchantType, bool isRuby, int current, int target,
                                   std::optional<int> ownedEvolve);
    std::uint32_t GetCostPrice(int enchantType, bool isRuby) const;
    void SetSelectDefenceTool(int enchantType, std::shared_ptr<NDefenceToolInstance> defenceToolInstance);
    void SetSelectAbility();
    void SetAfterAbility();
    void SetEnchantLevel(int level);
    void SetStateButton(int enchantType, bool stateNormal);
    // The level (level-up) or enchant count (enchant) of the tool as it is; 0 without one.
    int CurrentValue() const;
    // The cards the two sides' units hold; null without one.
    const NCardInstance* SelectCard() const;
    const NCardInstance* AfterCard() const;
    // The steps the pay buttons send: target − current for levels and enchants, 1 for an evolve.
    int StepCount() const;

    void OnClick_Ruby();
    void OnClick_Gold();
    void OnClick_Mithril();
    void OnClick_EnchantMinus();
    void OnClick_EnchantPlus();
    void OnClick_EnchantMax();

    // Opens the dialog of the mode for the tool (none while one is open).
    static NPanelInvadeDefenceEnchantDlg* Open(int enchantType, std::shared_ptr<NDefenceToolInstance> tool);
    static void RegisterTemplates();

private:
    int Bound() const;
    int ToolId() const;
    // Both units with their abilities and both stat panels: the dialog shows nothing without them.
    bool HasSides() const;
    // The owned tool as a card of its current grade (owned level, enchant and evolve); null when not owned.
    std::shared_ptr<NCardInstance> OwnedGradeCard() const;
    void ShowPrices();
    void Send(int isRuby, std::vector<NetUseMaterial> materials);
};

ENG_OPERATIONS(NPanelInvadeDefenceEnchantDlg, ENG_OP(OnClick_Ruby), ENG_OP(OnClick_Gold), ENG_OP(OnClick_Mithril),
               ENG_OP(OnClick_EnchantMinus), ENG_OP(OnClick_EnchantPlus), ENG_OP(OnClick_EnchantMax))
