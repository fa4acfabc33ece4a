/*
 * Holds a make count between a minimum and what the owned items allow, and keeps a slider, a count
 * label and a gold label in step with it. Start works out the ceiling from the selected recipe;
 * the step buttons go through SetContinueCount and then UpdateSlider, while a drag enters at
 * OnChange_Count. Both roads end in OnChange_Count, where m_UpdateSlider tells the panel's own
 * slider move from the player's. Combining leaves the count in NItemInven for the make screen to
 * send.
 */
#include "client/items/crafting/NPanelItemCombineCountGui.h"

#include "client/base/NUtil.h"
#include "client/data/NConstants.h"
#include "client/data/NItemCombineData.h"
#include "client/data/NItemData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/items/NItemCountPanel.h"
#include "client/items/crafting/NSceneItemMakeRootGuiV3.h"
#include "client/model/items/NItemInven.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSlider.h"
#include "engine/gui/GuiWidget.h"
#include "engine/text/TextFormat.h"

#include <cmath>
#include <string>

void NPanelItemCombineCountGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelItemCombineCountGui>(this);
}

void NPanelItemCombineCountGui::Start() {
    NGuiBase::Start();
    // Without a selected recipe the ceiling stays 0, and OnClick_Combine then meets the initial
    // count of 1 with the material message.
    PossibleCountMax = 0;
    const NItemInven& items = NItemInven::Instance();
    if (items.m_SelectCombineData) {
        const NItemCombineData::Inventory owned(items.Items().begin(), items.Items().end());
        PossibleCountMax = items.m_SelectCombineData->GetPossible_Count(&owned);
    }
}

void NPanelItemCombineCountGui::Update() {
    // m_Update starts out true, so the first frame places the slider and writes the labels without
    // any input.
    if (m_Update) {
        m_Update = false;
        UpdateSlider();
    }
}

void NPanelItemCombineCountGui::OnDestroy() {
    NGuiBase::OnDestroy();
    // A newer panel may have taken the entry in its Awake; an older one must not clear it on its
    // way out.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

std::shared_ptr<const NItemData> NPanelItemCombineCountGui::ItemData() const {
    const auto& recipe = NItemInven::Instance().m_SelectCombineData;
    return recipe ? recipe->m_ItemData : nullptr;
}

void NPanelItemCombineCountGui::SetContinueCount(int count) {
    // With a ceiling of 5, a count of 0 becomes 1 and 6 becomes 5. Nothing is redrawn here, so the
    // buttons call UpdateSlider afterwards.
    if (count < CountMin()) {
        m_Count = CountMin();
    } else if (count > PossibleCountMax) {
        m_Count = PossibleCountMax;
    } else {
        m_Count = count;
    }
}

void NPanelItemCombineCountGui::UpdateSlider() {
    eng::GuiSlider* slider = m_Slider.Get();
    if (!slider) {
        return;
    }
    // Raised before SetValue, because the change callback may run inside that call. Reading the
    // count back from the slider would pass it through a float and a truncation, which could land
    // one lower.
    m_UpdateSlider = true;
    // Nothing can be made: the bar stays at its start rather than dividing by zero.
    slider->SetValue(PossibleCountMax > 0 ? static_cast<float>(m_Count) / static_cast<float>(PossibleCountMax)
                                          : 0.0f);
    // An unchanged value runs no change callback: the labels follow here, and the flag is not left set
    // to swallow the player's next drag.
    if (m_UpdateSlider) {
        OnChange_Count();
    }
}

void NPanelItemCombineCountGui::OnChange_Count() {
    if (!m_UpdateSlider) {
        if (const eng::GuiSlider* slider = m_Slider.Get()) {
            // A drag to 0.59 with a ceiling of 10 gives 5.9, cut to 5; a drag to 0.05 gives 0,
            // which the clamp lifts to 1.
            SetContinueCount(
                static_cast<int>(std::trunc(slider->Value() * static_cast<float>(PossibleCountMax))));
        }
    }
    m_UpdateSlider = false;
    if (eng::GuiLabel* count = m_lbCount.Get()) {
        count->SetText(eng::TextFormat::Format("{0}/{1}", m_Count, PossibleCountMax));
    }
    if (eng::GuiLabel* gold = m_lbGold.Get()) {
        const auto& recipe = NItemInven::Instance().m_SelectCombineData;
        gold->SetText(NUtil::GetMoneyString(std::to_string(recipe ? recipe->GetGoldCost(m_Count) : 0)));
    }
}

void NPanelItemCombineCountGui::OnClick_Up() {
    SetContinueCount(m_Count + 1);
    UpdateSlider();
}

void NPanelItemCombineCountGui::OnClick_Dn() {
    SetContinueCount(m_Count - 1);
    UpdateSlider();
}

void NPanelItemCombineCountGui::OnClick_Min() {
    SetContinueCount(CountMin());
    UpdateSlider();
}

void NPanelItemCombineCountGui::OnClick_Max() {
    SetContinueCount(PossibleCountMax);
    UpdateSlider();
}

void NPanelItemCombineCountGui::OnClick_Combine() {
    if (PossibleCountMax >= m_Count) {
        TryItemCombine();
        return;
    }
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                  NUtil::Localize("Message_HeroEvo_NeedMaterialErr"), nullptr, "");
}

void NPanelItemCombineCountGui::TryItemCombine() {
    // SendCombine2 takes no count, so it has to be stored before the call.
    NItemInven::Instance().SelectCombineCnt = m_Count;
    if (NSceneItemMakeRootGuiV3* make = NSceneItemMakeRootGuiV3::sm_Instance.Get()) {
        make->SendCombine2();
    }
    OnClick_Close();
}

void NPanelItemCombineCountGui::OnClick_Cancle() {
    OnClick_Close();
}

void NPanelItemCombineCountGui::RegisterTemplate() {
    NObjectTemplate::Register(NConstants::NPanelItemCombineCountGui_Path, "UI", [](eng::SceneObject& root) {
        // The button's operation is passed by name: renaming OnClick_Combine means changing this
        // text and the ENG_OP entry together.
        BuildItemCountPanel(root, *root.AddComponent<NPanelItemCombineCountGui>(), "Btn_Combine",
                            "OnClick_Combine", "Label_Combine");
    });
}
