/*
 * The stage row and the scene variant drawn for it are kept together, so repeated calls to
 * StageScenePath use the same draw until the stage is set again or cleared. ExistDrop compares
 * what was promised with the flags that ClearDropFlag lowers.
 */
#include "client/model/battle/NTryGameData.h"

#include "client/resources/NBundlePath.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <algorithm>

void NTryGameData::SetTryStageData(std::shared_ptr<const NStageData> stageData) {
    m_TryStageData = std::move(stageData);
    if (m_TryStageData) {
        const int count = static_cast<int>(m_TryStageData->StageScenePathList().size());
        m_RandStageIdx = count > 0 ? eng::Random::Range(0, count) : 0;
    }
}

std::string NTryGameData::StageScenePath() const {
    if (!m_TryStageData) {
        return {};
    }
    std::string path = m_TryStageData->GetStageScenePath(m_RandStageIdx);
    // An empty path skips the check and comes back without a log entry; a non-empty path that
    // fails is logged and also becomes empty, so callers have one case to handle.
    if (!path.empty() && !NBundlePath::IsSafe(path)) {
        eng::Log::Error("NTryGameData - stage " + std::to_string(m_TryStageData->m_StageIndex) +
                        " names an unsafe scene path: " + path);
        return {};
    }
    return path;
}

void NTryGameData::Clear() {
    m_TryGameState = NTryGameState::TryGameState_None;
    m_GameKey.clear();
    m_TryStageData.reset();
    m_RandStageIdx = 0;
    ClearDropFlag();
}

void NTryGameData::ClearDropFlag() {
    if (m_WaveTrapList) {
        m_WaveTrapList->clear();
    }
    if (m_DropInfo) {
        m_DropInfo->m_DropGoldFlag = false;
        m_DropInfo->m_DropRubyFlag = false;
        m_DropInfo->m_DropCardFlagList.clear();
        m_DropInfo->m_DropItemFlagList.clear();
    }
}

bool NTryGameData::ExistDrop() const {
    if (!m_DropInfo) {
        return false;
    }
    const NDropInfo& drop = *m_DropInfo;
    // A false entry is a drop still owed: {true, false} gives true, while {true, true} and an
    // empty list give false.
    auto pending = [](const std::vector<bool>& flags) {
        return std::find(flags.begin(), flags.end(), false) != flags.end();
    };
    return (drop.m_DropGold && !drop.m_DropGoldFlag) || (drop.m_DropRuby && !drop.m_DropRubyFlag) ||
           pending(drop.m_DropCardFlagList) || pending(drop.m_DropItemFlagList);
}
