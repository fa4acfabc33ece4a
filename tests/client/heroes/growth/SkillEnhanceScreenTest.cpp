// The skill enhance screen against the stand-in: the checks before a request (each with its message), the
// enhance button, the confirmation box that copies the widget's costs, a whole step whose answer equals the
// preview, and the stand-in's costs and refusals by the same table rules.
#include "client/base/NUtil.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/data/NSkillData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/heroes/growth/NPanelSkillEnhanceBoxYesNo.h"
#include "client/heroes/growth/NSceneSkillEnhanceRootGui.h"
#include "client/heroes/growth/NSkillEnhanceInfo.h"
#include "client/heroes/growth/NSkillEnhanceManager.h"
#include "client/model/NSkillInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/net/packets/heroes/WebPacketSkillEnhance.h"
#include "client/resources/NObjectTemplate.h"
#include "client/shop/screens/NExchangeWealthDlg.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/testing/Testing.h"
#include "testing/gameserver/CardGroups.h"
#include "testing/gameserver/ItemKinds.h"
#include "tests/client/modes/HeroGrowthFixture.h"
#include "tests/support/ItemRows.h"
#include "tests/support/ReplyCodes.h"
#include "tests/support/TableRows.h"
#include "tests/support/TestTerms.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr std::uint64_t kSkillHero = 77;
// Row numbers in the item table. The stacks the player holds have sequence numbers of their own,
// 600 for fire and 610 for water, and payments name those.
constexpr std::uint32_t kFireStone = 601;
constexpr std::uint32_t kWaterStone = 602;
constexpr int kActiveSkill = 3001;
constexpr int kUltimateSkill = 3002;
// Well above the dearest step, which costs 3,600, so gold is no reason for refusal unless a case
// sets its own amount.
constexpr std::uint32_t kPlentyGold = 100000;

// A signed-in player whose hero 77 (row 1: fire, active skill 3001, ultimate 3002) holds its skills at the
// levels given, and a stack of fire stones (600) and one of water stones (610). Client and stand-in know the
// same rows. The screen is the sample scene's root with a manager and its figure.
class SkillEnhanceScreenTest : public modestest::HeroGrowthServerTest {
public:
    void SetUp() override {
        HeroGrowthServerTest::SetUp();
        eng::SceneObject::Create("Constants")->AddComponent<NConstants>();
        testsupport::SetItemRows(
            *m_Data, {testsupport::ItemRow(kFireStone, NItemType::MatSkillFire, NItemUseType::Count, 99),
                      testsupport::ItemRow(kWaterStone, NItemType::MatSkillWater, NItemUseType::Count, 99)});
        // The rows need no more than their index here, since the stone and gold costs come from
        // static NSkillData functions that take a level.
        std::vector<NSkillData> skills(2);
        skills[0].m_SkillIndex = kActiveSkill;
        skills[1].m_SkillIndex = kUltimateSkill;
        testsupport::SetTableRows(m_Data->m_SkillDataLoad, m_Data->m_SkillDataMap, std::move(skills),
                                  &NSkillData::m_SkillIndex);
        testing_gameserver::CardGroups serverRows;
        serverRows.Add(1, 1, 4);
        serverRows.SetTraits(1, {.attribute = NAttribute::Fire});
        m_Server->SetCardGroups(serverRows);
        testing_gameserver::ItemKinds kinds;
        kinds.Add(kFireStone, {NItemType::MatSkillFire});
        kinds.Add(kWaterStone, {NItemType::MatSkillWater});
        m_Server->SetItemKinds(kinds);
    }
    void TearDown() override {
        // The box is reached through static members, so one left open would give its text to the
        // next case, where an empty text means that no box appeared.
        NOkMessageBox::CloseMessageBox();
        HeroGrowthServerTest::TearDown();
    }

