// The hero enhance screen: the panel's preview of the chosen materials (points, level, gold), the material
// limits, the enhance road's checks and the ruby exchange, and a whole enhance against the stand-in, whose
// answer equals the preview, presented material by material before the result dialog.
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NNotice.h"
#include "client/gui/NOkMessageBox.h"
#include "client/heroes/growth/NEnhanceManager.h"
#include "client/heroes/growth/NEnhanceResultDlg.h"
#include "client/heroes/growth/NHeroEnhanceGui.h"
#include "client/heroes/growth/NSceneEnhanceRootGui.h"
#include "client/shop/screens/NExchangeWealthDlg.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiProgressBar.h"
#include "engine/testing/Testing.h"
#include "testing/gameserver/CardGroups.h"
#include "tests/client/heroes/growth/GrowthScreenFixture.h"
#include "tests/client/modes/HeroGrowthFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

eng::GuiLabel* EnhanceTestLabel(const char* name) {
    return eng::SceneObject::Create(name)->AddComponent<eng::GuiLabel>();
}

// The enhance scene's parts as the tests hold them: the manager, the root screen with twelve slots and its
// count, and the panel with its texts and two gauges.
struct EnhanceScreen {
    NEnhanceManager* manager = nullptr;
    NSceneEnhanceRootGui* root = nullptr;
    NHeroEnhanceGui* panel = nullptr;
    // Keyed by Card_Seq, so a second tap on the same hero reaches the same card and undoes the
    // first.
    std::map<std::uint64_t, NUpdateCardInstInfo*> cards;

    void Build() {
        // One fixture may build several screens in a row, with the same hero numbers each time.
        // Without this, Tap would find the card of an earlier round, which still holds that
        // round's hero.
        cards.clear();
        manager = eng::SceneObject::Create("NEnhanceManager")->AddComponent<NEnhanceManager>();
        root = eng::SceneObject::Create("Root")->AddComponent<NSceneEnhanceRootGui>();
        for (int i = 0; i < 12; ++i) {
            root->m_MatSlots.emplace_back(
                eng::SceneObject::Create("Slot")->AddComponent<NUpdateCardInstInfo>());
        }
        root->m_lbMatCount = eng::Ref<eng::GuiLabel>(EnhanceTestLabel("lbSelectCount"));
        root->m_ResultDlg = NObjectTemplate::Find(NEnhanceResultDlg::kPath);
        panel = eng::SceneObject::Create("Panel")->AddComponent<NHeroEnhanceGui>();
        panel->m_Enhance = eng::Ref<eng::GuiLabel>(EnhanceTestLabel("Enhance"));
        panel->m_EnhanceTo = eng::Ref<eng::GuiLabel>(EnhanceTestLabel("EnhanceTo"));
        // m_EnhancePresent and m_EnhancePersent differ by two swapped letters but are separate
        // texts: the first shows the level the gauge has reached, such as "+1", the second the
        // target's points with an added amount, such as "100+[00FE00]0".
        panel->m_EnhancePresent = eng::Ref<eng::GuiLabel>(EnhanceTestLabel("EnhancePresent"));
        panel->m_EnhancePersent = eng::Ref<eng::GuiLabel>(EnhanceTestLabel("EnhancePersent"));
        panel->m_CardEnchantPoint.emplace_back(EnhanceTestLabel("CardEnchantPoint"));
        panel->m_NeedGold = eng::Ref<eng::GuiLabel>(EnhanceTestLabel("NeedGold"));
        for (int i = 0; i < 2; ++i) {
            panel->m_EnhanceSlider.emplace_back(
                eng::SceneObject::Create("Slider")->AddComponent<eng::GuiProgressBar>());
        }
    }
    // A tap on the hero's card in the material list.
    void Tap(const std::shared_ptr<NCardInstance>& hero) {
        // A reference into the map: the first tap inserts a null entry, and the assignment below
        // stores the new card in it. A plain pointer copy would leave the entry null, and every
        // tap would make another card.
        NUpdateCardInstInfo*& card = cards[hero->Card_Seq()];
        if (!card) {
            card = eng::SceneObject::Create("Card")->AddComponent<NUpdateCardInstInfo>();
            card->SetCard_Inst(hero);
        }
        card->EnchantSelect();
    }
    // An unset label reads as "-", so a comparison fails with a visible difference instead of
    // dereferencing nothing.
    std::string Text(const eng::Ref<eng::GuiLabel>& label) const { return label ? label->Text() : "-"; }
};

