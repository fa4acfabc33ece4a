#pragma once

#include "client/data/NCardData.h"
#include "client/data/NQuestData.h"
#include "client/data/NStageData.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/modes/NQuestInven.h"
#include "tests/client/model/HeroFixture.h"
#include "tests/client/modes/ModeServerFixture.h"
#include "tests/support/TableRows.h"

#include <memory>
#include <string>
#include <vector>

namespace questtest {

// The stage a quest row plays: one of its own per quest.
inline int QuestStage(int quest) {
    return 60000 + quest;
}

// A quest row of that page needing those quests and hero families, with its own stage.
inline NQuestData Quest(int index, int page, std::vector<int> needQuests = {},
                        std::vector<int> needGroups = {}) {
    NQuestData row;
    row.m_QuestIndex = index;
    row.m_QuestPage = page;
    row.m_NeedQuestList = std::move(needQuests);
    row.m_NeedCardGroupList = std::move(needGroups);
    row.m_Subject = "Quest_" + std::to_string(index);
    auto stage = std::make_shared<NStageData>();
    stage->m_StageIndex = QuestStage(index);
    stage->m_GameMode = NGameMode::Quest;
    row.m_StageData = std::move(stage);
    return row;
}

// The stand-in's player with quest rows and hero rows 40 and 41, each the first of its family (a needed family names its first hero).
class QuestServerTest : public modestest::ModeServerTest {
public:
    void SetUp() override {
        ModeServerTest::SetUp();
        std::vector<NCardData> cards(2);
        cards[0].m_CardIndex = 40;
        cards[0].m_CardGroup = 40;
        cards[1].m_CardIndex = 41;
        cards[1].m_CardGroup = 41;
        heroes::SetCardRows(*m_Data, std::move(cards));
    }
    void SetQuests(std::vector<NQuestData> rows) {
        testsupport::SetTableRows(m_Data->m_QuestDataLoad, m_Data->m_QuestDataMap, std::move(rows),
                                  &NQuestData::m_QuestIndex);
    }
    // Files a hero of family 40 under that base troop number only.
    static void PlaceFamily40In(NTroopsNo troop) {
        NCardTroopInven::TroopDic().Clear();
        NCardTroopInven::TroopDic().PlacementCard(
            heroes::Record(77, 40, {{TroopType::Troop_Base, troop, 1}}));
    }
    static NetQuestInfo Record(int index, bool done) {
        NetQuestInfo record;
        record.quest_index = index;
        record.quest_done = done;
        return record;
    }
};

}  // namespace questtest
