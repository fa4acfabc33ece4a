/*
 * Shows one chapter slot either as a crystal with a charge path, in Epic, or as a boss whose
 * shaders follow the player's progress, in the other difficulties. UpdateStageCrystalSlot is the
 * entry point: it records the slot's position, then takes one of the two branches. The boss branch
 * asks BossSlotState for a state and greys or recolours the renderers found under the boss root.
 * Greying and recolouring share a backup list of shader names, which must be filled before the
 * first grey shader is set.
 */
#include "client/modes/adventure/NStageCrystalSlot.h"

#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/data/NStageData.h"
#include "client/model/NUserInstance.h"
#include "client/model/modes/NCrystalInven.h"
#include "client/modes/adventure/NStageSlot.h"
#include "engine/core/SceneObject.h"
#include "engine/effects/LightningBolt.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Renderer.h"

#include <algorithm>
#include <utility>

namespace {

// A reference that resolves to null is skipped, so callers can pass scene objects that are not
// set.
void Show(const eng::Ref<eng::SceneObject>& object, bool shown) {
    if (eng::SceneObject* target = object.Get()) {
        target->SetActive(shown);
    }
}

// The coloured boss shaders and their grey counterparts, as the scene's constants name them.
std::vector<std::pair<std::string, std::string>> GreyShaders() {
    const NConstants* constants = NConstants::sm_Instance.Get();
    // With no constants the table is empty, and greying then leaves the shaders as they are.
    if (!constants) {
        return {};
    }
    return {{constants->InGame_HighRimSpec, constants->InGame_HighGrayRimSpec},
            {constants->InGame_HighRimSpecCut, constants->InGame_HighGrayRimSpecCut},
            {constants->InGame_HighTrRimSpecShader, constants->InGame_HighGrayTrRimSpecShader}};
}

}  // namespace

// Turns a charge percentage into the number of markers the path runs through, rounding to the
// nearest marker. With 5 markers, charge 50 gives 0.5 * 4 + 0.5 = 2.5, cut to index 2, so 3
// points; charge 0 still gives 1 and charge 100 gives all 5.
int NStageCrystalSlot::ChargePathPoints(int charge, int markerCount) {
    if (markerCount < 1) {
        return 0;
    }
    const int clamped = std::clamp(charge, 0, 100);
    const int last =
        static_cast<int>(static_cast<float>(clamped) / 100.0f * static_cast<float>(markerCount - 1) + 0.5f);
    return std::min(last + 1, markerCount);
}

// slotIdx counts from 0 while nextSlot counts from 1, hence the + 1 in the comparison. With
// nextSlot 5 in the current chapter, slotIdx 4 is Try, or OpenNew if lastClearSlot is also 5;
// slotIdx 3 is Clear and slotIdx 5 is Close.
NStageSlotState NStageCrystalSlot::BossSlotState(bool worldCleared, int chapter, int slotIdx, int nextChapter,
                                                 int nextSlot, int lastClearSlot) {
    if (worldCleared) {
        return NStageSlotState::Open;
    }
    if (chapter == nextChapter) {
        if (slotIdx + 1 == nextSlot) {
            return nextSlot == lastClearSlot ? NStageSlotState::OpenNew : NStageSlotState::Try;
        }
        return slotIdx < nextSlot ? NStageSlotState::Clear : NStageSlotState::Close;
    }
    return chapter < nextChapter ? NStageSlotState::Open : NStageSlotState::Close;
}