// Compares the text of the open message box with the localized key; with no text there the answer
// is false. The box is static, so a refusal still shows until it is closed, and a test that
// expects a second outcome has to close it first.
bool EnhanceRefusedWith(std::string_view key) {
    return NOkMessageBox::sm_ContentText && NOkMessageBox::sm_ContentText->Text() == NUtil::Localize(key);
}

// Rows: 301 grade 3, 201 grade 2, 101 grade 1, 401 grade 4, 601 grade 6 with enhance multiplier 1.5; each its
// own family. The target is hero 1 of row 301 unless a case files another.
class HeroEnhanceScreenTest : public growthtest::GrowthScreenTest {
protected:
    void SetUp() override {
        GrowthScreenTest::SetUp();
        SetRows({{301, 3, 1}, {201, 2, 2}, {101, 1, 3}, {401, 4, 4}, {601, 6, 5, 1.5f}});
    }
    // The target is filed and selected before the screen is built, so the panel finds it on its
    // first frame. Rows other than the default ones must be set before this call.
    void Open(std::uint32_t targetRow, std::uint32_t points) {
        Target(File(1, targetRow, points));
        m_Screen.Build();
        eng::testing::RunFrames(1);
    }
    // Files heroes numbered first to first + count - 1. The default start of 10 keeps clear of the
    // target, which is number 1; a second call in one test needs another start to avoid
    // duplicates. A count of 0 gives an empty choice.
    std::vector<std::shared_ptr<NCardInstance>> Spares(std::uint32_t row, int count,
                                                       std::uint64_t first = 10) {
        std::vector<std::shared_ptr<NCardInstance>> heroes;
        for (int i = 0; i < count; ++i) {
            heroes.push_back(File(first + static_cast<std::uint64_t>(i), row));
        }
        return heroes;
    }

    EnhanceScreen m_Screen;
};

TEST_F(HeroEnhanceScreenTest, AMaterialGivesItsGradesLevelPointsTimesItsMultiplier) {
    struct Case {
        std::uint32_t row;
        int points;
    };
    for (const Case c : {Case{101, 13}, Case{201, 52}, Case{301, 117}, Case{401, 208}, Case{601, 913}}) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(NEnhanceManager::GetMaterialEnhancePoint(File(90, c.row).get()), c.points);
        // Each case files its material under number 90 again, so the collection is emptied between
        // them.
        NCardTroopInven::Clear();
    }
    EXPECT_EQ(NEnhanceManager::GetMaterialEnhancePoint(nullptr), 0);
}

