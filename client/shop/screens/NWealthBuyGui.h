#pragma once

#include "client/data/NConstants.h"
#include "client/gui/NGuiBase.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/data/WealthType.h"

#include <cstdint>
#include <vector>

namespace eng {
class GuiLabel;
class GuiSlider;
class SceneObject;
}  // namespace eng

// How many daggers to buy with ruby, chosen on a slider (1 to the dagger maximum). Kept as the game has it:
// no code opens it, and its OK only checks the balance and closes; it sends nothing and runs neither
// callback.
class NWealthBuyGui : public NGuiBase {
    ENG_CLASS(NWealthBuyGui, NGuiBase)
public:
    static constexpr const char* kPath = NConstants::NWealthBuyGui_Path;

    static inline eng::Ref<NWealthBuyGui> sm_Instance;

    NMessageBoxSlots::Record m_Callback;
    NMessageBoxSlots::Record m_CancleCallBack;
    eng::Ref<eng::GuiLabel> m_Caption;
    eng::Ref<eng::GuiLabel> m_lbCount;
    eng::Ref<eng::GuiLabel> m_UsePrice;
    eng::Ref<eng::GuiSlider> m_Slider;
    // One icon per wealth, indexed by the wealth's value.
    std::vector<eng::Ref<eng::SceneObject>> m_WealthSprites;
    int m_Count = 1;
    // Set while the dialog itself moves the slider.
    bool m_UpdateSlider = false;

    WealthType ChargeWealth() const { return m_ChargeWealthType; }
    WealthType UseWealthType() const { return m_UseWealthType; }
    void ChargeSet(WealthType wealth) { m_ChargeWealthType = wealth; }
    void UseSet(WealthType wealth) { m_UseWealthType = wealth; }
    // Clamped to 1 .. the dagger maximum.
    void SetCount(int count);
    // What the count costs: 6 ruby a dagger, 0 for any other pair.
    int Price() const;

    // Pushes the dialog on the current manager; false without a manager, template or dialog.
    static bool Open(WealthType charge, WealthType use, NMessageBoxSlots::Record callback,
                     NMessageBoxSlots::Record cancel);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void UpdateGui();
    void UpdateSlider();
    void UpdatePrice();
    void OnClick_Min();
    void OnClick_Max();
    void OnClick_Up();
    void OnClick_Dn();
    // The slider's change: the count follows it, unless the dialog moved it.
    void OnChange_Count();
    // The balance check (its price box on a shortage, the dialog stays); closes when it passes.
    void OnClick_OK();

    static void RegisterTemplate();

private:
    WealthType m_ChargeWealthType = WealthType::None;
    WealthType m_UseWealthType = WealthType::None;
};

ENG_OPERATIONS(NWealthBuyGui, ENG_OP(OnClick_Min), ENG_OP(OnClick_Max), ENG_OP(OnClick_Up), ENG_OP(OnClick_Dn),
               ENG_OP(OnChange_Count), ENG_OP(OnClick_OK))
