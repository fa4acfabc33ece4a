#include "testing/player/CommandPlayer.h"

#include "tests/engine/gui/GuiFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_player::CommandPlayer;

// Three markers of one name, each a bare object over its own body widget, as the hero scene's troop-in
// markers stand over their slots.
class CommandPlayerTest : public guitest::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        for (int i = 0; i < 3; ++i) {
            eng::SceneObject* marker = Object("Marker", &m_Panel->Owner());
            marker->SetLocalPosition({-300.0f + 300.0f * static_cast<float>(i), 0.0f, 0.0f});
            m_Markers.push_back(marker);
            auto* body = Widget("Body", marker, 0, 0, 100, 100);
            body->Owner().AddComponent<guitest::EventRecorder>(&m_Journals[i]);
        }
        eng::testing::RunFrames(1);
    }

    // Plays the lines to their end, a frame at a time.
    void Play(const std::vector<std::string>& lines) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            m_Player.Add(lines[i], static_cast<int>(i) + 1);
        }
        for (int frame = 0; frame < 10 && !m_Player.Idle(); ++frame) {
            m_Player.OnFrame();
            eng::testing::RunFrames(1);
        }
    }
    bool Clicked(int marker) const {
        for (const std::string& line : m_Journals[marker]) {
            if (line == "Body:OnClick") {
                return true;
            }
        }
        return false;
    }

    std::vector<std::string> m_Reports;
    CommandPlayer m_Player{[this](const std::string& text) { m_Reports.push_back(text); }};
    std::vector<eng::SceneObject*> m_Markers;
    std::vector<std::string> m_Journals[3];
};

TEST_F(CommandPlayerTest, ANumberedPathTapsThatOneOfSiblingsThatShareAName) {
    EXPECT_EQ(CommandPlayer::PathOf(*m_Markers[0]), "UI Root/UI Camera/Panel/Marker");
    EXPECT_EQ(CommandPlayer::PathOf(*m_Markers[1]), "UI Root/UI Camera/Panel/Marker[2]");
    EXPECT_EQ(CommandPlayer::TapLine(*m_Markers[2]), "tap \"UI Root/UI Camera/Panel/Marker[3]\"");
    // A unique object needs no number.
    EXPECT_EQ(CommandPlayer::PathOf(m_Panel->Owner()), "UI Root/UI Camera/Panel");

    Play({CommandPlayer::TapLine(*m_Markers[1])});
    EXPECT_FALSE(Clicked(0));
    EXPECT_TRUE(Clicked(1));
    EXPECT_FALSE(Clicked(2));
    Play({"tap \"UI Root/UI Camera/Panel/Marker[3]\""});
    EXPECT_TRUE(Clicked(2));
    EXPECT_FALSE(Clicked(0));
}

TEST_F(CommandPlayerTest, ANumberPastTheSiblingsOrNoNumberAtAllFindsNoWidget) {
    for (const char* path : {"UI Root/UI Camera/Panel/Marker[4]", "UI Root/UI Camera/Panel/Marker[0]",
                             "UI Root/UI Camera/Panel/Marker[x]", "UI Root/UI Camera/Panel/Marker[]",
                             "UI Root/UI Camera/Nowhere/Marker[1]", "Marker[2]"}) {
        m_Reports.clear();
        Play({std::string("tap \"") + path + "\""});
        ASSERT_EQ(m_Reports.size(), 1u) << path;
        EXPECT_EQ(m_Reports[0], std::string("line 1: error: no widget at \"") + path + "\"");
    }
    for (const std::vector<std::string>& journal : m_Journals) {
        EXPECT_TRUE(journal.empty());
    }
}

}  // namespace
