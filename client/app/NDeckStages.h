#pragma once

#include "client/base/NSceneStage.h"

// The modes' own deck screens (guild, survival, challenge, raid, road trial, infinity, arena), where the
// mode's troop is edited; the hero screen (SceneStage_Hero) edits the base troops and is not among them.
inline bool IsModeDeckStage(NSceneStage stage) {
    switch (stage) {
        case NSceneStage::SceneStage_GuildDeck:
        case NSceneStage::SceneStage_SurvivalDeck:
        case NSceneStage::SceneStage_ChallengeDeck:
        case NSceneStage::SceneStage_RaidDeck:
        case NSceneStage::SceneStage_RoadTrialDeck:
        case NSceneStage::SceneStage_InfinityDeck:
        case NSceneStage::SceneStage_ArenaDeck:
            return true;
        default:
            return false;
    }
}
