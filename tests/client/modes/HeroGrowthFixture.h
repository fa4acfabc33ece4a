#pragma once

#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/net/wire/NetCardInfo.h"
#include "tests/client/modes/ItemServerFixture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace modestest {

// A logged-in player of the stand-in whose account and collection hold a growth target and its material
// heroes; the hero selections are emptied after each test.
class HeroGrowthServerTest : public ItemServerTest {
public:
    void TearDown() override {
        m_Session->m_SelectCardInstList.clear();
        m_Session->m_SelectItemInstList.clear();
        m_Session->SetSelectCardGuid("");
        ItemServerTest::TearDown();
    }
    static NTroopDic::CardPtr Hero(std::uint64_t seq) {
        return NCardTroopInven::TroopDic().FindCardInst(seq);
    }
    // The heroes of card row 1 at those seqs, on the account and in the collection: the first is the target
    // (successor level 4, that skill at level 1), the others are materials.
    void FileGrowthHeroes(const std::vector<std::uint64_t>& seqs, std::uint32_t skill) {
        std::vector<NetCardInfo> heroes;
        for (std::uint64_t seq : seqs) {
            NetCardInfo hero;
            hero.card_seq = seq;
            hero.card_index = 1;
            heroes.push_back(hero);
        }
        heroes[0].card_skill_info = std::vector<NetCardSkillInfo>{{seqs[0], skill, 1}};
        heroes[0].card_heir_level = 4;
        m_Server->SetHeroes("mode", heroes);
        for (const NetCardInfo& hero : heroes) {
            NCardTroopInven::TroopDic().TroopJoin(
                std::make_shared<NCardInstance>(NCardInstance::FromNetCardInfo(hero)));
        }
    }
};

}  // namespace modestest
