/*
 * Keeps how far the player has come on the stage ladders, the stars earned per stage and the last
 * played place, and answers from them what is cleared. A ladder is a single number per
 * NStageDepth; worlds and chapters count as cleared once that number reaches their last stage
 * index in the data tables. Stars live in a separate map and do not move the ladders. The last
 * played values sit in two lists, adventure and story, which are changed in memory and reach the
 * local settings through the Send calls.
 */
#include "client/data/NChapterData.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NStageData.h"
#include "client/data/NWorldData.h"
#include "client/model/NStageProgress.h"
#include "client/model/NUserInstance.h"
#include "engine/prefs/Settings.h"
#include "engine/prefs/SettingsStore.h"
#include "engine/text/NumberText.h"

#include <string>

namespace {

// Adventure worlds run on the adventure ladder, the story world on the story ladder; others have none.
std::optional<NStageDepth> LadderOf(NAdvStageDepth world) {
    // Depends on the order of the enum: an adventure world must have a value below AdvMax, or it
    // has no ladder and never counts as cleared.
    if (static_cast<int>(world) < static_cast<int>(NAdvStageDepth::AdvMax)) {
        return NStageDepth::Adventure;
    }
    if (world == NAdvStageDepth::WorldStory1) {
        return NStageDepth::Story;
    }
    return std::nullopt;
}

// The prefix keeps the two lists apart in the shared settings, where both store the same four
// kinds.
std::string SaveKey(std::string_view prefix, NSaveData type) {
    return std::string(prefix) + std::string(eng::EnumName(type));
}

// The first read fills an unset list from the settings, with 0 for a value never saved. Loading
// does not mark the list dirty, and later reads stay in memory. A kind that is not in the list
// gives 0.
int GetSaveData(std::optional<std::vector<NetSaveData>>& list, std::string_view prefix, NSaveData type) {
    if (!list) {
        list.emplace();
        for (NSaveData kind : {NSaveData::LastPlayWorld, NSaveData::LastPlayChapter, NSaveData::LastPlayStage,
                               NSaveData::LastPlayDifficulty}) {
            const int saved = eng::Settings::Main().GetInt(SaveKey(prefix, kind), 0);
            list->push_back(NetSaveData{kind, static_cast<std::uint8_t>(saved)});
        }
    }
    for (const NetSaveData& entry : *list) {
        if (entry.type == type) {
            return entry.data;
        }
    }
    return 0;
}

// A value is kept in one byte, so 0 to 255 are stored as given and 256 would become 0. Writing the
// value already held leaves the dirty mark alone, which spares a needless save.
void SetSaveData(std::optional<std::vector<NetSaveData>>& list, bool& dirty, NSaveData type, int val) {
    if (!list) {
        list.emplace();
    }
    const auto data = static_cast<std::uint8_t>(val);
    for (NetSaveData& entry : *list) {
        if (entry.type == type) {
            dirty = dirty || entry.data != data;
            entry.data = data;
            return;
        }
    }
    list->push_back(NetSaveData{type, data});
    dirty = true;
}

// Writes the whole list, not just the changed entry, and does nothing if no value has changed
// since the last call. A change that is never followed by this call is not kept in the settings.
void SendSaveData(const std::optional<std::vector<NetSaveData>>& list, bool& dirty, std::string_view prefix) {
    if (!list || !dirty) {
        return;
    }
    dirty = false;
    for (const NetSaveData& entry : *list) {
        eng::Settings::Main().SetInt(SaveKey(prefix, entry.type), entry.data);
    }
}

}  // namespace

int NUserInstance::GetStageDepth(NStageDepth kind) const {
    const auto index = static_cast<std::size_t>(kind);
    return index < m_StageDepthList.size() ? m_StageDepthList[index] : 0;
}

// With check_clear the ladder only moves up: at 12, a depth of 10 is ignored and 13 is stored.
// Without it the depth is overwritten, lower values included. A kind outside the list is ignored.
void NUserInstance::SetStageDepth(NStageDepth kind, int depth, bool check_clear) {
    const auto index = static_cast<std::size_t>(kind);
    if (index >= m_StageDepthList.size() || (check_clear && depth <= m_StageDepthList[index])) {
        return;
    }
    m_StageDepthList[index] = depth;
}

// Measures against the adventure ladder; a null stage counts as not cleared, which callers rely on
// when a lookup finds nothing.
bool NUserInstance::IsClearStage(const NStageData* stage) const {
    return stage && NStageProgress::IsClearStage(stage->m_StageIndex, GetStageDepth(NStageDepth::Adventure));
}

bool NUserInstance::IsClearStage(int stageIdx) const {
    NDataManager* data = NDataManager::sm_Instance.Get();
    return data && IsClearStage(data->FindStageData(stageIdx).get());
}

// Takes the difficulty of the stage the player faces next. At depth 40 it looks at stage 41, and
// falls back to stage 40 when 41 does not exist or its world is locked. Easy is the answer for
// other ladders and for missing rows.
NLevelOfDifficulty NUserInstance::GetLevelOfDifficulty(NStageDepth kind) const {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (kind != NStageDepth::Adventure || !data) {
        return NLevelOfDifficulty::Easy;
    }
    const int depth = GetStageDepth(NStageDepth::Adventure);
    std::shared_ptr<const NStageData> taken = data->FindStageData(depth + 1);
    if (taken) {
        // The next stage of a locked world is not playable yet: the player stays at the cleared one.
        std::shared_ptr<const NWorldData> world = data->FindWorldDataMap(static_cast<int>(taken->m_World));
        if (world && world->m_LockWorkd) {
            taken = data->FindStageData(depth);
        }
    } else {
        taken = data->FindStageData(depth);
    }
    return taken ? taken->m_LevelOfDifficulty : NLevelOfDifficulty::Easy;
}

