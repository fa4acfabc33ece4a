// The scene fade around a skill: the stage props, the spawned effects and every other unit are darkened
// and brought back on unscaled time, and units between the camera and the skill user turn see-through.
#include "client/base/NUtil.h"
#include "client/battle/NCardManager.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/NPlayerStateInfo.h"
#include "client/battle/units/NPlayer.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Renderer.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kColor = "_Color";

// Gives null for a missing renderer, a renderer without a material, or a material without the
// colour property. Capturing and applying both go through this check, so neither touches a
// material that has no such colour.
std::shared_ptr<eng::Material> ColoredMaterial(eng::Renderer* renderer) {
    std::shared_ptr<eng::Material> material = renderer ? renderer->GetMaterial() : nullptr;
    return material && material->HasProperty(kColor) ? material : nullptr;
}

// The colours of the object's renderers (its own included), in the order they are enumerated.
std::vector<eng::Color> CaptureColors(eng::SceneObject& object) {
    std::vector<eng::Color> colors;
    for (eng::Renderer* renderer : object.GetComponentsInChildren<eng::Renderer>(true)) {
        if (std::shared_ptr<eng::Material> material = ColoredMaterial(renderer)) {
            colors.push_back(material->GetColor(kColor));
        }
    }
    return colors;
}

// The i-th renderer takes the i-th captured colour times the factor, while there are captured colours.
void ApplyFactor(const NGameManager::NFadeSceneObj& record, const std::vector<eng::Renderer*>& renderers,
                 float factor) {
    // The scene can gain or lose renderers between capture and use, so the shorter of the two
    // lengths keeps both indices in range.
    const std::size_t count = std::min(renderers.size(), record.m_BackUpColorList.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (std::shared_ptr<eng::Material> material = ColoredMaterial(renderers[i])) {
            // The factor multiplies the captured colour, not the current one, so repeated frames
            // don't compound: a captured channel of 0.8 at factor 0.5 is written as 0.4 however
            // often this runs.
            material->SetColor(kColor, record.m_BackUpColorList[i] * factor);
        }
    }
}

// Reaches the object and its whole subtree. A unit has a single record, so its parts are only
// reached this way. An object that is gone by now is skipped.
void ApplyBelow(const NGameManager::NFadeSceneObj& record, float factor) {
    if (eng::SceneObject* object = record.m_Obj.Get()) {
        ApplyFactor(record, object->GetComponentsInChildren<eng::Renderer>(true), factor);
    }
}

// Touches only the renderers on the object itself, which suits a list where the children have
// records of their own.
void ApplyOwn(const NGameManager::NFadeSceneObj& record, float factor) {
    if (eng::SceneObject* object = record.m_Obj.Get()) {
        ApplyFactor(record, object->GetComponents<eng::Renderer>(), factor);
    }
}

}  // namespace

// Appends to the list without clearing it, so callers empty it first. A null root adds nothing.
void NGameManager::CaptureFadeList(eng::SceneObject* root, std::vector<NFadeSceneObj>& list) const {
    if (!root) {
        return;
    }
    root->ForEachInHierarchy([&list](eng::SceneObject& object) {
        // The test covers the subtree, so a bare parent node above a rendered child gets a record
        // as well as the child.
        if (object.GetComponentsInChildren<eng::Renderer>(true).empty()) {
            return;
        }
        list.push_back(NFadeSceneObj{eng::Ref<eng::SceneObject>(&object), CaptureColors(object)});
    });
}

void NGameManager::SetFadeScene(float duration, float fadeInRatio, float fadeOutRatio, float tolightFactor,
                                const std::vector<eng::SceneObject*>& exceptList) {
    // Must come before any capture: a fade still running is first brought back to full colour,
    // otherwise the darkened colours would be stored as the originals.
    ClearFadeScene();
    NFadeSceneData& fade = m_FadeSceneData;
    fade.m_Active = true;
    fade.m_ToLightFactor = tolightFactor;
    fade.m_FadeStep = 0;
    fade.m_ProcTime = 0.0f;
    if (duration > 0.0f) {
        fade.m_FadeInTime = std::clamp(duration * fadeInRatio, 0.0f, duration);
        fade.m_FadeOutTime = std::clamp(duration * fadeOutRatio, 0.0f, duration);
        // The hold is what the two ramps leave over: a duration of 2 with ratios 0.25 and 0.25
        // gives 0.5 in, 1 hold and 0.5 out.
        fade.m_FadeHoldTime =
            std::clamp(duration - (duration * fadeInRatio + duration * fadeOutRatio), 0.0f, duration);
    } else {
        // Without a length the ratios are seconds and the darkness holds until it is cleared.
        fade.m_FadeInTime = fadeInRatio;
        fade.m_FadeOutTime = fadeOutRatio;
        fade.m_FadeHoldTime = 0.0f;
    }
    // The stage is captured once and its colours serve later fades until the flag is set again, so
    // code that swaps the stage scenery has to set it.
    if (fade.m_Dirty_StageObj) {
        fade.m_Dirty_StageObj = false;
        fade.m_StageObjList.clear();
        CaptureFadeList(m_StageProb.Get(), fade.m_StageObjList);
    }
    fade.m_SpawnObjList.clear();
    CaptureFadeList(GetSpawnRoot(), fade.m_SpawnObjList);
    for (NCardManager* side : Sides()) {
        for (const auto& info : side->m_PlayerList) {
            NPlayer* player = info ? info->m_Player.Get() : nullptr;
            // The exception list holds the units' scene objects and is consulted only here, so it
            // spares units but not what was gathered from the stage or the spawn root.
            if (!player || player->FadeModelStep > 0.0f ||
                std::find(exceptList.begin(), exceptList.end(), &player->Owner()) != exceptList.end()) {
                continue;
            }
            if (player->ProcTakeDamageFlash > 0.0f) {
                // The flash's tint must not be taken for the unit's own colours.
                player->RecoverColor();
                player->ProcTakeDamageFlash = 0.0f;
            }
            std::vector<eng::Color> colors = CaptureColors(player->Owner());
            if (!player->Owner().GetComponentsInChildren<eng::Renderer>(true).empty()) {
                fade.m_SpawnObjList.push_back(
                    NFadeSceneObj{eng::Ref<eng::SceneObject>(&player->Owner()), colors});
            }
        }
    }
}

