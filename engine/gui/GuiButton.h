#pragma once

#include "engine/gui/GuiButtonColor.h"
#include "engine/gui/GuiCallback.h"
#include "engine/gui/GuiDumpable.h"

#include <string>
#include <vector>

namespace eng {

// A clickable widget: runs its click callbacks when clicked while enabled; a disabled button shows its
// disabled colour and ignores presses and clicks.
class GuiButton : public GuiButtonColor, public GuiDumpable {
public:
    bool IsEnabled() const { return m_IsEnabled; }
    void SetIsEnabled(bool enabled);
    // The sprite names shown per state, for buttons that swap sprites (empty: keep the sprite).
    void SetStateSprites(std::string normal, std::string hover, std::string pressed, std::string disabled);
    void SetState(State state) override;

    std::vector<GuiCallback> onClick;
    // The button whose click callbacks are running, null otherwise.
    static GuiButton* Current() { return sm_Current; }

    void OnClick() override;
    void Start() override;

    const char* DumpKind() const override { return "button"; }
    void DumpFields(std::string& out) const override;

protected:
    bool IsInteractive() const override { return m_IsEnabled; }

private:
    bool m_IsEnabled = true;
    std::string m_Sprites[4];
    static inline GuiButton* sm_Current = nullptr;
};

}  // namespace eng
