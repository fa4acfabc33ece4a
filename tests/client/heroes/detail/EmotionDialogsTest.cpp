// The emotion dialog, its rows with their voice lines, and the back-story dialog.
#include "client/app/NAudioManager.h"
#include "client/battle/units/NModelEmotion.h"
#include "client/data/NBuffData.h"
#include "client/data/NCardData.h"
#include "client/data/NCardEmotionData.h"
#include "client/data/NDataManager.h"
#include "client/heroes/detail/NCardEmotionObj.h"
#include "client/heroes/detail/NPanelBackStoryDlg.h"
#include "client/heroes/detail/NPanelCardEmotionDlg.h"
#include "client/heroes/detail/NPanelHeroSkillStoneExtractionDlg.h"
#include "client/model/NCardInstance.h"
#include "client/net/platform/NWebPage.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/testing/Testing.h"
#include "engine/text/EnumTable.h"
#include "tests/support/ClientTest.h"
#include "tests/support/TableRows.h"
#include "tests/support/TestTerms.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// One number serves as card index, card group and emotion table key, so the lookups across the
// tables filled in SetUp all meet on the same hero.
constexpr int kEmotionHeroRow = 960;
// This is the path as the string table holds it. SetUp registers the model's template under the
// same name with _l before the extension, so the two have to change together.
constexpr const char* kEmotionModelPath = "bundle/model/emotion960.prefab";
// These are the expected tints. Green marks something active, grey an inactive row or a voice
// button whose line is playing, red a level the hero has not reached, and white the neutral state.
constexpr eng::Color kRowGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr eng::Color kRowGrey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr eng::Color kRowRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr eng::Color kRowWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Leaving out the buff gives an entry with a null m_Buff, and for such an entry the row test
// expects an empty buff text.
NCardEmotionData::NCardEmotion Entry(NEmotion emotion, int level, float chance,
                                     std::shared_ptr<const NBuffData> buff = nullptr) {
    NCardEmotionData::NCardEmotion entry;
    entry.m_Emotion = emotion;
    entry.m_Level = level;
    entry.m_Chance = chance;
    entry.m_Buff = std::move(buff);
    return entry;
}

