/*
 * Turns the campaign tables (cut-scenes, tutorials, invasion, stages, chapters, worlds, quests,
 * stories, dungeons, towers and raids) into typed rows held by NDataManager, and answers lookups
 * on them. A loader describes its cells with a static field table, adds a hand-written reader
 * where cells nest, and fills a map or list guarded by a load flag; accessors load their table on
 * first need. Stages tie the campaign together: after a complete read, BuildStageInfo loads
 * chapters and worlds, then links stages into chapters and chapters into worlds. Lookups by
 * chapter, slot or world depend on those links. Rows that name a reward, item or stage fetch it
 * while they are being read, so one load can start another.
 */
#include "client/base/NEncoder.h"
#include "client/data/NCardData.h"
#include "client/data/NChapterData.h"
#include "client/data/NCutSceneData.h"
#include "client/data/NDailyDungeonData.h"
#include "client/data/NDataManager.h"
#include "client/data/NEpicDungeonData.h"
#include "client/data/NGuildDungeonData.h"
#include "client/data/NInvadeDefenceToolData.h"
#include "client/data/NInvadeRankPointData.h"
#include "client/data/NQuestData.h"
#include "client/data/NRaidInfoData.h"
#include "client/data/NRaidRewardData.h"
#include "client/data/NStageData.h"
#include "client/data/NStoryData.h"
#include "client/data/NTableSnapshotRows.h"
#include "client/data/NTowerData.h"
#include "client/data/NTutoData.h"
#include "client/data/NWorldData.h"
#include "engine/codec/Record.h"

#include <algorithm>
#include <initializer_list>

