/*
 * Answers questions about one stage row by turning its numbered fields into lists and its ids into
 * rows or texts. The numbered slots are packed first, so an index given to the scene path or wave
 * methods counts the filled slots and not the field numbers. Rows and path texts come from the
 * shared NDataManager, which is fetched on each call and may be absent; the methods then give
 * null, false or an empty string. Names are built from localisation terms chosen by difficulty,
 * and the deck type follows from the game mode alone.
 */
#include "client/data/NStageData.h"

#include "client/base/NUtil.h"
#include "client/data/NChapterData.h"
#include "client/data/NCutSceneData.h"
#include "client/data/NDataManager.h"
#include "client/data/NTableValue.h"
#include "client/data/NTroopData.h"
#include "engine/text/TextFormat.h"

#include <filesystem>

std::vector<int> NStageData::StageScenePathList() const {
    std::vector<int> list;
    for (int id :
         {m_StageScenePath0, m_StageScenePath1, m_StageScenePath2, m_StageScenePath3, m_StageScenePath4}) {
        if (id > 0) {
            list.push_back(id);
        }
    }
    return list;
}

std::string NStageData::GetStageScenePath(int idx) const {
    std::vector<int> list = StageScenePathList();
    // idx is a position in the packed list: with the path fields 7, 0, 9, 0, 0 the list is 7, 9,
    // so idx 1 reads id 9 and idx 2 is already outside. The test for negative values must come
    // before the cast to size_t below.
    if (idx < 0 || idx >= static_cast<int>(list.size())) {
        return {};
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    return data ? data->FindStringDataMap(list[static_cast<std::size_t>(idx)]) : std::string();
}

std::string NStageData::GetLoadType(int idx) const {
    // Only the last extension is dropped, so "Maps/Cave.v2.unity" gives "Cave.v2". An empty path
    // has an empty stem, which carries the failure cases of GetStageScenePath through.
    return std::filesystem::path(GetStageScenePath(idx)).stem().string();
}

TroopType NStageData::GetDeckTroopType() const {
    // Several modes share one deck: the six from Adventure to Story use Troop_Base, and Challenge
    // and PvPFriend use Troop_Pvp. A mode without a case ends in None, so a new mode with a deck
    // needs its own case here.
    switch (m_GameMode) {
        case NGameMode::Adventure:
        case NGameMode::CrystalDungeon:
        case NGameMode::Quest:
        case NGameMode::DailyDungeon:
        case NGameMode::Event:
        case NGameMode::Story:
            return TroopType::Troop_Base;
        case NGameMode::Invade:
            return TroopType::Troop_Invade;
        case NGameMode::Infinity:
            return TroopType::Troop_Tower;
        case NGameMode::Dragon:
            return TroopType::Troop_Dragon;
        case NGameMode::GuildWar:
            return TroopType::Troop_GuildWar;
        case NGameMode::DeathTemple:
            return TroopType::Troop_DeathTemple;
        case NGameMode::Challenge:
        case NGameMode::PvPFriend:
            return TroopType::Troop_Pvp;
        case NGameMode::Raid:
            return TroopType::Troop_Raid;
        case NGameMode::RoadTrial:
            return TroopType::Troop_RoadTrial;
        case NGameMode::Arena:
            return TroopType::Troop_Arena;
        default:
            return TroopType::None;
    }
}

bool NStageData::ExistPlayerClass(int playerClass) const {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        return false;
    }
    // The list is a temporary copy that the range-for keeps alive until the loop ends, so the wave
    // reference stays valid.
    for (const NSpawnTroopData& wave : SpawnWaveTroopList()) {
        for (int troopId : wave.TroopList()) {
            std::shared_ptr<const NTroopData> troop = data->FindTroopData(troopId);
            if (!troop) {
                continue;
            }
            // The first slot with the class decides, and only when its hero row exists.
            std::array<int, 5> classes = troop->ClassList();
            // Classes and cards are parallel arrays: the same slot number gives a hero's class and
            // its card id.
            std::array<int, 5> cards = troop->CardList();
            for (std::size_t slot = 0; slot < classes.size(); ++slot) {
                if (classes[slot] == playerClass) {
                    if (data->FindCardData(cards[slot])) {
                        return true;
                    }
                    // Leaves only this troop's slots; a later troop or wave can still make the
                    // answer true.
                    break;
                }
            }
        }
    }
    return false;
}

std::vector<NSpawnTroopData> NStageData::SpawnWaveTroopList() const {
    std::vector<NSpawnTroopData> list;
    // Looping over pointers avoids copying the optionals themselves; only the waves that are
    // present are copied into the list.
    for (const auto* wave : {&m_SpawnWaveTroop0, &m_SpawnWaveTroop1, &m_SpawnWaveTroop2}) {
        if (*wave) {
            list.push_back(**wave);
        }
    }
    return list;
}