void NGameManager::Update_FadeScene() {
    NFadeSceneData& fade = m_FadeSceneData;
    if (!fade.m_Active) {
        return;
    }
    // Counts time within the current step, which is why each change of step sets it back to 0.
    fade.m_ProcTime += NUtil::UnscaledDeltaTime();
    switch (fade.m_FadeStep) {
        case 0: {
            // A fade-in time of 0 or less jumps straight to full darkness and avoids the division.
            fade.m_ToPos =
                fade.m_FadeInTime > 0.0f ? std::clamp(fade.m_ProcTime / fade.m_FadeInTime, 0.0f, 1.0f) : 1.0f;
            // Blends from 1 to the light factor: with a light factor of 0.4, halfway gives 1 - 0.5
            // + 0.2 = 0.7.
            const float factor = 1.0f - fade.m_ToPos + fade.m_ToLightFactor * fade.m_ToPos;
            for (const NFadeSceneObj& record : fade.m_StageObjList) {
                ApplyOwn(record, factor);
            }
            for (const NFadeSceneObj& record : fade.m_SpawnObjList) {
                ApplyBelow(record, factor);
            }
            // The step changes only after the full factor has been written, because the hold
            // writes no colours and keeps whatever this frame left.
            if (fade.m_ToPos >= 1.0f) {
                fade.m_ProcTime = 0.0f;
                fade.m_FadeStep = 1;
            }
            break;
        }
        case 1:
            if (fade.m_FadeHoldTime > 0.0f && fade.m_ProcTime >= fade.m_FadeHoldTime) {
                fade.m_ProcTime = 0.0f;
                fade.m_FadeStep = 2;
            }
            break;
        case 2:
            RecoverFadeScene();
            break;
        default:
            fade.m_Active = false;
            break;
    }
}

// Writes one frame of the way back, placed by the time in the step. The update calls it each frame
// of the last step, and clearing calls it once with the time already run out.
void NGameManager::RecoverFadeScene() {
    NFadeSceneData& fade = m_FadeSceneData;
    fade.m_ToPos =
        fade.m_FadeOutTime > 0.0f ? std::clamp(fade.m_ProcTime / fade.m_FadeOutTime, 0.0f, 1.0f) : 1.0f;
    // The reverse blend: with a light factor of 0.4, halfway gives 0.2 + 0.5 = 0.7, and the end
    // gives 1, the captured colours.
    const float factor = std::clamp(fade.m_ToLightFactor * (1.0f - fade.m_ToPos) + fade.m_ToPos, 0.0f, 1.0f);
    for (const NFadeSceneObj& record : fade.m_StageObjList) {
        ApplyBelow(record, factor);
    }
    for (const NFadeSceneObj& record : fade.m_SpawnObjList) {
        ApplyBelow(record, factor);
    }
    if (fade.m_ToPos >= 1.0f) {
        fade.m_Active = false;
        fade.m_ProcTime = 0.0f;
        fade.m_FadeStep = 0;
    }
}

void NGameManager::ClearFadeScene() {
    NFadeSceneData& fade = m_FadeSceneData;
    if (!fade.m_Active) {
        return;
    }
    // Any time past the fade-out clamps the position to 1, so a single call restores the colours
    // and resets the state, whichever step was running.
    fade.m_ProcTime = fade.m_FadeOutTime + 1.0f;
    RecoverFadeScene();
}

void NGameManager::SetFadeRaycast(float fadeTime, NPlayer* tarPlayer) {
    eng::Camera* camera = NUtil::GetCurrentCamera();
    if (!camera || !tarPlayer) {
        return;
    }
    const eng::Vector3 cameraPos = camera->Owner().Position();
    const eng::Vector3 ray = tarPlayer->Owner().Position() - cameraPos;
    const float distance = glm::length(ray);
    // With the camera exactly on the target there is no direction, and normalising the ray below
    // would divide by zero.
    if (distance <= 0.0f) {
        return;
    }
    const unsigned mask = eng::Layers::GetMask({"Player", "EnemyPlayer"});
    for (const eng::RaycastHit& hit : eng::Physics::RaycastAll(cameraPos, ray / distance, distance, mask)) {
        eng::Collider* collider = hit.collider.Get();
        if (!collider || &collider->Owner() == &tarPlayer->Owner()) {
            continue;
        }
        // Measures to the unit's origin, not to the hit point. With the target at 10, a unit
        // centred at 10.4 may be hit at 9.9, yet it stands behind the target and stays opaque.
        if (eng::Distance(collider->Owner().Position(), cameraPos) > distance) {
            continue;
        }
        if (NPlayer* unit = collider->Owner().GetComponent<NPlayer>()) {
            unit->SetFadeHold(fadeTime);
        }
    }
}
