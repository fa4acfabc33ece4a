#pragma once

#include "client/data/NCardData.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/wire/NetCardInfo.h"
#include "testing/gameserver/CardGroups.h"
#include "testing/gameserver/ItemKinds.h"
#include "tests/client/modes/ItemServerFixture.h"
#include "tests/support/HeroRaiseRows.h"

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
    // The stand-in's account made fit for transcendence and compose: row 1 of grade 6 (family 1), row 4 a
    // grade-4 hero of the transcend material family; every hero at level 30 and +5 of grade 6, the target
    // (the first filed) at transcendence `step`; the heroes named in `rows` take those rows; the stone row
    // `stoneIndex` is of `stoneType`; the wallet pays any step (gold only when `payGold`).
    void ReadyGradeStep(std::uint32_t stoneIndex, NItemType stoneType, int step,
                        const std::map<std::uint64_t, std::uint32_t>& rows, bool payGold = true) {
        testing_gameserver::CardGroups groups;
        groups.Add(1, 1, 6);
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
        FileHeroes(heroes);
    }
    // The stand-in's target made fit for a promotion (a grade-5 hero of level 30 and enhance step 5, with
    // that transcendence step) with hero 81 its Core material, the gold for it, and the items of that row
    // counted as transcendence-keep tickets; the client's collection holds the same records.
    void ReadyForPromote(std::uint64_t target, int transcendence, std::uint32_t ticketRow) {
        using namespace testsupport::heroraise;
        m_Server->SetCardGroups(testsupport::HeroPromoteServerGroups());
        testing_gameserver::ItemKinds kinds;
        kinds.Add(ticketRow, {NItemType::TranscendenceKeep});
        m_Server->SetItemKinds(kinds);
        auto heroes = m_Server->FindAccount("mode")->heroes;
        for (NetCardInfo& hero : heroes) {
            const NetCardInfo fit = hero.card_seq == target
                                        ? testsupport::RaiseHeroRecord(target, kTarget5, 30, transcendence, 5)
                                        : testsupport::RaiseHeroRecord(hero.card_seq, kCoreFire5, 1);
            hero.card_index = fit.card_index;
            hero.card_exp = fit.card_exp;
            hero.card_transcendence = fit.card_transcendence;
            hero.card_enhance_point = fit.card_enhance_point;
        }
        m_Server->SetHeroes("mode", heroes);
        FileHeroes(heroes);
        NetUserInfo info = m_Server->FindAccount("mode")->userInfo;
        info.gold = 1000000;
        m_Server->SetUserInfo("mode", info);
        m_User->SetGold(info.gold);
    }
    // The records in the collection, each in place of the hero of its seq.
    void FileHeroes(const std::vector<NetCardInfo>& heroes) {
        for (const NetCardInfo& hero : heroes) {
            if (const NTroopDic::CardPtr filed = Hero(hero.card_seq)) {
                NCardTroopInven::TroopDic().Withdraw(filed.get());
            }
            NCardTroopInven::TroopDic().TroopJoin(
                std::make_shared<NCardInstance>(NCardInstance::FromNetCardInfo(hero)));
        }
    }
};

}  // namespace modestest
