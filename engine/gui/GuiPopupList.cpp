/*
 * Builds a drop-down list out of plain scene objects and keeps the chosen value. Open() creates a
 * child list with a label and button per item; an item's click goes through SetValue(), which
 * updates the label and runs onChange, and then Close() destroys the list. The m_List reference is
 * the open state itself, so clicks, selection changes and disabling all act through it. Awake()
 * provides the touch widget that Start() later measures for a default label.
 */
#include "engine/gui/GuiPopupList.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiCamera.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiTools.h"
#include "engine/gui/GuiWidget.h"

#include <fmt/format.h>

namespace eng {

void GuiPopupList::SetValue(std::string value) {
    // Setting the same value again runs no callbacks, which also ends the recursion when a
    // callback sets the value it was just told.
    if (value == m_Value) {
        return;
    }
    m_Value = std::move(value);
    if (GuiLabel* label = m_Label.Get()) {
        label->SetText(m_Value);
    }
    // Saved and restored because a callback may change another popup, whose own callbacks then run
    // inside this one's.
    GuiPopupList* previous = sm_Current;
    sm_Current = this;
    GuiCallback::ExecuteAll(onChange);
    sm_Current = previous;
}

void GuiPopupList::SetLabel(GuiLabel* label) {
    m_Label = label;
    if (label) {
        label->SetText(m_Value);
    }
}

void GuiPopupList::Open() {
    if (IsOpen() || m_Items.empty()) {
        return;
    }
    auto* widget = Owner().GetComponent<GuiWidget>();
    int width = widget ? widget->Width() : 200;
    float top = widget ? widget->LocalRect().YMin() : 0.0f;
    int depth = widget ? widget->Depth() + 1 : 1;
    SceneObject* list = SceneObject::Create("Drop-down List");
    GuiTools::AdoptChild(&Owner(), *list);
    for (std::size_t i = 0; i < m_Items.size(); ++i) {
        SceneObject* item = SceneObject::Create(fmt::format("Item {}", i));
        GuiTools::AdoptChild(list, *item);
        // Rows hang below the widget's bottom edge, positioned by their centres: with the edge at
        // -25 and rows 40 high, the first is at -45 and the second at -85.
        item->SetLocalPosition(
            {0.0f, top - static_cast<float>(m_ItemHeight) * (static_cast<float>(i) + 0.5f), 0.0f});
        auto* label = item->AddComponent<GuiLabel>();
        label->SetText(m_Items[i]);
        label->SetDimensions(width, m_ItemHeight);
        label->SetDepth(depth);
        label->SetCollider(true);
        auto* button = item->AddComponent<GuiButton>();
        // The text is copied into the callback, so later changes to m_Items do not alter what an
        // open row selects.
        button->onClick.emplace_back([self = Ref<GuiPopupList>(this), text = m_Items[i]] {
            if (GuiPopupList* popup = self.Get()) {
                popup->SetValue(text);
                popup->Close();
            }
        });
    }
    m_List = list;
}

void GuiPopupList::Close() {
    if (SceneObject* list = m_List.Get()) {
        // Cleared before the destruction, so IsOpen() is false at once and a nested Close() finds
        // nothing to do.
        m_List.Reset();
        World::Destroy(list);
    }
}

void GuiPopupList::Awake() {
    auto* touch = Owner().GetComponent<GuiWidget>();
    if (!touch) {
        touch = Owner().AddComponent<GuiWidget>();
        touch->SetDimensions(kTouchWidth, kTouchHeight);
    }
    touch->SetCollider(true);
}

void GuiPopupList::Start() {
    // A label anywhere at or below the object suppresses the default one, even if SetLabel() was
    // never called with it; such a label is not written to by SetValue().
    if (m_Label || Owner().GetComponentInChildren<GuiLabel>(true)) {
        return;
    }
    const auto* touch = Owner().GetComponent<GuiWidget>();
    SceneObject* shown = SceneObject::Create("Value");
    GuiTools::AdoptChild(&Owner(), *shown);
    auto* label = shown->AddComponent<GuiLabel>();
    label->SetDimensions(touch ? touch->Width() : kTouchWidth, touch ? touch->Height() : kTouchHeight);
    label->SetDepth(touch ? touch->Depth() + 1 : 1);
    SetLabel(label);
}

void GuiPopupList::OnClick() {
    if (IsOpen()) {
        Close();
    } else {
        Open();
    }
}

void GuiPopupList::OnSelect(bool selected) {
    // Pressing one of the items moves the selection into the list: that press must reach its click.
    SceneObject* now = GuiCamera::SelectedObject();
    if (!selected && !(now && m_List && now->IsChildOf(m_List.Get()))) {
        Close();
    }
}

void GuiPopupList::DumpFields(std::string& out) const {
    out += fmt::format(" value=\"{}\" items={}", m_Value, m_Items.size());
    out += IsOpen() ? " open=true" : " open=false";
}

}  // namespace eng
