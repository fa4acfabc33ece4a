#pragma once

// What a script's transcript shows the player, held to the rule that every text is the player's: no dump line
// and no dialog line holds a term key (whether or not the pack has it), no store's name ("RubyInven"), no
// unformatted placeholder ("{1}"), no enumerator's or class's name ("EventLimit", "NSceneLobbyRootGui"), no
// text in a script other than the run's language (kana or CJK in an English run, Hangul in any run but for
// the Korean texts the client shows as they stand), no label printing its colour markup ("[80FF80]", "[-]")
// instead of reading it, and no visible button or toggle is without its caption or an icon.
// A screen that must stay empty says so in its script ("# stays empty: PATH": buttons and toggles at or below
// PATH may show neither).

#include "client/data/NTermLanguage.h"
#include "engine/text/Utf.h"

#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace nclient_test {

struct ScreenFinding {
    std::string kind;   // "key", "store name", "placeholder", "code name", "other script", "markup",
                        // "empty button", "empty toggle"
    std::string where;  // the object's path (its list indices left out) or the dialog's name
    std::string text;

    std::string Line() const { return kind + " " + where + (text.empty() ? "" : " \"" + text + "\""); }
    bool operator<(const ScreenFinding& other) const { return Line() < other.Line(); }
};

// The rest of each line of a script that starts with the mark ("# stays empty: ").
inline std::vector<std::string> MarkedLines(const std::string& script, const std::string& mark) {
    std::vector<std::string> texts;
    std::istringstream in(script);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(mark, 0) == 0) {
            texts.push_back(line.substr(mark.size()));
        }
    }
    return texts;
}

// "# stays empty: PATH" lines of a script.
inline std::vector<std::string> StaysEmpty(const std::string& script) {
    return MarkedLines(script, "# stays empty: ");
}

// A text that is a term key by its form: one word of letters and digits joined by '_' ("Event_Exchange",
// "BUFF_DESC_3505").
inline bool KeyShaped(const std::string& text) {
    static const std::regex key("[A-Za-z][A-Za-z0-9]*(_[A-Za-z0-9]+)+");
    return std::regex_match(text, key);
}

inline bool NamesAStore(const std::string& text) {
    static const std::regex store("[A-Za-z]+Inven\\b");
    return std::regex_search(text, store);
}

// A placeholder of a composite format left in the text ("{0}", "{1:N0}").
inline bool HoldsPlaceholder(const std::string& text) {
    static const std::regex placeholder("\\{[0-9]+(?:[,:][^}]*)?\\}");
    return std::regex_search(text, placeholder);
}

// A colour or strike tag left in a label's printed text: the label printed its markup instead of reading it
// (a tag behind "[[", the bracket that opens none, or a label that reads no markup). Only a dump's printed
// texts can show it; a dialog line carries its texts as they came.
inline bool PrintsMarkup(const std::string& text) {
    static const std::regex tag("\\[(?:[0-9A-Fa-f]{6}(?:[0-9A-Fa-f]{2})?|-|/?s)\\]");
    return std::regex_search(text, tag);
}

// A name of the code shown as a text: a class of the client's ("NSceneLobbyRootGui") or an enumerator, one
// word of capitalised parts ("EventLimit"), or two joined by '-' ("ChapterMonday-Easy").
inline bool NamesCode(const std::string& text) {
    static const std::regex className("N[A-Z][a-z]+[A-Za-z0-9]*");
    static const std::regex enumerator(
        "[A-Z][a-z0-9]+(?:[A-Z][a-z0-9]+)+(?:-[A-Z][A-Za-z0-9]*)*|"
        "[A-Z][a-z0-9]+(?:-[A-Z][a-z0-9]+(?:[A-Z][a-z0-9]+)+)+");
    return std::regex_match(text, className) || std::regex_match(text, enumerator);
}

// The Korean texts the client shows as they stand, in every language, each for its screen's own reason; any
// other Hangul is a text of another language.
inline std::string WithoutStandingKorean(std::string text) {
    // The developer console's lines (its bot's chat lines: the word list, its refusals, the replies'
    // follow-ups) are fixed Korean texts of the developer's own tool, in every language.
    if (text.rfind("CommanderBot: ", 0) == 0) {
        return {};
    }
    static const std::regex standing(
        // The developer console's cheat replies are fixed Korean lines of the developer's own tool.
        "적용됨|"
        // The devil crystal's material choice shows its two refusals as written, not looked up as keys.
        "같은 레벨의 악마의 수정만 사용할 수 있습니다\\.|같은 종류의 악마의 수정만 사용할 수 있습니다\\.|"
        // The guild war's attack during the preparation shows its notice as written, not looked up.
        "전쟁 준비 기간입니다\\.");
    return std::regex_replace(text, standing, "");
}

// Whether the text holds a letter of a script the run's language ("English", "日本語", the names the
// settings save) does not read: kana and CJK outside a Japanese or Chinese run, Hangul outside a Korean one
// (but for the texts the client shows as they stand).
inline bool InAnotherScript(const std::string& text, const std::string& language) {
    // The options' language choice names each language in its own script, in every run, so that a player
    // finds their own language whatever the screens read now.
    for (std::string_view name : NTermLanguage::Names()) {
        if (text == name) {
            return false;
        }
    }
    const bool cjkRun = language == "日本語" || language == "簡體中文" || language == "繁體中文";
    const bool koreanRun = language == "한국어";
    // Every script checked lies in the basic plane: a UTF-16 unit is a code point there.
    for (char16_t point : eng::Utf::ToUtf16(koreanRun ? text : WithoutStandingKorean(text))) {
        const bool kana = point >= 0x3040 && point <= 0x30FF;
        const bool cjk = (point >= 0x3400 && point <= 0x4DBF) || (point >= 0x4E00 && point <= 0x9FFF);
        const bool hangul = (point >= 0xAC00 && point <= 0xD7AF) || (point >= 0x1100 && point <= 0x11FF) ||
                            (point >= 0x3130 && point <= 0x318F);
        if (((kana || cjk) && !cjkRun) || (hangul && !koreanRun)) {
            return true;
        }
    }
    return false;
}

