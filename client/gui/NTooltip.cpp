/*
 * Opens a text panel from a template, measures its text and places it beside the widget that asked
 * for it. OpenToolTip closes the current tooltip, pushes the template and stores text, anchor and
 * offset in the component; Start then picks the object to move, and StartLayout runs SetText.
 * SetText calls MeasureText for the sizes, CameraPlacement for the position under a camera and
 * PlaceAt for the move. The static sm_ToolTip holds the open tooltip, and the touch subscription
 * lives from OnEnable to OnDisable or OnDestroy.
 */
#include "client/gui/NTooltip.h"

#include "client/base/NConfigManager.h"
#include "client/gui/NManagerBase.h"
#include "client/gui/NGuiBase.h"
#include "client/resources/GameLoad.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/gui/GuiCamera.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiRoot.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTools.h"
#include "engine/gui/GuiWidget.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Screen.h"

#include <algorithm>
#include <cmath>

namespace {

// Every length of the layout rounds to the nearest whole number, halves to the even neighbour.
float RoundEven(float value) {
    return std::nearbyint(value);
}

}  // namespace

// With size 200 and half room 500, a centre of 450 reaches 550 and moves to 500 - 100 - 16 = 384,
// while a centre of 390 reaches 490 and stays. The margin is therefore applied only once an edge
// is crossed. The positive side is tested first, so a panel wider than the room is fitted to that
// side.
float NTooltip::KeepInside(float centre, float size, float halfRoom) {
    if (centre + size / 2.0f > halfRoom) {
        return halfRoom - size / 2.0f - 16.0f;
    }
    if (centre - size / 2.0f < -halfRoom) {
        return -halfRoom + size / 2.0f + 16.0f;
    }
    return centre;
}

void NTooltip::OpenToolTip(const std::string& txToolTip, eng::SceneObject* eventRoot,
                           const eng::Vector3& toolTipOffset, bool touchDown) {
    OpenToolTip(kPrefabPath, txToolTip, eventRoot, toolTipOffset, touchDown);
}

void NTooltip::OpenToolTipV2(const std::string& txToolTip, eng::SceneObject* eventRoot,
                             const eng::Vector3& toolTipOffset, bool touchDown) {
    OpenToolTip(kPrefabPathV2, txToolTip, eventRoot, toolTipOffset, touchDown);
}

void NTooltip::OpenToolTip(std::string_view prefab_path, const std::string& txToolTip,
                           eng::SceneObject* eventRoot, const eng::Vector3& toolTipOffset, bool touchDown) {
    CloseToolTip();
    eng::SceneObject* object = PushTemplate(prefab_path);
    // Also records a null, so a failed push leaves no tooltip marked as open.
    sm_ToolTip = object;
    if (!object) {
        return;
    }
    if (auto* tooltip = object->GetComponent<NTooltip>()) {
        tooltip->mEventRoot = eventRoot;
        tooltip->toolTipOffset = toolTipOffset;
        tooltip->strTooltip = txToolTip;
        tooltip->mTouchDownEvent = touchDown;
    }
    NGuiBase::BringForward(object);
}

eng::SceneObject* NTooltip::PushTemplate(std::string_view prefab_path) {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    return manager ? manager->PushDialog(prefab_path, GameLoad::CachingType::Mortality_LoadStep) : nullptr;
}

void NTooltip::CloseToolTip() {
    if (sm_ToolTip) {
        eng::World::Destroy(sm_ToolTip.Get());
    }
    // Cleared at once, though the object lives until the end of the frame, so the old tooltip no
    // longer counts as the open one.
    sm_ToolTip = nullptr;
}

void NTooltip::Start() {
    mTrans = &Owner();
    StartLayout();
}

// The caller must have set mTrans. The camera has to be looked up before SetText, which chooses
// its placement by whether uiCamera is set.
void NTooltip::StartLayout() {
    mWidgets.clear();
    for (eng::GuiWidget* widget : Owner().GetComponentsInChildren<eng::GuiWidget>(true)) {
        mWidgets.emplace_back(widget);
    }
    mPos = mTrans->LocalPosition();
    if (!uiCamera) {
        uiCamera = eng::Camera::FindCameraForLayer(Owner().Layer());
    }
    SetText(strTooltip);
}