namespace {

using Node = eng::XmlTable::Node;

// A comma list spread over numbered fields: the first items go to the slots in order, the slots beyond the
// list keep their value. Only the items that fill a slot are read, unless every item must be a number.
// An empty text leaves every slot when emptyKeeps, else it fails like any empty number.
bool ReadSlots(std::string_view text, std::initializer_list<int*> slots, bool emptyKeeps, bool everyItem) {
    if (text.empty() && emptyKeeps) {
        return true;
    }
    // Values are gathered here before any slot is touched, so a bad item anywhere in the part that
    // is read leaves all the slots as they were.
    std::vector<int> values;
    std::size_t start = 0;
    for (;;) {
        std::size_t comma = text.find(',', start);
        // With five slots and "7,8" two values are wanted and the loop ends at the last item:
        // slots 0 and 1 become 7 and 8, slots 2 to 4 keep their value.
        bool wanted = values.size() < slots.size();
        // The slots are full. Without everyItem the rest of the text is not looked at, so "1,2,x"
        // passes for two slots; with everyItem the "x" is still parsed below and fails the whole
        // list.
        if (!wanted && !everyItem) {
            break;
        }
        std::int32_t value = 0;
        std::string_view item =
            text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        if (!NTableValue::Integer(item, value)) {
            return false;
        }
        if (wanted) {
            values.push_back(value);
        }
        if (comma == std::string_view::npos) {
            break;
        }
        // After a trailing comma this equals the text's length, which substr accepts: the next
        // item is then empty and fails as a number. So "7," is refused while slots are still open.
        start = comma + 1;
    }
    // Values are added only while there are fewer of them than slots, so this iterator cannot run
    // past the end of the slot list.
    auto slot = slots.begin();
    for (int value : values) {
        **slot++ = value;
    }
    return true;
}

// Reads one cell by the word of its member type, logging a text that fails it.
template <class T>
void ReadCell(const Node& cell, T& value, const NTableSource& source) {
    // Nothing is returned, so a bad cell costs one log line and the caller goes on with the next
    // cell.
    if (!NTableValue::Read(cell.Text(), value)) {
        LogTableFieldError(source, cell, cell.Name(), cell.Text());
    }
}

// The scheme for a keyed table whose rows are read by hand (readRow fills a fresh row from its node); the
// caller sets and checks the load flag. Returns whether every file was read.
template <class Key, class Row>
bool ReadRows(NDataManager& data, std::string_view loader, bool& loadFlag, std::vector<std::string>& paths,
              NTableMap<Key, Row>& rows, Key Row::*key,
              const std::function<void(const Node&, Row&, const NTableSource&)>& readRow,
              const NDataManager::TableOptions& options = NDataManager::TableOptions::Quiet()) {
    // The key is read through a member pointer, so one helper serves tables whose id fields have
    // different names. The row lambda holds readRow by reference, which is valid for the length of
    // this call.
    return data.ReadKeyedRows(
        loader, loadFlag, paths, rows, [key](const Row& row) { return row.*key; },
        [&readRow](const Node& node, const NTableSource& source) {
            // Each node starts from a newly made Row, so a cell that is absent from the node
            // leaves the member at the row type's own default and not at a value from the row
            // before.
            auto row = std::make_shared<Row>();
            readRow(node, *row, source);
            return row;
        },
        options);
}

// Adapts a field table to the readRow shape of ReadRows. The returned function keeps only a
// reference to the table, so the table must outlive it; the loaders here pass function-local
// statics.
template <class Row>
std::function<void(const Node&, Row&, const NTableSource&)> ByFields(const NTableFields<Row>& fields) {
    return
        [&fields](const Node& node, Row& row, const NTableSource& source) { fields.Read(node, row, source); };
}

// ---- cut-scenes ----

NCutSceneData::NCutText ReadCutText(const Node& node, const NTableSource& source) {
    // A child of another name comes back as this default record, and ReadCutStep appends it all
    // the same. The text list therefore has as many entries as the element has children.
    NCutSceneData::NCutText text;
    if (node.Name() != "cutText") {
        return text;
    }
    // Built on the first call and reused for every later line of text, so the member bindings must
    // not depend on the node at hand.
    static const NTableFields<NCutSceneData::NCutText> fields =
        NTableFields<NCutSceneData::NCutText>()
            .Field("text", &NCutSceneData::NCutText::m_Text)
            .Field("duration", &NCutSceneData::NCutText::m_Duration)
            .Field("startTime", &NCutSceneData::NCutText::m_StartTime)
            .Field("cutGuiStep", &NCutSceneData::NCutText::m_CutGuiStep)
            .Field("voicePathId", &NCutSceneData::NCutText::m_VoicePath)
            .Field("cardNameNs", &NCutSceneData::NCutText::m_CardNameNs);
    fields.Read(node, text, source);
    return text;
}

// Works like ReadCutText: an element that is not a "cutSync" yields an untouched record, which the
// caller still appends.
NCutSceneData::NCutSync ReadCutSync(const Node& node, const NTableSource& source) {
    using Sync = NCutSceneData::NCutSync;
    Sync sync;
    if (node.Name() != "cutSync") {
        return sync;
    }
    static const NTableFields<Sync> fields =
        NTableFields<Sync>()
            .Field("objName", &Sync::m_ObjName)
            .Custom("cardGroup",
                    [](Sync& row, const Node& cell) {
                        // An empty card group counts as read and leaves the member alone; a text
                        // that is neither empty nor a whole number makes the cell fail.
                        return cell.Text().empty() || NTableValue::Integer(cell.Text(), row.m_CardGroup);
                    })
            .Field("syncPath", &Sync::m_SyncPath)
            .Field("startTime", &Sync::m_StartTime)
            .Field("mecanim", &Sync::m_Mecanim)
            .Field("mecanimPath", &Sync::m_MecanimPath);
    fields.Read(node, sync, source);
    return sync;
}

// Dispatches on the cell names by hand, because a step mixes plain values with two nested lists
// and an unreadable duration is tolerated. A cell of an unknown name is passed over without a
// line.
NCutSceneData::NCutStep ReadCutStep(const Node& node, const NTableSource& source) {
    using Step = NCutSceneData::NCutStep;
    Step step;
    for (Node cell : node) {
        std::string_view name = cell.Name();
        std::string_view text = cell.Text();
        if (name == "duration") {
            // The step's length never fails: read leniently, an unreadable text is 0.
            step.m_Duration = NEncoder::StrToSingle(text);
        } else if (name == "textList") {
            for (Node line : cell) {
                step.m_CutTextList.push_back(ReadCutText(line, source));
            }
        } else if (name == "bgmPathId" || name == "ambiencePathId") {
            // An empty path id is normal for a step without its own sound: the member keeps its
            // default and nothing is logged. Any other text must parse, or ReadCell logs it.
            if (!text.empty()) {
                ReadCell(cell, name == "bgmPathId" ? step.m_BgmPathId : step.m_AmbiencePathId, source);
            }
        } else if (name == "gotoStepId") {
            ReadCell(cell, step.m_GotoStepId, source);
        } else if (name == "cutGuiPath") {
            ReadCell(cell, step.m_CutGuiPath, source);
        } else if (name == "waitStep") {
            ReadCell(cell, step.m_WaitStep, source);
        } else if (name == "cutSyncList") {
            // Entries are appended in document order, one for each child whatever its name, as
            // with the text list above.
            for (Node sync : cell) {
                step.m_CutSyncList.push_back(ReadCutSync(sync, source));
            }
        }
    }
    return step;
}

void ReadCutScene(const Node& node, NCutSceneData& row, const NTableSource& source) {
    static const NTableFields<NCutSceneData> fields =
        NTableFields<NCutSceneData>()
            .Field("id", &NCutSceneData::m_Index)
            .Field("subject", &NCutSceneData::m_Subject)
            .Field("baseSyncPath", &NCutSceneData::m_BaseSyncPath)
            .Field("recoverBgm", &NCutSceneData::m_RecoverBgm)
            .Custom("scenePathId",
                    [](NCutSceneData& r, const Node& cell) {
                        // An empty scene path is a valid value and means 0. It is written out here
                        // instead of leaving the member as it was.
                        if (cell.Text().empty()) {
                            r.m_ScenePathId = 0;
                            return true;
                        }
                        return NTableValue::Integer(cell.Text(), r.m_ScenePathId);
                    })
            .Custom("cardGroupList",
                    [](NCutSceneData& r, const Node& cell) {
                        // An empty text is accepted and adds nothing to the list, so a scene
                        // without card groups does not fail.
                        return cell.Text().empty() || NTableValue::List(cell.Text(), r.m_CardGroupList);
                    })
            .Field("hideDeck", &NCutSceneData::m_HideDeck)
            .Field("goGame", &NCutSceneData::m_GoGame);
    fields.Read(node, row, source);
    // The steps need their own pass because they nest several levels deep. Unlike the lists inside
    // a step, an element of another name adds no entry here.
    if (Node list = node.Child("cutStepList")) {
        for (Node step : list) {
            if (step.Name() == "cutStep") {
                row.m_CutStepList.push_back(ReadCutStep(step, source));
            }
        }
    }
}

// ---- stages ----

void ReadStage(const Node& node, NStageData& row, const NTableSource& source) {
    // Empty texts leave these unchanged instead of failing.
    auto unlessEmpty = [](auto member) {
        // The member pointer is captured by value, so the returned reader stays usable inside the
        // static field table after this call has ended.
        return [member](NStageData& r, const Node& cell) {
            return cell.Text().empty() || NTableValue::Read(cell.Text(), r.*member);
        };
    };
    static const NTableFields<NStageData> fields =
        NTableFields<NStageData>()
            .Field("id", &NStageData::m_StageIndex)
            .Field("needCrystal", &NStageData::m_NeedCrystal)
            .Field("clearEXP", &NStageData::m_ClearEXP)
            .Field("clearUserEXP", &NStageData::m_ClearUserEXP)
            .Field("clearGold", &NStageData::m_ClearGold)
            .Custom("stagePathList",
                    [](NStageData& r, const Node& cell) {
                        // Up to five scene paths: "11,12,13" fills paths 0 to 2 and leaves 3 and 4
                        // alone. An empty text fails the cell, and items after the fifth are not
                        // read.
                        return ReadSlots(cell.Text(),
                                         {&r.m_StageScenePath0, &r.m_StageScenePath1, &r.m_StageScenePath2,
                                          &r.m_StageScenePath3, &r.m_StageScenePath4},
                                         false, false);
                    })
            .Custom("world", unlessEmpty(&NStageData::m_World))
            .Custom("chapter", unlessEmpty(&NStageData::m_Chapter))
            .Custom("slot", unlessEmpty(&NStageData::m_Slot))
            .Field("levelOfDifficulty", &NStageData::m_LevelOfDifficulty)
            .Field("rewardId", &NStageData::m_RewardDataId)
            .Field("startCutScene", &NStageData::m_StartCutSceneId)
            .Field("waveClearCutScene", &NStageData::m_WaveClearCutSceneId)
            .Field("stageLevel", &NStageData::m_StageLevel)
            .Convert("gameMode", &NStageData::m_GameMode, &NStageData::StrToGameMode)
            .Field("stagePower", &NStageData::m_StagePower)
            .Custom("skillLevel", [](NStageData& r, const Node& cell) {
                if (!NTableValue::Integer(cell.Text(), r.m_SkillLevel)) {
                    return false;
                }
                // The level is kept whole; a value outside a byte is only reported, never cut to 8 bits.
                if (r.m_SkillLevel < 0 || r.m_SkillLevel > 255) {
                    eng::Log::Warning(
                        "LoadStageData: stage line {}: skillLevel {} is outside 0 to 255; kept as it is",
                        cell.Line(), r.m_SkillLevel);
                }
                return true;
            });
    fields.Read(node, row, source);

    // Each entry names its wave by number, so entries may stand in any order and waves may be left
    // out.
    if (Node list = node.Child("waveRewardList")) {
        for (Node entry : list) {
            if (entry.Name() != "waveReward") {
                continue;
            }
            int wave = 0;
            // An entry that gives a wave but no rewardId stores this -1 in the wave's slot.
            int rewardId = -1;
            bool hasWave = false;
            for (Node cell : entry) {
                if (cell.Name() == "wave") {
                    hasWave = NTableValue::Integer(cell.Text(), wave);
                    // A wave that is not a number is logged, and hasWave stays false, so the
                    // entry's reward is not stored in any slot.
                    if (!hasWave) {
                        LogTableFieldError(source, cell, cell.Name(), cell.Text());
                    }
                } else if (cell.Name() == "rewardId") {
                    ReadCell(cell, rewardId, source);
                }
            }
            // Waves count from 1 and the array from 0: an entry with wave 3 and rewardId 500
            // writes 500 to slots[2], which is m_WaveRewardId3.
            int* slots[] = {&row.m_WaveRewardId1, &row.m_WaveRewardId2, &row.m_WaveRewardId3,
                            &row.m_WaveRewardId4};
            // The range test guards the array index. A wave of 0 or 5 is dropped without a line,
            // and when two entries name the same wave the later one stays.
            if (hasWave && wave >= 1 && wave <= 4) {
                *slots[wave - 1] = rewardId;
            }
        }
    }
    if (Node list = node.Child("spawnTroopList")) {
        static const NTableFields<NSpawnTroopData> troopFields =
            NTableFields<NSpawnTroopData>()
                .Field("wavePurpose", &NSpawnTroopData::m_WavePurpose)
                .Field("purposeValue", &NSpawnTroopData::m_PurposeValue)
                .Field("cutScene", &NSpawnTroopData::m_WaveCutSceneDataId)
                .Custom("troopList",
                        [](NSpawnTroopData& r, const Node& cell) {
                            // An empty troop list keeps the slots. Otherwise the whole list must
                            // be numeric: a bad sixth item is never stored, yet it fails the cell
                            // and no troop from that text is set.
                            return ReadSlots(
                                cell.Text(),
                                {&r.m_Troop0, &r.m_Troop1, &r.m_Troop2, &r.m_Troop3, &r.m_Troop4}, true,
                                true);
                        })
                .Custom("trapList", [](NSpawnTroopData& r, const Node& cell) {
                    return ReadSlots(cell.Text(),
                                     {&r.m_Trap0, &r.m_Trap1, &r.m_Trap2, &r.m_Trap3, &r.m_Trap4}, true,
                                     true);
                });
        // Waves are placed by their position in the list, not by a number of their own, so the
        // order of the elements decides the order here.
        std::optional<NSpawnTroopData>* waves[] = {&row.m_SpawnWaveTroop0, &row.m_SpawnWaveTroop1,
                                                   &row.m_SpawnWaveTroop2};
        std::size_t count = 0;
        for (Node entry : list) {
            if (entry.Name() != "spawnTroop") {
                continue;
            }
            NSpawnTroopData wave;
            // The wave is read before its place is checked, so surplus waves still get their bad
            // cells logged.
            troopFields.Read(entry, wave, source);
            if (count < std::size(waves)) {
                *waves[count] = wave;
            }
            // Counting goes on past the three places so that the warning can give the real total.
            // With five waves the first three are stored and the line reports 5 and 3.
            ++count;
        }
        if (count == 0) {
            // It would be won with no fight, its clear sent and granted: the start refuses it.
            eng::Log::Warning("Stage row {}: spawnTroopList names no wave; the stage cannot be started",
                              row.m_StageIndex);
        } else if (count > std::size(waves)) {
            eng::Log::Warning("Stage row {}: spawnTroopList has {} waves; a stage plays at most {}, the rest are "
                              "left out",
                              row.m_StageIndex, count, std::size(waves));
        }
    }
    // Filled by position like the waves, with room for five. Further entries are read, so their
    // bad cells are logged, but they are dropped with no line about the count.
    if (Node list = node.Child("overrideDeckList")) {
        static const NTableFields<NOverrideDeck> deckFields =
            NTableFields<NOverrideDeck>()
                .Field("cardIndex", &NOverrideDeck::m_CardIndex)
                .Field("slotPosition", &NOverrideDeck::m_SlotPostion)
                .Field("wave", &NOverrideDeck::m_Wave)
                .Field("once", &NOverrideDeck::m_Once)
                .Field("level", &NOverrideDeck::m_Level);
        std::optional<NOverrideDeck>* decks[] = {&row.m_OverrideDeck0, &row.m_OverrideDeck1,
                                                 &row.m_OverrideDeck2, &row.m_OverrideDeck3,
                                                 &row.m_OverrideDeck4};
        std::size_t count = 0;
        for (Node entry : list) {
            if (entry.Name() != "overrideDeck") {
                continue;
            }
            NOverrideDeck deck;
            deckFields.Read(entry, deck, source);
            if (count < std::size(decks)) {
                *decks[count] = deck;
            }
            ++count;
        }
    }
}

// Every child of a dungeon's list adds one difficulty entry; only a "DungeonInfo" child has its "type" and
// "stageId" read, so another element adds Easy with stage 0.
template <class Info>
bool ReadDungeonInfos(const Node& cell, std::vector<Info>& list, NLevelOfDifficulty Info::*difficulty,
                      int Info::*stage) {
    // Collects the result over all children, so one bad stageId does not stop the later entries
    // from being read.
    bool read = true;
    for (Node child : cell) {
        Info info;
        if (child.Name() == "DungeonInfo") {
            for (Node field : child) {
                if (field.Name() == "type") {
                    info.*difficulty = NDailyDungeonStageData::StrToNDifficultyType(field.Text());
                } else if (field.Name() == "stageId") {
                    // The parse stands on the left of the && on purpose: the other way round, one
                    // earlier failure would skip the parse and leave later entries without their
                    // stage.
                    read = NTableValue::Integer(field.Text(), info.*stage) && read;
                }
            }
        }
        // The entry is added even when its stageId could not be read; the returned false is how
        // the field reader learns of it.
        list.push_back(info);
    }
    return read;
}

// The raid reward table's snapshot form: one difficulty and its brackets per record.
using ndata_snapshot::NRaidRewardGroup;

}  // namespace