// A level-20 hero of row 960, whose model carries a 1.5 s "Go" line, and the emotion row of its group in the
// table's own order.
class EmotionDialogsTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        auto recording = std::make_unique<eng::RecordingAudioBackend>();
        // SetBackend takes ownership, so the plain pointer has to be taken before the move. It
        // stays usable only while this backend is the installed one.
        m_Audio = recording.get();
        eng::AudioSystem::SetBackend(std::move(recording));
        eng::AudioSystem::EnsureInstalled();
        MakeScreen();
        eng::SceneObject::Create("AudioManager")->AddComponent<NAudioManager>();
        // Texts of their own, so that each label shows which key it was given; other keys show as themselves.
        m_Terms = std::make_unique<testsupport::TestTerms>(
            std::initializer_list<std::pair<std::string_view, std::string_view>>{
                {"emotion_active", "On"}, {"emotion_inactive", "Off"}, {"Label_Emotion_Active", "Always"}});
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        // Key 7 is the value the card row's m_ModelPath holds below. The string map is filled by
        // hand here, not through SetTableRows, so its load flag is set by hand as well.
        m_Data->m_StringDataMap.Insert(7, std::make_shared<std::string>(kEmotionModelPath));
        m_Data->m_StringDataLoad = true;
        NCardData row;
        row.m_CardIndex = kEmotionHeroRow;
        row.m_CardGroup = kEmotionHeroRow;
        // The grade has to agree with the second argument of GetCardLevelExp further down:
        // experience worked out for another grade need not give level 20.
        row.m_InitGrade = 4;
        row.m_ModelPath = 7;
        testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, {row},
                                  &NCardData::m_CardIndex);
        m_Buff = std::make_shared<NBuffData>();
        NCardEmotionData emotions;
        emotions.m_CardGroup = kEmotionHeroRow;
        // The levels run 20, 30, 20, 1, 1, so a dialog that kept the table's order would fail the
        // row test. Levels 20 and 1 each occur twice, which brings the tie rule into play for both
        // pairs.
        emotions.m_EmotionList = {Entry(NEmotion::Go, 20, 0.5f, m_Buff),
                                  Entry(NEmotion::PartnerDie, 30, 0.255f, m_Buff),
                                  Entry(NEmotion::IdleTalk, 20, 0.2f), Entry(NEmotion::Fear, 1, 0.1f),
                                  Entry(NEmotion::None, 1, 0.0f)};
        testsupport::SetTableRows(m_Data->m_CardEmotionLoad, m_Data->m_CardEmotionDataMap, {emotions},
                                  &NCardEmotionData::m_CardGroup);
        m_GoLine = eng::AudioClip::Create("GoLine", 1.5f);
        // The builder captures its own shared pointer instead of the fixture. The clip therefore
        // lives as long as the registered template does, even after the fixture is gone.
        const std::shared_ptr<eng::AudioClip> line = m_GoLine;
        // Out of battle the hero's model is the lobby form of the path.
        NObjectTemplate::Register("bundle/model/emotion960_l.prefab", "", [line](eng::SceneObject& root) {
            root.AddComponent<NModelEmotion>()->m_Go = line;
        });
        NetCardInfo record(kEmotionHeroRow);
        record.card_seq = 41;
        // The experience is asked from the level table, not written as a number, so the hero stays
        // at level 20 if the table's amounts change.
        record.card_exp = static_cast<std::uint32_t>(NDataManager::GetCardLevelExp(20, 4));
        m_Hero = std::make_shared<NCardInstance>(NCardInstance::FromNetCardInfo(record));
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs on
        // a hero of the wrong level.
        ASSERT_EQ(m_Hero->Level(), 20);
    }

    // Null means that the template produced no object or that the object lacks the dialog
    // component. The dialog comes without a hero; each test hands one over through SetCardInst.
    NPanelCardEmotionDlg* OpenDialog() {
        eng::SceneObject* made = NObjectTemplate::Find(NPanelCardEmotionDlg::kPrefabPath)->Instantiate();
        return made ? made->GetComponent<NPanelCardEmotionDlg>() : nullptr;
    }
    // The rows come in the grid's child order, which is the order the dialog laid them out in.
    // Tests rely on that by index: with SetUp's table, 0 is None and 3 is Go.
    static std::vector<NCardEmotionObj*> Rows(const NPanelCardEmotionDlg& dialog) {
        std::vector<NCardEmotionObj*> rows;
        const eng::SceneObject& grid = dialog.m_EmotionUIGrid->Owner();
        for (int i = 0; i < grid.ChildCount(); ++i) {
            rows.push_back(grid.GetChild(i)->GetComponent<NCardEmotionObj>());
        }
        return rows;
    }
    // Counts the recorded events whose text begins with "play GoLine", over everything the backend
    // has recorded. Other events, such as those of other clips, add nothing.
    int VoicePlays() const {
        int plays = 0;
        for (const std::string& event : m_Audio->Events()) {
            plays += event.starts_with("play GoLine") ? 1 : 0;
        }
        return plays;
    }

    void TearDown() override {
        // Releases the texts while the base fixture is still up. Left to the member's destructor,
        // they would go only after the base TearDown had run.
        m_Terms.reset();
        ClientTest::TearDown();
    }

    std::unique_ptr<testsupport::TestTerms> m_Terms;
    // Borrowed: the audio system owns the backend.
    eng::RecordingAudioBackend* m_Audio = nullptr;
    // Borrowed as well: the component belongs to the "Data" scene object.
    NDataManager* m_Data = nullptr;
    std::shared_ptr<NBuffData> m_Buff;
    // Kept so that a test can check that a row found this very clip, not just one of the same
    // name.
    std::shared_ptr<eng::AudioClip> m_GoLine;
    std::shared_ptr<NCardInstance> m_Hero;
};

