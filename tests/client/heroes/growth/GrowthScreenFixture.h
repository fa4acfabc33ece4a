/*
 * Builds the world a growth-screen test runs in and fills it with heroes. SetUp creates the screen
 * first, takes its session, then adds the table manager, the constants and the player as
 * components of new scene objects. A test calls SetRows before File, because File looks the hero's
 * row up in the table, and hands the hero to Target or Choose, which write straight into the
 * session. The session and the static hero collection are shared with the code under test, so
 * TearDown empties both.
 */
#pragma once

#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "tests/support/ClientTest.h"
#include "tests/support/TableRows.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace growthtest {

// Hero rows of the growth tests: row index = 100 × grade + family, multipliers 1 unless given.
struct Row {
    int index;
    int grade;
    int group;
    float enhanceAmp = 1.0f;
    float expAmp = 1.0f;
};

// A growth screen's world: a screen with its session, the table manager with the rows, the scene constants,
// a player with gold, and heroes filed in the collection; the target is selected.
class GrowthScreenTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        MakeScreen();
        m_Session = NSession::sm_Session();
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        m_Constants = eng::SceneObject::Create("Constants")->AddComponent<NConstants>();
        m_User = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
        // Far more than the 450 and 1,450 the enhance previews ask for, so a shortage arises only
        // where a test lowers the gold itself.
        m_User->SetGold(1000000);
        NCardTroopInven::Clear();
    }
    void TearDown() override {
        // A test that destroys the session sets m_Session to null; this check lets its teardown
        // still run.
        if (m_Session) {
            m_Session->m_SelectCardInstList.clear();
            m_Session->SetSelectCardGuid("");
        }
        NCardTroopInven::Clear();
        ClientTest::TearDown();
    }

    void SetRows(const std::vector<Row>& rows) {
        std::vector<NCardData> cards;
        for (const Row& row : rows) {
            NCardData card;
            card.m_CardIndex = row.index;
            card.m_InitGrade = row.grade;
            card.m_CardGroup = row.group;
            card.m_EnhanceAmp = row.enhanceAmp;
            card.m_ExpAmp = row.expAmp;
            cards.push_back(card);
        }
        testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, std::move(cards),
                                  &NCardData::m_CardIndex);
    }
    // A hero of that row in the collection.
    std::shared_ptr<NCardInstance> File(std::uint64_t seq, std::uint32_t index,
                                        std::uint32_t enhancePoint = 0, std::uint32_t exp = 0) {
        NetCardInfo record(index);
        record.card_seq = seq;
        record.card_enhance_point = enhancePoint;
        record.card_exp = exp;
        auto hero = std::make_shared<NCardInstance>(NCardInstance::FromNetCardInfo(record));
        hero->SetCardData(m_Data->FindCardData(index));
        hero->SetEnchancePoint(static_cast<int>(enhancePoint));
        hero->SetCardExp(static_cast<std::int32_t>(exp));
        NCardTroopInven::TroopDic().TroopJoin(hero);
        return hero;
    }
    void Target(const std::shared_ptr<NCardInstance>& hero) {
        m_Session->SetSelectCardGuid(hero->CardGuid());
    }
    // Replaces the whole choice without passing a screen's limits, so a test can set up a choice
    // that tapping would refuse.
    void Choose(const std::vector<std::shared_ptr<NCardInstance>>& heroes) {
        m_Session->m_SelectCardInstList = heroes;
    }

    NSession* m_Session = nullptr;
    NDataManager* m_Data = nullptr;
    NConstants* m_Constants = nullptr;
    NUserInstance* m_User = nullptr;
};

}  // namespace growthtest
