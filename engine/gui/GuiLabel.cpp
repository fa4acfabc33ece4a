/*
 * Turns a label's text into wrapped lines, a final font size and a printed size, using estimated
 * character widths. The setters mark the result dirty, and the getters call Process when they find
 * it so. The two resizing modes also request a layout, because Process writes their printed size
 * back to the widget. ParseMarkup serves both the plain text that is measured, through
 * StripMarkup, and the coloured runs. SetDimensions and Process share m_Resizing to tell a size
 * set from outside from the label's own.
 */
#include "engine/gui/GuiLabel.h"

#include "engine/math/Mathf.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// Decodes one UTF-8 code point at i and advances i; a malformed byte counts as one narrow character.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
    auto byte = static_cast<unsigned char>(text[i]);
    // The high bits of the first byte give the length. A stray continuation byte, or a sequence
    // that would run past the end, is taken as a single byte, so i always advances.
    int length = byte < 0x80           ? 1
                 : (byte >> 5) == 0x6  ? 2
                 : (byte >> 4) == 0xe  ? 3
                 : (byte >> 3) == 0x1e ? 4
                                       : 1;
    if (i + static_cast<std::size_t>(length) > text.size()) {
        length = 1;
    }
    // Keeps the payload bits of the first byte: for length 3 the mask is 0x0f, so E2 82 AC gives
    // 0x2, then 0x82, then 0x20AC.
    char32_t cp = length == 1 ? byte : byte & (0xff >> (length + 1));
    for (int k = 1; k < length; ++k) {
        cp = (cp << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3f);
    }
    i += static_cast<std::size_t>(length);
    return cp;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// "[rrggbb]" or "[rrggbbaa]" at i: its length and colour; 0 when it is not a colour tag.
std::size_t ParseColorTag(std::string_view text, std::size_t i, Color& color) {
    // The place of the closing bracket decides the form. For [ff0000] it is 7 places after the
    // opening one, the length returned is 8 and alpha stays 255.
    for (std::size_t digits : {std::size_t{6}, std::size_t{8}}) {
        if (i + digits + 1 >= text.size() || text[i + digits + 1] != ']') {
            continue;
        }
        int bytes[4] = {0, 0, 0, 255};
        bool ok = true;
        for (std::size_t k = 0; k < digits / 2 && ok; ++k) {
            int hi = HexValue(text[i + 1 + k * 2]);
            int lo = HexValue(text[i + 2 + k * 2]);
            ok = hi >= 0 && lo >= 0;
            bytes[k] = hi * 16 + lo;
        }
        if (ok) {
            color =
                Color::FromBytes(static_cast<std::uint8_t>(bytes[0]), static_cast<std::uint8_t>(bytes[1]),
                                 static_cast<std::uint8_t>(bytes[2]), static_cast<std::uint8_t>(bytes[3]));
            return digits + 2;
        }
    }
    return 0;
}

}  // namespace

void GuiLabel::SetText(std::string text) {
    if (text == m_Text) {
        return;
    }
    m_Text = std::move(text);
    MarkChanged();
}

void GuiLabel::SetFontSize(int size) {
    m_FontSize = std::max(1, size);
    MarkChanged();
}

void GuiLabel::SetOverflowMethod(Overflow overflow) {
    m_Overflow = overflow;
    MarkChanged();
}

void GuiLabel::SetSpacingY(int spacing) {
    m_SpacingY = spacing;
    MarkChanged();
}

void GuiLabel::SetSupportEncoding(bool encoding) {
    m_Encoding = encoding;
    MarkChanged();
}

void GuiLabel::SetMaxLineCount(int lines) {
    m_MaxLines = std::max(0, lines);
    MarkChanged();
}

void GuiLabel::SetDimensions(int width, int height) {
    if (!m_Resizing) {
        // The size given from outside comes after the text's: a text set before it is laid out first.
        LayOutIfPending();
    }
    GuiWidget::SetDimensions(width, height);
    // Only marks the layout dirty: the next getter wraps again at the new size. While Process is
    // resizing the label this is skipped, or its fresh result would count as stale.
    if (!m_Resizing) {
        m_Dirty = true;
    }
}

bool GuiLabel::Resizes() const {
    return m_Overflow == Overflow::ResizeFreely || m_Overflow == Overflow::ResizeHeight;
}

void GuiLabel::MarkChanged() {
    m_Dirty = true;
    if (Resizes()) {
        // Resizing labels take their printed size before anything reads their geometry (anchors, tables),
        // but only once for all the texts a frame gives them.
        RequestLayout();
    }
}

void GuiLabel::LayOut() {
    if (m_Dirty && Resizes()) {
        Process();
    }
}

// Doubles each opening bracket, which ParseMarkup turns back into one: a[b] becomes a[[b] and
// prints as a[b]. A closing bracket needs no escape, since it means nothing without an opening
// one.
std::string GuiLabel::EscapeMarkup(std::string_view text) {
    if (text.find('[') == std::string_view::npos) {
        return std::string(text);
    }
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        out += c;
        if (c == '[') {
            out += '[';
        }
    }
    return out;
}