TEST_F(HeroEnhanceScreenTest, ThePanelPreviewsTheChoicesPointsLevelAndGold) {
    struct Case {
        const char* name;
        std::uint32_t targetPoints;
        std::vector<std::uint32_t> rows;
        const char* to;
        const char* points;
        const char* gold;
        const char* count;
    };
    // A level of a grade-3 target takes 117 points. First case: 100 + 3 × 52 = 256, which is two
    // levels (234) and 22 points over. Second: 13 + 913 = 926 would be past seven levels, but the
    // preview stops at +5 while the points text shows the full sum. Third: 250 alone already
    // stands at +2.
    const Case cases[] = {
        {"three grade-2 materials", 100, {201, 201, 201}, "+2", "100+[00FE00]156", "450", "3/12"},
        {"a grade-1 and a grade-6 of multiplier 1.5", 0, {101, 601}, "+5", "0+[00FE00]926", "1,450", "2/12"},
        {"nothing chosen", 250, {}, "+2", "250+[00FE00]0", "0", "0/12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh world. Tearing down first and setting up again keeps the calls
        // paired with the test framework's own SetUp before the body and TearDown after it.
        TearDown();
        SetUp();
        Open(301, c.targetPoints);
        std::uint64_t seq = 10;
        for (std::uint32_t row : c.rows) {
            m_Screen.Tap(File(seq++, row));
        }
        EXPECT_EQ(m_Screen.Text(m_Screen.panel->m_EnhanceTo), c.to);
        EXPECT_EQ(m_Screen.Text(m_Screen.panel->m_CardEnchantPoint[0]), c.points);
        // This text stays at +0 however many materials are chosen: the choice's points go to
        // m_CardEnchantPoint, and this one does not count them.
        EXPECT_EQ(m_Screen.Text(m_Screen.panel->m_EnhancePersent),
                  std::to_string(c.targetPoints) + "+[00FE00]0");
        EXPECT_EQ(m_Screen.Text(m_Screen.panel->m_NeedGold), c.gold);
        EXPECT_EQ(m_Screen.Text(m_Screen.root->m_lbMatCount), c.count);
        EXPECT_EQ(m_Session->m_SelectCardInstList.size(), c.rows.size());
    }
}

TEST_F(HeroEnhanceScreenTest, ATargetShowsItsLevelAndTheWayToTheNext) {
    // 250 points are two levels of 117 and 16 left over, so the bar stands at 16/117.
    Open(301, 250);
    EXPECT_EQ(m_Screen.Text(m_Screen.panel->m_Enhance), "+2");
    EXPECT_EQ(m_Screen.panel->m_FromEnhance, 2);
    EXPECT_FLOAT_EQ(m_Screen.panel->m_CurPos, 16.0f / 117.0f);
    EXPECT_FLOAT_EQ(m_Screen.panel->m_EnhanceSlider[1]->Value(), 16.0f / 117.0f);
    EXPECT_TRUE(m_Screen.panel->m_EnhancePosiible);

    // At 585 points a grade-3 hero is at +5: its bars stand at 0 and no material is taken.
    TearDown();
    SetUp();
    Open(301, 585);
    EXPECT_EQ(m_Screen.Text(m_Screen.panel->m_Enhance), "+5");
    EXPECT_EQ(m_Screen.panel->m_EnhanceSlider[0]->Value(), 0.0f);
    EXPECT_FALSE(m_Screen.panel->m_EnhancePosiible);
    m_Screen.Tap(File(10, 101));
    EXPECT_TRUE(EnhanceRefusedWith("Message_Hero_SellSelectErr"));
    EXPECT_TRUE(m_Session->m_SelectCardInstList.empty());
}

TEST_F(HeroEnhanceScreenTest, TwelveMaterialsAreTakenTheThirteenthIsRefusedUntilOneLeaves) {
    // Multiplier 1 here, unlike the 1.5 of the default row 601. The thirteen materials are worth
    // 13 points each, so the first twelve add 156, and all twelve must be taken for the count to
    // be what refuses the next.
    SetRows({{601, 6, 5}, {101, 1, 3}});
    Open(601, 0);
    const auto spares = Spares(101, 13);
    for (int i = 0; i < 12; ++i) {
        m_Screen.Tap(spares[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(m_Session->m_SelectCardInstList.size(), 12u);
    EXPECT_FALSE(EnhanceRefusedWith("Message_Hero_SellSelectErr"));
    m_Screen.Tap(spares[12]);
    EXPECT_TRUE(EnhanceRefusedWith("Message_Hero_SellSelectErr"));
    EXPECT_EQ(m_Session->m_SelectCardInstList.size(), 12u);
    // A refused tap must not leave the card marked, or the list would show thirteen selected cards
    // against a choice of twelve.
    EXPECT_FALSE(m_Screen.cards[spares[12]->Card_Seq()]->Selected());
    // Closed so that the refusal just checked does not stay on the screen during the next two
    // taps.
    NOkMessageBox::CloseMessageBox();
    m_Screen.Tap(spares[3]);  // deselected
    m_Screen.Tap(spares[12]);
    EXPECT_EQ(m_Session->m_SelectCardInstList.size(), 12u);
    // The newcomer goes to the end of the choice and does not fill the gap the removed material
    // left.
    EXPECT_EQ(m_Session->m_SelectCardInstList.back(), spares[12]);
    EXPECT_EQ(m_Screen.Text(m_Screen.root->m_lbMatCount), "12/12");
    // The slots show the choice in order: the fourth slot now shows the fifth material.
    EXPECT_EQ(m_Screen.root->m_MatSlots[3]->Card_Inst(), spares[4]);
}

TEST_F(HeroEnhanceScreenTest, TheMaterialThatCrossesTheTopIsTakenAndThenNoMore) {
    // 560 points are 25 short of the top at 5 × 117 = 585. The limit looks at the points before
    // the tap, so the 52-point material is taken although 560 + 52 = 612 passes the top. The next
    // tap starts from 612 and is refused.
    Open(301, 560);
    m_Screen.Tap(File(10, 201));
    EXPECT_EQ(m_Session->m_SelectCardInstList.size(), 1u) << "below the top before it: taken";
    EXPECT_FALSE(m_Screen.panel->m_EnhancePosiible);
    EXPECT_EQ(m_Screen.Text(m_Screen.panel->m_EnhanceTo), "+5");
    m_Screen.Tap(File(11, 201));
    EXPECT_TRUE(EnhanceRefusedWith("Message_Hero_SellSelectErr"));
    EXPECT_EQ(m_Session->m_SelectCardInstList.size(), 1u);
}

TEST_F(HeroEnhanceScreenTest, TheGaugeChasesTheExpectedLevelLevelByLevel) {
    Open(301, 0);
    // Two grade-3 materials give 2 × 117 = 234 points, exactly two levels, so the gauge has to
    // pass +1 and rest at +2 with nothing left over.
    for (const auto& hero : Spares(301, 2)) {
        m_Screen.Tap(hero);
    }
    std::vector<std::string> shown;
    for (int frame = 0; frame < 180; ++frame) {
        eng::testing::RunFrames(1);
        const std::string level = m_Screen.Text(m_Screen.panel->m_EnhancePresent);
        // Only changes are recorded, so a skipped level or a step back would show up as a
        // different list.
        if (shown.empty() || shown.back() != level) {
            shown.push_back(level);
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"+0", "+1", "+2"}));
    EXPECT_TRUE(m_Screen.panel->IsSlideComplete());
}

TEST_F(HeroEnhanceScreenTest, TheEnhanceButtonChecksTheTargetAndTheChoiceThenAsks) {
    struct Case {
        const char* name;
        std::uint32_t targetPoints;
        int chosen;
        const char* refusal;
    };
    const Case cases[] = {
        {"a target at +5", 585, 1, "Message_HeroRf_MaxRfErr"},
        {"nothing chosen", 0, 0, "Message_HeroRf_NoneSelectErr"},
        {"asked for", 0, 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Open(301, c.targetPoints);
        // The choice is written directly to the session, because a target at +5 refuses taps. This
        // way the button's own check of the target is reached with a material chosen, and the
        // empty choice cannot be the reason for the refusal.
        Choose(Spares(201, c.chosen));
        m_Screen.root->OnClick_Enhance();
        if (c.refusal) {
            EXPECT_TRUE(EnhanceRefusedWith(c.refusal));
            EXPECT_FALSE(NMessageBoxYesNo::sm_Instance);
        } else {
            ASSERT_TRUE(NMessageBoxYesNo::sm_Instance);
            EXPECT_EQ(NMessageBoxYesNo::sm_Instance->MESSAGE(), NUtil::Localize("Message_HeroRf_RfChk"));
        }
    }
}

TEST_F(HeroEnhanceScreenTest, TooLittleGoldOffersTheRubyExchangeInsteadOfSending) {
    Open(301, 0);
    // One gold less than the 450 that three grade-2 materials cost, the nearest amount that must
    // fail.
    m_User->SetGold(449);
    Choose(Spares(201, 3));
    // Called on the manager directly, so the gold check is exercised without the button's question
    // in between.
    m_Screen.manager->SendPacketHeroEnhance();
    EXPECT_TRUE(NExchangeWealthDlg::sm_Instance);
}

// ---- A whole enhance against the stand-in ----

constexpr std::uint64_t kEnhanceTarget = 77;

// The account holds target 77 (row 301, grade 3, at 100 points) and spare heroes 81-83 (row 201, grade 2);
// client and stand-in know the same rows.
class HeroEnhanceRoundTest : public modestest::HeroGrowthServerTest {
public:
    // Client and server get the same rows and the same heroes, since the test compares the
    // client's preview with the server's answer. The client's table is filled before its cards are
    // made, because each card looks its row up there, and the target is selected before the screen
    // is built.
    void SetUp() override {
        HeroGrowthServerTest::SetUp();
        std::vector<NCardData> rows(2);
        rows[0].m_CardIndex = 301;
        rows[0].m_InitGrade = 3;
        rows[0].m_CardGroup = 1;
        rows[1].m_CardIndex = 201;
        rows[1].m_InitGrade = 2;
        rows[1].m_CardGroup = 2;
        testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, std::move(rows),
                                  &NCardData::m_CardIndex);
        testing_gameserver::CardGroups serverRows;
        // The arguments are index, family, grade, so row 301 reads 1, 3. The fixture's Row lists
        // grade before family; swapping them here would give the server other grades than the
        // client.
        serverRows.Add(301, 1, 3);
        serverRows.Add(201, 2, 2);
        m_Server->SetCardGroups(serverRows);
        std::vector<NetCardInfo> heroes;
        // The literals are cast because the elements of a braced list in a range-for must all have
        // one type, and kEnhanceTarget is a std::uint64_t.
        for (std::uint64_t seq : {kEnhanceTarget, std::uint64_t{81}, std::uint64_t{82}, std::uint64_t{83}}) {
            NetCardInfo hero(seq == kEnhanceTarget ? 301 : 201);
            hero.card_seq = seq;
            hero.card_enhance_point = seq == kEnhanceTarget ? 100 : 0;
            heroes.push_back(hero);
        }
        m_Server->SetHeroes("mode", heroes);
        for (const NetCardInfo& hero : heroes) {
            auto card = std::make_shared<NCardInstance>(NCardInstance::FromNetCardInfo(hero));
            card->SetCardData(m_Data->FindCardData(hero.card_index));
            card->SetEnchancePoint(static_cast<int>(hero.card_enhance_point));
            NCardTroopInven::TroopDic().TroopJoin(card);
        }
        // The selection is a text: the hero's number in decimal, here "77".
        m_Session->SetSelectCardGuid(std::to_string(kEnhanceTarget));
        m_Screen.Build();
        eng::testing::RunFrames(1);
    }

    EnhanceScreen m_Screen;
};

TEST_F(HeroEnhanceRoundTest, TheStandInsAnswerEqualsThePreviewAndIsPresentedBeforeTheResult) {
    for (std::uint64_t seq : {81, 82, 83}) {
        m_Screen.Tap(Hero(seq));
    }
    ASSERT_EQ(m_Screen.Text(m_Screen.panel->m_CardEnchantPoint[0]), "100+[00FE00]156");
    ASSERT_EQ(m_Screen.Text(m_Screen.panel->m_NeedGold), "450");
    // The cost is checked as a difference, so the test does not depend on how much gold the
    // account starts with.
    const auto goldBefore = m_User->Gold();
    m_Screen.root->OnClick_Enhance();
    ASSERT_TRUE(NMessageBoxYesNo::sm_Instance);
    NMessageBoxYesNo::sm_Instance->OnClick_Yes();
    ASSERT_TRUE(RunQueue());
    ASSERT_FALSE(Hero(81));

    // The answer: the previewed points and gold; the materials are gone from the choice and the slots.
    EXPECT_EQ(Hero(kEnhanceTarget)->EnhancePoint(), 256u);
    // The static pair keeps the points before and after the enhance: 100, and 100 + 3 × 52 = 256.
    EXPECT_EQ(NEnhanceManager::sm_LastSelectEnhancePoint, 100);
    EXPECT_EQ(NEnhanceManager::sm_NextSelectEnhancePoint, 256);
    EXPECT_EQ(m_User->Gold(), goldBefore - 450);
    EXPECT_TRUE(m_Session->m_SelectCardInstList.empty());
    EXPECT_EQ(m_Screen.Text(m_Screen.root->m_lbMatCount), "0/12");
    ASSERT_EQ(m_Screen.manager->BackUpMatCount(), 3);
    EXPECT_TRUE(m_Screen.manager->IsScenePresentation());
    EXPECT_TRUE(m_Screen.root->m_Fade) << "the presentation view";

    // The panel counts from the points before, one material at a time.
    EXPECT_EQ(m_Screen.panel->m_FromEnhance, 0);
    // Collects the points the panel adds to the stored 100 as the materials are presented. The
    // shown totals pass 152, 204 and 256, so the level goes from +0 to +1 with the first material
    // and to +2 with the third.
    std::vector<int> added;
    ASSERT_TRUE(eng::testing::RunUntil(
        [&] {
            // The condition doubles as a sampler: it notes the value before it tests the step, so
            // the return to 0 is still recorded on the call that ends the wait.
            if (added.empty() || added.back() != m_Screen.panel->DirectAddPoint()) {
                added.push_back(m_Screen.panel->DirectAddPoint());
            }
            return m_Screen.manager->Step() == NHeroDirectionManager::EnhanceStep::None;
        },
        600));
    EXPECT_EQ(added, (std::vector<int>{0, 52, 104, 156, 0})) << "back to the stored state at the end";
    EXPECT_EQ(NEnhanceManager::sm_LastPersentPoint, 52);
    EXPECT_EQ(m_Screen.Text(m_Screen.panel->m_Enhance), "+2");
    EXPECT_FALSE(m_Screen.root->m_Fade);
    eng::testing::RunFrames(1);
    ASSERT_TRUE(NNotice::sm_Instance);
    EXPECT_EQ(NNotice::sm_Instance->NOTICE(), NUtil::Localize("Label_HeroEnhant_Success"));
    EXPECT_FALSE(NEnhanceResultDlg::sm_Instance) << "the result waits 2 s";

    // The 2 s wait is about 120 frames at 60 a second; 150 leaves some room.
    ASSERT_TRUE(
        eng::testing::RunUntil([] { return static_cast<bool>(NEnhanceResultDlg::sm_Instance); }, 150));
    NEnhanceResultDlg* result = NEnhanceResultDlg::sm_Instance.Get();
    EXPECT_TRUE(m_Screen.manager->IsScenePresentation()) << "while the result is open";
    // The dialog shows whole levels, not points: 100 points are below the first 117 and give 0,
    // 256 give 2.
    EXPECT_EQ(result->m_txBeforeEnhance->Text(), "0");
    EXPECT_EQ(result->m_txAfterEnhance->Text(), "2");
    EXPECT_EQ(result->m_txCost->Text(), "450");
    EXPECT_EQ(result->m_lbEnhanceValue[0]->Text(), "[00AE00]0 > 1");
    // The texts are read before this click, because result is a plain pointer that must not be
    // used once the dialog is gone. Closing may take some frames, so the test waits for the static
    // instance to clear before it checks the manager.
    result->OnClick_Close();
    EXPECT_TRUE(eng::testing::RunUntil([] { return !NEnhanceResultDlg::sm_Instance; }, 120));
    EXPECT_FALSE(m_Screen.manager->IsScenePresentation()) << "the result's close ends the presentation";
    // The 156 added points are now part of the target's own 256, and with the materials consumed
    // nothing is added any more.
    EXPECT_EQ(m_Screen.Text(m_Screen.panel->m_CardEnchantPoint[0]), "256+[00FE00]0");
}

}  // namespace
