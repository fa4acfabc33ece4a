/*
 * Opens a tooltip from a template, swaps the plain tooltip component for this variant and hands it
 * the text and anchor. Start then lays it out through the inherited StartLayout, which comes back
 * to CameraPlacement for the position. The statics sm_ToolTip and sm_Instance belong to this class
 * and are separate from NTooltip's, so each CloseToolTip clears only its own.
 */
#include "client/gui/NToolTipGui.h"

#include "client/gui/NGuiBase.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiCamera.h"
#include "engine/gui/GuiSprite.h"
#include "engine/input/GestureRecognizer.h"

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
    eng::SceneObject* object = PushTemplate(prefab_path);
    // Stored before the null check, so a failed push leaves no tooltip on record.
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
    // Start reads these fields when it lays the text out, so they have to be set before it runs.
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
    // The background becomes the moved object; without one the whole tooltip moves.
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

eng::Vector2 NToolTipGui::CameraPlacement(const TextLayout& layout, const eng::Vector3& local) const {
    // The offset is added after the clamp, so unlike in NTooltip it can push the panel past the
    // margin.
    const float x =
        std::nearbyint(KeepInside(local.x, layout.size.x, layout.guiWidth / 2.0f)) + toolTipOffset.x;
    // Half the background's height below the anchor, in whole units; not kept inside vertically.
    const int backHeight = static_cast<int>(std::nearbyint(layout.size.y)) + 8;
    // The 8 matches the extra height MeasureText gives the background: a size of 100 gives 108, so
    // the panel goes 54 below the anchor.
    const float y = std::nearbyint(local.y) + toolTipOffset.y - static_cast<float>(backHeight / 2);
    return {x, y};
}