// ---- cut-scenes and tutorials ----

void NDataManager::LoadCutSceneData() {
    if (m_CutSceneDataLoad) {
        return;
    }
    // Set before the read starts, so a call that comes in while the files are being read returns
    // at the test above instead of starting over.
    m_CutSceneDataLoad = true;
    // Repeated ids keep the first row without a line.
    ReadRows<int, NCutSceneData>(*this, "LoadCutSceneData", m_CutSceneDataLoad, m_CutSceneDataPaths,
                                 m_CutSceneDataMap, &NCutSceneData::m_Index, ReadCutScene);
}

NRowRef<NCutSceneData> NDataManager::FindCutSceneData(int index) {
    // The flag, the loader and the map go together to LoadedRow, so a lookup can load the table
    // before it searches. The other Find methods on this pattern differ only in these three
    // members and must name a matching set.
    return LoadedRow(m_CutSceneDataLoad, &NDataManager::LoadCutSceneData, m_CutSceneDataMap, index);
}

void NDataManager::LoadTutoData() {
    // This static table outlives the call that builds it, so its readers capture nothing and reach
    // the manager through sm_Instance.
    static const NTableFields<NTutoData> fields =
        NTableFields<NTutoData>()
            .Field("id", &NTutoData::m_TutoIndex)
            .Custom("rewardId",
                    [](NTutoData& row, const eng::XmlTable::Node& cell) {
                        int id = 0;
                        if (!NTableValue::Integer(cell.Text(), id)) {
                            return false;
                        }
                        // Cleared first, so an id of 0 or below, or a read with no manager
                        // instance, ends with no reward and still counts as a good cell.
                        row.m_TutoReward = nullptr;
                        if (id > 0 && sm_Instance) {
                            // The reward map is read directly on the next line, which does not
                            // load anything by itself, so the reward table has to be loaded first.
                            sm_Instance->LoadRewardData();
                            row.m_TutoReward = sm_Instance->m_RewardDataMap.Share(id);
                        }
                        return true;
                    })
            .Custom("tutoStepList",
                    [](NTutoData& row, const eng::XmlTable::Node& cell) {
                        // One step is added for each child. A child that is not a "tutoStep" adds
                        // an empty step, and when a step has several guiPath elements the last one
                        // counts.
                        for (eng::XmlTable::Node child : cell) {
                            NTutoData::NTutoStep step;
                            if (child.Name() == "tutoStep") {
                                for (eng::XmlTable::Node path : child) {
                                    if (path.Name() == "guiPath") {
                                        step.m_GuiPath = path.Text();
                                    }
                                }
                            }
                            row.m_TutoStepList.push_back(std::move(step));
                        }
                        return true;
                    })
            .Field("tutoName", &NTutoData::m_TutoNameNs);
    if (m_TutoDataLoad) {
        return;
    }
    m_TutoDataLoad = true;
    TableOptions options;  // a repeated id gets the scheme's " duplicated." line
    ReadRows<int, NTutoData>(*this, "LoadTutoData", m_TutoDataLoad, m_TutoDataPaths, m_TutoDataMap,
                             &NTutoData::m_TutoIndex, ByFields(fields), options);
}

