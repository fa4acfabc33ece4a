#pragma once

#include "client/gui/NSceneRootGuiBase.h"

#include <cstdint>
#include <memory>
#include <vector>

class NCardInstance;
class NItemInstance;
class NPanelItemInvenGui;
class NRuneCombine;
class NRuneConversion;
class NRuneHeroEquip;
namespace eng {
class GuiToggle;
}

// The rune screen's main screen: the item grid beside three tabs (0 the hero's runes, 1 combination, 2
// conversion), the grid's marks of the chosen materials, and the combine and conversion buttons. No request
// carries a combination or a conversion: their confirmation tells the player so and keeps the choice.
class NSceneRuneRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NSceneRuneRootGui, NSceneRootGuiBase)
public:
    static inline eng::Ref<NSceneRuneRootGui> sm_Instance;
    static constexpr int kHeroTab = 0;
    static constexpr int kCombineTab = 1;
    static constexpr int kConversionTab = 2;

    eng::Ref<NPanelItemInvenGui> m_ItemInven;
    eng::Ref<NRuneHeroEquip> m_HeroEquip;
    eng::Ref<NRuneCombine> m_Combine;
    eng::Ref<NRuneConversion> m_Conversion;
    std::vector<eng::Ref<eng::GuiToggle>> m_Toggls;
    // The hero shown on the hero tab (a hero card tap on the rune screen).
    std::shared_ptr<NCardInstance> m_EquipCardInst;
    // What the confirmed combination and conversion would send, once a request carries them.
    std::vector<std::uint64_t> m_CombineSeqs;
    std::shared_ptr<NItemInstance> m_ConversionRune;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Shows and redraws the open tab, hides the other two.
    void UpdateGui();
    // Redraws the screen (the equip and unequip answers).
    void RefreshGui();
    int Refreshes() const { return m_Refreshes; }
    int GetSelectToggle() const { return m_SelectToggle; }
    void SetSelectToggle(int toggle) { m_SelectToggle = toggle; }
    // A tab toggle turned on: that tab opens and the materials and the grid's marks clear.
    void SelectToggle(int nSelectIndex);
    // The grid marks exactly the chosen runes.
    void UpdateItemSelectCheck();
    void OnClick_TryRuneCombine();
    void SendPacket_RuneCombine();
    void OnClick_TryRuneConversion();
    void SendPacket_RuneConversion();
    // The combined or converted rune (already in the item store) shown in its tab's result slot.
    void UpdateCombineResult(const std::shared_ptr<NItemInstance>& rune);
    void UpdateConversionResult(const std::shared_ptr<NItemInstance>& rune);
    void UpdateRuneEquipCardInfo(std::shared_ptr<NCardInstance> hero);
    void OnClick_ChangeToLobby();
    void OnClick_PreStage();

private:
    int m_SelectToggle = 0;
    int m_Refreshes = 0;
    void MarkGrid(const std::vector<std::shared_ptr<NItemInstance>>* chosen);
};

ENG_OPERATIONS(NSceneRuneRootGui, ENG_OP(RefreshGui), ENG_OP(UpdateGui), ENG_OP(OnClick_TryRuneCombine),
               ENG_OP(SendPacket_RuneCombine), ENG_OP(OnClick_TryRuneConversion),
               ENG_OP(SendPacket_RuneConversion), ENG_OP(OnClick_ChangeToLobby), ENG_OP(OnClick_PreStage))