// The hero's level 20 is the threshold. Rows of level 1 and 20 read "On", so an equal level counts
// as reached, while the level-30 row reads "Off" with its level in red.
TEST_F(EmotionDialogsTest, RowsGoByLevelThenEmotionAndShowWhatTheHerosLevelMakesActive) {
    NPanelCardEmotionDlg* dialog = OpenDialog();
    ASSERT_TRUE(dialog);
    dialog->SetCardInst(m_Hero);
    EXPECT_EQ(dialog->m_txLevel->Text(), "LV. 20");
    struct Case {
        NEmotion emotion;
        std::string chance;
        std::string active;
        eng::Color activeColour;
        std::string level;
        // Compared only for rows that carry a buff, which are Go and PartnerDie. The white given
        // for the other three is not checked.
        eng::Color buffColour;
        // None has a text of its own, "Always", from the Label_Emotion_Active term. The other
        // conditions have no term, so their labels show the emo_con_ key itself.
        std::string condition;
    };
    // Listed in the order the dialog must show. The table's Go 20, PartnerDie 30, IdleTalk 20,
    // Fear 1, None 1 becomes None 1, Fear 1, IdleTalk 20, Go 20, PartnerDie 30.
    const Case cases[] = {
        {NEmotion::None, "0%", "On", kRowGreen, "Lv.1", kRowWhite, "Always"},
        {NEmotion::Fear, "10%", "On", kRowGreen, "Lv.1", kRowWhite, "emo_con_Fear"},
        // Equal levels go by the emotion's value: IdleTalk before Go.
        {NEmotion::IdleTalk, "20%", "On", kRowGreen, "Lv.20", kRowWhite, "emo_con_IdleTalk"},
        {NEmotion::Go, "50%", "On", kRowGreen, "Lv.20", kRowGreen, "emo_con_Go"},
        // 0.255 shows as 25: the fraction is cut off.
        {NEmotion::PartnerDie, "25%", "Off", kRowGrey, "Lv.30", kRowGrey, "emo_con_PartnerDie"},
    };
    const std::vector<NCardEmotionObj*> rows = Rows(*dialog);
    // This must stop the test on a mismatch, because the loop below uses the row's index to read
    // from cases.
    ASSERT_EQ(rows.size(), std::size(cases));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Case& c = cases[i];
        const std::string name(eng::EnumName(c.emotion));
        SCOPED_TRACE(name);
        const NCardEmotionObj& row = *rows[i];
        ASSERT_TRUE(row.CardEmotion());
        EXPECT_EQ(row.CardEmotion()->m_Emotion, c.emotion);
        EXPECT_EQ(row.m_SpEmotionIcon->SpriteName(), "emo_" + name);
        // These keys have no term either, so the label shows the key, which is the same text as
        // the sprite's name.
        EXPECT_EQ(row.m_TxEmotion->Text(), "emo_" + name);
        EXPECT_EQ(row.m_TxChancePersent->Text(), c.chance);
        EXPECT_EQ(row.m_TxBuffActive->Text(), c.active);
        EXPECT_EQ(row.m_TxBuffActive->GetColor(), c.activeColour);
        EXPECT_EQ(row.m_TxLevel->Text(), c.level);
        // Comparing the two conditions checks both directions at once: the Lv.30 row has to be
        // red, and a row of any other level must not be.
        EXPECT_EQ(row.m_TxLevel->GetColor() == kRowRed, c.level == "Lv.30");
        if (row.CardEmotion()->m_Buff) {
            EXPECT_EQ(row.m_TxBuff->GetColor(), c.buffColour);
        } else {
            EXPECT_EQ(row.m_TxBuff->Text(), "");
        }
        EXPECT_EQ(row.m_TxCondition->Text(), c.condition);
        EXPECT_EQ(row.m_VoiceGroup->ActiveSelf(), c.emotion == NEmotion::Go) << "only the Go line exists";
    }
}

// The table row is shared with the battle's emotion draws: the dialog orders a copy and leaves the row's list
// in the table's own order.
TEST_F(EmotionDialogsTest, TheDialogLeavesTheTableRowsOrderAlone) {
    NPanelCardEmotionDlg* dialog = OpenDialog();
    dialog->SetCardInst(m_Hero);
    // Read back through the table lookup after the dialog has filled. Had it sorted the shared
    // list in place, None would stand first here instead of Go.
    std::vector<NEmotion> order;
    for (const auto& entry : m_Data->FindCardEmotionData(kEmotionHeroRow)->m_EmotionList) {
        order.push_back(entry.m_Emotion);
    }
    EXPECT_EQ(order, (std::vector<NEmotion>{NEmotion::Go, NEmotion::PartnerDie, NEmotion::IdleTalk,
                                            NEmotion::Fear, NEmotion::None}));
}

TEST_F(EmotionDialogsTest, NoHeroFillsNothingAndAGroupWithoutEmotionsShowsOnlyTheHero) {
    NPanelCardEmotionDlg* dialog = OpenDialog();
    // The null hero goes in first, while the dialog is still fresh, so no text from an earlier
    // hero can hide or fake the result.
    dialog->SetCardInst(nullptr);
    EXPECT_EQ(dialog->m_txLevel->Text(), "");
    // Replaces the emotion table that SetUp filled with an empty one, so group 960 has no row any
    // more. The hero itself is untouched, which is why its level still shows.
    testsupport::SetTableRows(m_Data->m_CardEmotionLoad, m_Data->m_CardEmotionDataMap,
                              std::vector<NCardEmotionData>{}, &NCardEmotionData::m_CardGroup);
    dialog->SetCardInst(m_Hero);
    EXPECT_EQ(dialog->m_txLevel->Text(), "LV. 20");
    EXPECT_TRUE(Rows(*dialog).empty());
}