    // The hero at that level and grade with its skills at those levels; `stones` fire stones held; the gold
    // on both sides.
    void File(int activeLevel, int heroLevel, std::uint32_t stones, int grade = 4, int ultimateLevel = 1,
              std::uint32_t gold = kPlentyGold) {
        // The hero's row is written anew on each call, because its grade is one of the values that
        // tests vary.
        NCardData row;
        row.m_CardIndex = 1;
        row.m_InitGrade = grade;
        row.m_Attribute = NAttribute::Fire;
        row.m_ActiveSkillDataId0 = kActiveSkill;
        row.m_UltimateSkillDataId = kUltimateSkill;
        testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, std::vector<NCardData>{row},
                                  &NCardData::m_CardIndex);
        NetCardInfo record(1u);
        record.card_seq = kSkillHero;
        // Each entry gives the hero's sequence number, the skill and its level. The casts are
        // needed because braces do not allow narrowing from int.
        record.card_skill_info = std::vector<NetCardSkillInfo>{
            {kSkillHero, static_cast<std::uint32_t>(kActiveSkill), static_cast<std::uint8_t>(activeLevel)},
            {kSkillHero, static_cast<std::uint32_t>(kUltimateSkill),
             static_cast<std::uint8_t>(ultimateLevel)}};
        m_Server->SetHeroes("mode", {record});
        NCardTroopInven::Clear();
        auto hero = std::make_shared<NCardInstance>(NCardInstance::FromNetCardInfo(record));
        hero->SetCardData(m_Data->FindCardData(1));
        hero->SetLevel(heroLevel);
        // Comes after the row is attached, as the row names the hero's two skills.
        hero->BuildSkillInstance();
        NCardTroopInven::TroopDic().TroopJoin(hero);
        std::vector<NetItemInfo> items;
        // With no stones the stack is left out altogether, instead of being sent as a stack of
        // zero.
        if (stones > 0) {
            items.push_back(testsupport::ItemRecord(600, kFireStone, stones));
        }
        items.push_back(testsupport::ItemRecord(610, kWaterStone, 20));
        m_Server->SetItems("mode", items);
        // Account() returns a copy, so it is changed here and handed back whole. The user's other
        // values stay as they were.
        NetUserInfo info = Account().userInfo;
        info.gold = gold;
        m_Server->SetUserInfo("mode", info);
        m_User->SetGold(gold);
        NItemInven::Instance().Clear();
        ASSERT_TRUE(Run(m_Session->Process_ItemListAll()));
        m_Session->SetSelectCardGuid(std::to_string(kSkillHero));
        // The active skill is the default choice. A test that wants the ultimate sets this field
        // after File and before Open.
        m_Session->m_SelectSkillIndex = kActiveSkill;
    }
    // The manager with its figure and the sample root screen; one frame later the skill is selected.
    void Open() {
        // Builds the scene from what the session has selected, so File has to run first. The
        // figure is a child of the manager's object and is also linked to it through m_Player.
        eng::SceneObject* object = eng::SceneObject::Create("NSkillEnhanceManager");
        m_Manager = object->AddComponent<NSkillEnhanceManager>();
        eng::SceneObject* figure = eng::SceneObject::Create("SkillPlayer", object);
        figure->AddComponent<NAbilityBase>();
        m_Manager->m_Player = eng::Ref<NPlayer>(figure->AddComponent<NPlayer>());
        m_Root = NObjectTemplate::Find(NSkillEnhanceManager::kRootPath)
                     ->Instantiate()
                     ->GetComponent<NSceneSkillEnhanceRootGui>();
        eng::testing::RunFrames(2);
    }
    testing_gameserver::AccountStore::Account Account() const { return *m_Server->FindAccount("mode"); }
    int StoredLevel(int skill) const {
        for (const NetCardInfo& hero : Account().heroes) {
            if (hero.card_seq != kSkillHero || !hero.card_skill_info) {
                continue;
            }
            for (const NetCardSkillInfo& info : *hero.card_skill_info) {
                if (info.skill_index == static_cast<std::uint32_t>(skill)) {
                    return info.skill_level;
                }
            }
        }
        return 0;
    }
    // Valid after Open, which sets m_Root. Tests check the result for null before they use it.
    NSkillEnhanceInfo* Selected() const { return m_Root->m_SelectSkill.Get(); }
    // Gives an empty text when no box is open, so a check against "" means that nothing was
    // refused with a message.
    static std::string OkText() {
        return NOkMessageBox::sm_ContentText ? NOkMessageBox::sm_ContentText->Text() : "";
    }

    NSkillEnhanceManager* m_Manager = nullptr;
    NSceneSkillEnhanceRootGui* m_Root = nullptr;
};

