#pragma once

#include "client/base/NConfigManager.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NAbilityData.h"
#include "client/data/NCardData.h"
#include "client/data/NCardFactorData.h"
#include "client/data/NDataManager.h"
#include "client/heroes/NHeroDeckInvenGui.h"
#include "client/model/NCardTroopInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "tests/support/StandInServerTest.h"
#include "tests/support/TableRows.h"

#include <cstdint>
#include <string>
#include <vector>

namespace herotest {

// The name under which SetUp registers the card template; tests that fill a grid of their own look
// it up by the same name.
constexpr const char* kCardRow = "bundle/gui/test/NHeroListCard.prefab";

// One hero row: index, name key (shown as is without terms), grade, family and initial attack / factor.
struct Row {
    // Serves as the key in three tables: the card row, its ability row and its factor row.
    int index;
    const char* name;
    int grade;
    int group;
    // The defaults from here on let a test name only index, name, grade and family when the fight
    // values do not matter.
    int attack = 100;
    float factorAD = 1.0f;
    NJobType job = NJobType::Warrior;
};

inline NetCardInfo Record(std::uint64_t seq, int index, std::vector<NetCardTroopInfo> troops = {}) {
    NetCardInfo record(index);
    record.card_seq = seq;
    // An empty list leaves the troop field as the record's constructor made it, so an unplaced
    // hero is not given an explicit empty value.
    if (!troops.empty()) {
        record.card_troop_info = std::move(troops);
    }
    return record;
}

// A hero screen with a hero list over a grid of pooled cards, the rows given and an empty collection; the
// stand-in server runs for the request tests.
class HeroListTest : public testsupport::StandInServerTest {
protected:
    void SetUp() override {
        StandInServerTest::SetUp();
        NCardTroopInven::Clear();
        NConfigManager::SetCardOverlap(false);
        // Fills in m_Session through the argument and returns the data manager. The check that
        // follows is fatal, and a fatal failure in SetUp keeps the test body from running.
        m_Data = MakeRequestScreen(m_Session);
        ASSERT_NE(m_Session, nullptr);
        // The template is built by code instead of being loaded: a root with just the card
        // component, which is all these tests read. It has to be registered before Find is called
        // below.
        NObjectTemplate::Register(kCardRow, "UI", [](eng::SceneObject& root) {
            root.SetName("Card");
            root.AddComponent<NUpdateCardInstInfo>();
        });
        eng::SceneObject* listObject = eng::SceneObject::Create("HeroList");
        eng::SceneObject* gridObject = eng::SceneObject::Create("Grid", listObject);
        m_List = listObject->AddComponent<NHeroDeckInvenGui>();
        m_List->mGrid = gridObject->AddComponent<eng::GuiGrid>();
        m_List->mChildPrefab = NObjectTemplate::Find(kCardRow);
        // A static switch, so it is set again for each test in case an earlier one changed it.
        NHeroDeckInvenGui::m_IsLow = true;
    }
    void TearDown() override {
        // Own state goes first, while the base fixture is still up.
        NCardTroopInven::Clear();
        NConfigManager::SetCardOverlap(false);
        StandInServerTest::TearDown();
    }

    // Turns a short row into three linked table rows. {2, "B", 5, 20} becomes card 2 of grade 5 in
    // family 20, pointing to ability 2 with attack 100 and factor 2 with 1.0.
    void SetRows(const std::vector<Row>& rows) {
        std::vector<NCardData> cards;
        std::vector<NAbilityData> abilities;
        std::vector<NCardFactorData> factors;
        for (const Row& r : rows) {
            NCardData card;
            card.m_CardIndex = r.index;
            card.m_CardNameNsId = r.name;
            card.m_InitGrade = r.grade;
            card.m_CardGroup = r.group;
            card.m_JobType = r.job;
            card.m_AbilityDataId = r.index;
            card.m_CardFactorId = r.index;
            cards.push_back(card);
            NAbilityData ability;
            ability.m_AbilityIndex = r.index;
            ability.m_InitAD = r.attack;
            abilities.push_back(ability);
            NCardFactorData factor;
            factor.m_FactorIndex = r.index;
            factor.m_FactorAD = r.factorAD;
            factors.push_back(factor);
        }
        // Passes both the loaded rows and the map of the table, with the member that serves as the
        // key.
        testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, std::move(cards),
                                  &NCardData::m_CardIndex);
        testsupport::SetTableRows(m_Data->m_AbilityDataLoad, m_Data->m_AbilityDataMap, std::move(abilities),
                                  &NAbilityData::m_AbilityIndex);
        testsupport::SetTableRows(m_Data->m_CardFactorDataLoad, m_Data->m_CardFactorDataMap,
                                  std::move(factors), &NCardFactorData::m_FactorIndex);
    }
    static void File(std::vector<NetCardInfo> records) { NCardTroopInven::TroopDic().PlacementCard(records); }
    // Looks in the current collection on each call, so after a Clear and a new File it has to be
    // called again to get the new instance.
    static NTroopDic::CardPtr Hero(std::uint64_t seq) {
        return NCardTroopInven::TroopDic().FindCardInst(seq);
    }

    // The seqs the active cards show, in grid order, with their counts when asked.
    std::vector<std::uint64_t> Shown() const {
        std::vector<std::uint64_t> seqs;
        for (int i = 0;; ++i) {
            // The first index without a card ends the walk, so the result covers the cards up to
            // the first gap.
            NUpdateCardInstInfo* card = m_List->FindCharCardGuiByArrayIndex(i);
            if (!card) {
                return seqs;
            }
            seqs.push_back(card->Card_Inst()->Card_Seq());
        }
    }
    void Rebuild() { m_List->UpdateHeroDeckInvenBySession(false); }

    // Plain pointers that own nothing; they are null until SetUp has run.
    NSession* m_Session = nullptr;
    NDataManager* m_Data = nullptr;
    NHeroDeckInvenGui* m_List = nullptr;
};

}  // namespace herotest
