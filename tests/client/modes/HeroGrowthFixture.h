#pragma once

#include "client/data/NCardData.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/net/wire/NetCardInfo.h"
#include "testing/gameserver/CardGroups.h"
#include "testing/gameserver/ItemKinds.h"
#include "tests/client/modes/ItemServerFixture.h"

#include <cstdint>
#include <map>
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
    // The stand-in's account made fit for the grade rules. Row 1 (grade 6, family 1, fire) promotes into
    // row 3; row 2 is a fire Core hero of grade 6, row 4 a grade-4 hero of the transcend material family.
    // Every hero is at level 30 and +5 of grade 6, the target (the first filed) at transcendence `step`; the
    // heroes named in `rows` take those rows; the stone row `stoneIndex` is of `stoneType`; the wallet pays
    // any step (gold only when `payGold`).
    void ReadyGradeStep(std::uint32_t stoneIndex, NItemType stoneType, int step,
                        const std::map<std::uint64_t, std::uint32_t>& rows, bool payGold = true) {
        testing_gameserver::CardGroups groups;
        groups.Add(1, 1, 6);
        if (stoneType == NItemType::TranscendenceKeep) {
            groups.Add(2, 2141, 6);
            groups.Add(3, 1, 6);
            groups.SetTraits(1, {.attribute = NAttribute::Fire, .promoteRow = 3});
            groups.SetTraits(2, {.job = NJobType::Core, .attribute = NAttribute::Fire});
        }
        groups.Add(4, NConstantsCS::CardTranscendenceDefine::CARD_TRANSCENDENCE_MATERIAL_GROUP_INDEX, 4);
        m_Server->SetCardGroups(groups);
        testing_gameserver::ItemKinds kinds;
        kinds.Add(stoneIndex, {stoneType, 0, 0});
        m_Server->SetItemKinds(std::move(kinds));
        auto heroes = m_Server->FindAccount("mode")->heroes;
        const std::uint64_t target = heroes.empty() ? 0 : heroes.front().card_seq;
        for (NetCardInfo& hero : heroes) {
            hero.card_exp = static_cast<std::uint32_t>(NDataManager::GetCardLevelExp(30, 6));
            hero.card_enhance_point = 5 * NCardData::EnhancePoint(6, 1.0f);
            hero.card_transcendence = static_cast<std::uint8_t>(hero.card_seq == target ? step : 0);
            if (const auto row = rows.find(hero.card_seq); row != rows.end()) {
                hero.card_index = row->second;
            }
        }
        m_Server->SetHeroes("mode", heroes);
        NetUserInfo info = m_Server->FindAccount("mode")->userInfo;
        if (payGold) {
            info.gold = 10000000;
        }
        info.diamond = 1000;
        m_Server->SetUserInfo("mode", info);
    }
    // The account fit for a retry of the compose that made hero `seq`, at 100 diamonds.
    void ReadyComposeRetry(std::uint32_t stoneIndex, std::uint64_t seq) {
        ReadyGradeStep(stoneIndex, NItemType::RebornTicket, 0, {}, false);
        m_Server->SetComposeResult("mode", seq, 100);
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
