/*
 * Edits a text value from typed input and mirrors it in a label. OnInput runs each typed character
 * through Validate against the text built so far, then hands the result to SetValue, which applies
 * the limit, refreshes the label and runs onChange. OnSubmit runs its callbacks and then gives up
 * the selection. Both kinds of callback go through Run, which publishes the field as sm_Current
 * while they execute.
 */
#include "engine/gui/GuiInput.h"

#include "engine/core/SceneObject.h"
#include "engine/gui/GuiCamera.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/Utf.h"

#include <fmt/format.h>

namespace eng {

namespace {

// The code points of a text, each as its own UTF-8 piece (invalid bytes become U+FFFD).
std::vector<std::string> Characters(std::string_view text) {
    std::u16string units = Utf::ToUtf16(text);
    std::vector<std::string> out;
    for (std::size_t i = 0; i < units.size(); ++i) {
        // A high surrogate is kept together with the unit after it, so a character outside the
        // basic plane is never split into halves.
        std::size_t length = (units[i] >= 0xD800 && units[i] <= 0xDBFF && i + 1 < units.size()) ? 2 : 1;
        out.push_back(Utf::ToUtf8(std::u16string_view(units).substr(i, length)));
        i += length - 1;
    }
    return out;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}
bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

const char* ValidationName(GuiInput::Validation validation) {
    switch (validation) {
        case GuiInput::Validation::Integer:
            return "integer";
        case GuiInput::Validation::Float:
            return "float";
        case GuiInput::Validation::Alphanumeric:
            return "alphanumeric";
        case GuiInput::Validation::Username:
            return "username";
        case GuiInput::Validation::Name:
            return "name";
        case GuiInput::Validation::None:
            break;
    }
    return "none";
}

}  // namespace

std::string GuiInput::Validate(const std::string& text, const std::string& character) const {
    if (m_Validation == Validation::None) {
        return character;
    }
    if (character.size() != 1) {
        return {};  // every validated kind is plain ASCII
    }
    char c = character[0];
    // Empty text counts as ending in a space, which makes the first letter of a name a capital.
    char last = text.empty() ? ' ' : text.back();
    switch (m_Validation) {
        case Validation::Integer:
            if (IsDigit(c) || (c == '-' && text.empty())) {
                return character;
            }
            break;
        case Validation::Float:
            if (IsDigit(c) || (c == '-' && text.empty()) ||
                (c == '.' && text.find('.') == std::string::npos)) {
                return character;
            }
            break;
        case Validation::Alphanumeric:
            if (IsDigit(c) || IsLower(c) || IsUpper(c)) {
                return character;
            }
            break;
        case Validation::Username:
            if (IsUpper(c)) {
                return std::string(1, static_cast<char>(c - 'A' + 'a'));
            }
            if (IsLower(c) || IsDigit(c)) {
                return character;
            }
            break;
        case Validation::Name:
            // Words start with a capital and go on in small letters; one apostrophe; single spaces.
            if (IsLower(c)) {
                return last == ' ' ? std::string(1, static_cast<char>(c - 'a' + 'A')) : character;
            }
            if (IsUpper(c)) {
                // A capital survives only at the start of a word or after an apostrophe: typing
                // o'BRIEN gives O'Brien.
                return (last != ' ' && last != '\'') ? std::string(1, static_cast<char>(c - 'A' + 'a'))
                                                     : character;
            }
            if (c == '\'' && last != ' ' && last != '\'' && text.find('\'') == std::string::npos) {
                return character;
            }
            if (c == ' ' && !text.empty() && last != ' ' && last != '\'') {
                return character;
            }
            break;
        case Validation::None:
            break;
    }
    return {};
}

void GuiInput::SetValue(std::string value) {
    if (m_CharacterLimit > 0 && Utf::Utf16Length(value) > static_cast<std::size_t>(m_CharacterLimit)) {
        std::string cut;
        // Cuts between whole characters: with a limit of 3, two letters followed by an emoji of
        // two units keep only the letters, since 2 + 2 exceeds 3.
        for (const std::string& character : Characters(value)) {
            if (Utf::Utf16Length(cut + character) > static_cast<std::size_t>(m_CharacterLimit)) {
                break;
            }
            cut += character;
        }
        value = std::move(cut);
    }
    // An equal value stops here, so setting the same text again runs no callbacks.
    if (value == m_Value) {
        return;
    }
    m_Value = std::move(value);
    UpdateLabel();
    Run(onChange);
}

void GuiInput::SetDefaultText(std::string text) {
    m_DefaultText = std::move(text);
    UpdateLabel();
}

void GuiInput::SetCharacterLimit(int limit) {
    m_CharacterLimit = limit;
    // Passes the present value through SetValue again, so a lower limit cuts it at once and runs
    // onChange if anything was lost.
    SetValue(m_Value);
}

void GuiInput::SetLabel(GuiLabel* label) {
    m_Label = label;
    UpdateLabel();
}

void GuiInput::SetIsSelected(bool selected) {
    if (selected == m_Selected) {
        return;
    }
    m_Selected = selected;
    UpdateLabel();
}

void GuiInput::UpdateLabel() {
    if (GuiLabel* label = m_Label.Get()) {
        // What was typed (or put in: another player's notice) prints as it stands; only our own
        // placeholder is read as markup.
        const bool placeholder = m_Value.empty() && !m_Selected;
        label->SetSupportEncoding(placeholder);
        label->SetText(placeholder ? m_DefaultText : m_Value);
    }
}

void GuiInput::Run(const std::vector<GuiCallback>& callbacks) {
    // Restored afterwards because runs can nest: a callback that sets another field's value makes
    // that field current for a while, then this one again.
    GuiInput* previous = sm_Current;
    sm_Current = this;
    GuiCallback::ExecuteAll(callbacks);
    sm_Current = previous;
}

void GuiInput::OnDisable() {
    m_Selected = false;
}

void GuiInput::OnSelect(bool selected) {
    SetIsSelected(selected);
}

void GuiInput::OnInput(const std::string& text) {
    if (!m_Selected) {
        return;
    }
    // Edits go to a copy, so one text event causes at most one onChange, however many characters
    // it carries.
    std::string value = m_Value;
    for (const std::string& character : Characters(text)) {
        if (character == "\b") {
            std::vector<std::string> kept = Characters(value);
            if (!kept.empty()) {
                // Removes the bytes of the whole last character, for example two for an accented
                // letter encoded in two bytes.
                value.resize(value.size() - kept.back().size());
            }
            continue;
        }
        std::string accepted = Validate(value, character);
        if (accepted.empty()) {
            continue;
        }
        if (m_CharacterLimit > 0 &&
            Utf::Utf16Length(value + accepted) > static_cast<std::size_t>(m_CharacterLimit)) {
            // Ends the event at the first character that doesn't fit; the rest of its text is
            // dropped, not tried for shorter characters.
            break;
        }
        value += accepted;
    }
    SetValue(std::move(value));
}

void GuiInput::OnSubmit() {
    if (!m_Selected) {
        return;
    }
    Run(onSubmit);
    // A submit callback may have selected another object, for example the next field; the camera's
    // selection is cleared only if it is still this one.
    if (GuiCamera::SelectedObject() == &Owner()) {
        GuiCamera::SetSelectedObject(nullptr);
    }
    // Returns at once if clearing the camera's selection has already deselected the field through
    // OnSelect.
    SetIsSelected(false);
}

void GuiInput::DumpFields(std::string& out) const {
    out += fmt::format(" value=\"{}\"", m_Value);
    if (m_Validation != Validation::None) {
        out += std::string(" validation=") + ValidationName(m_Validation);
    }
    out += m_Selected ? " selected=true" : " selected=false";
}

}  // namespace eng