bool NUserInstance::IsClearAdventure(NAdvStageDepth world) const {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        return false;
    }
    const int last = data->GetLastStageIndex(world, NLevelOfDifficulty::Epic);
    // The test for a positive index matters: a lookup that yields 0 would otherwise count as
    // cleared for a player at depth 0.
    return last > 0 && GetStageDepth(NStageDepth::Adventure) >= last;
}

bool NUserInstance::IsClearAdventure(NAdvStageDepth world, NLevelOfDifficulty levelOfDifficulty) const {
    NDataManager* data = NDataManager::sm_Instance.Get();
    std::optional<NStageDepth> ladder = LadderOf(world);
    if (!data || !ladder) {
        return false;
    }
    const int last = data->GetLastStageIndex(world, levelOfDifficulty);
    return last >= 1 && GetStageDepth(*ladder) >= last;
}

// Picks the ladder from the world, so a story chapter is held against story progress. An index of
// 0 is never taken as cleared.
bool NUserInstance::IsClearChapter(int chapter, NLevelOfDifficulty levelOfDifficulty,
                                   NAdvStageDepth world) const {
    NDataManager* data = NDataManager::sm_Instance.Get();
    std::optional<NStageDepth> ladder = LadderOf(world);
    if (!data || !ladder) {
        return false;
    }
    const int last = data->GetLastStageIndex(chapter, levelOfDifficulty, world);
    return last != 0 && GetStageDepth(*ladder) >= last;
}

std::uint8_t NUserInstance::GetStageClearStar(int stageIdx) const {
    auto found = m_StageClearStars.find(stageIdx);
    return found == m_StageClearStars.end() ? std::uint8_t{0} : found->second;
}

// Keeps the best grade: after 2, a 3 replaces it and a later 1 changes nothing. A grade of 0 is
// not stored, and GetStageClearStar gives 0 for such a stage anyway.
void NUserInstance::SetStageClearStar(int stageIdx, std::uint8_t grade) {
    if (stageIdx == 0 || grade == 0) {
        return;
    }
    auto [entry, added] = m_StageClearStars.try_emplace(stageIdx, grade);
    if (!added && grade > entry->second) {
        entry->second = grade;
    }
}

// Reads one grade per stage, separated by commas and in stage order from 1. "3,0,2" gives stage 1
// three stars, skips stage 2 and gives stage 3 two. Grades pass through the single-stage form, so
// a better one already held stays.
void NUserInstance::SetStageClearStar(int chapter, NLevelOfDifficulty difficulty,
                                      std::string_view clearstar) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (clearstar.empty() || !data) {
        return;
    }
    int slot = 1;
    for (std::size_t start = 0; start <= clearstar.size(); ++slot) {
        std::size_t end = clearstar.find(',', start);
        if (end == std::string_view::npos) {
            end = clearstar.size();
        }
        std::optional<std::int32_t> grade = eng::NumberText::ParseInt32(clearstar.substr(start, end - start));
        // Moved on before the checks below, because their continue would otherwise read the same
        // piece again without end. The slot advances in the loop header, so a skipped grade keeps
        // its place in the count.
        start = end + 1;
        if (!grade || *grade <= 0 || *grade > 255) {
            continue;
        }
        std::shared_ptr<const NStageData> stage = data->FindStageData(chapter, slot, difficulty);
        if (stage && stage->m_StageIndex != 0) {
            SetStageClearStar(stage->m_StageIndex, static_cast<std::uint8_t>(*grade));
        }
    }
}

// One missing row or one stage below MAX_CLEAR_STAR is enough to fail the chapter; a chapter or
// difficulty without a stage list fails too.
bool NUserInstance::IsPerfectChapterClear(int chapter, int lod) const {
    NDataManager* data = NDataManager::sm_Instance.Get();
    std::shared_ptr<const NChapterData> row = data ? data->FindChapterData(chapter) : nullptr;
    const std::vector<std::shared_ptr<const NStageData>>* stages = row ? row->GetStagetList(lod) : nullptr;
    if (!stages) {
        return false;
    }
    for (const std::shared_ptr<const NStageData>& stage : *stages) {
        if (!stage ||
            GetStageClearStar(stage->m_StageIndex) < NConstantsCS::AdventureDefine::MAX_CLEAR_STAR) {
            return false;
        }
    }
    return true;
}

int NUserInstance::GetWorldSaveData(NSaveData type) {
    return GetSaveData(m_WorldSaveDataList, "Adv", type);
}

void NUserInstance::SetWorldSaveData(NSaveData type, int val) {
    SetSaveData(m_WorldSaveDataList, m_WorldSaveDirty, type, val);
}

void NUserInstance::SendWorldSaveData() {
    SendSaveData(m_WorldSaveDataList, m_WorldSaveDirty, "Adv");
}

int NUserInstance::GetStorySaveData(NSaveData type) {
    return GetSaveData(m_StorySaveDataList, "Story", type);
}

void NUserInstance::SetStorySaveData(NSaveData type, int val) {
    SetSaveData(m_StorySaveDataList, m_StorySaveDirty, type, val);
}

void NUserInstance::SendStorySaveData() {
    SendSaveData(m_StorySaveDataList, m_StorySaveDirty, "Story");
}

// A formation type without a camp slot has a negative index and reads as level 1.
int NUserInstance::GetCampTypeLevel(NFormationType type) const {
    const int index = CampIndex(type);
    return index >= 0 ? m_CampTypeLevel[index] : 1;
}

// Resets the ladders and stars alone; the last played lists and the camp levels keep their values.
void NUserInstance::ClearProgress() {
    m_StageDepthList.fill(0);
    m_StageClearStars.clear();
}
