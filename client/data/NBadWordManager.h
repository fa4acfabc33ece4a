#pragma once

#include "engine/core/Component.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The forbidden-word filter for texts players type: nicknames, guild names and notices are refused when they
// contain a word of the slang table, chat lines and post messages are sent with those words starred out.
// Matching runs on NFKC texts folded through the kana table and ignores case, kana type and width.
class NBadWordManager : public eng::Component {
    ENG_CLASS(NBadWordManager, eng::Component)
public:
    static constexpr std::string_view KANA_SET_PATH = "Language/NKanaSet";

    static inline eng::Ref<NBadWordManager> sm_Instance;

    // The prepared words in table order without repeats; absent before the first InitBadWordList.
    std::optional<std::vector<std::string>> m_CensoredWords;
    // The kana fold table, one UTF-16 unit to one.
    std::map<char16_t, char16_t> m_SteKanaSet;

    void Awake() override;
    void OnDestroy() override;

    // Reads the kana table again and adds the words not yet listed. Without the kana table the words are
    // still listed (normalised, unfolded), so the filter never lets everything through.
    void InitBadWordList(const std::vector<std::string>& words);
    bool IsBadWordContain(std::string_view text);
    // The text with every forbidden word starred: each character of the given text that took part in a match
    // becomes one "*"; every other character is the player's own, so the result has the given text's length.
    std::string CensorText(std::string_view text);
    // NFKC, then the kana fold.
    std::string StringReplaceKanaSet(std::string_view text) const;

    // Every non-overlapping occurrence of oldValue (ignoring case, kana type and width) replaced by newValue.
    static std::string StringReplace(std::string_view input, std::string_view oldValue,
                                     std::string_view newValue);
    // A regular-expression pattern for a wildcard word ("*" any run, "?" one character).
    static std::string ToRegexPattern(std::string_view wildcard);
    // The replacement for a match of such a pattern: one "*" per character of its first capture.
    static std::string StarCensoredMatch(std::string_view firstCapture);

private:
    void LoadKanaSet();
    std::u16string Fold(std::u16string text) const;
    // Loads the slang table through the table loader when the list is still absent; false when it stays so.
    bool EnsureWordList();
};

ENG_OPERATIONS(NBadWordManager)
