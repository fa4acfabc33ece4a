/*
 * Resolves term keys over an ordered list of sources, in the current language and then in the
 * fallback. The language is read from the settings store when there is one, otherwise from a
 * member. Changes made through the store end in Notify, which raises the generation and then calls
 * the listeners.
 */
#include "engine/i18n/TermStore.h"

#include "engine/prefs/Settings.h"
#include "engine/prefs/SettingsStore.h"

#include <algorithm>

namespace eng {

TermStore& TermStore::Get() {
    static TermStore store(&Settings::Main());
    return store;
}

TermStore::TermStore(SettingsStore* settings) : m_Settings(settings) {}

void TermStore::AddSource(std::shared_ptr<const TermSource> source) {
    if (!source) {
        return;
    }
    // Added at the end, so for the same key and language an earlier source keeps precedence.
    m_Sources.push_back(std::move(source));
    Notify();
}

void TermStore::RemoveSource(std::string_view name) {
    // Takes out every source of that name with a single notification; an unknown name notifies
    // nobody.
    auto removed = std::remove_if(m_Sources.begin(), m_Sources.end(),
                                  [&](const auto& source) { return source->Name() == name; });
    if (removed != m_Sources.end()) {
        m_Sources.erase(removed, m_Sources.end());
        Notify();
    }
}

void TermStore::ClearSources() {
    if (!m_Sources.empty()) {
        m_Sources.clear();
        Notify();
    }
}

std::vector<std::string> TermStore::Languages() const {
    std::vector<std::string> languages;
    for (const auto& source : m_Sources) {
        for (std::string& language : source->Languages()) {
            // Keeps the order in which languages are first met, each listed once.
            if (std::find(languages.begin(), languages.end(), language) == languages.end()) {
                languages.push_back(std::move(language));
            }
        }
    }
    return languages;
}

std::string TermStore::CurrentLanguage() const {
    return m_Settings ? m_Settings->GetString(kLanguageKey) : m_Language;
}

std::uint64_t TermStore::LanguageRevision() const {
    return m_Settings ? m_Settings->Revision() : 0;
}

void TermStore::SetCurrentLanguage(std::string_view language) {
    // Choosing the language already in use neither writes the settings nor calls a listener.
    if (CurrentLanguage() == language) {
        return;
    }
    if (m_Settings) {
        m_Settings->SetString(kLanguageKey, language);
    } else {
        m_Language = std::string(language);
    }
    // Comes after the write, so listeners that look up texts get the new language.
    Notify();
}

void TermStore::SetFallbackLanguage(std::string_view language) {
    if (m_Fallback != language) {
        m_Fallback = std::string(language);
        Notify();
    }
}

namespace {

// The first source's text of the key in that language, in source order.
const std::string* FindInSources(const std::vector<std::shared_ptr<const TermSource>>& sources,
                                 std::string_view key, std::string_view language) {
    for (const auto& source : sources) {
        if (const std::string* text = source->FindHeld(language, key)) {
            return text;
        }
    }
    return nullptr;
}

}  // namespace

std::optional<std::string> TermStore::Find(std::string_view key, std::string_view language) const {
    const std::string* text = FindInSources(m_Sources, key, language);
    return text ? std::optional<std::string>(*text) : std::nullopt;
}

std::optional<std::string> TermStore::Find(std::string_view key) const {
    const std::string* text = FindHeld(key);
    return text ? std::optional<std::string>(*text) : std::nullopt;
}

const std::string* TermStore::FindHeld(std::string_view key) const {
    if (const std::string* text = FindInSources(m_Sources, key, CurrentLanguage())) {
        return text;
    }
    // Language ranks above source order: a current-language text in the last source beats a
    // fallback text in the first. An empty fallback means there is none.
    return m_Fallback.empty() ? nullptr : FindInSources(m_Sources, key, m_Fallback);
}

std::string TermStore::Translate(std::string_view key) const {
    auto text = Find(key);
    // A text that exists but is empty is returned as it is; only a missing one gives the key.
    return text ? *text : std::string(key);
}

int TermStore::AddListener(std::function<void()> listener) {
    int id = m_NextListener++;
    m_Listeners.emplace(id, std::move(listener));
    return id;
}

void TermStore::RemoveListener(int id) {
    m_Listeners.erase(id);
}

void TermStore::Notify() {
    // Raised before the calls, so a listener already sees the new generation and can refresh what
    // it kept.
    ++m_Generation;
    // A listener may remove itself while it runs: walk a copy.
    auto listeners = m_Listeners;
    // Listeners run in order of their ids. One removed by another during this pass is still
    // called, because the copy holds it.
    for (auto& [id, listener] : listeners) {
        listener();
    }
}

}  // namespace eng
