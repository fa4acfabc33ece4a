#pragma once

#include "client/wire/NLevelOfDifficulty.h"
#include "client/gui/NGuiAttachment.h"

#include <vector>

namespace eng {
class GuiLabel;
class GuiSprite;
struct Gesture;
}  // namespace eng

// What the widgets over a chapter map's slots share, on the adventure and the story map alike: the chapter,
// slot and stage they stand for, the label in the difficulty's colour, the clear stars, and drags that begin
// on the widget handed to the camera so that the map still scrolls under it.
class NMapSlotSelectGui : public NGuiAttachment {
    ENG_CLASS(NMapSlotSelectGui, NGuiAttachment)
public:
    eng::Ref<eng::GuiLabel> m_SlotName;
    std::vector<eng::Ref<eng::GuiSprite>> m_ClearStars;
    int m_Chapter = 0;
    int m_Slot = 0;
    int m_StageIndex = 0;

    int Chapter() const { return m_Chapter; }
    int Slot() const { return m_Slot; }
    int StageIndex() const { return m_StageIndex; }

    // While enabled, a drag that began over the widget pans the map through the camera-drag widget.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SetSlotName(int chapter, int slot, int stageIndex);
    virtual void RefreshGui() {}

    // The label's format by difficulty; null leaves the label as it is.
    static const char* SlotNameFormat(NLevelOfDifficulty difficulty);

protected:
    void ShowSlotName(NLevelOfDifficulty difficulty);
    // The stars shown (white up to the count, black after it), or all hidden.
    void ShowClearStars(bool shown, int stars);

private:
    // Whether the drag began over this widget: only then is it this widget's to hand to the camera (every
    // selector hears every drag).
    bool BeganOverMe(const eng::Gesture& gesture) const;
    void StopListening();

    std::vector<int> m_Subscriptions;
};
ENG_OPERATIONS(NMapSlotSelectGui)
