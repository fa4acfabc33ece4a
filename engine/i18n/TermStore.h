#pragma once

#include "engine/i18n/TermSource.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class SettingsStore;

// The localisation terms: the loaded sources, the current language (kept in the saved settings under
// "CurrentLanguage") and a fallback language. A key looked up in the current language, then in the
// fallback, in source order; Translate of a key that no source knows gives the key itself.
class TermStore {
public:
    static constexpr std::string_view kLanguageKey = "CurrentLanguage";

    // The application's store, over the application's settings.
    static TermStore& Get();

    // Over the given settings (tests); null keeps the language in memory only.
    explicit TermStore(SettingsStore* settings = nullptr);

    void AddSource(std::shared_ptr<const TermSource> source);
    void RemoveSource(std::string_view name);
    void ClearSources();
    bool HasSources() const { return !m_Sources.empty(); }
    std::vector<std::string> Languages() const;

    // The saved language; empty until one is chosen.
    std::string CurrentLanguage() const;
    // Moves whenever CurrentLanguage may have changed without a word (its settings store written, cleared
    // or reopened); a language set through the store moves Generation as well. 0 without settings.
    std::uint64_t LanguageRevision() const;
    // Saves the language and tells the listeners when it changed.
    void SetCurrentLanguage(std::string_view language);
    const std::string& FallbackLanguage() const { return m_Fallback; }
    void SetFallbackLanguage(std::string_view language);

    // The text in the current language, else in the fallback; empty when neither has it.
    std::optional<std::string> Find(std::string_view key) const;
    std::optional<std::string> Find(std::string_view key, std::string_view language) const;
    // As Find, the text as its source holds it (valid until the sources change), or null: a text read at
    // once and dropped needs no copy of its own.
    const std::string* FindHeld(std::string_view key) const;
    // The text, or the key itself when no source knows it.
    std::string Translate(std::string_view key) const;

    // Told after the language or the sources changed; returns an id for RemoveListener.
    int AddListener(std::function<void()> listener);
    void RemoveListener(int id);
    // Texts from outside the store changed (a built-in table the game reads beside it): counts as a change
    // of the sources.
    void TextsChanged() { Notify(); }
    // Grows with every change of the language or the texts: a text kept from a look-up is good while the
    // generation it was looked up in stands.
    std::uint64_t Generation() const { return m_Generation; }

private:
    void Notify();

    SettingsStore* m_Settings;
    std::vector<std::shared_ptr<const TermSource>> m_Sources;
    std::string m_Language;  // used without settings
    std::string m_Fallback;
    std::map<int, std::function<void()>> m_Listeners;
    int m_NextListener = 1;
    std::uint64_t m_Generation = 0;
};

}  // namespace eng