NRowRef<NTutoData> NDataManager::FindTutoData(int index) {
    return LoadedRow(m_TutoDataLoad, &NDataManager::LoadTutoData, m_TutoDataMap, index);
}

const NTableMap<int, NTutoData>& NDataManager::DATA_TUTODATA_MAP() {
    // The map is handed out by reference, so it must be loaded before the return; a caller that
    // walks it does not trigger a load by itself.
    EnsureLoaded(m_TutoDataLoad, &NDataManager::LoadTutoData);
    return m_TutoDataMap;
}

// ---- invasion ----

void NDataManager::LoadInvadeDefenceToolData() {
    // The flag is not tested in this loader, unlike in those built on ReadRows: it goes to
    // ReadKeyedTable together with the paths and the map.
    static const NTableFields<NInvadeDefenceToolData> fields =
        NTableFields<NInvadeDefenceToolData>()
            .Field("id", &NInvadeDefenceToolData::m_Index)
            .Field("level", &NInvadeDefenceToolData::m_Level)
            .Field("cardIndex", &NInvadeDefenceToolData::m_CardIndex);
    TableOptions options;
    options.snapshot = true;
    // The missing-file line names the table, not this loader.
    ReadKeyedTable("LoadInvadeDefenceData", m_xmlInvadeDefenceToolDataLoad, m_xmlInvadeDefenceToolDataPath,
                   m_InvadeDefenceToolDataMap, fields, &NInvadeDefenceToolData::m_Index, options);
}

const NTableMap<int, NInvadeDefenceToolData>& NDataManager::InvadeDefenceToolDataMap() {
    EnsureLoaded(m_xmlInvadeDefenceToolDataLoad, &NDataManager::LoadInvadeDefenceToolData);
    return m_InvadeDefenceToolDataMap;
}

NRowRef<NInvadeDefenceToolData> NDataManager::FindInvadeDefenceToolData(int index) {
    return LoadedRow(m_xmlInvadeDefenceToolDataLoad, &NDataManager::LoadInvadeDefenceToolData,
                     m_InvadeDefenceToolDataMap, index);
}

std::shared_ptr<const NInvadeDefenceToolData> NDataManager::FindInvadeDefenceToolDataByCardIndex(
    int cardIndex) {
    EnsureLoaded(m_xmlInvadeDefenceToolDataLoad, &NDataManager::LoadInvadeDefenceToolData);
    // Rows are keyed by id, so a search by card walks the map. If two rows name the same card, the
    // first in the map's order is returned; if none does, the result is null.
    for (const auto& [id, row] : m_InvadeDefenceToolDataMap) {
        if (row->m_CardIndex == cardIndex) {
            return row;
        }
    }
    return nullptr;
}

void NDataManager::LoadInvadeComsumePointData() {
    // TierGroup and Tier are words in the table and are turned into enum values by the row type's
    // own functions, while id and ConsumePoint are read as they stand.
    static const NTableFields<NInvadeRankPointData> fields =
        NTableFields<NInvadeRankPointData>()
            .Field("id", &NInvadeRankPointData::m_Index)
            .Convert("TierGroup", &NInvadeRankPointData::m_TierGroup, &NInvadeRankPointData::StrToTierGroup)
            .Convert("Tier", &NInvadeRankPointData::m_Tier, &NInvadeRankPointData::StrToTier)
            .Field("ConsumePoint", &NInvadeRankPointData::m_ConsumePoint);
    TableOptions options;
    options.snapshot = true;
    // The rows go to m_InvadeRankPointDataMap although the flag and the path list carry the
    // ConsumePoint name; the three belong to one table.
    ReadKeyedTable("LoadInvadeComsumePointData", m_InvadeConsumePointDataLoad, m_InvadeConsumePointDataPaths,
                   m_InvadeRankPointDataMap, fields, &NInvadeRankPointData::m_Index, options);
}

// ---- stages ----

void NDataManager::LoadStageData() {
    if (m_StageDataLoad || m_StageDataPaths.empty()) {
        // Before the list file has named the table's files, a later call tries again.
        return;
    }
    // From here on a second call returns at once. It is set only after the path test, so an early
    // call made before the files are known does not mark the table as loaded.
    m_StageDataLoad = true;
    TableOptions stageOptions;
    stageOptions.snapshot = true;
    // Replaces the usual line for a repeated id with one that names this loader and logs it at
    // Info level.
    stageOptions.duplicateLine = [](const std::string& id) {
        eng::Log::Info("LoadStageData::duplicated stage index {}", id);
    };
    bool complete =
        ReadRows<int, NStageData>(*this, "LoadStageData", m_StageDataLoad, m_StageDataPaths, m_StageDataMap,
                                  &NStageData::m_StageIndex, ReadStage, stageOptions);
    // The links are built only from a complete read. BuildStageInfo appends to the chapters' lists
    // without looking for stages already there, so it must not run twice over the same chapter
    // rows.
    if (complete) {
        BuildStageInfo();
    }
}

NRowRef<NStageData> NDataManager::FindStageData(int keyValue) {
    return LoadedRow(m_StageDataLoad, &NDataManager::LoadStageData, m_StageDataMap, keyValue);
}

namespace {

// Accepts the values 0 to 3. The enum can hold a number outside its named values after a cast, so
// the range is tested on the integer.
bool IsDifficulty(NLevelOfDifficulty levelOfDifficulty) {
    auto index = static_cast<int>(levelOfDifficulty);
    return index >= 0 && index < 4;
}

// The first stage of the list with that chapter number and slot, or null.
std::shared_ptr<const NStageData> StageOfList(const std::vector<std::shared_ptr<const NStageData>>* list,
                                              int chapter, int slot) {
    // A chapter with no stage of the asked difficulty has no list at all, which is an ordinary
    // answer and not an error.
    if (!list) {
        return nullptr;
    }
    for (const auto& stage : *list) {
        if (stage && stage->m_Chapter == chapter && stage->m_Slot == slot) {
            return stage;
        }
    }
    return nullptr;
}

// Last means last in the list's order, which is the order in which BuildStageInfo walked the stage
// map. The result 0 stands for no such stage, and callers test for it.
int LastStageOf(const NChapterData& chapter, NLevelOfDifficulty levelOfDifficulty) {
    const auto* list = chapter.GetStagetList(static_cast<int>(levelOfDifficulty));
    return list && !list->empty() && list->back() ? list->back()->m_StageIndex : 0;
}

}  // namespace

std::shared_ptr<const NStageData> NDataManager::FindStageData(int chater, int slot,
                                                              NLevelOfDifficulty levelOfDifficulty) {
    // The number is both the chapter row's id and the stages' chapter number.
    std::shared_ptr<const NChapterData> chapter = FindChapterData(chater);
    if (!chapter) {
        return nullptr;
    }
    int difficulty = static_cast<int>(levelOfDifficulty);
    // No list for a valid difficulty can mean that the links are not built yet, so the world and
    // stage tables are ensured once more. The list is asked for again below because this load may
    // have filled it.
    if (IsDifficulty(levelOfDifficulty) && !chapter->GetStagetList(difficulty)) {
        EnsureLoaded(m_WorldDataLoad, &NDataManager::LoadWorldData);
        EnsureLoaded(m_StageDataLoad, &NDataManager::LoadStageData);
    }
    return StageOfList(chapter->GetStagetList(difficulty), chater, slot);
}

