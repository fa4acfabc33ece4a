#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/gui/GuiCallback.h"
#include "engine/gui/GuiDumpable.h"
#include "engine/gui/GuiEventListener.h"

#include <vector>

namespace eng {

class GuiWidget;

// A check box or, with a group number, one of a set of radio buttons. Any change of value, by a click or
// by Set, shows or hides the check widget and runs the change callbacks.
class GuiToggle : public Component, public GuiEventListener, public GuiDumpable {
public:
    bool Value() const { return m_Value; }
    void Set(bool value);
    // 0: no group.
    int Group() const { return m_Group; }
    void SetGroup(int group) { m_Group = group; }
    bool StartsActive() const { return m_StartsActive; }
    void SetStartsActive(bool active);
    // In a group: whether clicking the active toggle may turn it off.
    bool OptionCanBeNone() const { return m_OptionCanBeNone; }
    void SetOptionCanBeNone(bool can) { m_OptionCanBeNone = can; }
    GuiWidget* ActiveSprite() const { return m_ActiveSprite.Get(); }
    void SetActiveSprite(GuiWidget* widget);
    bool IsEnabled() const { return m_IsEnabled; }
    void SetIsEnabled(bool enabled) { m_IsEnabled = enabled; }

    std::vector<GuiCallback> onChange;
    // The toggle whose change callbacks are running.
    static GuiToggle* Current() { return sm_Current; }
    // The toggle that is on in a group, or null.
    static GuiToggle* GetActiveToggle(int group);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClick() override;

    const char* DumpKind() const override { return "toggle"; }
    void DumpFields(std::string& out) const override;

private:
    void Apply();

    bool m_Value = false;
    bool m_StartsActive = false;
    int m_Group = 0;
    bool m_OptionCanBeNone = false;
    bool m_IsEnabled = true;
    Ref<GuiWidget> m_ActiveSprite;
    static inline GuiToggle* sm_Current = nullptr;
};

}  // namespace eng
