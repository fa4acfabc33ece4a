#pragma once

#include "client/data/NPlayerText.h"
#include "client/wire/WebResultCode.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class NBadWordManager;

namespace testing_gameserver {

// The servers' side of the rules for texts players write: the client's own rule set (NPlayerText) with a
// forbidden-word filter of the servers' own, built from the deployment's slang table. Until words are set no
// word is forbidden. Answers from any thread once the words are set.
class PlayerTexts {
public:
    PlayerTexts();
    ~PlayerTexts();
    PlayerTexts(const PlayerTexts&) = delete;
    PlayerTexts& operator=(const PlayerTexts&) = delete;

    void SetForbiddenWords(const std::vector<std::string>& words);
    NPlayerTextFault Check(NPlayerTextKind kind, std::string_view text) const;
    std::string Starred(NPlayerTextKind kind, std::string_view text) const;
    // The codes a family answers a refused text with: an empty or too long text, a character that may not
    // stand in it (a control byte, or outside a name's alphabet), a forbidden word.
    struct Refusals {
        WebResultCode length;
        WebResultCode character;
        WebResultCode badWord;
    };
    // The code the text is refused with, or none when it may be stored.
    std::optional<WebResultCode> Refusal(NPlayerTextKind kind, std::string_view text,
                                         const Refusals& codes) const;

    // The words of a slang table file (rows of <string> cells, as the client's table reads them); none when
    // the file is missing, nullopt with the reason when it does not read.
    static std::optional<std::vector<std::string>> ReadSlangTable(const std::string& path,
                                                                  std::string& error);

private:
    // Not on any scene object: the filter's matching alone, kept apart from the client's instance.
    std::unique_ptr<NBadWordManager> m_Filter;
};

}  // namespace testing_gameserver
