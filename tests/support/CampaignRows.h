#pragma once

#include "client/data/NChapterData.h"
#include "client/data/NDataManager.h"
#include "client/data/NStageData.h"
#include "client/data/NWorldData.h"
#include "tests/support/TableRows.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// Hands the campaign's stage, chapter and world rows to the table manager; each chapter is given as its
// number (also its id) and its world. The stage info is not built: the caller runs BuildStageInfo once
// every table it needs is in place.
inline void SetCampaignRows(NDataManager& data, std::vector<NStageData> stages,
                            const std::vector<std::pair<int, NAdvStageDepth>>& chapters,
                            std::vector<NWorldData> worlds) {
    SetTableRows(data.m_StageDataLoad, data.m_StageDataMap, std::move(stages), &NStageData::m_StageIndex);
    std::vector<NChapterData> rows;
    for (const auto& [number, world] : chapters) {
        NChapterData& row = rows.emplace_back();
        row.m_ChapterIndex = row.m_Chapter = number;
        row.m_World = world;
    }
    SetTableRows(data.m_ChapterDataLoad, data.m_ChapterDataMap, std::move(rows),
                 &NChapterData::m_ChapterIndex);
    SetTableRows(data.m_WorldDataLoad, data.m_WorldDataMap, std::move(worlds), &NWorldData::m_WorldIndex);
}

// Stages 1 to count as the adventure stages of chapter 1 (slots 1 to count) in world 1.
inline void SetChapterOneAdventure(NDataManager& data, int count) {
    std::vector<NStageData> stages;
    for (int i = 1; i <= count; ++i) {
        NStageData& row = stages.emplace_back();
        row.m_StageIndex = i;
        row.m_World = NAdvStageDepth::World1;
        row.m_Chapter = 1;
        row.m_Slot = i;
        row.m_GameMode = NGameMode::Adventure;
    }
    NWorldData world;
    world.m_WorldIndex = static_cast<int>(NAdvStageDepth::World1);
    SetCampaignRows(data, std::move(stages), {{1, NAdvStageDepth::World1}}, {world});
}

// The string id of the battle scene that PlayableStage names.
inline constexpr int kPlayableSceneString = 990001;

// A stage row the start accepts: one wave (of a troop no table holds, so it counts nothing) and a battle
// scene the string table holds. Rows without them are refused before their start is sent.
inline NStageData& PlayableStage(NDataManager& data, NStageData& row) {
    row.m_SpawnWaveTroop0.emplace();
    row.m_StageScenePath0 = kPlayableSceneString;
    data.m_StringDataMap.Insert(kPlayableSceneString, std::make_shared<std::string>("scenes/test_stage.scene"));
    return row;
}

}  // namespace testsupport
