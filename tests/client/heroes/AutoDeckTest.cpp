#include "client/base/NConfigManager.h"
#include "client/battle/NBattleContent.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/heroes/NPanelAutoDeckDlg.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "tests/client/battle/UnitRows.h"
#include "tests/client/model/HeroFixture.h"
#include "tests/support/StandInServerTest.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace heroes::troops;
using Dlg = NPanelAutoDeckDlg;
using R = Dlg::NAutoRolType;
using D = Dlg::NAutoDeckType;
using F = NFormationType;

TEST(AutoDeckRoles, EachSlotTakesTheRoleOfItsDeckTypeAndFormation) {
    struct Case {
        D deck;
        F formation;
        bool invade;
        std::vector<R> roles;
    };
    // The roles stand in slot order, five for a normal troop and three for an invasion one. The
    // last two cases use the None and Max formations, where each slot gets rol_ad whatever the
    // deck type asks for.
    const Case cases[] = {
        {D::AutoDeck_Balans,
         F::FormationType_32,
         false,
         {R::rol_tanker, R::rol_tanker, R::rol_ad, R::rol_support, R::rol_ap}},
        {D::AutoDeck_Balans,
         F::FormationType_14,
         false,
         {R::rol_melee, R::rol_tanker, R::rol_tanker, R::rol_melee, R::rol_ad}},
        {D::AutoDeck_Ap,
         F::FormationType_41,
         false,
         {R::rol_tanker, R::rol_ap, R::rol_ap, R::rol_ap, R::rol_ap}},
        {D::AutoDeck_Tanker,
         F::FormationType_23,
         false,
         {R::rol_tanker, R::rol_tanker, R::rol_tanker, R::rol_melee, R::rol_support}},
        {D::AutoDeck_Balans, F::FormationType_41, true, {R::rol_ad, R::rol_ad, R::rol_ap}},
        {D::AutoDeck_Ad, F::FormationType_14, true, {R::rol_ad, R::rol_ad, R::rol_ad}},
        {D::AutoDeck_Tanker, F::FormationType_14, true, {R::rol_tanker, R::rol_tanker, R::rol_melee}},
        {D::AutoDeck_Tanker,
         F::FormationType_None,
         false,
         {R::rol_ad, R::rol_ad, R::rol_ad, R::rol_ad, R::rol_ad}},
        {D::AutoDeck_Ap, F::FormationType_Max, true, {R::rol_ad, R::rol_ad, R::rol_ad}},
    };
    for (const Case& c : cases) {
        std::vector<R> got;
        // Slots are numbered from 1, so roles[0] is the role of slot 1.
        for (int slot = 1; slot <= static_cast<int>(c.roles.size()); ++slot) {
            got.push_back(c.invade ? Dlg::GetAutoRolTypeForInvade(c.deck, c.formation, slot)
                                   : Dlg::GetAutoRolType(c.deck, c.formation, slot));
        }
        EXPECT_EQ(got, c.roles) << static_cast<int>(c.deck) << "/" << static_cast<int>(c.formation) << "/"
                                << c.invade;
    }
}

