#pragma once

#include "client/gui/NGuiBase.h"

#include <cstdint>
#include <memory>

class NItemInstance;
namespace eng {
class GuiLabel;
class GuiSlider;
}  // namespace eng

// Picks how many pieces of a stack to sell; the open item action dialog confirms and sends the sale.
class NPanelItemSellCountGui : public NGuiBase {
    ENG_CLASS(NPanelItemSellCountGui, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/item/NPanelItemSellCountGui.prefab";
    static inline eng::Ref<NPanelItemSellCountGui> sm_Instance;

    eng::Ref<eng::GuiSlider> m_Slider;
    eng::Ref<eng::GuiLabel> m_lbCount;
    eng::Ref<eng::GuiLabel> m_lbGold;

    // Its template, under kPath.
    static void RegisterTemplate();
    // Pushes the dialog on the current screen and gives it the stack.
    static NPanelItemSellCountGui* Open(std::shared_ptr<NItemInstance> item);

    const std::shared_ptr<NItemInstance>& ItemInstance() const { return m_Item; }
    void SetItemInstance(std::shared_ptr<NItemInstance> item);
    int ContinueCount() const { return m_Count; }
    void SetContinueCount(int count);
    int CountMin() const;
    int CountMax() const;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void UpdateSlider();
    void OnChange_Count();
    void OnClick_Up();
    void OnClick_Dn();
    void OnClick_Min();
    void OnClick_Max();
    void OnClick_Sell();
    void TryItemSell();
    void OnClick_Cancle() { OnClick_Close(); }

private:
    std::shared_ptr<NItemInstance> m_Item;
    int m_Count = 0;
    bool m_UpdateSlider = false;
    bool m_SliderDue = false;
    void WriteCount();
};

ENG_OPERATIONS(NPanelItemSellCountGui, ENG_OP(OnChange_Count), ENG_OP(OnClick_Up), ENG_OP(OnClick_Dn),
               ENG_OP(OnClick_Min), ENG_OP(OnClick_Max), ENG_OP(OnClick_Sell), ENG_OP(TryItemSell),
               ENG_OP(OnClick_Cancle))
