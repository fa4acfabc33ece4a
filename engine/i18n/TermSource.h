#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// A source of localisation terms: the text of each term key in each of its languages. Loaders of term
// files fill one with AddTerm; small tables come in whole with AddLanguage.
class TermSource {
public:
    explicit TermSource(std::string name = {}) : m_Name(std::move(name)) {}

    const std::string& Name() const { return m_Name; }
    void AddTerm(std::string_view language, std::string_view key, std::string_view text);
    void AddLanguage(std::string_view language, const std::map<std::string, std::string>& terms);

    std::vector<std::string> Languages() const;
    bool HasLanguage(std::string_view language) const;
    // Empty when the source has no text for the key in that language.
    std::optional<std::string> Find(std::string_view language, std::string_view key) const;
    // The same text as held here (valid while the term stays), or null: for callers that only read it.
    const std::string* FindHeld(std::string_view language, std::string_view key) const;

private:
    std::string m_Name;
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> m_Terms;
};

}  // namespace eng
