#pragma once

#include "client/data/NBuiltinText.h"
#include "client/data/NDataManager.h"
#include "client/resources/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "tests/support/FrameTest.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// A table manager over a bundle folder of the test's own ("bundle/x" keys read FOLDER/x), with the loader it
// needs and the log lines written while the test ran.
class TableFixture : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        static int folderCount = 0;
        m_Folder = std::filesystem::temp_directory_path() /
                   ("nclient-tables-" + std::to_string(::getpid()) + "-" + std::to_string(++folderCount));
        std::filesystem::create_directories(m_Folder);
        m_SavedRoot = NBuiltinText::BundleRoot();
        NBuiltinText::SetBundleRoot(m_Folder.string());
        m_Listener = eng::Log::AddListener(
            [this](eng::LogLevel, std::string_view text) { m_Lines.emplace_back(text); });
        eng::SceneObject::Create("Loader")->AddComponent<AssetLoader>();
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
    }
    void TearDown() override {
        eng::Log::RemoveListener(m_Listener);
        NBuiltinText::SetBundleRoot(m_SavedRoot);
        std::filesystem::remove_all(m_Folder);
        FrameTest::TearDown();
        NDataManager::sm_LoadedComplete = false;
    }

    // Writes the file of the key "bundle/<path>".
    void WriteFile(std::string_view path, std::string_view body) {
        std::filesystem::path file = m_Folder / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out << body;
    }
    // Writes a table file of rows: <Root>rows</Root>.
    void WriteTable(std::string_view path, std::string_view rows) {
        WriteFile(path,
                  "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Root>" + std::string(rows) + "</Root>\n");
    }
    // Writes the Varento list file "bundle/xml/xmlLoadingList_Varento.xml" with these key elements.
    void WriteList(std::string_view keys) { WriteTable("xml/xmlLoadingList_Varento.xml", keys); }

    bool Logged(std::string_view line) const {
        for (const std::string& l : m_Lines) {
            if (l.find(line) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    int CountLogged(std::string_view line) const {
        int count = 0;
        for (const std::string& l : m_Lines) {
            count += l.find(line) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    std::filesystem::path m_Folder;
    std::string m_SavedRoot;
    std::vector<std::string> m_Lines;
    int m_Listener = 0;
    NDataManager* m_Data = nullptr;
};

}  // namespace testsupport