TEST_F(SkillEnhanceScreenTest, TheScreenSelectsTheSessionsSkillAndShowsItsCostsAndStones) {
    // Skill level 1, hero level 4 and five fire stones. The screen shows the price of the next
    // level, 2, which is three stones and 2,000 gold.
    File(1, 4, 5);
    Open();
    ASSERT_NE(Selected(), nullptr);
    ASSERT_TRUE(Selected()->m_SkillData);
    EXPECT_EQ(Selected()->m_SkillData->m_SkillIndex, kActiveSkill);
    EXPECT_EQ(m_Manager->m_SkillStoneType, NItemType::MatSkillFire);
    EXPECT_EQ(m_Root->m_lbHaveSotne->Text(), "5");
    EXPECT_EQ(m_Root->m_SkillUpCostGold->Text(), "2,000");
    EXPECT_EQ(Selected()->m_lbStonCost->Text(), "3");
    EXPECT_TRUE(m_Root->m_objSelect[0]->ActiveSelf());
    EXPECT_TRUE(m_Root->m_EnhanceButton->IsEnabled());
}

// The first failing check answers with its box; only when all pass is the request sent.
TEST_F(SkillEnhanceScreenTest, TheChecksRefuseInOrderEachWithItsMessage) {
    // These texts are replaced so that the value put into {0} can be read back. The hero level
    // needed for skill level 4 then appears as "hero level 12 needed".
    testsupport::TestTerms terms({{"Message_SkillEnhance_LevelError", "hero level {0} needed"},
                                  {"Message_SkillRf_NeedMaterialErr", "not enough {0}"}});
    struct Case {
        const char* name;
        int skillLevel;
        int heroLevel;
        std::uint32_t stones;
        std::uint32_t gold;
        std::string text;  // the box's text, or its start for the stone refusal; empty: no box
        bool exchange;
        bool sent;
    };
    // Each refused case misses a single requirement and meets the others. In the gold case, hero
    // level 4 and three stones are just enough for skill level 2, and 1,999 gold is one short. The
    // last case meets every limit exactly.
    const Case cases[] = {
        {"at the top level", 4, 40, 20, kPlentyGold, NUtil::Localize("Message_SkillEnhance_MaxLevel"), false,
         false},
        {"level 3 on a hero of level 11", 3, 11, 20, kPlentyGold, "hero level 12 needed", false, false},
        {"six stones for the seven of level 4", 3, 12, 6, kPlentyGold, "not enough ", false, false},
        {"gold short of 2,000", 1, 4, 3, 1999, "", true, false},
        {"exactly seven stones at hero level 12", 3, 12, 7, kPlentyGold, "", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        File(c.skillLevel, c.heroLevel, c.stones, 4, 1, c.gold);
        Open();
        ASSERT_NE(Selected(), nullptr);
        // Calls the step behind the confirmation box directly, so the checks run without a box to
        // answer.
        m_Root->StartSkillEnhace();
        ASSERT_TRUE(RunQueue());
        if (c.text.empty()) {
            EXPECT_EQ(OkText(), "");
        } else {
            // rfind with position 0 tests whether the text starts with the expected part. The
            // stone's name that follows "not enough " stays out of the comparison.
            EXPECT_EQ(OkText().rfind(c.text, 0), 0u) << OkText();
        }
        // Missing gold is answered with the exchange dialog and not with a message, which is why
        // that case expects an empty text.
        EXPECT_EQ(static_cast<bool>(NExchangeWealthDlg::sm_Instance), c.exchange);
        EXPECT_EQ(m_Server->PostCount("SkillEnhance"), c.sent ? 1u : 0u);
        if (c.sent) {
            // The accepted step goes from 3 to 4 and uses all seven stones. Level 4 is the top, so
            // the widget is marked as finished and the button goes off.
            EXPECT_EQ(StoredLevel(kActiveSkill), 4);
            EXPECT_EQ(m_Root->m_lbHaveSotne->Text(), "0");
            EXPECT_TRUE(Selected()->m_bEnhanceMax);
            EXPECT_FALSE(m_Root->m_EnhanceButton->IsEnabled());
        }
    }
}

TEST_F(SkillEnhanceScreenTest, TheButtonFollowsTheSkillsTopAndTheUltimatesGrade) {
    struct Case {
        const char* name;
        int grade;
        int activeLevel;
        int skill;
        bool enabled;
    };
    // Each pair differs in one value: the active skill's level, 1 against 4, and for the ultimate
    // the hero's grade, 4 against 3.
    const Case cases[] = {
        {"an active skill below the top", 4, 1, kActiveSkill, true},
        {"an active skill at the top", 4, 4, kActiveSkill, false},
        {"an ultimate on a grade-4 hero", 4, 1, kUltimateSkill, true},
        {"an ultimate on a grade-3 hero", 3, 1, kUltimateSkill, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Hero level 16 and five stones are more than level 2 asks for, so the top level and the
        // grade alone decide. The ultimate stays at its default level 1.
        File(c.activeLevel, 16, 5, c.grade);
        // File has just selected the active skill, so the case's own choice has to come after it,
        // and before Open reads it.
        m_Session->m_SelectSkillIndex = c.skill;
        Open();
        ASSERT_NE(Selected(), nullptr);
        EXPECT_EQ(Selected()->m_SkillData->m_SkillIndex, c.skill);
        EXPECT_EQ(m_Root->m_EnhanceButton->IsEnabled(), c.enabled);
    }
}

// The box shows the widget's own texts; a second box replaces the first; Yes sends, and the answer is what
// the screen previewed: the stones, the gold and the next level's costs.
TEST_F(SkillEnhanceScreenTest, ConfirmingSendsAndTheAnswerEqualsThePreview) {
    File(1, 4, 5);
    Open();
    // Kept before the request, because afterwards the widget shows the price of the following
    // level.
    const int previewGold = Selected()->m_GoldCost;
    ASSERT_EQ(previewGold, 2000);
    m_Root->OnClick_UpgradeSkill();
    eng::testing::RunFrames(1);
    // The raw pointer serves to recognise the first box. Once the second has opened it is compared
    // but no longer followed.
    NPanelSkillEnhanceBoxYesNo* first = NPanelSkillEnhanceBoxYesNo::sm_Instance.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_lbStoneCost->Text(), "3");
    EXPECT_EQ(first->m_lbGoldCost->Text(), "2,000");
    // A second click while a box is open must not stack another on top, or the step could be
    // confirmed twice.
    m_Root->OnClick_UpgradeSkill();
    eng::testing::RunFrames(1);
    NPanelSkillEnhanceBoxYesNo* box = NPanelSkillEnhanceBoxYesNo::sm_Instance.Get();
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box, first);
    EXPECT_EQ(m_Manager->m_DialogList.size(), 1u) << "the first box is gone";

    // Yes closes the box and queues the request, which is then carried out by RunQueue.
    box->OnClick_Yes();
    ASSERT_TRUE(RunQueue());
    EXPECT_FALSE(NPanelSkillEnhanceBoxYesNo::sm_Instance);
    EXPECT_EQ(m_Server->PostCount("SkillEnhance"), 1u);
    EXPECT_EQ(StoredLevel(kActiveSkill), 2);
    EXPECT_EQ(Account().userInfo.gold, kPlentyGold - previewGold);
    EXPECT_EQ(m_User->Gold(), kPlentyGold - previewGold);
    // Three of the five fire stones are used, which leaves two.
    EXPECT_EQ(Count(600), 2);
    EXPECT_EQ(Count(610), 20) << "the water stones are another hero's";
    EXPECT_EQ(Selected()->SkillInst()->SkillLevel(), 2);
    EXPECT_EQ(Selected()->m_lbSkillLevel->Text(), "Lv.2");
    // The widget has moved on to level 3, at five stones and 2,200 gold. The two stones left would
    // not pay for it.
    EXPECT_EQ(Selected()->m_lbStonCost->Text(), "5");
    EXPECT_EQ(m_Root->m_SkillUpCostGold->Text(), "2,200");
    EXPECT_EQ(m_Root->m_lbHaveSotne->Text(), "2");
}

