#pragma once

#include "client/data/NDataManager.h"
#include "client/resources/AssetLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/Testing.h"
#include "tests/support/BundleFolder.h"
#include "tests/support/FrameTest.h"

#include <memory>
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
        // The loading progress is kept on the class; each test counts its own steps.
        AssetLoader::Current = 0;
        AssetLoader::Max = 0;
        m_Bundle = std::make_unique<BundleFolder>();
        m_Log = std::make_unique<eng::testing::LogCapture>();
        eng::SceneObject::Create("Loader")->AddComponent<AssetLoader>();
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
    }
    void TearDown() override {
        m_Log.reset();
        m_Bundle.reset();
        FrameTest::TearDown();
        NDataManager::sm_LoadedComplete = false;
    }

    // Writes the file of the key "bundle/<path>".
    void WriteFile(std::string_view path, std::string_view body) { m_Bundle->Write(path, body); }
    // Writes a table file of rows: <Root>rows</Root>.
    void WriteTable(std::string_view path, std::string_view rows) {
        WriteFile(path,
                  "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Root>" + std::string(rows) + "</Root>\n");
    }
    // Writes the Varento list file "bundle/xml/xmlLoadingList_Varento.xml" with these key elements.
    void WriteList(std::string_view keys) { WriteTable("xml/xmlLoadingList_Varento.xml", keys); }

    bool Logged(std::string_view line) const { return m_Log->Contains(line); }
    int CountLogged(std::string_view line) const {
        int count = 0;
        for (const eng::testing::LogCapture::Line& l : m_Log->Lines()) {
            count += l.text.find(line) != std::string::npos ? 1 : 0;
        }
        return count;
    }
    // The error lines written so far.
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const eng::testing::LogCapture::Line& l : m_Log->Lines()) {
            if (l.level == eng::LogLevel::Error) {
                errors.push_back(l.text);
            }
        }
        return errors;
    }

    // Runs the start-up load to its end, frame by frame; the number of frames it took.
    int RunLoad() {
        eng::TaskHandle task = m_Data->StartTask(m_Data->LoadDataCo());
        int frames = 0;
        while (task.IsRunning() && frames < 200) {
            eng::testing::RunFrames(1);
            ++frames;
        }
        return frames;
    }

    std::unique_ptr<BundleFolder> m_Bundle;
    std::unique_ptr<eng::testing::LogCapture> m_Log;
    NDataManager* m_Data = nullptr;
};

}  // namespace testsupport