std::shared_ptr<const NStageData> NDataManager::FindStageData(int world, int chapter, int slot,
                                                              NLevelOfDifficulty levelOfDifficulty) {
    // Here the chapter must belong to the given world, while the overload above takes the chapter
    // by its row id alone. A missing world or chapter gives null.
    std::shared_ptr<const NWorldData> worldRow = FindWorldDataMap(world);
    std::shared_ptr<const NChapterData> chapterRow =
        worldRow ? worldRow->FindContainChapter(chapter) : nullptr;
    if (!chapterRow) {
        return nullptr;
    }
    return StageOfList(chapterRow->GetStagetList(static_cast<int>(levelOfDifficulty)), chapter, slot);
}

std::shared_ptr<const NStageData> NDataManager::FindepicDungeonData(int chater,
                                                                    NLevelOfDifficulty levelOfDifficulty) {
    // Epic stages are not looked up through the chapter lists: the number is the id of an epic
    // dungeon row, and that row finds its stage for the difficulty.
    std::shared_ptr<const NEpicDungeonData> dungeon = FindEpicDungeonData(chater);
    return dungeon ? dungeon->GetEpicStageData(levelOfDifficulty) : nullptr;
}

NAdvStageDepth NDataManager::GetAdvStageDepth(int chapterIndex) {
    std::shared_ptr<const NChapterData> chapter = FindChapterData(chapterIndex);
    // The world is taken from the chapter's first Easy stage, not from the chapter row's own world
    // field.
    const auto* easy = chapter ? chapter->GetStagetList(static_cast<int>(NLevelOfDifficulty::Easy)) : nullptr;
    if (!easy || easy->empty() || !easy->front()) {
        // An unknown chapter, or one without Easy stages, counts as the first world, so the caller
        // gets a usable value but cannot tell this case from a real World1.
        return NAdvStageDepth::World1;
    }
    return easy->front()->m_World;
}

int NDataManager::GetLastStageIndex(NAdvStageDepth world, NLevelOfDifficulty levelOfDifficulty) {
    // The enum's number serves as the world row's id, so the two numberings must stay in step.
    std::shared_ptr<const NWorldData> worldRow = FindWorldDataMap(static_cast<int>(world));
    // The chapter list of a world is not read from its table; BuildStageInfo fills it. Until then,
    // or for a world without linked chapters, the answer is 0.
    if (!worldRow || worldRow->m_ChapterList.empty() || !worldRow->m_ChapterList.back()) {
        return 0;
    }
    return LastStageOf(*worldRow->m_ChapterList.back(), levelOfDifficulty);
}

int NDataManager::GetLastStageIndex(int chapter, NLevelOfDifficulty levelOfDifficulty, NAdvStageDepth world) {
    // Walks the world map as it stands and loads nothing, so worlds and stages must have been read
    // before this call for it to find a chapter.
    for (const auto& [id, worldRow] : m_WorldDataMap) {
        std::shared_ptr<const NChapterData> found = worldRow->FindContainChapter(chapter);
        if (found && found->m_World == world) {
            // A chapter without stages of this difficulty gives 0, and the search goes on with the
            // next world instead of ending with that 0.
            if (int last = LastStageOf(*found, levelOfDifficulty)) {
                return last;
            }
        }
    }
    return 0;
}

int NDataManager::GetLastChaterIndex(NAdvStageDepth world) {
    int count = 0;
    // Adds up the chapters of the worlds before the given one. For a world of value 3, with 10
    // chapters linked in world 1 and 12 in world 2, the result is 22; for value 1 the loop does
    // not run and it is 0.
    for (int id = 1; id < static_cast<int>(world); ++id) {
        // A world id without a row adds nothing, so a gap in the numbering does not stop the sum.
        if (std::shared_ptr<const NWorldData> row = FindWorldDataMap(id)) {
            count += static_cast<int>(row->m_ChapterList.size());
        }
    }
    return count;
}

int NDataManager::FindStageDataIndex(int chapter, int slot) {
    EnsureLoaded(m_StageDataLoad, &NDataManager::LoadStageData);
    // Neither world nor difficulty is compared. Where several stages share a chapter and slot, the
    // first in the map's order is returned; 0 means that none matched.
    for (const auto& [id, stage] : m_StageDataMap) {
        if (stage->m_Chapter == chapter && stage->m_Slot == slot) {
            return stage->m_StageIndex;
        }
    }
    return 0;
}

int NDataManager::GetEpicDungeonChargePoint(NLevelOfDifficulty levelOfDifficulty) {
    // Each step of difficulty adds 10 to a base of 50: a difficulty of value 0 gives 50, one of
    // value 2 gives 50 + 20 = 70.
    return 50 + 10 * static_cast<int>(levelOfDifficulty);
}

const NTableMap<int, NStageData>& NDataManager::DATA_STAGE_MAP() {
    EnsureLoaded(m_StageDataLoad, &NDataManager::LoadStageData);
    return m_StageDataMap;
}

void NDataManager::BuildStageInfo() {
    // Both tables must be in memory before the loop, which searches their maps directly. The plain
    // loaders are called, not FindChapterData, because that one would ask for the stage table in
    // turn.
    LoadChapterData();
    LoadWorldData();
    // The order of this walk becomes the order of the chapters' stage lists and of the worlds'
    // chapter lists. GetLastStageIndex takes the back of both, so a change of order here changes
    // its result.
    for (const auto& [id, stage] : m_StageDataMap) {
        // Stages of other game modes stay in the stage map but are not linked to a chapter or
        // world, so lookups by chapter row do not return them.
        if (stage->m_GameMode != NGameMode::Adventure && stage->m_GameMode != NGameMode::Story) {
            continue;
        }
        std::shared_ptr<NChapterData> chapter;
        for (const auto& [chapterId, row] : m_ChapterDataMap) {
            // A chapter is matched by its world and chapter number together, not by its row id,
            // since the stage row carries just those two numbers.
            if (row->m_World == stage->m_World && row->m_Chapter == stage->m_Chapter) {
                chapter = row;
                break;
            }
        }
        // A stage whose world and chapter match no row is left unlinked without a line; it can
        // still be found by its id.
        if (!chapter) {
            continue;
        }
        // The cast to an unsigned type lets one comparison reject both ends: a difficulty of -1
        // becomes a huge number and fails the size test just as a too large value does.
        auto difficulty = static_cast<std::size_t>(stage->m_LevelOfDifficulty);
        if (difficulty < chapter->m_StageList.size()) {
            auto& list = chapter->m_StageList[difficulty];
            // The list is created with its first stage, so an absent list means no stages of that
            // difficulty. FindStageData relies on this difference when it decides whether to load.
            if (!list) {
                list.emplace();
            }
            // The list shares the row with the stage map and does not copy it, so both show the
            // same data.
            list->push_back(stage);
        }
        // Runs also when the difficulty was out of range, so the chapter is still linked to its
        // world. A world number without a row only skips this link.
        if (NWorldData* world = m_WorldDataMap.Find(static_cast<int>(stage->m_World))) {
            auto& chapters = world->m_ChapterList;
            // The stages of one chapter all come through here, so the chapter is added just once;
            // the comparison is by pointer, and chapters stand in the order of their first linked
            // stage.
            if (std::find(chapters.begin(), chapters.end(), chapter) == chapters.end()) {
                chapters.push_back(chapter);
            }
        }
    }
}

// ---- campaign ----