// The stand-in answers by the rules the screen previews: the stones and gold of the next level, taken
// exactly; a short, wrong or excess payment and a skill at the top are refused with nothing changed.
TEST_F(SkillEnhanceScreenTest, TheStandInChargesTheTableCostsAndRefusesWithNothingChanged) {
    // The level is the one before the step, and goldTaken is 0 for each refused case.
    struct Case {
        const char* name;
        int level;
        std::vector<NetUseMaterial> stones;
        std::uint32_t gold;
        WebResultCode code;
        std::uint32_t goldTaken;
    };
    // Payments naming one stack are added up: 2 + 3 makes the five for level 3. In the case of 5 +
    // 3, each part fits the stack of seven but the sum of 8 does not, so the answer is missing
    // material. Four stones for level 2 are held but are one too many, so that payment is called
    // wrong instead.
    const Case cases[] = {
        {"level 2: three stones, 2,000 gold", 1, {{600, 3}}, kPlentyGold, WebResultCode::OK, 2000},
        {"level 3: five stones from two lists, 2,200 gold",
         2,
         {{600, 2}, {600, 3}},
         kPlentyGold,
         WebResultCode::OK,
         2200},
        {"level 4: seven stones, 3,600 gold", 3, {{600, 7}}, kPlentyGold, WebResultCode::OK, 3600},
        {"at the top", 4, {{600, 7}}, kPlentyGold, WebResultCode::ERROR_ENHANCE_INVALID_ENHANCE, 0},
        {"stones short", 1, {{600, 2}}, kPlentyGold, WebResultCode::ERROR_NOT_ENOUGH_MATERIAL, 0},
        {"more than the stack holds",
         3,
         {{600, 5}, {600, 3}},
         kPlentyGold,
         WebResultCode::ERROR_NOT_ENOUGH_MATERIAL,
         0},
        {"gold short", 1, {{600, 3}}, 1999, WebResultCode::ERROR_NOT_ENOUGH_GOLD, 0},
        {"stones of another attribute",
         1,
         {{610, 3}},
         kPlentyGold,
         WebResultCode::ERROR_WRONG_MATERIAL_INFO,
         0},
        {"more stones than the level takes",
         1,
         {{600, 4}},
         kPlentyGold,
         WebResultCode::ERROR_WRONG_MATERIAL_INFO,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Hero level 16 is above what any step here asks for, and the stack holds seven stones,
        // the price of the dearest step.
        File(c.level, 16, 7, 4, 1, c.gold);
        eng::testing::LogCapture quiet;
        // Set up before the request, so that it is there to record the answer's code.
        testsupport::ReplyCodes codes;
        // Sent through the session and not the screen, whose own checks would hold back most of
        // the refused payments. Run also succeeds on a refusal, so the outcome is read from the
        // code.
        ASSERT_TRUE(Run(m_Session->Process_SkillEnhance(kActiveSkill, false, c.stones)));
        ASSERT_FALSE(codes.Codes().empty());
        EXPECT_EQ(codes.Codes().back(), c.code);
        const bool ok = c.code == WebResultCode::OK;
        EXPECT_EQ(StoredLevel(kActiveSkill), ok ? c.level + 1 : c.level);
        EXPECT_EQ(Account().userInfo.gold, c.gold - c.goldTaken);
        std::uint32_t used = 0;
        for (const NetUseMaterial& stone : c.stones) {
            // A refused payment counts as nothing used, so the check below then expects all seven
            // stones to be there still.
            used += ok ? static_cast<std::uint32_t>(stone.UseCount) : 0;
        }
        std::uint32_t held = 0;
        for (const NetItemInfo& item : Account().modes.items) {
            // Adds up stack 600 alone. If a stack used up entirely is gone from the list, the sum
            // is 0, as it should be after seven of seven.
            held += item.item_seq == 600 ? item.item_count : 0;
        }
        EXPECT_EQ(held, 7 - used);
        if (ok) {
            // Ties the numbers written in the cases to the functions the client takes its prices
            // from. Both take the level to be reached: from level 1 they are asked for level 2 and
            // give 3 and 2,000.
            EXPECT_EQ(static_cast<int>(used), NSkillData::GetSkillStoneCost(c.level + 1));
            EXPECT_EQ(static_cast<int>(c.goldTaken), NSkillData::GetSkillEnhanceGoldCost(c.level + 1));
        }
    }
}

}  // namespace