void NStageCrystalSlot::UpdateStageCrystalSlot(int chapter, int slotIdx, int nextChapter, int nextSlot,
                                               int lastClearSlot, NLevelOfDifficulty levelOfDifficulty) {
    m_ChapterIndex = chapter;
    m_StageSlot = slotIdx + 1;
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (NDataManager* data = NDataManager::sm_Instance.Get(); data && user) {
        if (auto stage = data->FindStageData(chapter, m_StageSlot, user->LastLevelOfDifficulty())) {
            // When no stage is found, m_StageIndex keeps its earlier value.
            m_StageIndex = stage->m_StageIndex;
        }
    }
    eng::LightningBolt* path = m_ThunderLine.Get();
    if (levelOfDifficulty == NLevelOfDifficulty::Epic) {
        Show(m_BossRoot, false);
        Show(m_CrystalRoot, true);
        NCrystalInven* crystals = NCrystalInven::sm_Instance.Get();
        if (!path) {
            return;
        }
        const int charge = crystals ? crystals->GetCrystalChargePoint(chapter) : 0;
        const auto points =
            static_cast<std::size_t>(ChargePathPoints(charge, static_cast<int>(m_ChargePointList.size())));
        // The path is rebuilt from nothing on each update, otherwise points of the previous charge
        // would stay in it.
        path->PathPoints().clear();
        for (const eng::Ref<eng::SceneObject>& marker : m_ChargePointList) {
            // Counts points added, not markers visited, so a null marker is passed over and a
            // later one takes its place.
            if (path->PathPoints().size() >= points) {
                break;
            }
            if (eng::SceneObject* point = marker.Get()) {
                path->AddPathPoint(point);
            }
        }
        const bool open = crystals && crystals->GetEnterEnableCrystal(chapter);
        Show(m_Open, open);
        Show(m_Close, !open);
        return;
    }
    Show(m_BossRoot, true);
    Show(m_CrystalRoot, false);
    // Drops points left over from an earlier Epic update.
    if (path) {
        path->PathPoints().clear();
    }
    const bool worldCleared =
        user && user->IsClearAdventure(static_cast<NAdvStageDepth>(user->LastAdvWorld()), levelOfDifficulty);
    m_StageSlotState = BossSlotState(worldCleared, chapter, slotIdx, nextChapter, nextSlot, lastClearSlot);
    if (m_StageSlotState == NStageSlotState::Close) {
        SetBossGrayShader();
    } else if (m_StageSlotState == NStageSlotState::Open) {
        RecoverBossShader();
    } else if (m_StageSlotState == NStageSlotState::Try) {
        NStageSlot::PlaceNextStageEffect(Owner(), true);
    }
}

// A renderer takes part unless both it and the slot sit on layer 0.
std::vector<eng::Renderer*> NStageCrystalSlot::BossRenderers() const {
    std::vector<eng::Renderer*> taking;
    eng::SceneObject* boss = m_BossRoot.Get();
    if (!boss) {
        return taking;
    }
    for (eng::Renderer* renderer : boss->GetComponentsInChildren<eng::Renderer>(true)) {
        if (renderer->Owner().Layer() != 0 || Owner().Layer() != 0) {
            taking.push_back(renderer);
        }
    }
    return taking;
}

// Fills the list once and then leaves it alone: a second greying would otherwise record the grey
// names as the ones to restore. A list that stayed empty is tried again on the next call.
void NStageCrystalSlot::SetBossShaderBackup() {
    if (!m_BackUpShaderList.empty()) {
        return;
    }
    for (eng::Renderer* renderer : BossRenderers()) {
        if (auto material = renderer->GetMaterial(); material && !material->ShaderName().empty()) {
            m_BackUpShaderList.push_back(
                {eng::Ref<eng::SceneObject>(&renderer->Owner()), material->ShaderName()});
        }
    }
}

void NStageCrystalSlot::SetBossGrayShader() {
    SetBossShaderBackup();
    const auto greys = GreyShaders();
    for (eng::Renderer* renderer : BossRenderers()) {
        auto material = renderer->GetMaterial();
        if (!material) {
            continue;
        }
        for (const auto& [coloured, grey] : greys) {
            if (!coloured.empty() && material->ShaderName() == coloured) {
                material->SetShaderName(grey);
                // Stops at the first match, so the new grey name is not compared with the
                // remaining pairs.
                break;
            }
        }
    }
}

void NStageCrystalSlot::RecoverBossShader() {
    for (eng::Renderer* renderer : BossRenderers()) {
        auto material = renderer->GetMaterial();
        if (!material || material->ShaderName().empty()) {
            continue;
        }
        // Entries are matched by the renderer's owner object. A boss that was never greyed has no
        // entries, so its shaders stay untouched.
        auto backup = std::ranges::find_if(m_BackUpShaderList, [renderer](const NMtrlShaderInfo& info) {
            return info.m_BackUpObj.Get() == &renderer->Owner();
        });
        if (backup != m_BackUpShaderList.end() && material->ShaderName() != backup->m_BackUpShader) {
            material->SetShaderName(backup->m_BackUpShader);
        }
    }
}
