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

// A one-line text field. While selected (pressed, or selected through the GUI camera) it takes the text
// the camera's text events carry, character by character through its validation and up to its limit;
// a backspace character removes the last one. Return submits and deselects it. The label shows the
// value, or the default text while the value is empty and the field is not selected.
class GuiInput : public Component, public GuiEventListener, public GuiDumpable {
public:
    enum class Validation { None, Integer, Float, Alphanumeric, Username, Name };

    const std::string& Value() const { return m_Value; }
    // Sets the text as given (validation applies to typing), cut to the limit; runs onChange on a change.
    void SetValue(std::string value);
    const std::string& DefaultText() const { return m_DefaultText; }
    void SetDefaultText(std::string text);
    // In UTF-16 units, as the platform's strings count; 0: no limit.
    int CharacterLimit() const { return m_CharacterLimit; }
    void SetCharacterLimit(int limit);
    Validation GetValidation() const { return m_Validation; }
    void SetValidation(Validation validation) { m_Validation = validation; }
    GuiLabel* Label() const { return m_Label.Get(); }
    void SetLabel(GuiLabel* label);
    bool IsSelected() const { return m_Selected; }
    void SetIsSelected(bool selected);

    // The character as typing at the end of text would take it: itself, a changed form (a capital in a
    // name), or empty when refused.
    std::string Validate(const std::string& text, const std::string& character) const;

    std::vector<GuiCallback> onSubmit;
    std::vector<GuiCallback> onChange;
    // The field whose callbacks are running.
    static GuiInput* Current() { return sm_Current; }

    void Start() override { UpdateLabel(); }
    void OnDisable() override;
    void OnSelect(bool selected) override;
    void OnInput(const std::string& text) override;
    void OnSubmit() override;

    const char* DumpKind() const override { return "input"; }
    void DumpFields(std::string& out) const override;

private:
    void UpdateLabel();
    void Run(const std::vector<GuiCallback>& callbacks);

    std::string m_Value;
    std::string m_DefaultText;
    int m_CharacterLimit = 0;
    Validation m_Validation = Validation::None;
    Ref<GuiLabel> m_Label;
    bool m_Selected = false;
    static inline GuiInput* sm_Current = nullptr;
};

}  // namespace eng