// A logged-in player of the stand-in with heroes of the battle's unit template: 15 (grade 6, the strongest,
// of family 2), 13 (grade 6), 12 (grade 6, family 2 like 15), 11, 14 and 16 (grade 5, 11 the strongest of any
// grade, 16 the weakest) and 17 (grade 4) standing in base troop 1, slot 1.
class AutoDeckTest : public testsupport::StandInServerTest {
protected:
    // Tests with several cases call this and TearDown themselves for each case, besides the calls
    // gtest makes, so both must stand being repeated.
    void SetUp() override {
        StandInServerTest::SetUp();
        NCardTroopInven::Clear();
        NConfigManager::SetLastDeck(1);
        NDataManager* data = MakeRequestScreen(m_Session);
        testsupport::SetUnitRows(*data);
        // Taken as a copy because the card table it comes from is filled anew further down.
        const NCardData base = *data->FindCardData(1001);
        struct Row {
            std::uint32_t index;
            int grade, group;
            float amp;
        };
        // The rows differ from 1001 in these fields alone, so within a grade the amp decides who
        // is stronger: in grade 6, 2015 (4.0) comes before 2013 (2.0) and 2012 (1.0).
        const Row rows[] = {{2011, 5, 1, 9.0f}, {2012, 6, 2, 1.0f}, {2013, 6, 3, 2.0f}, {2014, 5, 4, 1.5f},
                            {2015, 6, 2, 4.0f}, {2016, 5, 6, 0.5f}, {2017, 4, 7, 1.0f}};
        std::vector<NCardData> cards;
        for (const Row& r : rows) {
            NCardData card = base;
            card.m_CardIndex = static_cast<int>(r.index);
            card.m_InitGrade = r.grade;
            card.m_CardGroup = r.group;
            card.m_AbilityAmp = r.amp;
            cards.push_back(card);
        }
        testsupport::SetTableRows(data->m_CardDataLoad, data->m_CardDataMap, std::move(cards),
                                  &NCardData::m_CardIndex);
        eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
        // The player prefab has to be registered before Find can hand it to the constants.
        NBattleContent::Register();
        auto* constants = eng::SceneObject::Create("Constants")->AddComponent<NConstants>();
        constants->NPlayerPrefab = NObjectTemplate::Find(NBattleContent::kPlayerPrefabPath);
        ASSERT_TRUE(m_Session->Set_SLV_Gameserver(m_Server->BaseUrl()));
        std::vector<NetCardInfo> heroes;
        // Hero seq takes row 2000 + seq, so hero 15 uses row 2015. Hero 17 alone starts with a
        // placement.
        for (std::uint64_t seq = 11; seq <= 17; ++seq) {
            heroes.push_back(heroes::Record(
                seq, static_cast<std::uint32_t>(2000 + seq),
                seq == 17 ? std::vector<NetCardTroopInfo>{{Base, T1, 1}} : std::vector<NetCardTroopInfo>{}));
        }
        m_Server->SetHeroes("auto", heroes);
        m_Session->StartTask(m_Session->Process_UserLogin("auto"));
        ASSERT_TRUE(RunQueue());
        // The store is emptied and filled from the local list, so a test starts with exactly these
        // seven heroes whatever the login filed.
        NCardTroopInven::Clear();
        NCardTroopInven::TroopDic().PlacementCard(heroes);
    }
    void TearDown() override {
        NCardTroopInven::Clear();
        StandInServerTest::TearDown();
    }
    // The troop number and deck type are set before the first frame runs, so the dialog already
    // has them when it starts working.
    Dlg* Open(D deckType) {
        auto* dlg = eng::SceneObject::Create("AutoDeck")->AddComponent<Dlg>();
        dlg->SetSelectedTroopsNo(T1);
        dlg->m_SelectAutoDeckType = deckType;
        eng::testing::RunFrames(1);
        return dlg;
    }
    // Runs until the dialog has closed and its requests are answered.
    bool Finish() {
        // If the dialog is still open when the limit is reached, the result is false and the queue
        // is not run.
        return RunPaced([] { return !Dlg::sm_Instance; }, 200) && RunQueue();
    }
    // Gives one line per request of that packet, so counting newlines counts requests. The text
    // starts at the change list, which drops the fields ahead of it; a request without a list is
    // kept whole.
    std::string Posted(const std::string& packet) const {
        std::string all;
        for (const auto& request : m_Server->Requests()) {
            if (request.packet == packet) {
                const std::size_t at = request.json.find("\"netTroopCardChangeList\"");
                all += at == std::string::npos ? request.json : request.json.substr(at);
                all += "\n";
            }
        }
        return all;
    }
    // Null until SetUp passes it to MakeRequestScreen, which fills it in.
    NSession* m_Session = nullptr;
};

// Builds the list exactly as the request spells it, since the tests search for plain text: {15, 5}
// becomes {"src_card_seq":15,"dest_troop_pos":5}, while {17, 0} leaves the position out. The
// closing bracket is part of the text, so a request with further entries does not match.
std::string List(std::vector<std::pair<int, int>> entries) {
    std::string text = "\"netTroopCardChangeList\":[";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        text += (i ? "," : "") + std::string("{\"src_card_seq\":") + std::to_string(entries[i].first);
        text += entries[i].second ? ",\"dest_troop_pos\":" + std::to_string(entries[i].second) + "}" : "}";
    }
    return text + "]";
}

