/*
 * Finds forbidden words by bringing the listed words and the player's text to one form, NFKC
 * followed by a kana fold, before searching. InitBadWordList prepares the words once, while
 * IsBadWordContain and CensorText prepare the text on each call and first ask for the slang table
 * when no list exists. CensorText also keeps a map from normalised units to the given text, so the
 * stars land on the original characters. The replacement and pattern helpers are static and use
 * neither the word list nor the kana table.
 */
#include "client/data/NBadWordManager.h"

#include "client/resources/NBuiltinText.h"
#include "client/data/NDataManager.h"
#include "engine/codec/XmlTree.h"
#include "engine/core/Log.h"
#include "engine/text/UnicodeText.h"
#include "engine/text/Utf.h"

#include <algorithm>

namespace {

std::string Stars(std::size_t count) {
    return std::string(count, '*');
}

}  // namespace

void NBadWordManager::Awake() {
    sm_Instance = this;
}

void NBadWordManager::OnDestroy() {
    // Only the registered instance clears the pointer; if a newer one has taken its place in
    // Awake, destroying the older leaves the newer registered.
    if (sm_Instance.Get() == this) {
        sm_Instance = nullptr;
    }
}

void NBadWordManager::LoadKanaSet() {
    // Clearing comes before the read, so a failed load leaves an empty table and Fold then returns
    // its text unchanged.
    m_SteKanaSet.clear();
    std::optional<std::string> text = NBuiltinText::Load(KANA_SET_PATH);
    if (!text || text->empty()) {
        eng::Log::Error("InitBadWordList::xmlLanguage/NKanaSet not exist.");
        return;
    }
    std::string error;
    std::optional<eng::XmlTree> root = eng::XmlTree::Parse(*text, &error);
    if (!root) {
        eng::Log::Error("InitBadWordList::xmlLanguage/NKanaSet not exist. {}", error);
        return;
    }
    for (const eng::XmlTree& row : root->children) {
        std::optional<char16_t> key;
        std::optional<char16_t> value;
        std::string rowText;
        for (const eng::XmlTree& cell : row.children) {
            rowText += cell.text;
        }
        for (const eng::XmlTree& cell : row.children) {
            if (cell.name != "key" && cell.name != "value") {
                continue;
            }
            std::u16string unit = eng::Utf::ToUtf16(cell.text);
            // Both sides must be exactly one UTF-16 unit, which rules out empty cells and
            // characters stored as surrogate pairs. The rejected side stays unset, and unless
            // another cell supplies it the row is dropped below.
            if (unit.size() != 1) {
                eng::Log::Error("System.Convert.ToChar() parse Error, Can not Convert {}", rowText);
                continue;
            }
            (cell.name == "key" ? key : value) = unit[0];
        }
        if (key && value && *key != u'\0' && *value != u'\0') {
            m_SteKanaSet.emplace(*key, *value);  // the first row for a key wins
        }
    }
}

void NBadWordManager::InitBadWordList(const std::vector<std::string>& words) {
    // The fold table must be read first, because each word is stored already folded.
    LoadKanaSet();
    // The list is created even when no words arrive, so EnsureWordList sees it as present and does
    // not load again.
    if (!m_CensoredWords) {
        m_CensoredWords.emplace();
    }
    for (const std::string& word : words) {
        std::string prepared = StringReplaceKanaSet(word);
        // Duplicates are compared in prepared form: two spellings that fold to the same text take
        // one entry.
        if (std::find(m_CensoredWords->begin(), m_CensoredWords->end(), prepared) == m_CensoredWords->end()) {
            m_CensoredWords->push_back(std::move(prepared));
        }
    }
}

std::u16string NBadWordManager::Fold(std::u16string text) const {
    if (m_SteKanaSet.empty()) {
        return text;
    }
    // One unit replaces one unit, so length and positions stay the same; CensorText relies on this
    // to keep its source map valid. A replaced unit is not looked up again.
    for (char16_t& unit : text) {
        auto found = m_SteKanaSet.find(unit);
        if (found != m_SteKanaSet.end()) {
            unit = found->second;
        }
    }
    return text;
}

std::string NBadWordManager::StringReplaceKanaSet(std::string_view text) const {
    if (text.empty()) {
        return {};
    }
    // Always normalised, table or not: the words were, and the two sides must meet in the same form.
    return eng::Utf::ToUtf8(Fold(eng::UnicodeText::NormalizeKC(eng::Utf::ToUtf16(text))));
}

bool NBadWordManager::EnsureWordList() {
    // Only an absent list triggers the load. If the load leaves it absent, the next check tries
    // again.
    if (!m_CensoredWords && NDataManager::sm_Instance) {
        NDataManager::sm_Instance->LoadSlangData();
    }
    return m_CensoredWords.has_value();
}

