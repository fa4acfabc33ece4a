/*
 * Lets the player pick how many pieces of a stack to sell and shows the gold they bring. The step
 * buttons and the slider both set the count through SetContinueCount, which keeps it in range; the
 * buttons then move the slider, while a drag comes in through OnChange_Count and rewrites only the
 * labels. The sale is handed to the open NPanelItemInfoBaseGui, which has to be there still when
 * the player confirms.
 */
#include "client/items/dialogs/NPanelItemSellCountGui.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/data/NConstants.h"
#include "client/data/NItemData.h"
#include "client/gui/NYNMessageBox.h"
#include "client/items/NItemCountPanel.h"
#include "client/items/dialogs/NPanelItemInfoBaseGui.h"
#include "client/model/items/NItemInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSlider.h"

#include <algorithm>

NPanelItemSellCountGui* NPanelItemSellCountGui::Open(std::shared_ptr<NItemInstance> item) {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    eng::SceneObject* object =
        manager ? manager->PushDialog(kPath, GameLoad::CachingType::Mortality_LoadStep) : nullptr;
    auto* dialog = object ? object->GetComponent<NPanelItemSellCountGui>() : nullptr;
    if (dialog) {
        dialog->SetItemInstance(std::move(item));
    }
    return dialog;
}

void NPanelItemSellCountGui::Awake() {
    sm_Instance = eng::Ref<NPanelItemSellCountGui>(this);
}

void NPanelItemSellCountGui::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance = eng::Ref<NPanelItemSellCountGui>();
    }
    NGuiBase::OnDestroy();
}

// Starts the stack at one piece. Slider and labels wait for the next Update, so several calls
// before it cost one redraw.
void NPanelItemSellCountGui::SetItemInstance(std::shared_ptr<NItemInstance> item) {
    m_Item = std::move(item);
    SetContinueCount(1);
    m_SliderDue = true;
}

int NPanelItemSellCountGui::CountMin() const {
    return m_Item ? 1 : 0;
}

int NPanelItemSellCountGui::CountMax() const {
    return m_Item ? std::max(m_Item->ItemCount(), 0) : 0;
}

void NPanelItemSellCountGui::SetContinueCount(int count) {
    // std::clamp needs a lower bound no higher than the upper: an item with a count of 0 has
    // minimum 1 and maximum 0, so the inner max lifts the upper bound to 1.
    m_Count = std::clamp(count, CountMin(), std::max(CountMin(), CountMax()));
    if (!m_Item) {
        m_Count = 0;
    }
}

void NPanelItemSellCountGui::Update() {
    if (m_SliderDue) {
        m_SliderDue = false;
        UpdateSlider();
    }
}

void NPanelItemSellCountGui::UpdateSlider() {
    if (m_Slider) {
        // Marks the slider's change as the code's own, so OnChange_Count keeps m_Count instead of
        // recomputing it from a rounded fraction.
        m_UpdateSlider = true;
        const int held = CountMax();
        m_Slider->SetValue(held > 0 ? static_cast<float>(m_Count) / static_cast<float>(held) : 0.0f);
    }
    WriteCount();
}

void NPanelItemSellCountGui::OnChange_Count() {
    if (!m_UpdateSlider && m_Slider) {
        // The cast rounds down: with 10 held, 0.57 gives 5, and 0 gives 0, which SetContinueCount
        // raises to 1.
        SetContinueCount(static_cast<int>(m_Slider->Value() * static_cast<float>(CountMax())));
    }
    m_UpdateSlider = false;
    WriteCount();
}

void NPanelItemSellCountGui::WriteCount() {
    if (m_lbCount) {
        m_lbCount->SetText(std::to_string(m_Count) + "/" + std::to_string(CountMax()));
    }
    if (m_lbGold) {
        m_lbGold->SetText(NUtil::GetMoneyString(std::to_string(m_Item ? m_Item->GetSellPrice(m_Count) : 0)));
    }
}

void NPanelItemSellCountGui::OnClick_Up() {
    SetContinueCount(m_Count + 1);
    UpdateSlider();
}

void NPanelItemSellCountGui::OnClick_Dn() {
    SetContinueCount(m_Count - 1);
    UpdateSlider();
}

void NPanelItemSellCountGui::OnClick_Min() {
    SetContinueCount(CountMin());
    UpdateSlider();
}

void NPanelItemSellCountGui::OnClick_Max() {
    SetContinueCount(CountMax());
    UpdateSlider();
}

void NPanelItemSellCountGui::OnClick_Sell() {
    if (!m_Item) {
        return;
    }
    const auto& row = m_Item->ItemData();
    if (!row || row->m_ItemGrade < NConstants::ITEM_WARNING_GRADE) {
        TryItemSell();
        return;
    }
    NYNMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                  NUtil::Localize("Message_Item_Are_you_sell_over_grade"), this,
                                  "TryItemSell", nullptr, "");
}

void NPanelItemSellCountGui::TryItemSell() {
    // SetContinueCount keeps m_Count at 0 or more, so the cast to unsigned keeps its value. With
    // no item dialog open nothing is sold, and this one just closes.
    if (NPanelItemInfoBaseGui* dialog = NPanelItemInfoBaseGui::sm_Instance.Get()) {
        dialog->Try_SellCount(m_Item, static_cast<std::uint32_t>(m_Count));
    }
    OnClick_Close();
}

void NPanelItemSellCountGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        BuildItemCountPanel(root, *root.AddComponent<NPanelItemSellCountGui>(), "Btn_Sell", "OnClick_Sell",
                            "Label_Common_Sell");
    });
}
