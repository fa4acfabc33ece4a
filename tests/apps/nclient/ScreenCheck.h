#pragma once

// What a script's transcript shows the player, held to the rule that every text is the player's: no dump line
// and no dialog line holds a term key (whether or not the pack has it), no store's name ("RubyInven"), and no
// visible button is without its caption or an icon. A screen that must stay empty says so in its script
// ("# stays empty: PATH": buttons at or below PATH may show neither).

#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace nclient_test {

struct ScreenFinding {
    std::string kind;  // "key", "store name", "empty button"
    std::string where;  // the object's path (its list indices left out) or the dialog's name
    std::string text;

    std::string Line() const { return kind + " " + where + (text.empty() ? "" : " \"" + text + "\""); }
    bool operator<(const ScreenFinding& other) const { return Line() < other.Line(); }
};

// "# stays empty: PATH" lines of a script.
inline std::vector<std::string> StaysEmpty(const std::string& script) {
    std::vector<std::string> paths;
    std::istringstream in(script);
    const std::string mark = "# stays empty: ";
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(mark, 0) == 0) {
            paths.push_back(line.substr(mark.size()));
        }
    }
    return paths;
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

inline std::vector<ScreenFinding> CheckScreens(const std::string& transcript,
                                               const std::vector<std::string>& staysEmpty = {}) {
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
        return std::regex_search(line, sprite, named) && !sprite[1].str().empty() && sprite[1].str().back() != '/';
    };
    const auto checkText = [&](const std::string& where, const std::string& text) {
        if (KeyShaped(text)) {
            found.insert({"key", where, text});
        } else if (NamesAStore(text)) {
            found.insert({"store name", where, text});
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
            }
            if (line.find("[button]") == std::string::npos || shows(line)) {
                continue;
            }
            bool captioned = false;
            for (std::size_t below = at + 1; below < end && indent(lines[below]) > indent(line); ++below) {
                captioned = captioned || (lines[below].find(" active=true") != std::string::npos && shows(lines[below]));
            }
            bool exempt = false;
            for (const std::string& path : staysEmpty) {
                exempt = exempt || pathOf(line).rfind(path, 0) == 0;
            }
            if (!captioned && !exempt) {
                found.insert({"empty button", where, ""});
            }
        }
        i = end - 1;
    }
    return {found.begin(), found.end()};
}

}  // namespace nclient_test