// "# expects error: TEXT" lines of a script: the log's error lines it expects (each holding TEXT).
inline std::vector<std::string> ExpectedErrors(const std::string& script) {
    return MarkedLines(script, "# expects error: ");
}

// The log's "error:" lines, and its warnings that a template or picture cannot be found ("... cant find."),
// that none of the expected texts is part of.
inline std::vector<std::string> UnexpectedErrors(const std::string& log,
                                                 const std::vector<std::string>& expected) {
    std::vector<std::string> lines;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);) {
        const bool missing = line.rfind("warning:", 0) == 0 && line.find(" cant find") != std::string::npos;
        if (line.rfind("error:", 0) != 0 && !missing) {
            continue;
        }
        bool known = false;
        for (const std::string& text : expected) {
            known = known || line.find(text) != std::string::npos;
        }
        if (!known) {
            lines.push_back(line);
        }
    }
    return lines;
}

inline std::vector<ScreenFinding> CheckScreens(const std::string& transcript,
                                               const std::vector<std::string>& staysEmpty = {},
                                               const std::string& language = "English") {
    static const std::regex labelText("\\[label\\] text=\"((?:[^\"\\\\]|\\\\.)*)\"");
    static const std::regex dialogLine("^frame \\d+ dialog (\\S+)(.*)$");
    static const std::regex quoted("\"((?:[^\"\\\\]|\\\\.)*)\"");
    static const std::regex named("\\[sprite\\] sprite=(\\S*)");
    static const std::regex indices("\\[\\d+\\]");
    std::set<ScreenFinding> found;
    std::vector<std::string> lines;
    std::istringstream in(transcript);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    const auto pathOf = [](const std::string& line) {
        const std::size_t start = line.find_first_not_of(' ');
        return line.substr(start, line.find(" active=") - start);
    };
    const auto indent = [](const std::string& line) { return line.find_first_not_of(' '); };
    const auto shows = [&](const std::string& line) {
        std::smatch text;
        if (std::regex_search(line, text, labelText) && !text[1].str().empty()) {
            return true;
        }
        std::smatch sprite;
        return std::regex_search(line, sprite, named) && !sprite[1].str().empty() &&
               sprite[1].str().back() != '/';
    };
    const auto checkText = [&](const std::string& where, const std::string& text) {
        if (KeyShaped(text)) {
            found.insert({"key", where, text});
        } else if (NamesAStore(text)) {
            found.insert({"store name", where, text});
        } else if (NamesCode(text)) {
            found.insert({"code name", where, text});
        }
        if (HoldsPlaceholder(text)) {
            found.insert({"placeholder", where, text});
        }
        if (InAnotherScript(text, language)) {
            found.insert({"other script", where, text});
        }
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::smatch dialog;
        if (std::regex_match(lines[i], dialog, dialogLine)) {
            const std::string texts = dialog[2].str();
            for (std::sregex_iterator it(texts.begin(), texts.end(), quoted), end; it != end; ++it) {
                checkText(dialog[1].str(), (*it)[1].str());
            }
            continue;
        }
        if (lines[i].find(" dump scene ") == std::string::npos) {
            continue;
        }
        std::size_t end = i + 1;
        while (end < lines.size() && !lines[end].empty() && lines[end].rfind("frame ", 0) != 0 &&
               lines[end].rfind("end: ", 0) != 0) {
            ++end;
        }
        for (std::size_t at = i + 1; at < end; ++at) {
            const std::string& line = lines[at];
            if (line.find(" active=true") == std::string::npos) {
                continue;
            }
            const std::string where = std::regex_replace(pathOf(line), indices, "");
            std::smatch text;
            if (std::regex_search(line, text, labelText)) {
                checkText(where, text[1].str());
                if (PrintsMarkup(text[1].str())) {
                    found.insert({"markup", where, text[1].str()});
                }
            }
            // A button or a toggle shows its caption or icon on itself or on a visible object below it.
            const bool button = line.find("[button]") != std::string::npos;
            if ((!button && line.find("[toggle]") == std::string::npos) || shows(line)) {
                continue;
            }
            bool captioned = false;
            for (std::size_t below = at + 1; below < end && indent(lines[below]) > indent(line); ++below) {
                captioned = captioned ||
                            (lines[below].find(" active=true") != std::string::npos && shows(lines[below]));
            }
            bool exempt = false;
            for (const std::string& path : staysEmpty) {
                exempt = exempt || pathOf(line).rfind(path, 0) == 0;
            }
            if (!captioned && !exempt) {
                found.insert({button ? "empty button" : "empty toggle", where, ""});
            }
        }
        i = end - 1;
    }
    return {found.begin(), found.end()};
}

// The findings as lines, for a test to compare with none.
inline std::vector<std::string> ScreenFindingLines(const std::string& transcript,
                                                   const std::vector<std::string>& staysEmpty = {},
                                                   const std::string& language = "English") {
    std::vector<std::string> lines;
    for (const ScreenFinding& finding : CheckScreens(transcript, staysEmpty, language)) {
        lines.push_back(finding.Line());
    }
    return lines;
}

}  // namespace nclient_test
