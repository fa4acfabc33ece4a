#pragma once

#include "client/resources/NBuiltinText.h"
#include "client/data/NDataManager.h"
#include "engine/i18n/TermStore.h"
#include "tests/support/FrameTest.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace apptest {

// A fallback term table of the test's own in a resource folder of its own, the application's term store
// without sources, and English as the saved language.
class TermTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        static int folderCount = 0;
        m_Folder = std::filesystem::temp_directory_path() /
                   ("nclient-terms-" + std::to_string(::getpid()) + "-" + std::to_string(++folderCount));
        std::filesystem::create_directories(m_Folder / "Language");
        m_SavedRoot = NBuiltinText::Root();
        NBuiltinText::SetRoot(m_Folder.string());
        NDataManager::ResetTermTable();
        eng::TermStore::Get().ClearSources();
        eng::TermStore::Get().SetCurrentLanguage("English");
    }
    void TearDown() override {
        eng::TermStore::Get().ClearSources();
        eng::TermStore::Get().SetCurrentLanguage("");
        NBuiltinText::SetRoot(m_SavedRoot);
        NDataManager::ResetTermTable();
        std::filesystem::remove_all(m_Folder);
        FrameTest::TearDown();
    }

    // Writes the table's rows (<Term>...</Term> elements) as the fallback term resource.
    void WriteTerms(std::string_view rows) {
        std::ofstream out(m_Folder / "Language" / "NSimpleTermDatas.xml", std::ios::binary);
        out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<NSimpleTermDatas>" << rows
            << "</NSimpleTermDatas>\n";
        NDataManager::ResetTermTable();
    }
    void WriteRaw(std::string_view text) {
        std::ofstream out(m_Folder / "Language" / "NSimpleTermDatas.xml", std::ios::binary);
        out << text;
        NDataManager::ResetTermTable();
    }

    std::filesystem::path m_Folder;
    std::string m_SavedRoot;
};

}  // namespace apptest
