#pragma once

#include "client/data/NLevelOfDifficulty.h"
#include "client/gui/NGuiAttachment.h"

#include <vector>

namespace eng {
class GuiLabel;
class GuiSprite;
struct Gesture;
}  // namespace eng

// The widget over one stage slot of the adventure map: the chapter and slot in the difficulty's colour,
// the clear stars of a cleared stage, a tap that opens the stage's start dialog, and drags that begin on
// it passed on to the camera so that the map still scrolls.
class NAdventureSlotSelectGui : public NGuiAttachment {
    ENG_CLASS(NAdventureSlotSelectGui, NGuiAttachment)
public:
    eng::Ref<eng::GuiLabel> m_SlotName;
    std::vector<eng::Ref<eng::GuiSprite>> m_ClearStars;
    int m_Chapter = 0;
    int m_Slot = 0;
    int m_StageIndex = 0;

    int Chapter() const { return m_Chapter; }
    int Slot() const { return m_Slot; }
    int StageIndex() const { return m_StageIndex; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SetSlotName(int chapter, int slot, int stageIndex);
    virtual void RefreshGui();
    void OnClick_SelectSlot();

    // The widget's look: a touch area that runs the click operation, the label and three star sprites.
    static void BuildTemplate(eng::SceneObject& root, NAdventureSlotSelectGui& selector,
                              const char* clickOperation);
    static void RegisterTemplate();

    // The label's format by difficulty; null leaves the label as it is.
    static const char* SlotNameFormat(NLevelOfDifficulty difficulty);

private:
    // Whether the drag began over this widget: only then is it this widget's to hand to the camera.
    bool BeganOverMe(const eng::Gesture& gesture) const;
    void StopListening();

    std::vector<int> m_Subscriptions;
};

ENG_OPERATIONS(NAdventureSlotSelectGui, ENG_OP(OnClick_SelectSlot))
