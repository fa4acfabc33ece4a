#pragma once

#include "client/data/NChapterData.h"
#include "client/data/NDataManager.h"
#include "client/data/NStageData.h"
#include "client/data/NWorldData.h"
#include "client/wire/NLevelOfDifficulty.h"
#include "engine/codec/XmlTable.h"
#include "engine/platform/Files.h"
#include "engine/text/EnumTable.h"
#include "tests/support/TableRows.h"

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace testsupport {

// The sample pack's campaign stage at a place: chapter (numbered across the worlds), difficulty and slot,
// read from the pack's stage table (the adventure rows), so that tests name stages by their place and a new
// numbering of the pack touches the table alone. A place the table lacks throws, naming it; without the table
// (a program started outside the project root, which its own start refuses with the folder it needs) every
// place reads 0.
inline int SampleStage(int chapter, NLevelOfDifficulty difficulty, int slot) {
    using Place = std::tuple<int, int, int>;
    static const std::map<Place, int> stages = [] {
        std::map<Place, int> out;
        const std::optional<std::string> text = eng::Files::ReadAll("samples/bundle/xml/Stage.xml");
        std::optional<eng::XmlTable> table;
        if (text) {
            table = eng::XmlTable::Parse(*text);
        }
        if (!table) {
            return out;
        }
        for (eng::XmlTable::Node row : table->Root()) {
            if (row.Child("gameMode").Text() != "Adventure") {
                continue;
            }
            const auto level = eng::EnumParse<NLevelOfDifficulty>(row.Child("levelOfDifficulty").Text());
            if (!level) {
                continue;
            }
            const auto number = [&row](const char* cell) {
                return std::stoi(std::string(row.Child(cell).Text()));
            };
            out[{number("chapter"), static_cast<int>(*level), number("slot")}] = number("id");
        }
        return out;
    }();
    const auto found = stages.find({chapter, static_cast<int>(difficulty), slot});
    if (stages.empty()) {
        return 0;
    }
    if (found == stages.end()) {
        throw std::runtime_error("the sample stage table has no stage at chapter " + std::to_string(chapter) +
                                 ", " + eng::EnumToString(difficulty) + ", slot " + std::to_string(slot));
    }
    return found->second;
}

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
    data.m_StringDataMap.Insert(kPlayableSceneString,
                                std::make_shared<std::string>("scenes/test_stage.scene"));
    return row;
}

}  // namespace testsupport
