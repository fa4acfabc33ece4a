#include "client/gui/NToolTipGui.h"

#include "client/app/NManagerBase.h"
#include "client/gui/NGuiBase.h"
#include "client/resources/GameLoad.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiCamera.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/scene3d/Camera.h"

#include <algorithm>
#include <cmath>

namespace {

// The template's plain tooltip hands its parts to the variant and goes.
NToolTipGui* TakeOver(eng::SceneObject& object) {
    if (auto* variant = object.GetComponent<NToolTipGui>()) {
        return variant;
    }
    auto* plain = object.GetComponent<NTooltip>();
    if (!plain) {
        return nullptr;
    }
    auto* variant = object.AddComponent<NToolTipGui>();
    variant->uiCamera = plain->uiCamera;
    variant->text = plain->text;
    variant->background = plain->background;
    variant->m_MinSize = plain->m_MinSize;
    eng::World::DestroyImmediate(plain);
    return variant;
}

}  // namespace

void NToolTipGui::OpenToolTip(const std::string& txToolTip, eng::SceneObject* eventRoot,
                              const eng::Vector3& toolTipOffset, bool touchDown) {
    OpenToolTip(kPrefabPathV2, txToolTip, eventRoot, toolTipOffset, touchDown);
}

void NToolTipGui::OpenToolTip(std::string_view prefab_path, const std::string& txToolTip,
                              eng::SceneObject* eventRoot, const eng::Vector3& toolTipOffset,
                              bool touchDown) {
    CloseToolTip();
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    eng::SceneObject* object =
        manager ? manager->PushDialog(prefab_path, GameLoad::CachingType::Mortality_LoadStep) : nullptr;
    sm_ToolTip = object;
    if (!object) {
        return;
    }
    NGuiBase::BringForward(object);
    NToolTipGui* tooltip = TakeOver(*object);
    sm_Instance = tooltip;
    if (!tooltip) {
        return;
    }
    tooltip->mEventRoot = eventRoot;
    tooltip->toolTipOffset = toolTipOffset;
    tooltip->strTooltip = txToolTip;
    tooltip->mTouchDownEvent = touchDown;
}

void NToolTipGui::CloseToolTip() {
    if (sm_ToolTip) {
        eng::World::Destroy(sm_ToolTip.Get());
    }
    sm_ToolTip = nullptr;
    sm_Instance = nullptr;
}

void NToolTipGui::Start() {
    mTrans = background ? &background->Owner() : &Owner();
    StartLayout();
}

void NToolTipGui::OnEnable() {
    Unsubscribe();
    m_TouchSubscription = eng::GestureRecognizer::Subscribe(
        eng::GestureType::TouchStart, [self = eng::Ref<NToolTipGui>(this)](const eng::Gesture&) {
            if (self && self->mTouchDownEvent && eng::GuiCamera::HoveredObject() != self->mEventRoot.Get()) {
                CloseToolTip();
            }
        });
}

void NToolTipGui::SetText(const std::string& tooltipText) {
    TextLayout layout;
    if (!MeasureText(tooltipText, layout)) {
        return;
    }
    const eng::Vector2 size = layout.size;
    const eng::Vector3 anchor = layout.anchor;
    float x = 0.0f;
    float y = 0.0f;
    float z = anchor.z;
    if (eng::Camera* camera = uiCamera.Get()) {
        const eng::Vector3 viewport{std::clamp(anchor.x / layout.width, 0.0f, 1.0f),
                                    std::clamp(anchor.y / layout.height, 0.0f, 1.0f), anchor.z};
        mTrans->SetPosition(camera->ViewportToWorldPoint(viewport));
        const eng::Vector3 local = mTrans->LocalPosition();
        x = std::nearbyint(KeepInside(local.x, size.x, layout.guiWidth / 2.0f)) + toolTipOffset.x;
        // Half the background's height below the anchor, in whole units.
        const int backHeight = static_cast<int>(std::nearbyint(size.y)) + 8;
        y = std::nearbyint(local.y) + toolTipOffset.y - static_cast<float>(backHeight / 2);
        z = local.z;
    } else {
        x = anchor.x + size.x > layout.width ? layout.width - size.x : anchor.x;
        y = anchor.y - size.y < 0.0f ? size.y : anchor.y;
        x -= layout.width / 2.0f;
        y -= layout.height / 2.0f;
    }
    PlaceAt({x, y, z});
}
