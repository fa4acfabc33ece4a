/*
 * Builds the adventure's rules by reading XML tables from one folder and joining their rows by id.
 * Data flows upward: chance tables become weighted picks, picks go into reward rows, and reward
 * rows are copied into the stages and chapters that name them. The order of the passes therefore
 * matters, since daily starts and story needs only amend stages that an earlier pass has filed. A
 * pass that does not read ends the whole read with no result, leaving the reason in the error
 * string. The place lookups at the end work purely on the finished chapter lists.
 */
#include "testing/gameserver/AdventureTables.h"

#include "client/data/NAdvStageDepth.h"
#include "client/data/NChanceTable.h"
#include "client/data/NDailyDungeonData.h"
#include "client/data/NRewardData.h"
#include "client/data/NTableValue.h"
#include "client/wire/NGameMode.h"
#include "client/wire/NLevelOfDifficulty.h"
#include "engine/text/EnumTable.h"
#include "engine/text/NumberText.h"
#include "testing/gameserver/TableFile.h"

#include <algorithm>
#include <filesystem>
#include <tuple>

namespace testing_gameserver {

namespace {

using Node = eng::XmlTable::Node;
using RewardRows = std::map<std::uint32_t, std::vector<StageReward>>;
using Picks = std::vector<StageReward::Pick>;
// What a chance table yields: the store of its rows and its picks.
struct ChanceYield {
    NRewardReposit reposit = NRewardReposit::None;
    Picks picks;
};

std::string PathOf(const std::string& folder, const char* file) {
    return (std::filesystem::path(folder) / file).string();
}

// A missing cell and a text that is no number both read as 0, so a chance that cannot be read
// weighs nothing.
float Real(Node row, std::string_view name) {
    const Node cell = row.Child(name);
    return cell ? eng::NumberText::ParseFloat(cell.Text()).value_or(0.0f) : 0.0f;
}

// What each chance table can yield, flattened: every hero or item of its data rows weighted by its column's
// chance times its own, shared among the entries of its data row.
std::optional<std::map<std::uint32_t, ChanceYield>> ReadChanceTables(const std::string& folder,
                                                                     std::string& error) {
    std::map<std::uint32_t, std::vector<std::uint32_t>> data;
    const bool dataRead = table::ForEachRow(PathOf(folder, "ChanceTableData.xml"), error, [&](Node row) {
        // Data rows that share an id add to one list instead of replacing each other.
        std::vector<std::uint32_t>& yields = data[table::Number(row, "id")];
        for (Node cell : row) {
            if (cell.Name() == "dataList") {
                // An id of 0 is kept here on purpose of the count: it still takes its part when
                // the row's chance is shared out below, though it never becomes a pick.
                yields.push_back(table::Number(cell, "dataId"));
            }
        }
    });
    if (!dataRead) {
        return std::nullopt;
    }
    std::map<std::uint32_t, ChanceYield> tables;
    const bool read = table::ForEachRow(PathOf(folder, "ChanceTable.xml"), error, [&](Node row) {
        // The columns are collected in a pass of their own, so a chance cell may stand before the
        // column it refers to.
        std::map<std::uint32_t, float> columns;
        for (Node cell : row) {
            if (cell.Name() == "chanceColumn") {
                columns[table::Number(cell, "columnId")] = Real(cell, "chance");
            }
        }
        ChanceYield& yield = tables[table::Number(row, "id")];
        yield.reposit = NChanceTable::ToReposit(row.Child("invenType").Text());
        Picks& picks = yield.picks;
        for (Node cell : row) {
            constexpr std::string_view kGroup = "chanceInfo_";
            // The column number is the tail of the cell's name: "chanceInfo_2" belongs to column
            // 2. A tail that is no number falls to column 0, which weighs 0 unless the row lists
            // such a column.
            if (!cell.Name().starts_with(kGroup)) {
                continue;
            }
            const std::uint32_t column =
                eng::NumberText::ParseUInt32(std::string(cell.Name().substr(kGroup.size()))).value_or(0);
            const auto found = data.find(table::Number(cell, "dataId"));
            // Skipping empty data rows also keeps the division below from dividing by zero.
            if (found == data.end() || found->second.empty()) {
                continue;
            }
            // With a column chance of 40, an own chance of 50 and four entries, each gets 40 * 50
            // / 4 = 500. If one of the four is 0, the other three still get 500 each and the last
            // part goes to nobody.
            const float share = (columns.contains(column) ? columns[column] : 0.0f) * Real(cell, "chance") /
                                static_cast<float>(found->second.size());
            for (std::uint32_t index : found->second) {
                if (index != 0) {
                    picks.push_back({index, share});
                }
            }
        }
    });
    if (!read) {
        return std::nullopt;
    }
    return tables;
}

// Reads the cells that the reward lists have in common. The store is passed in because it follows
// from the list the cell stands in, and callers overwrite the fields that their list holds
// differently.
StageReward Entry(Node cell, NRewardReposit reposit) {
    StageReward entry;
    entry.way = NRewardData::ToRewardObtain(cell.Child("obtainPath").Text());
    entry.reposit = reposit;
    entry.index = table::Number(cell, "itemIndex");
    entry.count = table::Number(cell, "countMin");
    entry.countMax = table::Number(cell, "countMax");
    entry.chance = Real(cell, "obtainChance");
    return entry;
}

// Calls add with each entry of the row's section (its first child of that name).
template <class Add>
void ForEachEntry(Node row, std::string_view section, Add&& add) {
    // A row without the section simply adds nothing.
    if (const Node list = row.Child(section)) {
        for (Node cell : list) {
            add(cell);
        }
    }
}

// Marks the stages each daily dungeon starts, by its weekday and difficulty, with the rule the client's start
// dialog opens by; an entry naming no stage of the stage table starts nothing.
bool ReadDailyStarts(const std::string& folder, std::map<std::uint32_t, StageRule>& stages,
                     std::string& error) {
    // Runs after the stages are filled, as it only amends rules it finds and never adds one.
    return table::ForEachRow(PathOf(folder, "DailyDungeon.xml"), error, [&](Node row) {
        NDailyDungeonData dungeon;
        if (const Node day = row.Child("DayOfWeek")) {
            dungeon.DayOfWeek = NDailyDungeonData::StrToDayOfWeekType(day.Text());
        }
        if (const Node list = row.Child("dailyDungeon")) {
            for (Node info : list) {
                NDailyDungeonStageData& entry = dungeon.stageData.emplace_back();
                if (const Node type = info.Child("type")) {
                    entry.difficulty = NDailyDungeonStageData::StrToNDifficultyType(type.Text());
                }
                entry.stageId = static_cast<int>(table::Number(info, "stageId"));
            }
        }
        // The start stage is asked for once per difficulty, so the dungeon data decides which
        // entry counts. A stage started by several rows or levels keeps the marks written last.
        for (int level = 0; level < static_cast<int>(NLevelOfDifficulty::Max); ++level) {
            const NDailyDungeonStageData* entry = dungeon.StartStage(static_cast<NLevelOfDifficulty>(level));
            // A difficulty without an entry takes the end iterator, so the one test below covers
            // both a missing entry and an unknown stage.
            auto rule = entry ? stages.find(static_cast<std::uint32_t>(entry->stageId)) : stages.end();
            if (rule != stages.end()) {
                rule->second.dailyDayOfWeek = static_cast<std::int32_t>(dungeon.DayOfWeek);
                rule->second.dailyDifficulty = entry->difficulty;
            }
        }
    });
}

}  // namespace

// The chance tables are read first because draw entries copy their picks from them; if they fail,
// no reward row is returned either.
std::optional<RewardRows> AdventureTables::ReadRewardRows(const std::string& folder, std::string& error) {
    std::optional<std::map<std::uint32_t, ChanceYield>> chances = ReadChanceTables(folder, error);
    if (!chances) {
        return std::nullopt;
    }
    struct Currency {
        const char* list;
        NRewardReposit reposit;
    };
    // Pairs each currency list with the store it is paid into. The lists share the cell layout
    // that Entry reads, so one loop serves them all.
    constexpr Currency kCurrencies[] = {{"rewardGoldList", NRewardReposit::GoldInven},
                                        {"rewardRubyList", NRewardReposit::RubyInven},
                                        {"rewardDiamondList", NRewardReposit::DiamondInven},
                                        {"rewardCrystalList", NRewardReposit::CrystalInven},
                                        {"rewardDaggerList", NRewardReposit::DaggerInven},
                                        {"rewardLightKeyList", NRewardReposit::LightKeyInven},
                                        {"rewardSkullList", NRewardReposit::SkullInven},
                                        {"rewardTrophyList", NRewardReposit::TrophyInven}};
    RewardRows rows;
    const bool read = table::ForEachRow(PathOf(folder, "Reward.xml"), error, [&](Node row) {
        // The row is filed even when none of its lists has entries, so a known id can hold an
        // empty list. Entries are ordered by kind (base items, lottery items, draws, currencies),
        // not by their order in the file.
        std::vector<StageReward>& entries = rows[table::Number(row, "id")];
        ForEachEntry(row, "rewardBaseItemList",
                     [&](Node cell) { entries.push_back(Entry(cell, NRewardReposit::ItemInven)); });
        // A lottery item is granted as the item; opening it is the player's.
        ForEachEntry(row, "rewardChanceItemList", [&](Node cell) {
            // This list gives its amount in a "count" cell, so the count Entry read from
            // "countMin" is replaced, and the chance is fixed at 100 whatever "obtainChance" says.
            StageReward entry = Entry(cell, NRewardReposit::ItemInven);
            entry.count = table::Number(cell, "count");
            entry.chance = 100.0f;
            entries.push_back(entry);
        });
        ForEachEntry(row, "rewardChanceList", [&](Node cell) {
            StageReward entry = Entry(cell, NRewardReposit::None);
            const std::uint32_t chanceId = table::Number(cell, "chanceId");
            // The stand-in draws heroes and items from a table; other stores' tables are left to their
            // screens.
            auto found = chances->find(chanceId);
            // A draw is dropped whole when its table is unknown, has no picks or fills another
            // store, so a row can end up with fewer entries than its XML lists.
            if (found == chances->end() || found->second.picks.empty() ||
                (found->second.reposit != NRewardReposit::CardInven &&
                 found->second.reposit != NRewardReposit::ItemInven)) {
                return;
            }
            // The picks are copied, since the chance tables are gone once this function returns.
            // The store comes from the chance table and replaces the None given to Entry above.
            entry.picks = found->second.picks;
            entry.reposit = found->second.reposit;
            entries.push_back(entry);
        });
        for (const Currency& currency : kCurrencies) {
            ForEachEntry(row, currency.list,
                         [&](Node cell) { entries.push_back(Entry(cell, currency.reposit)); });
        }
    });
    if (!read) {
        return std::nullopt;
    }
    return rows;
}

// Turns the weighted picks into plain lists of choices, so the weights are lost here.
std::optional<std::map<std::uint32_t, std::vector<std::uint32_t>>> AdventureTables::ReadChanceRows(
    const std::string& folder, std::string& error) {
    std::optional<std::map<std::uint32_t, ChanceYield>> chances = ReadChanceTables(folder, error);
    if (!chances) {
        return std::nullopt;
    }
    std::map<std::uint32_t, std::vector<std::uint32_t>> rows;
    for (const auto& [id, yield] : *chances) {
        // A table whose picks are all missing still gets its id with an empty list.
        std::vector<std::uint32_t>& listed = rows[id];
        for (const StageReward::Pick& pick : yield.picks) {
            // Only the first appearance is kept, in its place: picks 7, 9, 7 become 7, 9.
            if (std::find(listed.begin(), listed.end(), pick.index) == listed.end()) {
                listed.push_back(pick.index);
            }
        }
    }
    return rows;
}

std::optional<AdventureTables> AdventureTables::Read(const std::string& folder, std::string& error) {
    std::optional<RewardRows> rewards = ReadRewardRows(folder, error);
    if (!rewards) {
        return std::nullopt;
    }
    // Hands out a copy, so each stage and chapter owns its rewards and the local reward map can
    // go. An unknown id gives an empty list and is not added to the map.
    auto rowOf = [&rewards](std::uint32_t id) {
        auto found = rewards->find(id);
        return found == rewards->end() ? std::vector<StageReward>{} : found->second;
    };
    // The rows' experience, which the entries above do not carry: account, hero.
    std::map<std::uint32_t, std::pair<std::uint32_t, std::uint32_t>> rowExp;
    // Reward.xml is walked a second time because ReadRewardRows returns entries only. When an id
    // repeats, the last experience wins, whereas the entries of such rows add up.
    if (!table::ForEachRow(PathOf(folder, "Reward.xml"), error, [&](Node row) {
            rowExp[table::Number(row, "id")] = {table::Number(row, "rewardAccountExp"),
                                                table::Number(row, "rewardCardExp")};
        })) {
        return std::nullopt;
    }
    AdventureTables tables;
    // Collects the stages by chapter, difficulty and slot. The inner map sorts by slot, so the
    // order of rows in Stage.xml does not matter; two stages on the same slot leave the later one.
    std::map<std::int32_t, std::array<std::map<std::uint32_t, std::uint32_t>, 4>> slots;
    const bool stagesRead = table::ForEachRow(PathOf(folder, "Stage.xml"), error, [&](Node row) {
        const std::uint32_t stage = table::Number(row, "id");
        if (stage == 0) {
            return;
        }
        StageRule& rule = tables.stages[stage];
        rule.needCrystal = table::Number(row, "needCrystal");
        rule.clearGold = table::Number(row, "clearGold");
        rule.clearExp = table::Number(row, "clearEXP");
        rule.clearUserExp = table::Number(row, "clearUserEXP");
        const std::uint32_t rewardId = table::Number(row, "rewardId");
        rule.rewards = rowOf(rewardId);
        if (auto exp = rowExp.find(rewardId); exp != rowExp.end()) {
            // The order must match the pair filed above: account experience first, then the
            // hero's.
            std::tie(rule.rowUserExp, rule.rowExp) = exp->second;
        }
        rule.chapter = static_cast<std::int32_t>(table::Number(row, "chapter"));
        // -1: no difficulty the stand-in knows; the step then reads as Easy.
        int level = -1;
        if (const Node lodCell = row.Child("levelOfDifficulty")) {
            level = static_cast<int>(eng::EnumParse<NLevelOfDifficulty>(lodCell.Text())
                                         .value_or(static_cast<NLevelOfDifficulty>(-1)));
        }
        // The raw level keeps its -1 for the checks below, which leave such a stage out of the
        // story and chapter lists; only the stored step is raised to 0.
        rule.step = std::max(level, 0);
        if (const Node spawns = row.Child("spawnTroopList")) {
            std::uint32_t waves = 0;
            for (Node entry : spawns) {
                if (entry.Name() != "spawnTroop") {
                    continue;
                }
                ++waves;
                const Node traps = entry.Child("trapList");
                const std::string_view listed = traps ? std::string_view(traps.Text()) : std::string_view();
                // Only the first number of the trap list counts: "12,5" gives 12. A wave without
                // traps files 0, so that a position in waveTraps stays the position of its wave.
                rule.waveTraps.push_back(
                    eng::NumberText::ParseInt32(listed.substr(0, listed.find(','))).value_or(0));
            }
            // The count is capped at 3 but the trap list is not: four spawnTroop entries give 3
            // waves and four trap values.
            rule.waves = std::min<std::uint32_t>(waves, 3);
        }
        // Other modes' stages (dungeons, towers, events) carry chapter numbers of their own.
        const Node modeCell = row.Child("gameMode");
        // A row without a mode cell counts as an adventure stage, here and in the mode below.
        const bool adventure = !modeCell || modeCell.Text() == "Adventure";
        rule.adventure = adventure;
        // A mode the stand-in does not know is none of the modes a start plays.
        rule.mode = modeCell ? eng::EnumParse<NGameMode>(modeCell.Text()).value_or(NGameMode::Max)
                             : NGameMode::Adventure;
        if (rule.mode == NGameMode::Story && level >= 0) {
            // The adventure stage this one waits for is filled in later, from Story.xml.
            tables.storyStages[stage] = {
                static_cast<std::uint32_t>(rule.chapter),
                static_cast<std::uint8_t>(std::min<std::uint32_t>(table::Number(row, "slot"), UINT8_MAX)),
                static_cast<NLevelOfDifficulty>(level)};
        }
        // A stage that fails this test keeps its rule in the stage map but belongs to no chapter
        // list, so StageAt and Places never give it.
        if (adventure && rule.chapter != 0 && level >= 0 && level < 4) {
            slots[rule.chapter][static_cast<std::size_t>(level)][table::Number(row, "slot")] = stage;
        }
    });
    if (!stagesRead) {
        return std::nullopt;
    }
    // Flattening closes gaps in the numbering: table slots 1, 2 and 4 become positions 0, 1 and 2,
    // so StageAt finds the last of them as slot 3.
    for (const auto& [chapter, levels] : slots) {
        for (std::size_t level = 0; level < levels.size(); ++level) {
            for (const auto& [slot, stage] : levels[level]) {
                tables.chapters[chapter].stages[level].push_back(stage);
            }
        }
    }
    // The star needs and rewards of the chapter table's three lists by difficulty; Hell reads the first, as
    // the client does.
    const bool chaptersRead = table::ForEachRow(PathOf(folder, "Chapter.xml"), error, [&](Node row) {
        const auto chapter = static_cast<std::int32_t>(table::Number(row, "id"));
        // The story world's chapters are no adventure chapters: their stages are the story's.
        const Node world = row.Child("world");
        if (chapter == 0 || (world && world.Text() == "WorldStory1")) {
            return;
        }
        // Either table can create a chapter: one known only from Stage.xml has no star needs, and
        // one known only from here has no stages.
        ChapterRule& rule = tables.chapters[chapter];
        if (world) {
            const auto depth = eng::EnumParse<NAdvStageDepth>(world.Text());
            // AdvMax itself is excluded. A world that does not parse or lies outside the range is
            // stored as 0.
            rule.world = depth && *depth >= NAdvStageDepth::World1 && *depth < NAdvStageDepth::AdvMax
                             ? static_cast<std::int32_t>(*depth)
                             : 0;
        }
        constexpr const char* kLists[] = {"starRewardId01", "starRewardId02", "starRewardId03",
                                          "starRewardId01"};
        for (std::size_t level = 0; level < 4; ++level) {
            for (Node entry : row) {
                if (entry.Name() == kLists[level]) {
                    // Need and contents are added together, so both lists keep the same length and
                    // order. A star reward's number is its place in them, counted from 1, which
                    // makes the order of the entries in the file significant.
                    rule.starNeeds[level].push_back(
                        static_cast<std::int32_t>(table::Number(entry, "star_count")));
                    rule.starRewards[level].push_back(rowOf(table::Number(entry, "rewardId")));
                }
            }
        }
    });
    if (!chaptersRead) {
        return std::nullopt;
    }
    // Must follow the Stage.xml pass, since it looks up the rules filed there.
    if (!ReadDailyStarts(folder, tables.stages, error)) {
        return std::nullopt;
    }
    // Each story row names the adventure stage its story stage waits for.
    const bool storiesRead = table::ForEachRow(PathOf(folder, "Story.xml"), error, [&](Node row) {
        const auto found = tables.storyStages.find(table::Number(row, "id"));
        // Story rows whose id is no story stage are passed over, so this pass never adds a stage.
        if (found != tables.storyStages.end()) {
            found->second.needAdventure = table::Number(row, "needAdv");
        }
    });
    if (!storiesRead) {
        return std::nullopt;
    }
    const bool questsRead = table::ForEachRow(PathOf(folder, "Quest.xml"), error, [&](Node row) {
        if (const auto quest = static_cast<std::int32_t>(table::Number(row, "id")); quest != 0) {
            QuestRule& rule = tables.quests[quest];
            rule.stage = table::Number(row, "stageIndex");
            rule.page = static_cast<std::int32_t>(table::Number(row, "questPage"));
            // The lists read as the client's quest table reads them (an empty cell is no list).
            for (auto [name, list] : {std::pair{"needQuestList", &rule.needQuestList},
                                      std::pair{"needCardGroupList", &rule.needCardGroupList}}) {
                const std::string_view text = row.Child(name) ? row.Child(name).Text() : std::string_view{};
                if (!text.empty()) {
                    NTableValue::List(text, *list);
                }
            }
            // Every entry keeps its place, as the client's quest table keeps it: the choice is sent by place.
            ForEachEntry(row, "selectRewardList", [&rule](Node cell) {
                // The entry is added before its name is looked at. If the second of three cells is
                // no "selectReward", it becomes an entry with index 0 and count 0, and the third
                // keeps its place.
                StageReward& reward = rule.selectRewards.emplace_back();
                reward.way = NRewardWay::Clear;
                reward.reposit = NRewardReposit::ItemInven;
                reward.index = cell.Name() == "selectReward" ? table::Number(cell, "itemId") : 0;
                reward.count = reward.countMax =
                    cell.Name() == "selectReward" ? table::Number(cell, "count") : 0;
                reward.chance = 100.0f;
            });
        }
    });
    if (!questsRead) {
        return std::nullopt;
    }
    return tables;
}

std::optional<std::uint32_t> AdventureTables::StageAt(std::int32_t chapter, NLevelOfDifficulty difficulty,
                                                      std::int32_t slot) const {
    const auto rule = chapters.find(chapter);
    const auto level = static_cast<std::size_t>(difficulty);
    // The chapter is tested first because the later tests dereference it. A negative difficulty
    // becomes a huge index through the cast and fails the size test.
    if (rule == chapters.end() || level >= rule->second.stages.size() || slot < 1 ||
        static_cast<std::size_t>(slot) > rule->second.stages[level].size()) {
        return std::nullopt;
    }
    // Slots count from 1 and the list from 0: with five stages, slot 5 reads index 4 and slot 6
    // has been refused above.
    return rule->second.stages[level][static_cast<std::size_t>(slot) - 1];
}

// The reverse of StageAt: passing a place's chapter, difficulty and slot back to it returns the
// same stage, which is why 1 is added to the position here.
std::map<std::uint32_t, AdventureTables::Place> AdventureTables::Places() const {
    std::map<std::uint32_t, Place> places;
    for (const auto& [chapter, rule] : chapters) {
        for (std::size_t level = 0; level < rule.stages.size(); ++level) {
            for (std::size_t slot = 0; slot < rule.stages[level].size(); ++slot) {
                places[rule.stages[level][slot]] = {rule.world, chapter,
                                                    static_cast<NLevelOfDifficulty>(level),
                                                    static_cast<std::int32_t>(slot) + 1};
            }
        }
    }
    return places;
}

}  // namespace testing_gameserver
