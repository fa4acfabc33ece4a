// A cut-scene step's music (channel 0), ambience (channel 1) and voices (typed without typing sounds), from
// paths of the string table that is downloaded: a path outside the bundles or an id without an entry plays
// nothing and logs one line.
#include "client/data/NCutSceneData.h"
#include "client/data/NDataManager.h"
#include "client/resources/AssetLoader.h"
#include "client/tutorial/NCutSceneDirector.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/Testing.h"
#include "tests/client/audio/AudioFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

// Ids of the string table. kMissing gets no entry in SetUp, kOutside gets a path that does not lie
// under bundle/, and 0 in a step stands for no sound.
constexpr int kBgm = 1;
constexpr int kAmbience = 2;
constexpr int kVoice = 3;
constexpr int kOutside = 4;
constexpr int kMissing = 5;

class CutSceneAudioTest : public audiotest::AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        eng::SceneObject::Create("AssetLoader")->AddComponent<AssetLoader>();
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        const std::pair<int, const char*> paths[] = {{kBgm, "bundle/sound/bgm/bgm_cut"},
                                                     {kAmbience, "bundle/sound/amb/amb_wind"},
                                                     {kVoice, "bundle/sound/voice/v_cut"},
                                                     {kOutside, "../../etc/passwd"}};
        // Each path gets a registered clip, the outside one too, so a lack of a clip cannot be
        // what keeps that step's music from changing.
        for (const auto& [id, path] : paths) {
            m_Data->m_StringDataMap.Insert(id, std::make_shared<std::string>(path));
            // The 13 characters cut off are "bundle/sound/", so bundle/sound/bgm/bgm_cut gives a
            // clip named bgm/bgm_cut, which is the name PlayCount is asked for.
            eng::AudioClip::Register(path, eng::AudioClip::Create(std::string(path).substr(13), 30.0f));
        }
        m_Director = eng::SceneObject::Create("Director")->AddComponent<NCutSceneDirector>();
    }
    // A one-second step whose arguments are string table ids, not paths.
    static NCutSceneData::NCutStep Step(int bgm, int ambience) {
        NCutSceneData::NCutStep step;
        step.m_Duration = 1.0f;
        step.m_BgmPathId = bgm;
        step.m_AmbiencePathId = ambience;
        return step;
    }
    // Matches the text anywhere in a line, so a caller can leave out whatever the logger puts
    // around it.
    int Warnings(const eng::testing::LogCapture& log, const std::string& part) const {
        return static_cast<int>(std::count_if(log.Lines().begin(), log.Lines().end(), [&](const auto& line) {
            return line.text.find(part) != std::string::npos;
        }));
    }

    NDataManager* m_Data = nullptr;
    NCutSceneDirector* m_Director = nullptr;
};

// Walks three steps: one with both sounds, one with neither, and one whose two ids both fail in
// different ways. The music source from the first step must survive the other two.
TEST_F(CutSceneAudioTest, StepsStartMusicAndAmbienceOnTheirChannelsAndAStepWithoutKeepsThem) {
    auto row = std::make_shared<NCutSceneData>();
    row->m_CutStepList = {Step(kBgm, kAmbience), Step(0, 0), Step(kOutside, kMissing)};
    eng::testing::LogCapture log;
    m_Director->PlayCutScene(row, 0);
    ASSERT_NE(m_Director->Bgm(), nullptr);
    ASSERT_NE(m_Director->Ambience(), nullptr);
    // Kept to compare by address later: the same pointer means that the channel was neither
    // replaced nor cleared.
    eng::AudioSource* music = m_Director->Bgm();
    eng::AudioSource* ambience = m_Director->Ambience();
    EXPECT_EQ(PlayCount("bgm/bgm_cut"), 1);
    EXPECT_EQ(PlayCount("amb/amb_wind"), 1);
    EXPECT_TRUE(music->Loop()) << "music loops on channel 0";
    EXPECT_NE(ambience, music) << "ambience has a channel of its own";

    m_Director->SetCutStep(1);
    EXPECT_EQ(m_Director->Bgm(), music) << "a step without music leaves it playing";
    EXPECT_TRUE(music->IsPlaying());

    m_Director->SetCutStep(2);
    EXPECT_EQ(m_Director->Bgm(), music) << "a path outside the bundles plays nothing";
    EXPECT_EQ(PlayCount("etc/passwd"), 0);
    EXPECT_EQ(Warnings(log, "refused path ../../etc/passwd"), 1);
    // Id 5 is kMissing. It fails at the table lookup, before there is a path to refuse, hence the
    // different message.
    EXPECT_EQ(Warnings(log, "no ambience path for id 5"), 1);
}

// A row that only the director holds, replaced while it plays: the new row's first step still looks at the
// step that played (a freed row here shows under the address sanitizer).
TEST_F(CutSceneAudioTest, ARowReplacedWhileItPlaysIsHeldUntilTheNewFirstStepIsSet) {
    auto first = std::make_shared<NCutSceneData>();
    first->m_CutStepList = {Step(kBgm, 0), Step(0, 0)};
    // The move gives up the test's own reference. Passing a copy of the pointer would keep the row
    // alive here and the test would no longer prove anything about the director's hold on it.
    m_Director->PlayCutScene(std::move(first), 0);
    auto second = std::make_shared<NCutSceneData>();
    second->m_CutStepList = {Step(0, kAmbience)};
    // Read before the move empties second; the director's reference keeps the row valid for the
    // comparison below.
    const NCutSceneData* secondRow = second.get();
    m_Director->PlayCutScene(std::move(second), 0);
    // Comparing addresses shows that the director plays from the row it was given and not from a
    // copy of its steps.
    EXPECT_EQ(m_Director->CurrentCutStep(), &secondRow->m_CutStepList[0]);
    EXPECT_EQ(PlayCount("amb/amb_wind"), 1);
}

TEST_F(CutSceneAudioTest, ALineWithAVoicePlaysItOnceUnderItsIdAndMarksTheLineVoiced) {
    auto row = std::make_shared<NCutSceneData>();
    row->m_CutStepList = {Step(0, 0)};
    NCutSceneData::NCutText line;
    line.m_Text = "Cut_Text";
    line.m_Duration = 1.0f;
    line.m_VoicePath = kVoice;
    row->m_CutStepList[0].m_CutTextList.push_back(line);
    m_Director->PlayCutScene(row, 0);
    // No frame has run yet, so the voice must have started inside PlayCutScene itself.
    ASSERT_NE(m_Director->Voice(), nullptr) << "a loaded clip plays in the task's first step";
    EXPECT_TRUE(m_Director->IsVoice());
    // The 3 in the name is kVoice, the id of the voice path.
    EXPECT_NE(m_Director->Voice()->Owner().Name().find("CutVoice-3"), std::string::npos);
    // Three frames of 0.1 s stay within the line's one second, so the line is still showing and a
    // voice started again on a later frame would raise the count.
    eng::testing::RunFrames(3, 0.1f);
    EXPECT_EQ(PlayCount("voice/v_cut"), 1);
}

}  // namespace