void NDataManager::LoadChapterData() {
    if (m_ChapterDataLoad) {
        return;
    }
    m_ChapterDataLoad = true;
    // Makes one reader for each of the three star reward lists. The lists differ only in the
    // member they fill, which is captured by value because the static field table keeps the
    // reader.
    auto starReward = [](std::vector<NClearStarReward> NChapterData::*list) {
        return [list](NChapterData& row, const eng::XmlTable::Node& cell) {
            // Each cell adds one reward, so a star reward element that is repeated in a row makes
            // its list longer instead of replacing the entry.
            NClearStarReward reward;
            bool read = true;
            for (eng::XmlTable::Node child : cell) {
                if (child.Name() == "star_count") {
                    // The number is parsed before the earlier result is looked at, so a bad
                    // star_count does not keep rewardId from being read.
                    read = NTableValue::Integer(child.Text(), reward.star) && read;
                } else if (child.Name() == "rewardId") {
                    read = NTableValue::Integer(child.Text(), reward.reward_id) && read;
                }
            }
            (row.*list).push_back(reward);
            // The reward has been added by now even if a number in it failed; the result only
            // tells the field reader about the failure.
            return read;
        };
    };
    static const NTableFields<NChapterData> fields =
        NTableFields<NChapterData>()
            .Field("id", &NChapterData::m_ChapterIndex)
            .Field("world", &NChapterData::m_World)
            .Field("chapter", &NChapterData::m_Chapter)
            .Field("chapterName", &NChapterData::m_ChapterName)
            .Custom("starRewardId01", starReward(&NChapterData::m_StarReward01))
            .Custom("starRewardId02", starReward(&NChapterData::m_StarReward02))
            .Custom("starRewardId03", starReward(&NChapterData::m_StarReward03));
    TableOptions chapterOptions = TableOptions::Quiet();
    chapterOptions.keepPaths = true;
    // The path list is kept after the read. The crystal-dungeon store makes its per-chapter records from
    // these rows itself (NCrystalInven::InitCrystalChapterInfo).
    ReadRows<int, NChapterData>(*this, "LoadChapterData", m_ChapterDataLoad, m_ChapterDataPaths,
                                m_ChapterDataMap, &NChapterData::m_ChapterIndex, ByFields(fields),
                                chapterOptions);
}

std::shared_ptr<const NChapterData> NDataManager::FindChapterData(int index) {
    // The stage lists of the chapter rows are filled by the stage table.
    EnsureLoaded(m_ChapterDataLoad, &NDataManager::LoadChapterData);
    EnsureLoaded(m_StageDataLoad, &NDataManager::LoadStageData);
    return m_ChapterDataMap.Share(index);
}

std::shared_ptr<const NChapterData> NDataManager::FindChapterData(NAdvStageDepth world, int chapter) {
    // Just the chapter table is ensured here. The row's stage lists are filled when the stage
    // table is read, so a caller that needs them should use the lookup by id.
    EnsureLoaded(m_ChapterDataLoad, &NDataManager::LoadChapterData);
    for (const auto& [id, row] : m_ChapterDataMap) {
        if (row->m_World == world && row->m_Chapter == chapter) {
            return row;
        }
    }
    return nullptr;
}

const NTableMap<int, NChapterData>& NDataManager::GetChapterDataMap() {
    EnsureLoaded(m_ChapterDataLoad, &NDataManager::LoadChapterData);
    return m_ChapterDataMap;
}

void NDataManager::LoadWorldData() {
    if (m_WorldDataLoad) {
        return;
    }
    m_WorldDataLoad = true;
    // Only the world's own cells are read. Its chapter list stays empty here and is filled by
    // BuildStageInfo once the stages are known.
    static const NTableFields<NWorldData> fields = NTableFields<NWorldData>()
                                                       .Field("id", &NWorldData::m_WorldIndex)
                                                       .Field("worldName", &NWorldData::m_WorldName)
                                                       .Field("lockWorkd", &NWorldData::m_LockWorkd);
    ReadRows<int, NWorldData>(*this, "LoadWorldData", m_WorldDataLoad, m_WorldDataPaths, m_WorldDataMap,
                              &NWorldData::m_WorldIndex, ByFields(fields));
}

NRowRef<NWorldData> NDataManager::FindWorldDataMap(int index) {
    return LoadedRow(m_WorldDataLoad, &NDataManager::LoadWorldData, m_WorldDataMap, index);
}

void NDataManager::LoadQuestData() {
    // Both need lists may be empty for a quest without conditions, so an empty text is accepted
    // and leaves the list as it is; otherwise the text must parse as a list of numbers.
    auto intList = [](std::vector<int> NQuestData::*member) {
        return [member](NQuestData& row, const eng::XmlTable::Node& cell) {
            return cell.Text().empty() || NTableValue::List(cell.Text(), row.*member);
        };
    };
    static const NTableFields<NQuestData> fields =
        NTableFields<NQuestData>()
            .Field("id", &NQuestData::m_QuestIndex)
            .Field("questPage", &NQuestData::m_QuestPage)
            .Custom("needQuestList", intList(&NQuestData::m_NeedQuestList))
            .Custom("needCardGroupList", intList(&NQuestData::m_NeedCardGroupList))
            .Field("subject", &NQuestData::m_Subject)
            .Field("desc", &NQuestData::m_Desc)
            .Field("spriteName", &NQuestData::m_SpriteName)
            .Field("atlasId", &NQuestData::m_AtlasID)
            .Custom("stageIndex", [](NQuestData& row, const eng::XmlTable::Node& cell) {
                int id = 0;
                if (!NTableValue::Integer(cell.Text(), id)) {
                    return false;
                }
                // The stage is resolved while the quest is being read, so loading quests can load
                // the stage table and with it chapters and worlds. Without a manager instance the
                // quest has no stage, and the cell still counts as read.
                row.m_StageData = sm_Instance ? sm_Instance->FindStageData(id) : nullptr;
                return true;
            });
    if (m_QuestDataLoad) {
        return;
    }
    m_QuestDataLoad = true;
    TableOptions options;  // a repeated id gets the scheme's " duplicated." line
    options.keptAcrossFiles = true;
    options.keepPaths = true;
    // The plain cells go through the shared field table, while the two nested lists need their own
    // readers. fields is static, so the lambda can use it without capturing it.
    auto readQuest = [](const eng::XmlTable::Node& node, NQuestData& row, const NTableSource& source) {
        fields.Read(node, row, source);
        // The lists are read after the fields, each from the row's first element of its name; every child of
        // a list adds a record, and only a child of the expected name has its fields read.
        if (eng::XmlTable::Node list = node.Child("needQuestTalkList")) {
            static const NTableFields<NQuestData::NNeedQuestTalk> talkFields =
                NTableFields<NQuestData::NNeedQuestTalk>()
                    .Field("questId", &NQuestData::NNeedQuestTalk::m_QuestIndex)
                    .Field("cutSceneId", &NQuestData::NNeedQuestTalk::m_CutSceneId)
                    .Field("cutTalkId", &NQuestData::NNeedQuestTalk::m_CutTalkId);
            // The optional is set as soon as the element exists, so a quest with an empty list can
            // be told from a quest that has no such element.
            auto& talks = row.m_NeedQuestTalk.emplace();
            for (eng::XmlTable::Node child : list) {
                NQuestData::NNeedQuestTalk talk;
                if (child.Name() == "needQuestTalk") {
                    talkFields.Read(child, talk, source);
                }
                talks.push_back(talk);
            }
        }
        if (eng::XmlTable::Node list = node.Child("selectRewardList")) {
            static const NTableFields<NQuestData::NSelectReward> rewardFields =
                NTableFields<NQuestData::NSelectReward>()
                    .Custom("itemId",
                            [](NQuestData::NSelectReward& reward, const eng::XmlTable::Node& item) {
                                // The item is fetched at once by its id. An id of 0 or below is
                                // valid and gives a reward without an item; only a text that is
                                // not a number fails.
                                int id = 0;
                                if (!NTableValue::Integer(item.Text(), id)) {
                                    return false;
                                }
                                reward.m_ItemData =
                                    id > 0 && sm_Instance ? sm_Instance->FindItemData(id) : nullptr;
                                return true;
                            })
                    .Field("count", &NQuestData::NSelectReward::m_Count);
            auto& rewards = row.m_SelectRewardList.emplace();
            for (eng::XmlTable::Node child : list) {
                NQuestData::NSelectReward reward;
                // A child of another name is not read, but its default record is still added
                // below, so the list keeps one entry for each child.
                if (child.Name() == "selectReward") {
                    rewardFields.Read(child, reward, source);
                }
                rewards.push_back(std::move(reward));
            }
        }
    };
    ReadRows<int, NQuestData>(*this, "LoadQuestData", m_QuestDataLoad, m_QuestDataPaths, m_QuestDataMap,
                              &NQuestData::m_QuestIndex, readQuest, options);
}

