/*
 * Labels a map slot, colours its stars and passes drags that began on it to the camera-drag
 * widget. Enabling subscribes to the three drag gestures and keeps their ids; disabling and
 * destroying give those ids back. SetSlotName stores the slot's numbers and calls RefreshGui,
 * where a derived widget can draw with ShowSlotName and ShowClearStars.
 */
#include "client/modes/adventure/NMapSlotSelectGui.h"

#include "client/app/NCameraDragGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiCamera.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/input/Gesture.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/text/TextFormat.h"

// The bracketed prefix is the text colour; chapter 3, slot 7 on Normal reads "[FFFF00]3 - 7".
const char* NMapSlotSelectGui::SlotNameFormat(NLevelOfDifficulty difficulty) {
    switch (difficulty) {
        case NLevelOfDifficulty::Easy:
            return "[FFFFFF]{0} - {1}";
        case NLevelOfDifficulty::Normal:
            return "[FFFF00]{0} - {1}";
        case NLevelOfDifficulty::Epic:
            return "[FF7F00]{0} - {1}";
        default:
            return nullptr;
    }
}

void NMapSlotSelectGui::OnEnable() {
    // Drops subscriptions still held from an earlier enable; otherwise each drag would move the
    // camera twice.
    StopListening();
    using Move = void (NCameraDragGui::*)(const eng::Gesture&);
    auto forward = [this](eng::GestureType type, Move move) {
        m_Subscriptions.push_back(eng::GestureRecognizer::Subscribe(
            type, [ref = eng::Ref<NMapSlotSelectGui>(this), move](const eng::Gesture& gesture) {
                // Both widgets are looked up again at each gesture, since either may be gone by
                // the time one arrives.
                NMapSlotSelectGui* self = ref.Get();
                NCameraDragGui* drag = NCameraDragGui::sm_Instance.Get();
                if (self && drag && self->BeganOverMe(gesture)) {
                    (drag->*move)(gesture);
                }
            }));
    };
    forward(eng::GestureType::DragStart, &NCameraDragGui::CamMoveStart);
    forward(eng::GestureType::Drag, &NCameraDragGui::CamMove);
    forward(eng::GestureType::DragEnd, &NCameraDragGui::CamMoveEnd);
}

void NMapSlotSelectGui::OnDisable() {
    StopListening();
}

void NMapSlotSelectGui::OnDestroy() {
    StopListening();
    NGuiAttachment::OnDestroy();
}

void NMapSlotSelectGui::StopListening() {
    for (int id : m_Subscriptions) {
        eng::GestureRecognizer::Unsubscribe(id);
    }
    m_Subscriptions.clear();
}

bool NMapSlotSelectGui::BeganOverMe(const eng::Gesture& gesture) const {
    // The test uses where the drag started, not where it is now, so a drag that has since left the
    // widget still pans to its end. LastHitObject belongs to this raycast and has to be read after
    // it.
    if (!eng::GuiCamera::Raycast(gesture.startPosition)) {
        return false;
    }
    const eng::SceneObject* hit = eng::GuiCamera::LastHitObject();
    return hit && (hit == &Owner() || hit->IsChildOf(&Owner()));
}

void NMapSlotSelectGui::SetSlotName(int chapter, int slot, int stageIndex) {
    m_Chapter = chapter;
    m_Slot = slot;
    m_StageIndex = stageIndex;
    // Comes after the three fields are stored, because an override draws from them.
    RefreshGui();
}

void NMapSlotSelectGui::ShowSlotName(NLevelOfDifficulty difficulty) {
    if (eng::GuiLabel* label = m_SlotName.Get()) {
        if (const char* format = SlotNameFormat(difficulty)) {
            label->SetText(eng::TextFormat::Format(format, m_Chapter, m_Slot));
        }
    }
}

void NMapSlotSelectGui::ShowClearStars(bool shown, int stars) {
    for (std::size_t j = 0; j < m_ClearStars.size(); ++j) {
        eng::GuiSprite* star = m_ClearStars[j].Get();
        if (!star) {
            continue;
        }
        star->Owner().SetActive(shown);
        if (shown) {
            // The index counts from 0 and the stars from 1: with 2 stars, entries 0 and 1 turn
            // white and entry 2 black.
            star->SetColor(static_cast<int>(j) + 1 <= stars ? eng::Color(1.0f, 1.0f, 1.0f, 1.0f)
                                                            : eng::Color(0.0f, 0.0f, 0.0f, 1.0f));
        }
    }
}