void NTooltip::OnEnable() {
    Unsubscribe();
    m_OpenedFrame = eng::Time::FrameCount();
    m_TouchSubscription = eng::GestureRecognizer::Subscribe(
        eng::GestureType::TouchStart, [self = eng::Ref<NTooltip>(this)](const eng::Gesture&) {
            // A tap that begins and ends within one frame opens the tooltip from its release, before the
            // gestures hear its touch begin: only a later touch closes it. A tooltip already replaced
            // (destroyed at the frame's end) leaves its successor open.
            if (self && self->mTouchDownEvent && eng::Time::FrameCount() != self->m_OpenedFrame &&
                sm_ToolTip.Get() == &self->Owner()) {
                CloseToolTip();
            }
        });
}

void NTooltip::OnDisable() {
    Unsubscribe();
}

void NTooltip::OnDestroy() {
    Unsubscribe();
}

void NTooltip::Unsubscribe() {
    // The value -1 marks no subscription, so disabling followed by destroying cancels just once.
    if (m_TouchSubscription >= 0) {
        eng::GestureRecognizer::Unsubscribe(m_TouchSubscription);
        m_TouchSubscription = -1;
    }
}

void NTooltip::SetAlpha(float val) {
    // StartLayout fills mWidgets, so before Start this changes nothing, and widgets added later
    // are not reached.
    for (const auto& widget : mWidgets) {
        if (widget) {
            widget->SetAlpha(val);
        }
    }
}

bool NTooltip::MeasureText(const std::string& tooltipText, TextLayout& layout) {
    eng::GuiLabel* label = text.Get();
    if (!label || tooltipText.empty() || !mTrans) {
        return false;
    }
    const int screenHeight = eng::Screen::Height();
    float width = static_cast<float>(eng::Screen::Width());
    if (NConfigManager::sm_bIPhoneX) {
        // Gives up 7% of the width, rounded down: 2436 pixels lose 170 and leave 2266.
        width -= std::floor(0.07f * static_cast<float>(eng::Screen::Width()));
    }
    const auto height = static_cast<float>(screenHeight);
    label->SetText(tooltipText);

    eng::Vector2 lastInput = eng::GuiCamera::LastEventPosition();
    // The last input position serves as the anchor when there is no event root or no camera for
    // its layer.
    eng::Vector3 anchor{lastInput.x, lastInput.y, 0.0f};
    if (eng::SceneObject* root = mEventRoot.Get()) {
        const eng::Bounds bounds = eng::GuiTools::CalculateAbsoluteWidgetBounds(*root);
        if (eng::Camera* camera = eng::Camera::FindCameraForLayer(root->Layer())) {
            anchor = camera->WorldToScreenPoint(bounds.center);
        }
    }

    const eng::Vector3 labelScale = label->Owner().LocalScale();
    eng::Vector2 size = label->PrintedSize();
    size.x *= labelScale.x;
    size.y *= labelScale.y;
    eng::GuiSprite* back = background.Get();
    float guiWidth = width;
    float guiHeight = height;
    if (back) {
        const eng::Vector4 border = back->Border();  // left, bottom, right, top
        const eng::Vector3 labelPos = label->Owner().LocalPosition();
        // Adds the borders plus twice the label's inset beyond them; the label's y is negated
        // because it hangs below the top edge. With borders of 12 and a label at (12, -12), a text
        // of 400 by 90 becomes 424 by 114.
        size.x += border.x + border.z + 2.0f * (labelPos.x - border.x);
        size.y += border.y + border.w + 2.0f * (-labelPos.y - border.y);
        size.x = std::max(size.x, m_MinSize.x);
        size.y = std::max(size.y, m_MinSize.y);
        // The sprite gets 16 and 8 more than layout.size, so 424 by 114 is drawn as 440 by 122,
        // while placement works with the smaller size.
        back->SetDimensions(static_cast<int>(RoundEven(size.x)) + 16,
                            static_cast<int>(RoundEven(size.y)) + 8);
        if (eng::GuiRoot* guiRoot = eng::GuiRoot::FindFor(back->Owner())) {
            const auto active = static_cast<float>(guiRoot->ActiveHeight());
            // Converts pixels to GUI units: 1920 by 1080 with an active height of 720 gives 1280
            // by 720.
            guiWidth = std::ceil(width * active / height);
            guiHeight = std::ceil(height * active / height);
        }
    }
    mSize = {size.x, size.y, 0.0f};
    layout = TextLayout{width, height, guiWidth, guiHeight, anchor, size};
    return true;
}

