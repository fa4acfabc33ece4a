/*
 * Checks how sound clips are registered from an XML list in the resource folder. Each test points
 * the shared resource root at a temporary folder, writes a list or leaves it out, registers, and
 * then looks at the clips and at the log lines gathered by a listener. The former root is put back
 * afterwards.
 */
#include "client/app/NSoundClips.h"
#include "client/resources/NBuiltinText.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "tests/support/FrameTest.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// A resource folder of the test's own holding (or lacking) the sound list.
class SoundClipsTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        // The process number keeps test processes that run side by side out of each other's
        // folders.
        m_Folder = std::filesystem::temp_directory_path() / ("nclient-sounds-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_Folder / "Sound");
        m_SavedRoot = NBuiltinText::Root();
        NBuiltinText::SetRoot(m_Folder.string());
        m_Listener = eng::Log::AddListener(
            [this](eng::LogLevel, std::string_view text) { m_Lines.emplace_back(text); });
    }
    void TearDown() override {
        // The listener captures this fixture, so it has to go before the fixture does.
        eng::Log::RemoveListener(m_Listener);
        NBuiltinText::SetRoot(m_SavedRoot);
        std::filesystem::remove_all(m_Folder);
        FrameTest::TearDown();
    }
    // The rows go into the document as they are, without escaping, so a test can also break the
    // XML on purpose.
    void Write(const std::string& rows) {
        std::ofstream out(m_Folder / "Sound" / "NSoundClips.xml", std::ios::binary);
        out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<NSoundClips>" << rows << "</NSoundClips>\n";
    }

    std::filesystem::path m_Folder;
    std::string m_SavedRoot;
    std::vector<std::string> m_Lines;
    int m_Listener = 0;
};

TEST_F(SoundClipsTest, EachGoodRowBecomesAClipUnderItsPathAndABadOneIsSkippedSayingSo) {
    Write(R"(<Clip path="Sound/Bgm_Lobby" length="120.0" resident="true"/>)"
          R"(<Clip path="Sound/Se_Popup_Open" length="0.6" resident="false"/>)"
          R"(<Clip length="1.0"/>)"
          R"(<Clip path="Sound/Se_Zero" length="0"/>)"
          R"(<Clip path="Sound/Se_Word" length="long"/>)");
    // Two of the five rows are good. The others lack a path, have a length of zero, or have a
    // length that is not a number.
    EXPECT_EQ(NSoundClips::Register(), 2);

    const auto music = eng::AudioClip::Find("Sound/Bgm_Lobby");
    ASSERT_TRUE(music);
    EXPECT_EQ(music->Name(), "Bgm_Lobby");
    EXPECT_FLOAT_EQ(music->Length(), 120.0f);
    // This row is marked resident, so its data is loaded on registration.
    EXPECT_EQ(music->LoadState(), eng::AudioDataLoadState::Loaded);
    // A short effect loads its data when first played.
    const auto open = eng::AudioClip::Find("Sound/Se_Popup_Open");
    ASSERT_TRUE(open);
    EXPECT_EQ(open->LoadState(), eng::AudioDataLoadState::Unloaded);
    EXPECT_FALSE(eng::AudioClip::Find("Sound/Se_Zero"));
    EXPECT_FALSE(eng::AudioClip::Find("Sound/Se_Word"));
    // One line for each bad row, and the good rows add none of this kind.
    EXPECT_EQ(std::count_if(m_Lines.begin(), m_Lines.end(),
                            [](const std::string& line) { return line.starts_with("NSoundClips: a clip"); }),
              3);
}

TEST_F(SoundClipsTest, AMissingOrUnreadableListRegistersNothing) {
    EXPECT_EQ(NSoundClips::Register(), 0);
    // A missing list is no error and passes without a word.
    EXPECT_TRUE(m_Lines.empty());
    // The tag is cut off inside an attribute, so the whole document fails to parse and no row is
    // looked at.
    Write("<Clip path=");
    EXPECT_EQ(NSoundClips::Register(), 0);
    // The lines of both calls are gathered together, so the single one belongs to the broken list.
    ASSERT_EQ(m_Lines.size(), 1u);
    EXPECT_NE(m_Lines[0].find("is not readable"), std::string::npos) << m_Lines[0];
}

}  // namespace
