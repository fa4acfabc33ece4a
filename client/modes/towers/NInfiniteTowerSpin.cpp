/*
 * Turns the tower select scene between its two sides and blends the fog along with it. SpinForward
 * only records the goal: the yaw and direction of the turn, and the fog's start and end colours.
 * Update then moves both on frame by frame until m_SpinProc and m_FogProc drop, each on its own,
 * so the fog may finish before or after the turn. CreateTower stands apart from this and swaps the
 * two tower models for an attribute.
 */
#include "client/modes/towers/NInfiniteTowerSpin.h"

#include "client/base/NUtil.h"
#include "client/model/modes/NInfiniteInven.h"
#include "client/modes/towers/NInfiniteSelectManager.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/RenderSettings.h"
#include "engine/scene3d/Renderer.h"

#include <algorithm>

float NInfiniteTowerSpin::TargetYaw(float forwardYaw, bool forward) {
    // The back is half a turn away: a forward yaw of 270 gives 450, which wraps to 90. Exactly 360
    // stays 360, as only larger values are reduced.
    float yaw = forward ? forwardYaw : forwardYaw + 180.0f;
    while (yaw > 360.0f) {
        yaw -= 360.0f;
    }
    while (yaw < 0.0f) {
        yaw += 360.0f;
    }
    return yaw;
}

namespace {

std::string PathAt(const std::vector<std::string>& list, int attribute) {
    return attribute >= 0 && attribute < static_cast<int>(list.size())
               ? list[static_cast<std::size_t>(attribute)]
               : std::string();
}

// A copy of the model template under its parent, at the parent's place; none for an empty or unknown path.
eng::Ref<eng::SceneObject> MakeModel(const std::string& path, eng::SceneObject* parent) {
    if (path.empty()) {
        return {};
    }
    auto loaded =
        AssetLoader::LoadAsset<NObjectTemplate>(path, true, GameLoad::CachingType::Mortality_LoadStep);
    eng::SceneObject* model = loaded ? loaded->Instantiate(parent) : nullptr;
    if (!model) {
        return {};
    }
    if (parent) {
        model->SetLocalPosition(eng::Vector3{0.0f});
        model->SetLocalRotation(eng::Quaternion::Identity());
    }
    return eng::Ref<eng::SceneObject>(model);
}

}  // namespace

void NInfiniteTowerSpin::CreateTower(int attribute) {
    // Both old models go before a new one is made, so a failed load leaves an empty place, not the
    // previous pattern's tower.
    for (eng::Ref<eng::SceneObject>* made : {&m_TowerInst, &m_DragonInst}) {
        if (eng::SceneObject* old = made->Get()) {
            eng::World::Destroy(old);
        }
        made->Reset();
    }
    const std::string angelPath = PathAt(m_TowerPathList, attribute);
    m_TowerInst = MakeModel(angelPath, m_TowerObj.Get());
    // The list's length decides, not the path: an empty entry inside the dragon list gives no
    // dragon model, while an index past its end takes the angel path. An index of -1 leaves both
    // places empty.
    const bool ownDragon = attribute >= 0 && attribute < static_cast<int>(m_DragonPathList.size());
    m_DragonInst = MakeModel(ownDragon ? PathAt(m_DragonPathList, attribute) : angelPath, m_DragonObj.Get());
}

void NInfiniteTowerSpin::Start() {
    if (eng::SceneObject* sky = m_SkyRoot.Get()) {
        m_SkyRenderer = eng::Ref<eng::Renderer>(sky->GetComponentInChildren<eng::Renderer>(true));
    }
}

eng::Color NInfiniteTowerSpin::FogTarget() const {
    const NInfiniteInven* towers = NInfiniteInven::sm_Instance.Get();
    if (!towers || !towers->TowerData()) {
        return eng::Color::White();
    }
    const std::vector<eng::Color>& list = m_Forward ? m_DragonFogList : m_TowerFogList;
    // Value 1 reads entry 0; value 0 becomes -1 and, like one past the list, gives white.
    const int index = static_cast<int>(towers->TowerData()->m_Attribute) - 1;
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)]
                                                               : eng::Color::White();
}

void NInfiniteTowerSpin::SpinForward(bool forward) {
    m_Forward = forward;
    if (!m_SpinProc) {
        m_SpinProc = true;
        m_RotYaw = TargetYaw(m_ForwardYaw, forward);
        m_ClockWise =
            NUtil::GetClosekWiseFace(Owner().Rotation(), eng::Quaternion::Euler(0.0f, m_RotYaw, 0.0f));
    }
    // A blend under way keeps its end colours. A new one starts from the fog now set, so the
    // colour doesn't jump, and it needs m_Forward stored first because FogTarget picks its list by
    // it.
    if (!m_FogProc) {
        m_FogProc = true;
        m_FogProcTime = 0.0f;
        m_FromFogColor = eng::RenderSettings::FogColor();
        m_ToFogColor = FogTarget();
    }
}

void NInfiniteTowerSpin::Update() {
    if (m_SpinProc) {
        eng::SceneObject* turntable = m_TowerRoot.Get() ? m_TowerRoot.Get() : &Owner();
        // Degrees for this frame: 180 per second over 0.02 seconds makes 3.6, signed by the
        // direction.
        const float step = m_SpinSpeed * eng::Time::DeltaTime() * m_ClockWise;
        if (NUtil::RotateFaceUp(turntable, eng::Quaternion::Euler(0.0f, m_RotYaw, 0.0f), step)) {
            m_SpinProc = false;
            if (NInfiniteSelectManager* manager = NInfiniteSelectManager::sm_Instance.Get()) {
                manager->MoveHeightCamera(true);
            }
        }
        // Copied after the rotation, so the sky also follows the turn's last step.
        if (eng::SceneObject* sky = m_SkyRoot.Get()) {
            sky->SetRotation(turntable->Rotation());
        }
    }
    if (m_FogProc) {
        m_FogProcTime += eng::Time::DeltaTime();
        // A duration of zero or less goes straight to the end colour and avoids the division; 0.5
        // of 2 seconds gives 0.25.
        const float k =
            m_FogChangeDuration > 0.0f ? std::clamp(m_FogProcTime / m_FogChangeDuration, 0.0f, 1.0f) : 1.0f;
        const eng::Color fog = eng::Color::Lerp(m_FromFogColor, m_ToFogColor, k);
        eng::RenderSettings::SetFogColor(fog);
        if (eng::Renderer* sky = m_SkyRenderer.Get()) {
            if (const auto material = sky->GetMaterial()) {
                material->SetColor("_Color", fog);
            }
        }
        if (k >= 1.0f) {
            m_FogProc = false;
        }
    }
}