NRowRef<NQuestData> NDataManager::FindQuestDataMap(int index) {
    return LoadedRow(m_QuestDataLoad, &NDataManager::LoadQuestData, m_QuestDataMap, index);
}

std::vector<std::shared_ptr<const NQuestData>> NDataManager::GetQuestDataList(int questPage) {
    EnsureLoaded(m_QuestDataLoad, &NDataManager::LoadQuestData);
    std::vector<std::shared_ptr<const NQuestData>> list;
    for (const auto& [id, row] : m_QuestDataMap) {
        // Quests are returned in the map's order and share their rows with the map. A page without
        // quests gives an empty list.
        if (row->m_QuestPage == questPage) {
            list.push_back(row);
        }
    }
    return list;
}

void NDataManager::LoadStoryData() {
    // One factory serves both hero lists; the flag picks the group of five members to fill.
    auto heroes = [](bool lock) {
        return [lock](NStoryData& r, const eng::XmlTable::Node& cell) {
            // An empty text keeps all five heroes at their defaults. With "101,102" the first two
            // are set, and items after the fifth are ignored without being parsed, unlike in the
            // troop lists of a stage.
            return lock ? ReadSlots(cell.Text(),
                                    {&r.m_LockHeros0, &r.m_LockHeros1, &r.m_LockHeros2, &r.m_LockHeros3,
                                     &r.m_LockHeros4},
                                    true, false)
                        : ReadSlots(cell.Text(),
                                    {&r.m_NeedHeros0, &r.m_NeedHeros1, &r.m_NeedHeros2, &r.m_NeedHeros3,
                                     &r.m_NeedHeros4},
                                    true, false);
        };
    };
    static const NTableFields<NStoryData> fields = NTableFields<NStoryData>()
                                                       .Field("id", &NStoryData::m_StoryIndex)
                                                       .Field("subject", &NStoryData::m_Subject)
                                                       .Field("story", &NStoryData::m_Story)
                                                       .Field("storySprite", &NStoryData::m_StorySprite)
                                                       .Field("needAdv", &NStoryData::m_NeedAdv)
                                                       .Custom("lockHeros", heroes(true))
                                                       .Custom("needHeros", heroes(false))
                                                       .Field("storyAtlas", &NStoryData::m_Atlas);
    TableOptions options;
    options.snapshot = true;
    ReadKeyedTable("LoadStoryData", m_StoryDataLoad, m_StoryDataPaths, m_StoryDataMap, fields,
                   &NStoryData::m_StoryIndex, options);
}

NRowRef<NStoryData> NDataManager::FindStoryDataMap(int index) {
    return LoadedRow(m_StoryDataLoad, &NDataManager::LoadStoryData, m_StoryDataMap, index);
}

// ---- dungeons, towers and raids ----

void NDataManager::LoadTowerData() {
    if (m_TowerDataLoad) {
        return;
    }
    m_TowerDataLoad = true;
    // The attribute word goes through the card data's own converter, so towers, raids and guild
    // dungeons take the same words as cards do.
    static const NTableFields<NTowerData> fields =
        NTableFields<NTowerData>()
            .Field("id", &NTowerData::m_TowerIndex)
            .Field("nameNs", &NTowerData::m_TowerNameNs)
            .Convert("attribute", &NTowerData::m_Attribute, &NCardData::StrToAttribute)
            .Field("angelStageBegin", &NTowerData::m_AngelStageBegin)
            .Field("dragonStageBegin", &NTowerData::m_DragonStageBegin);
    ReadRows<int, NTowerData>(*this, "LoadTowerData", m_TowerDataLoad, m_TowerDataPaths, m_TowerDataMap,
                              &NTowerData::m_TowerIndex, ByFields(fields),
                              NDataManager::TableOptions::Quiet(true));
}

NRowRef<NTowerData> NDataManager::FindTowerData(int index) {
    return LoadedRow(m_TowerDataLoad, &NDataManager::LoadTowerData, m_TowerDataMap, index);
}

void NDataManager::LoadDailyDungeonData() {
    static const NTableFields<NDailyDungeonData> fields =
        NTableFields<NDailyDungeonData>()
            .Field("id", &NDailyDungeonData::id)
            .Custom("dailyDungeon",
                    [](NDailyDungeonData& row, const eng::XmlTable::Node& cell) {
                        // Each child of the element becomes one difficulty entry of the day's
                        // dungeon. The member pointers let the same helper fill the epic dungeon's
                        // entries, whose fields have other names.
                        return ReadDungeonInfos(cell, row.stageData, &NDailyDungeonStageData::difficulty,
                                                &NDailyDungeonStageData::stageId);
                    })
            .Field("NameNS", &NDailyDungeonData::nameNs)
            .Convert("DayOfWeek", &NDailyDungeonData::DayOfWeek, &NDailyDungeonData::StrToDayOfWeekType);
    // The rows go to a list and not to a map, so callers walk DATA_DAILY_DUNGEON_LIST instead of
    // asking for an id.
    ReadListTable("LoadDailyDungeonData", m_DailyDungeonDataLoad, m_xmlDailyDungeonDataPath,
                  m_DailyDungeonDataList, fields);
}

const std::vector<std::shared_ptr<NDailyDungeonData>>& NDataManager::DATA_DAILY_DUNGEON_LIST() {
    EnsureLoaded(m_DailyDungeonDataLoad, &NDataManager::LoadDailyDungeonData);
    return m_DailyDungeonDataList;
}

void NDataManager::LoadEpicDungeonData() {
    if (m_EpicDungeonDataLoad) {
        return;
    }
    m_EpicDungeonDataLoad = true;
    static const NTableFields<NEpicDungeonData> fields =
        NTableFields<NEpicDungeonData>()
            .Field("id", &NEpicDungeonData::m_Index)
            .Custom("epicDungeon", [](NEpicDungeonData& row, const eng::XmlTable::Node& cell) {
                using Info = NEpicDungeonData::NEpicDungeonDataInfo;
                // The difficulty words are those of the daily dungeon, since ReadDungeonInfos
                // converts them with that type's function.
                return ReadDungeonInfos(cell, row.m_DungeonDataList, &Info::m_LevelOfDifficulty,
                                        &Info::m_StageIndex);
            });
    ReadRows<int, NEpicDungeonData>(*this, "LoadEpicDungeonData", m_EpicDungeonDataLoad,
                                    m_xmlEpicDungeonDataPath, m_EpicDungeonDataMap,
                                    &NEpicDungeonData::m_Index, ByFields(fields));
}

NRowRef<NEpicDungeonData> NDataManager::FindEpicDungeonData(int index) {
    return LoadedRow(m_EpicDungeonDataLoad, &NDataManager::LoadEpicDungeonData, m_EpicDungeonDataMap, index);
}