std::string GuiLabel::StripMarkup(std::string_view text) {
    std::string out;
    for (const Run& run : ParseMarkup(text, Color::White())) {
        out += run.text;
    }
    return out;
}

// Splits the text where colour or strike changes: a[ff0000]b[-]c gives a in the base colour, b in
// red and c in the base colour again. Strikes are counted, so an inner [/s] does not end an outer
// [s]. A bracket that starts no known tag stays in the text.
std::vector<GuiLabel::Run> GuiLabel::ParseMarkup(std::string_view text, const Color& base) {
    std::vector<Run> runs;
    std::vector<Color> stack{base};
    int struck = 0;
    std::string current;
    auto flush = [&] {
        // The run takes the colour and strike in force now, so each tag must flush before it
        // changes either.
        if (!current.empty()) {
            runs.push_back({current, stack.back(), struck > 0});
            current.clear();
        }
    };
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '[') {
            // "[[" is a bracket that opens no tag.
            if (text.substr(i, 2) == "[[") {
                current += '[';
                i += 2;
                continue;
            }
            if (text.substr(i, 3) == "[s]" || text.substr(i, 4) == "[/s]") {
                flush();
                const bool opens = text[i + 1] == 's';
                struck = opens ? struck + 1 : std::max(struck - 1, 0);
                i += opens ? 3 : 4;
                continue;
            }
            if (text.substr(i, 3) == "[-]") {
                flush();
                // The base colour stays at the bottom of the stack, so surplus [-] tags do nothing
                // and back() is always valid.
                if (stack.size() > 1) {
                    stack.pop_back();
                }
                i += 3;
                continue;
            }
            Color color;
            if (std::size_t length = ParseColorTag(text, i, color)) {
                flush();
                stack.push_back(color);
                i += length;
                continue;
            }
        }
        current += text[i];
        ++i;
    }
    flush();
    return runs;
}

float GuiLabel::LineWidth(std::string_view text, int fontSize) {
    float width = 0.0f;
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = NextCodePoint(text, i);
        // Code points below 0x1100 take half the font size and the others all of it: at size 20,
        // two Latin letters are as wide as one Chinese character. Wrap uses the same rule for its
        // advances, and the two must stay equal because it measures carried-over text with this
        // method.
        width += cp < 0x1100 ? fontSize * 0.5f : static_cast<float>(fontSize);
    }
    return width;
}

// Splits at newlines, then breaks each paragraph to the width; a width of 0 or less turns breaking
// off. Empty text still gives one empty line, and a trailing newline adds one.
std::vector<std::string> GuiLabel::Wrap(const std::string& plain, int fontSize, float width) const {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        std::size_t end = plain.find('\n', start);
        std::string paragraph =
            plain.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (width <= 0.0f) {
            lines.push_back(paragraph);
        } else {
            // Break at the last space that fits, or inside a word that is wider than the line.
            std::string line;
            float lineWidth = 0.0f;
            std::size_t lastSpace = std::string::npos;
            for (std::size_t i = 0; i < paragraph.size();) {
                std::size_t from = i;
                char32_t cp = NextCodePoint(paragraph, i);
                float advance = cp < 0x1100 ? fontSize * 0.5f : static_cast<float>(fontSize);
                // A character wider than the whole line is still placed when the line is empty, so
                // none is lost.
                if (lineWidth + advance > width + 0.001f && !line.empty()) {
                    // A space that would overflow becomes the break itself and is printed on
                    // neither line.
                    if (cp == U' ') {
                        lines.push_back(line);
                        line.clear();
                        lineWidth = 0.0f;
                        lastSpace = std::string::npos;
                        continue;
                    }
                    if (lastSpace != std::string::npos) {
                        // What follows the last space moves to the next line. At size 20 and width
                        // 70, "aa bb cc" overflows at the second c: "aa bb" is pushed and the
                        // first c starts the new line with width 10.
                        std::string rest = line.substr(lastSpace + 1);
                        lines.push_back(line.substr(0, lastSpace));
                        line = rest;
                    } else {
                        lines.push_back(line);
                        line.clear();
                    }
                    lineWidth = LineWidth(line, fontSize);
                    lastSpace = std::string::npos;
                }
                if (cp == U' ') {
                    lastSpace = line.size();
                }
                line.append(paragraph, from, i - from);
                lineWidth += advance;
            }
            lines.push_back(line);
        }
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    return lines;
}

