#pragma once

#include "client/gui/NGuiBase.h"

#include <memory>

struct NItemData;
namespace eng {
class GuiLabel;
class GuiSlider;
}  // namespace eng

// The make count panel of a stackable result: a count from 1 to what the owned materials allow (at most a
// full stack), its gold, and the make of that many through the make screen's count road.
class NPanelItemCombineCountGui : public NGuiBase {
    ENG_CLASS(NPanelItemCombineCountGui, NGuiBase)
public:
    static inline eng::Ref<NPanelItemCombineCountGui> sm_Instance;

    bool m_Update = true;
    eng::Ref<eng::GuiLabel> m_lbCount;
    eng::Ref<eng::GuiSlider> m_Slider;
    eng::Ref<eng::GuiLabel> m_lbGold;
    int m_Count = 1;
    int PossibleCountMax = 0;
    // The next slider change is the panel's own, not the player's.
    bool m_UpdateSlider = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The selected recipe's result, or none.
    std::shared_ptr<const NItemData> ItemData() const;
    int CountMin() const { return ItemData() ? 1 : 0; }
    int ContinueCount() const { return m_Count; }
    // Clamped to CountMin, then to PossibleCountMax.
    void SetContinueCount(int count);

    // Puts the slider on the count; with no make possible it stays at the start (nothing to divide by).
    void UpdateSlider();
    // The slider's change: the player's drag sets the count; the labels follow every change.
    void OnChange_Count();
    void OnClick_Up();
    void OnClick_Dn();
    void OnClick_Min();
    void OnClick_Max();
    void OnClick_Combine();
    void OnClick_Cancle();
    // Makes the count through the open make screen and closes the panel.
    void TryItemCombine();

    static void RegisterTemplate();
};

ENG_OPERATIONS(NPanelItemCombineCountGui, ENG_OP(OnChange_Count), ENG_OP(OnClick_Up), ENG_OP(OnClick_Dn),
               ENG_OP(OnClick_Min), ENG_OP(OnClick_Max), ENG_OP(OnClick_Combine), ENG_OP(OnClick_Cancle))
