#pragma once

#include "engine/gui/GuiWidget.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// A text widget. The text may carry colour markup: "[rrggbb]" (or "[rrggbbaa]") starts a colour and "[-]"
// returns to the previous one. Sizes come from a fixed-metric font: a code point below U+1100 advances half
// the font size, a wider one (CJK, kana, Hangul) the whole font size; a line is the font size plus the
// line spacing high.
class GuiLabel : public GuiWidget {
public:
    // The term key a text was localised from, for the dump to name beside the text; unset or empty: none.
    static inline std::function<std::string(std::string_view text)> sm_TermKeyQuery;

    enum class Overflow { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };

    // A run of text in one colour; "[s]...[/s]" strikes its text through (an old price beside a new one).
    struct Run {
        std::string text;
        Color color;
        bool struck = false;
    };

    const std::string& Text() const { return m_Text; }
    void SetText(std::string text);
    int FontSize() const { return m_FontSize; }
    void SetFontSize(int size);
    Overflow OverflowMethod() const { return m_Overflow; }
    void SetOverflowMethod(Overflow overflow);
    int SpacingY() const { return m_SpacingY; }
    void SetSpacingY(int spacing);
    // Markup is read only when encoding is on (the default).
    bool SupportEncoding() const { return m_Encoding; }
    void SetSupportEncoding(bool encoding);
    // 0: any number of lines.
    int MaxLineCount() const { return m_MaxLines; }
    void SetMaxLineCount(int lines);

    // The text as printed: markup removed, wrapped, clamped.
    const std::string& ProcessedText() const;
    // Lines as printed.
    const std::vector<std::string>& PrintedLines() const;
    // Width and height of the printed text in GUI units.
    Vector2 PrintedSize() const;
    // The font size used after shrinking.
    int FinalFontSize() const;
    // Runs of the printed text's colours.
    std::vector<Run> ColoredRuns() const;

    static std::string StripMarkup(std::string_view text);
    // The text as it must be written into markup to print as it stands ("[" doubled): for texts from
    // outside, such as other players' names.
    static std::string EscapeMarkup(std::string_view text);
    static std::vector<Run> ParseMarkup(std::string_view text, const Color& base);
    // The width of one line of plain text at a font size.
    static float LineWidth(std::string_view text, int fontSize);

    void SetDimensions(int width, int height) override;
    const char* DumpKind() const override { return "label"; }
    void DumpFields(std::string& out) const override;

protected:
    void LayOut() override;

private:
    bool Resizes() const;
    void Process() const;
    void MarkChanged();
    std::vector<std::string> Wrap(const std::string& plain, int fontSize, float width) const;

    std::string m_Text;
    int m_FontSize = 20;
    Overflow m_Overflow = Overflow::ShrinkContent;
    int m_SpacingY = 0;
    bool m_Encoding = true;
    int m_MaxLines = 0;
    bool m_Resizing = false;

    mutable bool m_Dirty = true;
    mutable std::string m_Processed;
    mutable std::vector<std::string> m_Lines;
    mutable Vector2 m_PrintedSize{0.0f};
    mutable int m_FinalFontSize = 20;
};

}  // namespace eng
