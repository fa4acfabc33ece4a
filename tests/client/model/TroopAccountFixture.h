#pragma once

#include "client/base/NConfigManager.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "tests/client/model/HeroFixture.h"
#include "tests/support/StandInServerTest.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace heroes {

// A player logged in on the stand-in with 30 000 gold and base troop 1 as the last deck, whose collection
// holds the account's heroes as the account holds them; the collection is emptied after each test.
class TroopAccountTest : public testsupport::StandInServerTest {
protected:
    // Logs that player in holding those heroes, with card rows 1001.. (group 40..) for that many heroes, each
    // opening with that skill (none for 0).
    void LogInTroops(const std::string& user, const std::vector<NetCardInfo>& heroes, int rows,
                     int skill = 0) {
        NCardTroopInven::Clear();
        NConfigManager::SetLastDeck(1);
        NDataManager* data = MakeRequestScreen(m_Session);
        ASSERT_NE(m_Session, nullptr);
        std::vector<NCardData> cards(static_cast<std::size_t>(rows));
        for (int i = 0; i < rows; ++i) {
            cards[static_cast<std::size_t>(i)].m_CardIndex = 1001 + i;
            cards[static_cast<std::size_t>(i)].m_CardGroup = 40 + i;
            cards[static_cast<std::size_t>(i)].m_BaseSkillDataId0 = skill;
        }
        SetCardRows(*data, std::move(cards));
        m_User = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
        NetUserInfo wealth;
        wealth.gold = 30'000;
        ASSERT_TRUE(LogInWithHeroes(*m_Session, user, heroes, wealth));
    }
    void TearDown() override {
        NCardTroopInven::Clear();
        StandInServerTest::TearDown();
    }
    static NTroopDic::CardPtr Hero(std::uint64_t seq) {
        return NCardTroopInven::TroopDic().FindCardInst(seq);
    }

    NSession* m_Session = nullptr;
    NUserInstance* m_User = nullptr;
};

}  // namespace heroes
