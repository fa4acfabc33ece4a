#pragma once

#include "client/data/NConstantsCS.h"

#include <cstdint>

// What a ladder's progress (the index of its highest cleared stage) lets a player do. Stages are numbered
// in the order of play, so the rules are comparisons of numbers. The client's map, start dialogs and
// content locks ask these, and the stand-in's start checks ask the same, so that neither side offers what the
// other refuses. The numbers are wide enough for any index a request may carry.
namespace NStageProgress {

// A stage is cleared at or below the progress.
constexpr bool IsClearStage(std::int64_t stageIndex, std::int64_t progress) {
    return stageIndex <= progress;
}

// A stage may be started up to the one after the progress.
constexpr bool IsPlayableStage(std::int64_t stageIndex, std::int64_t progress) {
    return stageIndex <= progress + 1;
}

// Why a story stage may not be entered, checked in this order.
enum class StoryEntry { Open, NeedAdventure, NotProvided };

// A story stage opens once its story row's adventure stage is cleared; of the story stages only the first
// (the story offset + 1) is provided.
constexpr StoryEntry StoryEntryOf(std::int64_t storyStage, std::int64_t needAdventure,
                                  std::int64_t adventureProgress) {
    if (!IsClearStage(needAdventure, adventureProgress)) {
        return StoryEntry::NeedAdventure;
    }
    if (storyStage > NConstantsCS::StoryDefine::StageOffset + 1) {
        return StoryEntry::NotProvided;
    }
    return StoryEntry::Open;
}

}  // namespace NStageProgress
