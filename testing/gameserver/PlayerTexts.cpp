/*
 * Applies the shared NPlayerText rules with a word filter owned by this object. Check and Starred
 * hand that filter to the rules, Refusal turns Check's fault into the caller's own code, and
 * ReadSlangTable only returns words, which take effect once passed to SetForbiddenWords.
 */
#include "testing/gameserver/PlayerTexts.h"

#include "client/data/NBadWordManager.h"
#include "testing/gameserver/TableFile.h"

namespace testing_gameserver {

PlayerTexts::PlayerTexts() : m_Filter(std::make_unique<NBadWordManager>()) {
    // A list, even an empty one, so that the filter never asks the client's table loader for the words.
    m_Filter->m_CensoredWords.emplace();
}

// Defined here because the header only declares NBadWordManager, and unique_ptr needs the complete
// type to delete it.
PlayerTexts::~PlayerTexts() = default;

void PlayerTexts::SetForbiddenWords(const std::vector<std::string>& words) {
    m_Filter->InitBadWordList(words);
}

NPlayerTextFault PlayerTexts::Check(NPlayerTextKind kind, std::string_view text) const {
    return NPlayerText::Check(kind, text, m_Filter.get());
}

std::string PlayerTexts::Starred(NPlayerTextKind kind, std::string_view text) const {
    return NPlayerText::Starred(kind, text, m_Filter.get());
}

std::optional<WebResultCode> PlayerTexts::Refusal(NPlayerTextKind kind, std::string_view text,
                                                  const Refusals& codes) const {
    switch (Check(kind, text)) {
        case NPlayerTextFault::None:
            return std::nullopt;
        case NPlayerTextFault::Empty:
        case NPlayerTextFault::Length:
            return codes.length;
        case NPlayerTextFault::Character:
            return codes.character;
        case NPlayerTextFault::BadWord:
            return codes.badWord;
    }
    // Reached only by a fault value that no case lists; the text is then refused, not let through.
    return codes.character;
}

std::optional<std::vector<std::string>> PlayerTexts::ReadSlangTable(const std::string& path,
                                                                    std::string& error) {
    std::vector<std::string> words;
    const bool read = table::ForEachRow(path, error, [&words](eng::XmlTable::Node row) {
        // Rows with no <string> cell, or an empty one, are skipped and do not fail the read.
        if (const eng::XmlTable::Node cell = row.Child("string"); cell && !cell.Text().empty()) {
            words.emplace_back(cell.Text());
        }
    });
    // Words gathered before a failure are dropped, so a caller never gets part of a list.
    if (!read) {
        return std::nullopt;
    }
    return words;
}

}  // namespace testing_gameserver
