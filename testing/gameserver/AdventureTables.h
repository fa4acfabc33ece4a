#pragma once

#include "testing/gameserver/ModeState.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testing_gameserver {

// The adventure's rules as the stand-in reads them from a table folder: what each stage asks and grants
// (Stage.xml and the Reward.xml rows it names, the story stages with their Story.xml rows, hero and item
// drops resolved through ChanceTable.xml and ChanceTableData.xml), and each chapter's stages, star needs and
// star-reward contents (Chapter.xml). A missing file has no rows.
struct AdventureTables {
    std::map<std::uint32_t, StageRule> stages;
    std::map<std::int32_t, ChapterRule> chapters;
    // The story stages (the stage rows of mode Story) with the adventure stage each story row waits for.
    std::map<std::uint32_t, StoryStage> storyStages;
    // The quest table's quests (Quest.xml), each with its stage, page and what opens it.
    std::map<std::int32_t, QuestRule> quests;

    // Where an adventure stage lies: its world, chapter, difficulty and slot (from 1: the chapter's stages at
    // that difficulty in slot order).
    struct Place {
        std::int32_t world = 0;
        std::int32_t chapter = 0;
        NLevelOfDifficulty difficulty = NLevelOfDifficulty::Easy;
        std::int32_t slot = 0;
    };
    // The adventure stage at a place, none when the tables hold no stage there.
    std::optional<std::uint32_t> StageAt(std::int32_t chapter, NLevelOfDifficulty difficulty,
                                         std::int32_t slot) const;
    // Every adventure stage of the chapters with its place, by id (the order of play).
    std::map<std::uint32_t, Place> Places() const;

    // None, with the reason in error, when a file does not read.
    static std::optional<AdventureTables> Read(const std::string& folder, std::string& error);
    // The reward rows by id: currencies, fixed items, lottery items and chance-table draws (selectable items
    // are the player's choice, which no grant makes).
    static std::optional<std::map<std::uint32_t, std::vector<StageReward>>> ReadRewardRows(
        const std::string& folder, std::string& error);
    // Each chance table's heroes or items by table id, in the table's order, each once: what a choice box
    // of that table offers.
    static std::optional<std::map<std::uint32_t, std::vector<std::uint32_t>>> ReadChanceRows(
        const std::string& folder, std::string& error);
};

}  // namespace testing_gameserver