TEST_F(EmotionDialogsTest, PlayDuringTheLineIsIgnoredAndTheButtonTurnsWhiteAfterIt) {
    NPanelCardEmotionDlg* dialog = OpenDialog();
    dialog->SetCardInst(m_Hero);
    // Index 3 is Go's place after sorting. The two asserts that follow stop the test if the order
    // or the clip is not the expected one, since the rest depends on both.
    NCardEmotionObj* go = Rows(*dialog)[3];
    ASSERT_EQ(go->CardEmotion()->m_Emotion, NEmotion::Go);
    ASSERT_EQ(go->m_VoiceClip, m_GoLine);
    go->OnClick_PlayVoice();
    EXPECT_EQ(go->m_BtnVoicePlay->GetColor(), kRowGrey);
    eng::testing::RunFrames(10);
    go->OnClick_PlayVoice();
    // Two presses, one play: the second came while the first line was running and never reached
    // the backend.
    EXPECT_EQ(VoicePlays(), 1);
    // The row's m_VoiceDuration is above zero for as long as the line runs. The limit of 600 turns
    // a line that never ends into a failure instead of an endless wait.
    ASSERT_TRUE(eng::testing::RunUntil([go] { return go->m_VoiceDuration <= 0.0f; }, 600));
    EXPECT_EQ(go->m_BtnVoicePlay->GetColor(), kRowWhite);
    // The elapsed time has to be back at zero too, or the next line would begin with part of its
    // 1.5 seconds already used up.
    EXPECT_EQ(go->m_ProcTime, 0.0f);
    go->OnClick_PlayVoice();
    EXPECT_EQ(go->m_VoiceDuration, 1.5f) << "after the line the button takes a press again";
    EXPECT_EQ(go->m_BtnVoicePlay->GetColor(), kRowGrey);
    // A row without a line does nothing.
    NCardEmotionObj* silent = Rows(*dialog)[0];
    silent->OnClick_PlayVoice();
    // A duration of zero shows that the press started no line on the None row, whose voice the
    // model does not carry.
    EXPECT_EQ(silent->m_VoiceDuration, 0.0f);
}

TEST_F(EmotionDialogsTest, TheBackStoryIsTheGroupsTextOrTheKeyAndNoneWithoutARow) {
    // These texts exist only for this test. As a local, the object is destroyed when the body
    // ends, before TearDown releases the fixture's own set.
    testsupport::TestTerms terms(
        {{"BackStory_960", "Raised by wolves."}, {"BackStory_None", "No story yet."}});
    struct Case {
        const char* name;
        int group;
        // False hands the dialog a null card row; the group is then not used, so its 0 has no
        // meaning.
        bool row;
        std::string shown;
    };
    const Case cases[] = {
        {"a story", kEmotionHeroRow, true, "Raised by wolves."},
        {"a group without a story shows the key", 961, true, "BackStory_961"},
        {"no card row", 0, false, "No story yet."},
    };
    // Each case gets a freshly made dialog, so a text left by the case before cannot pass for its
    // result.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::SceneObject* made = NObjectTemplate::Find(NPanelBackStoryDlg::kPrefabPath)->Instantiate();
        auto* dialog = made->GetComponent<NPanelBackStoryDlg>();
        std::shared_ptr<NCardData> row;
        if (c.row) {
            row = std::make_shared<NCardData>();
            row->m_CardGroup = c.group;
        }
        dialog->SetCardData(row);
        eng::testing::RunFrames(1);
        EXPECT_EQ(dialog->m_TxBackStory->Text(), c.shown);
    }
}

TEST_F(EmotionDialogsTest, TheHelpButtonOpensTheEmotionHelpPageWithItsBackButton) {
    OpenDialog()->OnClick_OpenHelp();
    NWebPage* page = NWebPage::sm_Instance.Get();
    ASSERT_TRUE(page);
    // The host is read from NWebPage itself, so the test fixes only the page's path and holds for
    // whichever host is set.
    EXPECT_EQ(page->m_url, NWebPage::sm_HelpHost + "/help003");
    EXPECT_TRUE(page->m_BtnBack->ActiveSelf());
}

// In bundle mode a template is made only while a loaded bundle lists it: the sample gui bundle lists the
// hero detail dialogs and the emotion row, and the client's content builds them.
TEST_F(EmotionDialogsTest, TheSampleGuiBundleListsTheDialogTemplates) {
    std::set<std::string> listed;
    // The path is relative, so the test has to run from the directory that holds samples. If the
    // file cannot be opened, nothing is read, the set stays empty and every listing check below
    // fails.
    std::ifstream in("samples/bundle/gui/bundle.templates");
    for (std::string line; std::getline(in, line);) {
        listed.insert(line);
    }
    for (const char* path :
         {NPanelCardEmotionDlg::kPrefabPath, NPanelCardEmotionDlg::kRowPrefabPath,
          NPanelBackStoryDlg::kPrefabPath, NPanelHeroSkillStoneExtractionDlg::kPrefabPath}) {
        EXPECT_TRUE(listed.count(path)) << path;
        // Checked apart from the listing, because a listed path with no registered template, or
        // the reverse, would still leave the dialog unmade in bundle mode.
        EXPECT_TRUE(NObjectTemplate::Find(path)) << path;
    }
}

}  // namespace