void NDataManager::LoadRaidData() {
    // Two cells land in members of other names: raidTarget fills m_AbilityDesc and raidTargetDesc
    // fills m_ExplanationDesc.
    static const NTableFields<NRaidInfoData> fields =
        NTableFields<NRaidInfoData>()
            .Field("id", &NRaidInfoData::m_Id)
            .Field("level", &NRaidInfoData::m_Level)
            .Convert("attribute", &NRaidInfoData::m_Attribute, &NCardData::StrToAttribute)
            .Field("stageIdx", &NRaidInfoData::m_StageIdx)
            .Field("raidTarget", &NRaidInfoData::m_AbilityDesc)
            .Field("raidTargetDesc", &NRaidInfoData::m_ExplanationDesc);
    TableOptions options;
    options.snapshot = true;
    ReadKeyedTable("LoadRaidData", m_RaidInfoDataLoad, m_xmlRaidDataPath, m_RaidInfoData, fields,
                   &NRaidInfoData::m_Id, options);
}

NRowRef<NRaidInfoData> NDataManager::FindRaidInfoData(int index) {
    return LoadedRow(m_RaidInfoDataLoad, &NDataManager::LoadRaidData, m_RaidInfoData, index);
}

const NTableMap<int, NRaidInfoData>& NDataManager::DATA_RAIDINFO_MAP() {
    EnsureLoaded(m_RaidInfoDataLoad, &NDataManager::LoadRaidData);
    return m_RaidInfoData;
}

void NDataManager::LoadRaidRewardData() {
    if (m_RaidRewardDataLoad) {
        return;
    }
    m_RaidRewardDataLoad = true;
    constexpr std::string_view kLoader = "LoadRaidRewardData";
    // Shared by the snapshot and the XML path, so both treat a repeated difficulty in the same
    // way.
    auto store = [this](NLevelOfDifficulty difficulty, std::vector<std::shared_ptr<NRaidRewardData>> list) {
        // A later row for a difficulty already held is dropped whole, without a line.
        m_RaidRewardData.try_emplace(difficulty, std::move(list));
    };
    // The snapshot is tried first when binary tables are in use. If it cannot be read, control
    // falls through to the XML files, whose paths have not been cleared yet.
    if (m_ReadFromBin) {
        std::vector<NRaidRewardGroup> groups;
        if (ReadSnapshotFiles(kLoader, m_xmlRaidRewardDataPath, groups)) {
            // Needed because store never replaces an entry: rows left from an earlier read would
            // otherwise win over the new ones.
            m_RaidRewardData.clear();
            for (NRaidRewardGroup& group : groups) {
                std::vector<std::shared_ptr<NRaidRewardData>> list;
                for (NRaidRewardData& reward : group.m_Rewards) {
                    list.push_back(std::make_shared<NRaidRewardData>(reward));
                }
                store(group.m_Difficulty, std::move(list));
            }
            // The paths are dropped only after the rows are in place, and the return keeps the XML
            // reader from running on top of the snapshot.
            m_xmlRaidRewardDataPath.clear();
            return;
        }
    }
    static const NTableFields<NRaidRewardData> rewardFields =
        NTableFields<NRaidRewardData>()
            .Field("rewardType", &NRaidRewardData::m_RewardType)
            .Field("valueMin", &NRaidRewardData::m_ValueMin)
            .Field("valueMax", &NRaidRewardData::m_ValueMax)
            .Field("joinRewardFactor", &NRaidRewardData::m_JoinRewardFactor)
            .Field("clearRewardFactor", &NRaidRewardData::m_ClearRewardFactor);
    bool complete = ReadTableFiles(kLoader, m_RaidRewardDataLoad, m_xmlRaidRewardDataPath,
                                   [&](const Node& root, const NTableSource& source) {
                                       // Has to come before the clear on the next line, since it
                                       // reports whether rows were already held.
                                       LogReplacedRows(source, !m_RaidRewardData.empty());
                                       // Each root starts with an empty map, so rows from an
                                       // earlier file are replaced, not merged with the new ones.
                                       m_RaidRewardData.clear();
                                       for (Node node : root) {
                                           // A row that names no difficulty counts as Easy. If
                                           // another Easy row came before it, store drops this one
                                           // with its whole reward list.
                                           NLevelOfDifficulty difficulty = NLevelOfDifficulty::Easy;
                                           std::vector<std::shared_ptr<NRaidRewardData>> list;
                                           for (Node cell : node) {
                                               if (cell.Name() == "raidDifficult") {
                                                   difficulty =
                                                       NRaidRewardData::StrToNDifficultyType(cell.Text());
                                               } else if (cell.Name() == "raidReward") {
                                                   auto reward = std::make_shared<NRaidRewardData>();
                                                   rewardFields.Read(cell, *reward, source);
                                                   // A reward with a bad cell is still added; the cell
                                                   // has been through the field reader, and the
                                                   // remaining members keep what was read.
                                                   list.push_back(std::move(reward));
                                               }
                                           }
                                           // Stored only after all cells are seen, so
                                           // raidDifficult may stand before or after the
                                           // raidReward elements of its row.
                                           store(difficulty, std::move(list));
                                       }
                                   });
    // After an incomplete read the path list is kept, so the names of the files are still there
    // for another attempt.
    if (complete) {
        m_xmlRaidRewardDataPath.clear();
    }
}

const std::map<NLevelOfDifficulty, std::vector<std::shared_ptr<NRaidRewardData>>>&
NDataManager::DATA_RAID_REWARD_MAP() {
    EnsureLoaded(m_RaidRewardDataLoad, &NDataManager::LoadRaidRewardData);
    return m_RaidRewardData;
}

void NDataManager::LoadGuildDungeonData() {
    if (m_GuildDungeonLoad) {
        return;
    }
    m_GuildDungeonLoad = true;
    static const NTableFields<NGuildDungeonData> fields =
        NTableFields<NGuildDungeonData>()
            .Field("id", &NGuildDungeonData::m_GuildDungeonIndex)
            .Convert("attribute", &NGuildDungeonData::m_Attribute, &NCardData::StrToAttribute)
            .Custom("stageList",
                    [](NGuildDungeonData& r, const eng::XmlTable::Node& cell) {
                        // Four stage slots: "301,302" sets slots 0 and 1 and leaves 2 and 3 at the
                        // row's defaults. An empty text fails the cell, and a fifth item is not
                        // read.
                        return ReadSlots(
                            cell.Text(),
                            {&r.m_StageIndex0, &r.m_StageIndex1, &r.m_StageIndex2, &r.m_StageIndex3}, false,
                            false);
                    })
            .Field("dunPic", &NGuildDungeonData::m_SpriteName)
            .Field("atlas", &NGuildDungeonData::m_AtlasIndex)
            .Field("needGold", &NGuildDungeonData::m_NeedGold);
    ReadRows<int, NGuildDungeonData>(*this, "LoadGuildDungeonData", m_GuildDungeonLoad, m_GuildDungeonPaths,
                                     m_GuildDungeonMap, &NGuildDungeonData::m_GuildDungeonIndex,
                                     ByFields(fields), NDataManager::TableOptions::Quiet(true));
}

const NTableMap<int, NGuildDungeonData>& NDataManager::GuildDungeonRows() {
    // Loads on first use, so a caller can walk all the guild dungeons without having called the
    // loader or FindGuildDungeonData before.
    EnsureLoaded(m_GuildDungeonLoad, &NDataManager::LoadGuildDungeonData);
    return m_GuildDungeonMap;
}

NRowRef<NGuildDungeonData> NDataManager::FindGuildDungeonData(int index) {
    return LoadedRow(m_GuildDungeonLoad, &NDataManager::LoadGuildDungeonData, m_GuildDungeonMap, index);
}
