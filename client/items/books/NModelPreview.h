#pragma once

// The camera steps of the scenes that present one hero model on a stage (the book detail and the costume
// scenes): the pan range from a camera-centre widget, the fit on the hero once its model is shown and the
// presentation has stopped, and the zoom target between the hero's view and hit points.
#include "client/base/NClientPaths.h"
#include "client/app/NMainCamera.h"
#include "client/gui/NManagerBase.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NConstants.h"
#include "client/model/NCardInstance.h"
#include "engine/cinema/CutScene.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Task.h"
#include "engine/gui/GuiWidget.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene3d/Camera.h"

namespace NModelPreview {

// The stage of such a scene, on its manager: the session and top menu, the main camera, a 0.5 s
// presentation and the hero model unit (with its collider, for the model tap) in the manager's unit field.
template <class Manager>
void BuildStage(Manager& manager, eng::Ref<NPlayer> Manager::*unitField) {
    eng::SceneObject& owner = manager.Owner();
    manager.m_SessionPath = NClientPaths::kSessionPath;
    manager.m_TopMenu = NManagerBase::NTopMenu::TopMenu_AS_G_R_D;
    manager.m_CamTarOffset = {0.0f, 0.2f, 0.0f};
    eng::SceneObject* camera = eng::SceneObject::Create("MainCamera");
    camera->SetTag("MainCamera");
    camera->SetLocalPosition({0.0f, 1.6f, -6.0f});
    auto* lens = camera->AddComponent<eng::Camera>();
    lens->SetDepth(-1.0f);
    lens->SetCullingMask(1u << static_cast<unsigned>(eng::Layers::Default));
    manager.m_MainCamera = eng::Ref<NMainCamera>(camera->AddComponent<NMainCamera>());
    auto* presentation = eng::SceneObject::Create("PresentCutScene", &owner)->AddComponent<eng::CutScene>();
    presentation->SetDuration(0.5f);
    manager.m_PresentCutScene = eng::Ref<eng::CutScene>(presentation);
    eng::SceneObject* unit = eng::SceneObject::Create("DetailPlayer", &owner);
    unit->AddComponent<NAbilityBase>();
    unit->AddComponent<eng::BoxCollider>();
    manager.*unitField = eng::Ref<NPlayer>(unit->AddComponent<NPlayer>());
}

// The preview build: the unit built from the hero at full life and mana, on the user's side, without level
// of detail, standing with its intro social motion.
inline void BuildPreview(NPlayer& unit, const std::shared_ptr<NCardInstance>& hero) {
    unit.BuildPlayer(hero, false, nullptr, false);
    if (NAbilityBase* ability = unit.m_Ability.Get()) {
        ability->SetHp(ability->GetTotalLifeMax());
        ability->SetMana(ability->GetTotalManaMax());
    }
    unit.SetTeamFlag(NTeamFlag::User);
    unit.SetUseLOD(false);
    if (NAiBase* ai = unit.m_Ai.Get()) {
        ai->AniState_Stand(1);
        ai->PlayAniState("idlestand", 0, 0.0f);
        const NConstants* constants = NConstants::sm_Instance.Get();
        ai->AniState_Social(constants ? constants->Social_Intro : 0);
    }
}

// The pan range: (0.375, y / 4) to (1.5, y), y the height of the world point the centre widget marks on
// the screen (0 without the widget or a camera lens).
inline void SetPanRange(NMainCamera& camera, const eng::GuiWidget* camCenter) {
    float y = 0.0f;
    const eng::Camera* lens = camera.Owner().GetComponentInChildren<eng::Camera>();
    if (camCenter && lens) {
        const eng::Vector3 local = camera.Owner().InverseTransformPoint(camCenter->Owner().LocalPosition());
        y = lens->ScreenToWorldPoint(local).y;
    }
    camera.SetCameraAutoPan(true, eng::Vector2{1.5f / 4.0f, y / 4.0f}, eng::Vector2{1.5f, y});
}

// Whether the fit may run: the model is shown and the presentation exists and has stopped.
inline bool ReadyToFit(const NPlayer& unit, const eng::CutScene* presentation) {
    return !unit.ModelObjList().empty() && presentation && presentation->State() != eng::CutSceneState::Playing;
}

// Frames the unit, looking at its hit point plus the offset from above and in front.
inline void FitCamera(NMainCamera& camera, NPlayer& unit, const eng::Vector3& offset) {
    const eng::Vector3 lookAt = unit.GetHitPosition() + offset;
    camera.SetCameraFit({eng::Ref<eng::SceneObject>(&unit.Owner())}, 0.0f, eng::Vector3{0.0f, 3.0f, -10.0f} - lookAt,
                        lookAt);
}

// The camera fit task: waits until the model is shown and the presentation has stopped, then fits once.
inline eng::Task WaitForChestLook(eng::Ref<NMainCamera> camera, eng::Ref<NPlayer> unit,
                                  eng::Ref<eng::CutScene> presentation, eng::Vector3 offset) {
    if (!camera || !unit) {
        co_return;
    }
    while (unit && !ReadyToFit(*unit, presentation.Get())) {
        co_await eng::NextFrame{};
    }
    if (camera && unit) {
        FitCamera(*camera, *unit, offset);
    }
    co_await eng::NextFrame{};
}

// Zoomed in (ratio 0) the camera aims at the view point plus the offset, zoomed out (1) at the hit point.
inline eng::Vector3 ZoomTarget(const NPlayer& unit, float ratio, const eng::Vector3& offset) {
    return unit.GetHitPosition() * ratio + (unit.GetViewPosition() + offset) * (1.0f - ratio);
}

}  // namespace NModelPreview
