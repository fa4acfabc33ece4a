/*
 * Fits a button's icon, label and frame to each other in the late step, starting from the frame's
 * height and the label's width. The icon's side comes from the height, the label's place from the
 * icon, and the frame's width from both.
 */
#include "client/gui/NGoogleBtn.h"

#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/scene3d/Screen.h"

void NGoogleBtn::SetEnable(bool enable) {
    if (eng::GuiSprite* frame = m_Btn.Get()) {
        for (eng::GuiButton* button : frame->Owner().GetComponents<eng::GuiButton>()) {
            button->SetIsEnabled(enable);
        }
    }
}

void NGoogleBtn::SetText(std::string_view text) {
    if (eng::GuiLabel* label = m_label.Get()) {
        label->SetText(std::string(text));
    }
}

float NGoogleBtn::DpToPx(float dp) {
    // At 320 dpi, 10 dp gives 320 / 160 * 10 = 20 px.
    return eng::Screen::Dpi() / 160.0f * dp;
}

float NGoogleBtn::PxToDp(float px) {
    return px / (eng::Screen::Dpi() / 160.0f);
}

namespace {

// The frame's position in the space of a part of the button: the frame's own position for a sibling, its
// origin for a child of the frame.
eng::Vector3 FrameOrigin(const eng::SceneObject& part, const eng::SceneObject& frame) {
    // A child's local position already counts from the frame, so adding the frame's own position
    // would shift it twice.
    return part.Parent() == &frame ? eng::Vector3{} : frame.LocalPosition();
}

}  // namespace

void NGoogleBtn::LateUpdate() {
    eng::GuiSprite* icon = m_GoogleIcon.Get();
    eng::GuiSprite* frame = m_Btn.Get();
    eng::GuiLabel* label = m_label.Get();
    if (!icon || !frame || !label) {
        return;
    }
    icon->SetPivot(eng::GuiPivot::TopLeft);
    frame->SetPivot(eng::GuiPivot::TopLeft);
    label->SetPivot(eng::GuiPivot::Left);
    const int side = frame->Height();
    icon->SetDimensions(side, side);
    const eng::Vector3 iconAt = FrameOrigin(icon->Owner(), frame->Owner());
    icon->Owner().SetLocalPosition(iconAt);
    const eng::Vector3 labelAt = FrameOrigin(label->Owner(), frame->Owner());
    // The label's left-middle pivot goes to the icon's right edge, half the icon's height down; a
    // side of 61 gives 30 by integer division. The label keeps its own z.
    label->Owner().SetLocalPosition({labelAt.x + static_cast<float>(icon->Width()),
                                     labelAt.y - static_cast<float>(icon->Height() / 2), label->Owner().LocalPosition().z});
    // The added margin is cut to whole units: an icon of 60 and a label of 100 give 60 + 100 + 13
    // = 173.
    frame->SetWidth(icon->Width() + label->Width() + static_cast<int>(static_cast<float>(icon->Width()) * 0.23f));
}
