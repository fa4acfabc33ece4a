/*
 * Builds the table rows a stage reward test needs and loads them into a table manager. Setup makes
 * the screen first and then the manager; a test composes plain rows with the small builders and
 * hands whole vectors to the setters, which move them into the manager's lists and maps. Hero
 * entries are looked up in the hero table while they are being built, so the heroes have to be set
 * before them.
 */
#pragma once

#include "client/data/NCardData.h"
#include "client/data/NChapterData.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NRewardData.h"
#include "client/data/NStageData.h"
#include "engine/core/SceneObject.h"
#include "tests/support/ClientTest.h"
#include "tests/support/TableRows.h"

#include <memory>
#include <utility>
#include <vector>

namespace testsupport {

// A reward entry that gives these heroes, as a hero chance table would.
struct HeroDrop : NRewardData::NRewardBase {
    NRewardData::CardRows cards;
    // The count stands apart from the cards: GetCount gives it for whatever count type is asked,
    // and HeroEntry leaves it at 1 even with several heroes.
    int count = 1;
    NRewardReposit Reposit() const override { return NRewardReposit::CardInven; }
    int GetCount(CountType) const override { return count; }
    NRewardData::CardRows GetCards() const override { return cards; }
};

// A screen with a table manager holding the heroes, items, chapters and rewards a stage test hands it.
class StageRewardsTest : public ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        MakeScreen();
        m_Data = eng::SceneObject::Create("NDataManager")->AddComponent<NDataManager>();
    }

    static NCardData Hero(int index, int group, int grade) {
        NCardData row;
        row.m_CardIndex = index;
        row.m_CardGroup = group;
        row.m_InitGrade = grade;
        return row;
    }
    // The grade is narrowed to one byte, so it has to lie in 0 to 255; 256 would be stored as 0.
    static NItemData Item(int index, NItemType type, int grade) {
        NItemData row;
        row.m_ItemIndex = index;
        row.m_ItemType = type;
        row.m_ItemGrade = static_cast<std::uint8_t>(grade);
        return row;
    }
    void SetHeroes(std::vector<NCardData> rows) {
        // The member pointer names the field that serves as the map's key; SetItems and SetRewards
        // do the same with their own index fields.
        SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, std::move(rows), &NCardData::m_CardIndex);
    }
    void SetItems(std::vector<NItemData> rows) {
        SetTableRows(m_Data->m_ItemDataLoad, m_Data->m_ItemDataMap, std::move(rows), &NItemData::m_ItemIndex);
    }
    void SetRewards(std::vector<NRewardData> rows) {
        SetTableRows(m_Data->m_RewardDataLoad, m_Data->m_RewardDataMap, std::move(rows),
                     &NRewardData::m_RewardIndex);
    }
    // An entry of one item (or a currency standing as an item) with a count.
    static std::shared_ptr<NRewardData::NRewardBaseItem> ItemEntry(int item, NRewardWay way, int count) {
        auto entry = std::make_shared<NRewardData::NRewardBaseItem>();
        entry->m_RewardObtain = way;
        entry->m_RewardItem = item;
        // Equal bounds pin the range to one value: a count of 5 gives 5 to 5.
        entry->m_CountMin = entry->m_CountMax = count;
        return entry;
    }
    static std::shared_ptr<NRewardData::NRewardAmountInfo> Wealth(NRewardReposit reposit, NRewardWay way,
                                                                  int count) {
        auto entry = std::make_shared<NRewardData::NRewardAmountInfo>();
        entry->m_RewardObtain = way;
        entry->m_Reposit = reposit;
        entry->m_CountMin = entry->m_CountMax = count;
        return entry;
    }
    // Needs the instance, unlike the other entry builders, because each hero index is resolved
    // through m_Data here; a later SetHeroes comes too late for this lookup.
    std::shared_ptr<HeroDrop> HeroEntry(std::vector<int> heroes, NRewardWay way = NRewardWay::Drop) {
        auto entry = std::make_shared<HeroDrop>();
        entry->m_RewardObtain = way;
        for (int hero : heroes) {
            entry->cards.push_back(m_Data->FindCardData(hero));
        }
        return entry;
    }
    static NRewardData Reward(int index, std::vector<std::shared_ptr<NRewardData::NRewardBase>> entries) {
        NRewardData row;
        row.m_RewardIndex = index;
        row.m_Rewards = std::move(entries);
        return row;
    }
    static NStageData Stage(int index, int reward, int chapter = 3, int slot = 7) {
        NStageData stage;
        stage.m_StageIndex = index;
        stage.m_RewardDataId = reward;
        stage.m_Chapter = chapter;
        stage.m_Slot = slot;
        return stage;
    }

    NDataManager* m_Data = nullptr;
};

}  // namespace testsupport
