#pragma once

#include "engine/i18n/TermSource.h"
#include "engine/i18n/TermStore.h"

#include <initializer_list>
#include <memory>
#include <string_view>
#include <utility>

namespace testsupport {

// English terms in the term store for the length of a test: the store holds only these and speaks English;
// afterwards it holds nothing and no language.
class TestTerms {
public:
    explicit TestTerms(std::initializer_list<std::pair<std::string_view, std::string_view>> terms) {
        auto source = std::make_shared<eng::TermSource>("test");
        for (const auto& [key, text] : terms) {
            source->AddTerm("English", key, text);
        }
        eng::TermStore::Get().ClearSources();
        eng::TermStore::Get().AddSource(source);
        eng::TermStore::Get().SetCurrentLanguage("English");
    }
    ~TestTerms() {
        eng::TermStore::Get().ClearSources();
        eng::TermStore::Get().SetCurrentLanguage("");
    }
    TestTerms(const TestTerms&) = delete;
    TestTerms& operator=(const TestTerms&) = delete;
};

}  // namespace testsupport