void NTooltip::PlaceAt(const eng::Vector3& localPosition) {
    mTrans->SetLocalPosition(localPosition);
    if (eng::GuiLabel* label = text.Get()) {
        for (eng::GuiWidget* widget : label->Owner().GetComponentsInChildren<eng::GuiWidget>(true)) {
            widget->UpdateAnchors();
        }
    }
}

eng::Vector2 NTooltip::CameraPlacement(const TextLayout& layout, const eng::Vector3& local) const {
    return {RoundEven(KeepInside(local.x + toolTipOffset.x, layout.size.x, layout.guiWidth / 2.0f)),
            RoundEven(KeepInside(local.y + toolTipOffset.y, layout.size.y, layout.guiHeight / 2.0f))};
}

void NTooltip::SetText(const std::string& tooltipText) {
    TextLayout layout;
    if (!MeasureText(tooltipText, layout)) {
        return;
    }
    const eng::Vector2 size = layout.size;
    const eng::Vector3 anchor = layout.anchor;
    eng::SceneObject& moved = *mTrans;
    eng::Vector3 position{0.0f, 0.0f, anchor.z};
    if (eng::Camera* camera = uiCamera.Get()) {
        // Clamping holds an anchor outside the screen at its edge.
        const eng::Vector3 viewport{std::clamp(anchor.x / layout.width, 0.0f, 1.0f),
                                    std::clamp(anchor.y / layout.height, 0.0f, 1.0f), anchor.z};
        // Moving the object first lets the engine turn the world point into local coordinates,
        // which CameraPlacement works in; PlaceAt then sets the final place.
        moved.SetPosition(camera->ViewportToWorldPoint(viewport));
        const eng::Vector3 local = moved.LocalPosition();
        const eng::Vector2 placed = CameraPlacement(layout, local);
        position = {placed.x, placed.y, local.z};
    } else {
        // Pixels with the origin at the screen centre; the bottom edge stays on screen.
        position.x =
            (anchor.x + size.x > layout.width ? layout.width - size.x : anchor.x) - layout.width / 2.0f;
        // The anchor acts as the panel's top left corner here. On 1920 by 1080, x 1800 with width
        // 300 gives 1620 - 960 = 660, and y 100 with height 150 gives 150 - 540 = -390.
        position.y = (anchor.y - size.y < 0.0f ? size.y : anchor.y) - layout.height / 2.0f;
    }
    PlaceAt(position);
}

void NTooltip::RegisterTemplates() {
    for (const char* path : {kPrefabPath, kPrefabPathV2}) {
        // The second template hangs its label on the background, as the time-list variant moves only that.
        bool labelOnBackground = path == kPrefabPathV2;
        // The flag is captured by value, so the builder does not depend on the loop's variable.
        // The test behind it compares pointers, not text, which works because the loop takes the
        // constants themselves.
        NObjectTemplate::Register(path, "GuiPopup", [labelOnBackground](eng::SceneObject& root) {
            auto* tooltip = root.AddComponent<NTooltip>();
            eng::SceneObject* backObject = eng::SceneObject::Create("Background", &root);
            auto* back = backObject->AddComponent<eng::GuiSprite>();
            back->SetSpriteType(eng::GuiSprite::Type::Sliced);
            back->SetBorder({12.0f, 12.0f, 12.0f, 12.0f});
            eng::SceneObject* labelObject =
                eng::SceneObject::Create("Label", labelOnBackground ? backObject : &root);
            // The inset equals the border, so MeasureText adds the borders and nothing more.
            labelObject->SetLocalPosition({12.0f, -12.0f, 0.0f});
            auto* label = labelObject->AddComponent<eng::GuiLabel>();
            label->SetOverflowMethod(eng::GuiLabel::Overflow::ResizeFreely);
            tooltip->background = eng::Ref<eng::GuiSprite>(back);
            tooltip->text = eng::Ref<eng::GuiLabel>(label);
        });
    }
}