bool NBadWordManager::IsBadWordContain(std::string_view text) {
    if (text.empty() || !EnsureWordList()) {
        return false;
    }
    std::u16string prepared = eng::Utf::ToUtf16(StringReplaceKanaSet(text));
    for (const std::string& word : *m_CensoredWords) {
        if (!word.empty() && eng::UnicodeText::ContainsBlind(prepared, eng::Utf::ToUtf16(word))) {
            return true;
        }
    }
    return false;
}

std::string NBadWordManager::CensorText(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    if (!EnsureWordList()) {
        return std::string(text);
    }
    const std::u16string original = eng::Utf::ToUtf16(text);
    // Normalising can change the number of units, so the mapped form records for each produced
    // unit the range of the original it came from.
    eng::UnicodeText::MappedText mapped = eng::UnicodeText::NormalizeKCMapped(original);
    std::u16string working = Fold(std::move(mapped.text));
    std::vector<bool> starred(working.size(), false);
    for (const std::string& word : *m_CensoredWords) {
        std::u16string value = eng::Utf::ToUtf16(word);
        if (value.empty()) {
            continue;
        }
        std::size_t from = 0;
        // Later words search the text that already holds the stars of earlier ones.
        while (std::optional<eng::TextMatch> match = eng::UnicodeText::IndexOfBlind(working, value, from)) {
            // An empty match would leave the search position where it is and the loop would not
            // end.
            if (match->length == 0) {
                break;
            }
            for (std::size_t i = match->index; i < match->index + match->length && i < working.size(); ++i) {
                // Overwriting in place keeps the length, so index i still names the same entry in
                // mapped.sources.
                working[i] = u'*';
                starred[i] = true;
            }
            from = match->index + match->length;
        }
    }
    // Back onto the given text: a character is starred when any unit its normalisation produced was.
    std::vector<bool> starredSource(original.size(), false);
    for (std::size_t i = 0; i < working.size(); ++i) {
        if (!starred[i]) {
            continue;
        }
        // For example, the single ligature character for "fi" normalises to two units; if a match
        // covers only the "i", the whole ligature still becomes one star.
        const eng::TextMatch& source = mapped.sources[i];
        for (std::size_t k = source.index; k < source.index + source.length && k < original.size(); ++k) {
            starredSource[k] = true;
        }
    }
    std::u16string result;
    result.reserve(original.size());
    for (std::size_t k = 0; k < original.size(); ++k) {
        if (!starredSource[k]) {
            result += original[k];
        } else if (!(original[k] >= 0xDC00 && original[k] <= 0xDFFF && k > 0 && starredSource[k - 1])) {
            result += u'*';  // one star per character: the low half of a pair adds none
        }
    }
    return eng::Utf::ToUtf8(result);
}

std::string NBadWordManager::StringReplace(std::string_view input, std::string_view oldValue,
                                           std::string_view newValue) {
    if (input.empty() || oldValue.empty()) {
        return std::string(input);
    }
    const std::u16string text = eng::Utf::ToUtf16(input);
    const std::u16string value = eng::Utf::ToUtf16(oldValue);
    const std::u16string replacement = eng::Utf::ToUtf16(newValue);
    std::u16string out;
    std::size_t from = 0;
    // The search runs over the input and the result grows separately, so inserted text is never
    // searched: replacing "a" with "aa" in "ab" gives "aab" and ends.
    while (from < text.size()) {
        std::optional<eng::TextMatch> match = eng::UnicodeText::IndexOfBlind(text, value, from);
        if (!match || match->length == 0) {
            break;
        }
        out.append(text, from, match->index - from);
        out += replacement;
        from = match->index + match->length;
    }
    if (from < text.size()) {
        out.append(text, from, std::u16string::npos);
    }
    return eng::Utf::ToUtf8(out);
}

std::string NBadWordManager::ToRegexPattern(std::string_view wildcard) {
    // Escaping comes first so that other special characters become literal; the escaped wildcards
    // are then turned back into operators. "*ab?" becomes "\*ab\?", then ".*?ab.", then
    // "(^\b)*?ab.", and is returned as "\b(^\b)*?ab.\w+".
    std::string pattern = eng::UnicodeText::RegexEscape(wildcard);
    auto replaceAll = [&pattern](std::string_view from, std::string_view to) {
        for (std::size_t at = pattern.find(from); at != std::string::npos;
             at = pattern.find(from, at + to.size())) {
            pattern.replace(at, from.size(), to);
        }
    };
    replaceAll("\\*", ".*?");
    replaceAll("\\?", ".");
    if (pattern.starts_with(".*?")) {
        pattern.replace(0, 3, "(^\\b)*?");
    }
    return "\\b" + pattern + "\\w+";
}

std::string NBadWordManager::StarCensoredMatch(std::string_view firstCapture) {
    // Counting code points rather than bytes gives a multi-byte UTF-8 character a single star.
    return Stars(eng::Utf::CodePointCount(firstCapture));
}
