#include "client/data/NDataManager.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/Testing.h"
#include "tests/support/StandInServerTest.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

using testing_gameserver::Fault;

constexpr const char* kUser = "macros";
constexpr TroopType kBase = TroopType::Troop_Base;
constexpr NTroopsNo kT2 = NTroopsNo::TroopsNo_2;

// A logged-in player with 150 trophies and two normal account skills learned, holding a hero of each of
// the families 40, 41 and 50 that the macros name, with the skills they name.
class SkillMacroFamiliesTest : public testsupport::StandInServerTest {
protected:
    void SetUp() override {
        StandInServerTest::SetUp();
        MakeRequestScreen(m_Session);
        ASSERT_NE(m_Session, nullptr);
        m_User = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
        ASSERT_TRUE(m_Session->Set_SLV_Gameserver(m_Server->BaseUrl()));
        testing_gameserver::CardGroups groups;
        std::vector<NetCardInfo> heroes;
        // Each entry gives a card row, its family and its first skill. The row number serves as
        // the hero's seq too, so 4001 is a hero of family 40 with skill 7001.
        for (const auto& [row, family, skill] : {std::tuple{4001u, 40u, 7001u}, std::tuple{4101u, 41u, 7002u},
                                                 std::tuple{5001u, 50u, 7001u}}) {
            groups.Add(row, family);
            testing_gameserver::CardGroups::Traits traits;
            traits.activeSkills = {skill, 0};
            groups.SetTraits(row, traits);
            NetCardInfo hero(row);
            hero.card_seq = row;
            heroes.push_back(hero);
        }
        // The groups, heroes and user info are all filed before the login starts, because the
        // login is what brings them to the client.
        m_Server->SetCardGroups(groups);
        m_Server->SetHeroes(kUser, heroes);
        NetUserInfo info;
        info.trophy = 150;
        info.user_skill = 2;
        m_Server->SetUserInfo(kUser, info);
        m_Session->StartTask(m_Session->Process_UserLogin(kUser));
        ASSERT_TRUE(RunQueue());
    }
    // Joins the families of the macro's steps in order, such as "40,41". A missing list and an
    // empty one both give an empty text, so a test that must tell them apart has to ask
    // GetSkillMacro itself.
    std::string Groups(TroopType type, NTroopsNo no) const {
        std::string text;
        if (auto* list = m_User->GetSkillMacro(type, no)) {
            for (const NetSkillMacroInfo& step : *list) {
                text += (text.empty() ? "" : ",") + std::to_string(step.card_group);
            }
        }
        return text;
    }
    NSession* m_Session = nullptr;
    NUserInstance* m_User = nullptr;
};

TEST_F(SkillMacroFamiliesTest, ASavedMacroIsTheListAsStartedAndTheServersListReplacesTheModels) {
    std::vector<NetSkillMacroInfo> steps{{1, 40, 7001, 0}, {2, 41, 7002, 3}};
    m_Session->StartTask(m_Session->Process_SkillMacroSave(kBase, kT2, steps));
    steps.push_back({3, 42, 7003, 0});  // the caller goes on with its list
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(Groups(kBase, kT2), "40,41");
    EXPECT_NE(LastPosted("SkillMacroSave").find(R"("troopType":1,"troopsNo":2)"), std::string::npos);

    // Read twice: the lists are the server's, not doubled.
    for (int i = 0; i < 2; ++i) {
        m_Session->StartTask(m_Session->Process_SkillMacroInfo());
        ASSERT_TRUE(RunQueue());
    }
    EXPECT_EQ(Groups(kBase, kT2), "40,41");

    // An empty list empties the troop's macro; a troop without a list keeps the model as it was.
    m_Session->StartTask(m_Session->Process_SkillMacroSave(kBase, kT2, {}));
    m_Session->StartTask(m_Session->Process_SkillMacroSave(TroopType::Troop_Invade, NTroopsNo::TroopsNo_1,
                                                           {{1, 50, 7001, 0}}));
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(Groups(kBase, kT2), "");
    EXPECT_EQ(m_User->GetSkillMacro(TroopType::Troop_Invade, NTroopsNo::TroopsNo_1), nullptr);
}

TEST_F(SkillMacroFamiliesTest, LearningAStepRaisesItsLineAndTakesTheTrophiesTheServerSays) {
    struct Case {
        bool trophy;
        std::uint8_t line;
        std::string body;
        std::uint32_t skill, special, trophies;
    };
    // The cases build on one another in one session. The first lifts the skill from 2 to 3 and
    // takes no trophies, the second lifts the special line from 0 to 1 and takes 100 of the 150,
    // and the third finds 50 left and changes nothing.
    const Case cases[] = {{false, 0, R"("client_version":"119240"})", 3, 0, 150},
                          {true, 1, R"("isTrophy":true,"isSpecial":true})", 3, 1, 50},
                          {true, 0, "", 3, 1, 50}};  // 50 trophies are short of the price: refused
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        eng::testing::LogCapture quiet;
        m_Session->StartTask(m_Session->Process_UserSkillLearn(c.trophy, c.line));
        ASSERT_TRUE(RunQueue());
        if (!c.body.empty()) {
            const std::string posted = LastPosted("UserSkillLearn");
            // The expected body is compared with the end of the posted text, so the fields before
            // it do not matter.
            EXPECT_EQ(posted.substr(posted.size() - c.body.size()), c.body) << posted;
        }
        EXPECT_EQ(m_User->SkillIndex(), c.skill);
        EXPECT_EQ(m_User->SpecialSkillIndex(), c.special);
        EXPECT_EQ(m_User->Trophy(), c.trophies);
        EXPECT_FALSE(NSession::IsWait2S());
    }
}

TEST_F(SkillMacroFamiliesTest, AFailedSaveOrLearnChangesNothing) {
    // The step is put straight into the model. As the failing saves below send an empty list, one
    // that was applied by mistake would show as an empty text instead of "40".
    m_User->GetSkillMacro(kBase, kT2)->push_back({1, 40, 7001, 0});
    for (Fault fault : {Fault::ErrorStatus, Fault::NoResultCode, Fault::CloseConnection}) {
        eng::testing::LogCapture quiet;
        m_Server->SetFault("SkillMacroSave", fault);
        m_Server->SetFault("UserSkillLearn", fault);
        m_Session->StartTask(m_Session->Process_SkillMacroSave(kBase, kT2, {}));
        m_Session->StartTask(m_Session->Process_UserSkillLearn(false, 0));
        ASSERT_TRUE(RunQueue());
        EXPECT_EQ(Groups(kBase, kT2), "40");
        EXPECT_EQ(m_User->SkillIndex(), 2u);
        EXPECT_EQ(m_User->Trophy(), 150u);
        EXPECT_FALSE(NSession::IsWait2S());
    }
    // The fault is lifted first so that the fixed reply gets through: a well-formed answer whose
    // code is a refusal must leave the macro alone too.
    m_Server->SetFault("SkillMacroSave", Fault::None);
    m_Server->SetReply("SkillMacroSave", R"({"ret_code":100001})");
    m_Session->StartTask(m_Session->Process_SkillMacroSave(kBase, kT2, {}));
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(Groups(kBase, kT2), "40");
}

}  // namespace