const NSpawnTroopData* NStageData::SpawnWaveTroop(int idx) const {
    for (const auto* wave : {&m_SpawnWaveTroop0, &m_SpawnWaveTroop1, &m_SpawnWaveTroop2}) {
        // The && counts idx down only for waves that are present. With waves 0 and 2 filled and
        // idx 1, wave 0 lowers idx to 0, wave 1 is skipped and wave 2 is returned. A negative idx
        // matches nothing.
        if (*wave && idx-- == 0) {
            // The pointer leads into this row's own optional, so it is valid only while the row
            // lives and that wave is not reset.
            return &**wave;
        }
    }
    return nullptr;
}

int NStageData::SpawnWaveCount() const {
    return static_cast<int>(m_SpawnWaveTroop0.has_value()) + static_cast<int>(m_SpawnWaveTroop1.has_value()) +
           static_cast<int>(m_SpawnWaveTroop2.has_value());
}

std::vector<NOverrideDeck> NStageData::OverrideDeckIdxList() const {
    std::vector<NOverrideDeck> list;
    for (const auto* deck :
         {&m_OverrideDeck0, &m_OverrideDeck1, &m_OverrideDeck2, &m_OverrideDeck3, &m_OverrideDeck4}) {
        if (*deck) {
            list.push_back(**deck);
        }
    }
    return list;
}

NGameMode NStageData::StrToGameMode(std::string_view text) {
    return NTableValue::RowConverter<NGameMode>(text, "StrToGameMode");
}

std::shared_ptr<const NRewardData> NStageData::RewardData() const {
    NDataManager* data = NDataManager::sm_Instance.Get();
    return data ? data->FindRewardData(m_RewardDataId) : nullptr;
}

std::shared_ptr<const NRewardData> NStageData::WaveRewardData(int wave) const {
    // The fields count from 1 and the parameter from 0: wave 0 reads m_WaveRewardId1 and wave 3
    // reads m_WaveRewardId4.
    const int ids[] = {m_WaveRewardId1, m_WaveRewardId2, m_WaveRewardId3, m_WaveRewardId4};
    NDataManager* data = NDataManager::sm_Instance.Get();
    // The range tests must stand before ids[wave], because the short circuit is what keeps the
    // array from being read out of bounds.
    if (wave < 0 || wave >= 4 || !data || ids[wave] <= 0) {
        return nullptr;
    }
    return data->FindRewardData(ids[wave]);
}

std::shared_ptr<const NCutSceneData> NStageData::StartCutScene() const {
    NDataManager* data = NDataManager::sm_Instance.Get();
    return data ? data->FindCutSceneData(m_StartCutSceneId) : nullptr;
}

std::shared_ptr<const NCutSceneData> NStageData::WaveClearCutScene() const {
    NDataManager* data = NDataManager::sm_Instance.Get();
    return data ? data->FindCutSceneData(m_WaveClearCutSceneId) : nullptr;
}

std::string NStageData::GetChapterName() const {
    NDataManager* data = NDataManager::sm_Instance.Get();
    std::shared_ptr<const NChapterData> chapter = data ? data->FindChapterData(m_Chapter) : nullptr;
    return chapter ? NUtil::Localize(chapter->m_ChapterName) : std::string();
}

std::string_view NStageData::LevelOfDifficultyNameKey(NLevelOfDifficulty difficulty, bool colored) {
    // The returned views point at string literals, so callers may keep them. The empty view of the
    // default case is the sign for "no label" that GetLevelOfDifficultyName tests.
    switch (difficulty) {
        case NLevelOfDifficulty::Easy:
            return colored ? "Label_Difficulty_Easy_Color" : "Label_Chapter_1";
        case NLevelOfDifficulty::Normal:
            return colored ? "Label_Difficulty_Normal_Color" : "Label_Chapter_2";
        case NLevelOfDifficulty::Epic:
            return colored ? "Label_Difficulty_Hard_Color" : "Label_Chapter_3";
        case NLevelOfDifficulty::Hell:
            return colored ? "Label_Difficulty_Hell_Color" : "Label_Chapter_3";
        default:
            return {};
    }
}

std::string NStageData::GetLevelOfDifficultyName(bool colored) const {
    const std::string_view key = LevelOfDifficultyNameKey(m_LevelOfDifficulty, colored);
    // An unknown difficulty is answered here, without asking the localisation for an empty term.
    return key.empty() ? std::string() : NUtil::Localize(key);
}

std::string NStageData::GetLevelOfDifficultyName(NGameMode gameMode) const {
    // The comparison yields a bool, which selects the other overload. The mode comes from the
    // caller and not from m_GameMode, while the difficulty is still this row's.
    return GetLevelOfDifficultyName(gameMode == NGameMode::DailyDungeon ||
                                    gameMode == NGameMode::CrystalDungeon);
}

std::string NStageData::GetStageNameOnlyDifficulty() const {
    // Chapter 3, slot 7 gives the plain difficulty label in brackets followed by "3-7"; a
    // difficulty without a label leaves "[]3-7".
    return eng::TextFormat::Format("[{0}]{1}-{2}", GetLevelOfDifficultyName(false), m_Chapter, m_Slot);
}

