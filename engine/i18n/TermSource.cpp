/*
 * Holds the texts as a map of languages, each with its own map from key to text, and looks them up
 * without copying the names.
 */
#include "engine/i18n/TermSource.h"

namespace eng {

void TermSource::AddTerm(std::string_view language, std::string_view key, std::string_view text) {
    auto found = m_Terms.find(language);
    if (found == m_Terms.end()) {
        found =
            m_Terms.emplace(std::string(language), std::map<std::string, std::string, std::less<>>()).first;
    }
    // A key added again has its text replaced in place, so a pointer from FindHeld then shows the
    // new text.
    found->second.insert_or_assign(std::string(key), std::string(text));
}

void TermSource::AddLanguage(std::string_view language, const std::map<std::string, std::string>& terms) {
    // An empty table adds nothing, not even the language itself.
    for (const auto& [key, text] : terms) {
        AddTerm(language, key, text);
    }
}

std::vector<std::string> TermSource::Languages() const {
    std::vector<std::string> languages;
    for (const auto& entry : m_Terms) {
        languages.push_back(entry.first);
    }
    return languages;
}

bool TermSource::HasLanguage(std::string_view language) const {
    return m_Terms.find(language) != m_Terms.end();
}

std::optional<std::string> TermSource::Find(std::string_view language, std::string_view key) const {
    const std::string* text = FindHeld(language, key);
    return text ? std::optional<std::string>(*text) : std::nullopt;
}

const std::string* TermSource::FindHeld(std::string_view language, std::string_view key) const {
    auto terms = m_Terms.find(language);
    if (terms == m_Terms.end()) {
        return nullptr;
    }
    auto found = terms->second.find(key);
    // Points into the map's own node, which stays where it is when other terms or languages are
    // added.
    return found == terms->second.end() ? nullptr : &found->second;
}

}  // namespace eng
