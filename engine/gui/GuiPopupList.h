#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/gui/GuiCallback.h"
#include "engine/gui/GuiDumpable.h"
#include "engine/gui/GuiEventListener.h"

#include <string>
#include <vector>

namespace eng {

class GuiLabel;

// A drop-down list: a click on its object opens a child list of its items (one label button each, one
// below the other under the widget); a click on an item makes it the value and closes the list, as does
// selecting anything outside the list. The label, when set, shows the value.
class GuiPopupList : public Component, public GuiEventListener, public GuiDumpable {
public:
    const std::vector<std::string>& Items() const { return m_Items; }
    void AddItem(std::string item) { m_Items.push_back(std::move(item)); }
    void ClearItems() { m_Items.clear(); }
    const std::string& Value() const { return m_Value; }
    // Runs onChange when the value changes.
    void SetValue(std::string value);
    GuiLabel* Label() const { return m_Label.Get(); }
    void SetLabel(GuiLabel* label);
    // Height of one item row in GUI units.
    int ItemHeight() const { return m_ItemHeight; }
    void SetItemHeight(int height) { m_ItemHeight = height; }

    bool IsOpen() const { return static_cast<bool>(m_List); }
    // The open list's object ("Drop-down List"), null when closed.
    SceneObject* List() const { return m_List.Get(); }
    void Open();
    void Close();

    std::vector<GuiCallback> onChange;
    static GuiPopupList* Current() { return sm_Current; }

    // The list's own object is what a finger touches: one built without a touch area gets one.
    void Awake() override;
    // One the screen gave no label of its own shows its value on one, so that the closed list reads as its
    // choice.
    void Start() override;
    void OnClick() override;
    void OnSelect(bool selected) override;
    void OnDisable() override { Close(); }

    const char* DumpKind() const override { return "popup"; }
    void DumpFields(std::string& out) const override;

private:
    std::vector<std::string> m_Items;
    std::string m_Value;
    Ref<GuiLabel> m_Label;
    int m_ItemHeight = 40;
    static constexpr int kTouchWidth = 160;
    static constexpr int kTouchHeight = 50;
    Ref<SceneObject> m_List;
    static inline GuiPopupList* sm_Current = nullptr;
};

}  // namespace eng
