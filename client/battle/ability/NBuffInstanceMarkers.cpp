/*
 * Computes the flat stat amounts that mob marker buffs add, scaled by the stage being played.
 * GetBuffValue reaches these functions through its Marker formula, passing the asked stat. Each
 * call takes a fresh snapshot of the stage inputs and applies the formula of that stat, and a stat
 * without a case gives 0. Nothing is cached, so a change of stage shows in the next answer.
 */
#include "client/battle/ability/NBuffInstance.h"

#include "client/battle/NGameManager.h"
#include "client/battle/NcAutoDestruct.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NBuffData.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NDataManager.h"
#include "client/data/NSkillData.h"
#include "client/gui/NAttachParent.h"
#include "client/model/NSkillInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NBundlePath.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <algorithm>
#include <string>

namespace {

// The stage inputs of the formulas: W the world step (world - 1, within 0 to 10), F the chapter factor and
// D the difficulty; all 0 outside a battle.
struct Stage {
    float W = 0.0f;
    float F = 0.0f;
    float D = 0.0f;
};

Stage CurrentStage() {
    Stage stage;
    if (const NGameManager* manager = NGameManager::sm_GameManager.Get()) {
        // Subtracting 1 makes the first world add nothing through W: world 1 gives 0, world 3
        // gives 2, and anything past world 11 stays at 10.
        stage.W = std::clamp(manager->GetStageWorldByGameMode() - 1.0f, 0.0f, 10.0f);
        stage.F = manager->GetStageFactorByGameMode();
        stage.D = manager->GetStageDifficultByGameMode();
    }
    return stage;
}

}  // namespace

// Raid amounts ignore W. With F = 10 and D = 2, AD is 10 x 3 = 30, Armor 27.5 and Life 50. The
// constant terms remain when all inputs are 0, so Strong is still 50 and ArmorPass 30.
float NBuffInstance::GetMobRaidMarker(NBuffType buffType) {
    const Stage s = CurrentStage();
    switch (buffType) {
        case NBuffType::AD:
        case NBuffType::AP:
            return s.F * (s.D + 1.0f);
        case NBuffType::Armor:
        case NBuffType::Resist:
            return 2.5f * s.F + 2.5f;
        case NBuffType::ArmorPass:
            return 5.0f * s.D + 30.0f;
        case NBuffType::ResistPass:
            return 5.0f * s.D + 7.5f;
        case NBuffType::Life:
            return 2.5f * s.F * s.D;
        case NBuffType::Strong:
            return 50.0f;
        case NBuffType::DecCooling:
            return 5.0f * s.D;
        default:
            return 0.0f;
    }
}

// Warriors gain toughness but no attack: AD and AP have no case and give 0. With W = 2, F = 10 and
// D = 2, Armor is 100 + 10 + 2 = 112 and Life 2000 + 10 + 5 = 2015.
float NBuffInstance::GetMobWarriorMarker(NBuffType buffType) {
    const Stage s = CurrentStage();
    switch (buffType) {
        case NBuffType::Armor:
        case NBuffType::Resist:
            return 50.0f * s.W + s.F + s.D;
        case NBuffType::ArmorPass:
            return 20.0f * s.W;
        case NBuffType::ResistPass:
            return 25.0f * s.W;
        case NBuffType::Life:
            return 1000.0f * s.W + s.F + 2.5f * s.D;
        case NBuffType::Strong:
            return 4.0f * s.W * s.D;
        case NBuffType::DecCooling:
            return 5.0f * s.D;
        default:
            return 0.0f;
    }
}

namespace {

// Hunters and mages differ only in which of AD and AP grows.
float RangedMarker(NBuffType buffType, NBuffType grown) {
    const Stage s = CurrentStage();
    // Checked before the switch, which has no case for AD or AP, so the attack stat that does not
    // grow ends in the default and gives 0. With W = 2, F = 10 and D = 2 the grown one is 200 + 10
    // + 2.5 = 212.5.
    if (buffType == grown) {
        return 100.0f * s.W + s.F + 1.25f * s.D;
    }
    switch (buffType) {
        case NBuffType::Armor:
            return 50.0f * s.W;
        case NBuffType::ArmorPass:
            return 25.0f * s.W;
        case NBuffType::Resist:
            return 150.0f * s.W;
        case NBuffType::ResistPass:
            return 30.0f * s.W;
        case NBuffType::Life:
            return 500.0f * s.W;
        case NBuffType::Strong:
            return 4.0f * s.W * s.D;
        case NBuffType::DecCooling:
            return 5.0f * s.D;
        default:
            return 0.0f;
    }
}

}  // namespace

float NBuffInstance::GetMobHunterMarker(NBuffType buffType) {
    return RangedMarker(buffType, NBuffType::AD);
}

float NBuffInstance::GetMobMageMarker(NBuffType buffType) {
    return RangedMarker(buffType, NBuffType::AP);
}

namespace {

// Bosses and mid-bosses share one shape with their own weights.
struct BossWeights {
    // The two callers fill these fields by position, and all are floats, so reordering them would
    // mix up the weights without a compile error.
    float ad;
    float pass;
    float lifeWorld;
    float lifeFactor;
    float lifeBase;
    float strong;
};

// With W = 2, F = 10 and D = 2, boss Life is 5000 x 2 + 10 x 10 x 2 + 200 = 10400, and mid-boss
// Life is 4000 + 140 + 50 = 4190. AP, Armor, Resist and DecCooling use no weight and are equal for
// both.
float BossMarker(NBuffType buffType, const BossWeights& w) {
    const Stage s = CurrentStage();
    switch (buffType) {
        case NBuffType::AD:
            return w.ad * s.W + s.F * (s.D + 1.0f);
        case NBuffType::AP:
            return 75.0f * s.W + s.F * (s.D + 1.0f);
        case NBuffType::Armor:
            return 50.0f * s.W + 2.5f * s.F;
        case NBuffType::ArmorPass:
        case NBuffType::ResistPass:
            return w.pass * s.W;
        case NBuffType::Resist:
            return 200.0f * s.W + 2.5f * s.F;
        case NBuffType::Life:
            return w.lifeWorld * s.W + w.lifeFactor * s.F * s.D + w.lifeBase;
        case NBuffType::Strong:
            return 4.0f * s.W * s.D + w.strong;
        case NBuffType::DecCooling:
            return 5.0f * s.D;
        default:
            return 0.0f;
    }
}

}  // namespace

float NBuffInstance::GetMobBossMarker(NBuffType buffType) {
    return BossMarker(buffType, {75.0f, 40.0f, 5000.0f, 10.0f, 200.0f, 25.0f});
}

// The AD weight of 50 is below the fixed 75 of AP, so a mid-boss has 25 less AD than AP per world
// step, where a boss has the two equal.
float NBuffInstance::GetMobMidBossMarker(NBuffType buffType) {
    return BossMarker(buffType, {50.0f, 35.0f, 2000.0f, 7.0f, 50.0f, 15.0f});
}