void GuiLabel::Process() const {
    // Cleared before the work, so a getter reached while the widget is being resized below does
    // not start Process again.
    m_Dirty = false;
    std::string plain = m_Encoding ? StripMarkup(m_Text) : m_Text;
    int fontSize = m_FontSize;
    auto lineHeight = [&](int size) { return static_cast<float>(size + m_SpacingY); };
    auto heightOf = [&](std::size_t count, int size) {
        // Spacing lies between lines only: three lines at size 20 with spacing 4 take 3 * 24 - 4 =
        // 68.
        return count == 0 ? 0.0f : count * lineHeight(size) - static_cast<float>(m_SpacingY);
    };
    std::vector<std::string> lines;
    auto w = static_cast<float>(Width());
    auto h = static_cast<float>(Height());
    switch (m_Overflow) {
        case Overflow::ResizeFreely:
            lines = Wrap(plain, fontSize, 0.0f);
            break;
        case Overflow::ResizeHeight:
            lines = Wrap(plain, fontSize, w);
            break;
        case Overflow::ClampContent: {
            lines = Wrap(plain, fontSize, w);
            // Adding one spacing to the height allows for the last line having none: height 68
            // holds (68 + 4) / 24 = 3 lines, height 67 only 2.
            std::size_t fit =
                static_cast<std::size_t>(std::max(0.0f, (h + m_SpacingY) / lineHeight(fontSize)));
            if (lines.size() > fit) {
                lines.resize(fit);
            }
            break;
        }
        case Overflow::ShrinkContent:
            // Wraps afresh at each size, since smaller characters move the breaks. Size 1 is
            // accepted even if the text still doesn't fit.
            for (;;) {
                lines = Wrap(plain, fontSize, w);
                float widest = 0.0f;
                for (const auto& line : lines) {
                    widest = std::max(widest, LineWidth(line, fontSize));
                }
                if (fontSize <= 1 || (heightOf(lines.size(), fontSize) <= h && widest <= w + 0.001f)) {
                    break;
                }
                --fontSize;
            }
            break;
    }
    // Applied after the overflow method, so shrinking has already made room for the lines dropped
    // here, while a resizing label takes the height of those that remain.
    if (m_MaxLines > 0 && lines.size() > static_cast<std::size_t>(m_MaxLines)) {
        lines.resize(static_cast<std::size_t>(m_MaxLines));
    }
    float widest = 0.0f;
    for (const auto& line : lines) {
        widest = std::max(widest, LineWidth(line, fontSize));
    }
    m_Lines = lines;
    m_Processed.clear();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        m_Processed += (i ? "\n" : "") + lines[i];
    }
    m_FinalFontSize = fontSize;
    m_PrintedSize = {widest, heightOf(lines.size(), fontSize)};
    auto* self = const_cast<GuiLabel*>(this);
    if (Resizes()) {
        self->m_Resizing = true;
        // Rounded up so the text fits in whole units: a width of 45.5 gives 46. ResizeHeight keeps
        // the width it wrapped to.
        int newWidth = m_Overflow == Overflow::ResizeFreely ? Mathf::CeilToInt(widest) : Width();
        self->GuiWidget::SetDimensions(newWidth, Mathf::CeilToInt(m_PrintedSize.y));
        self->m_Resizing = false;
    }
}

const std::string& GuiLabel::ProcessedText() const {
    if (m_Dirty) {
        Process();
    }
    return m_Processed;
}

const std::vector<std::string>& GuiLabel::PrintedLines() const {
    if (m_Dirty) {
        Process();
    }
    return m_Lines;
}

Vector2 GuiLabel::PrintedSize() const {
    if (m_Dirty) {
        Process();
    }
    return m_PrintedSize;
}

int GuiLabel::FinalFontSize() const {
    if (m_Dirty) {
        Process();
    }
    return m_FinalFontSize;
}

// Works on the source text, not on the processed lines, so breaks added by wrapping and lines cut
// off by a limit don't show in the runs.
std::vector<GuiLabel::Run> GuiLabel::ColoredRuns() const {
    if (!m_Encoding) {
        return {{m_Text, GetColor()}};
    }
    return ParseMarkup(m_Text, GetColor());
}

void GuiLabel::DumpFields(std::string& out) const {
    std::string text = ProcessedText();
    std::string escaped;
    for (char c : text) {
        // Line breaks, quotes and backslashes are escaped so that the text field stays on one line
        // and its end can be found.
        if (c == '\n') {
            escaped += "\\n";
        } else if (c == '"' || c == '\\') {
            escaped += '\\';
            escaped += c;
        } else {
            escaped += c;
        }
    }
    out += fmt::format(" text=\"{}\"", escaped);
    // Struck-through text reads like the rest in the plain text: the dump names it apart.
    std::string struck;
    for (const Run& run : ColoredRuns()) {
        if (run.struck) {
            struck += run.text;
        }
    }
    if (!struck.empty()) {
        out += fmt::format(" struck=\"{}\"", struck);
    }
    // The query is optional. It receives the text as set, with its markup, and an empty answer
    // adds no field.
    if (sm_TermKeyQuery) {
        if (const std::string key = sm_TermKeyQuery(Text()); !key.empty()) {
            out += " key=" + key;
        }
    }
    GuiWidget::DumpFields(out);
}

}  // namespace eng