// Heroes are taken by grade, then strength, with one per family: 15 and 13 come first, 12 is
// passed over because 15 already stands for family 2, and 11, 14 and 16 follow. That makes five,
// so 17 is not needed. Both deck types choose the same heroes in the same order; only the slots
// run the other way.
TEST_F(AutoDeckTest, GradeSixComesFirstAndSlotsFillBackToFrontOrFrontToBackForTankers) {
    struct Case {
        D deck;
        std::string list;
    };
    // 17 leaves the rebuilt troop as a slot-0 entry of the same request.
    const Case cases[] = {
        {D::AutoDeck_Balans, List({{17, 0}, {15, 5}, {13, 4}, {11, 3}, {14, 2}, {16, 1}})},
        {D::AutoDeck_Tanker, List({{17, 0}, {15, 1}, {13, 2}, {11, 3}, {14, 4}, {16, 5}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.deck));
        SetUp();
        Dlg* dlg = Open(c.deck);
        dlg->OnClick_AutoDeckAll();
        ASSERT_TRUE(Finish());
        const std::string posted = Posted("TroopsCardChangeAll");
        EXPECT_NE(posted.find(c.list), std::string::npos) << posted;
        EXPECT_EQ(std::count(posted.begin(), posted.end(), '\n'), 1);
        EXPECT_EQ(Posted("TroopsCardChange"), "") << "no separate withdrawal";
        TearDown();
    }
}

TEST_F(AutoDeckTest, FillingEmptySlotsKeepsTheTroopAndASecondClickDuringTheRunDoesNothing) {
    Dlg* dlg = Open(D::AutoDeck_Balans);
    dlg->OnClick_AutoDeck();
    // The first click's run is still going, so neither this click nor the one on the full rebuild
    // may start another. A rebuild would show as 17 losing its slot.
    dlg->OnClick_AutoDeck();
    dlg->OnClick_AutoDeckAll();
    ASSERT_TRUE(Finish());
    const std::string posted = Posted("TroopsCardChangeAll");
    // 17 keeps slot 1, which is skipped: four heroes fill 5 to 2 and 17 is listed where it stands.
    EXPECT_NE(posted.find(List({{15, 5}, {13, 4}, {11, 3}, {14, 2}, {17, 1}})), std::string::npos) << posted;
    EXPECT_EQ(std::count(posted.begin(), posted.end(), '\n'), 1) << "one run: " << posted;
    // Position 0 means the hero is not in the troop: with four slots free, 16 is the weakest of
    // the five candidates and stays out.
    EXPECT_EQ(NCardTroopInven::TroopDic().FindCardInst(std::uint64_t{16})->GetDeckSlotPos(Base, T1), 0);
    EXPECT_EQ(NCardTroopInven::TroopDic().FindCardInst(std::uint64_t{15})->GetDeckSlotPos(Base, T1), 5);

    // The troop is full now: a new fill changes nothing and sends nothing.
    const std::size_t requests = m_Server->Requests().size();
    // The dialog must still close by itself with nothing to send, or Finish would fail.
    Open(D::AutoDeck_Balans)->OnClick_AutoDeck();
    ASSERT_TRUE(Finish());
    EXPECT_EQ(m_Server->Requests().size(), requests);
}

// In the guild scene, while a war is readied or fought, the heroes of the country the enemy guild banned
// stay out of the built troop; outside a war they are built in as any other.
TEST_F(AutoDeckTest, AGuildWarTroopLeavesOutTheCountryTheEnemyBanned) {
    struct Case {
        NGuildWarState state;
        bool bannedLeftOut;
    };
    const Case cases[] = {
        {NGuildWarState::War, true}, {NGuildWarState::Ready, true}, {NGuildWarState::Rest, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(eng::EnumToString(c.state));
        SetUp();
        NDataManager* data = NDataManager::sm_Instance.Get();
        std::vector<NCardData> cards;
        for (std::uint32_t index = 2011; index <= 2017; ++index) {
            NCardData card = *data->FindCardData(index);
            // The banned country gets the two heroes that are otherwise chosen first, so their
            // absence cannot come from a low rank. Five heroes of five families remain, enough for
            // a full troop.
            card.m_Country = index == 2015 || index == 2013 ? NCountry::Akain : NCountry::Urk;
            cards.push_back(card);
        }
        testsupport::SetTableRows(data->m_CardDataLoad, data->m_CardDataMap, std::move(cards),
                                  &NCardData::m_CardIndex);
        // The heroes take their rows when filed: file them again with the countries.
        NCardTroopInven::Clear();
        NCardTroopInven::TroopDic().PlacementCard(m_Server->FindAccount("auto")->heroes);
        auto* guilds = eng::SceneObject::Create("Guild")->AddComponent<NGuildInven>();
        NetGuildInfo guild;
        guild.guild_seq = 5;
        guild.guild_war_state = c.state;
        guilds->m_GuildSeq = guild.guild_seq;
        guilds->SetMyGuildInst(std::make_shared<NGuildInstance>(guild));
        // The war info is set first so that GuildWarInst has an object to take the banned country.
        guilds->SetGuildWarInfo(NetGuildWarInfo{});
        guilds->GuildWarInst()->m_NetGuildWarInfo.enemy_guild_ban_country = NCountry::Akain;
        m_Session->SetCurrentStage(NSceneStage::SceneStage_Guild);
        // Without this check the Rest case could pass merely because the stage was not treated as
        // a guild war one.
        ASSERT_EQ(m_Session->GetStageTroopType(), TroopType::Troop_GuildWar);

        Open(D::AutoDeck_Balans)->OnClick_AutoDeckAll();
        ASSERT_TRUE(Finish());
        const std::string posted = Posted("TroopsCardChangeAll");
        // An empty text would contain no banned hero either and let the war cases pass without any
        // request.
        ASSERT_NE(posted, "");
        for (const char* banned : {"\"src_card_seq\":15", "\"src_card_seq\":13"}) {
            // One comparison serves both outcomes: the hero must be missing exactly when the case
            // says so. The sequence numbers run from 11 to 17, so the searched text cannot match
            // the start of a longer number.
            EXPECT_EQ(posted.find(banned) == std::string::npos, c.bannedLeftOut)
                << banned << " in " << posted;
        }
        TearDown();
    }
}

}  // namespace
