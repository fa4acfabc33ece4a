#pragma once

#include "client/gui/NGuiAttachment.h"

#include <vector>

namespace eng {
class GuiLabel;
class GuiSprite;
}  // namespace eng

// The widget over a story stage slot: the chapter and slot in the difficulty's colour, the clear stars of
// the held record, and the tap that opens the stage's story.
class NStorySlotSelectGui : public NGuiAttachment {
    ENG_CLASS(NStorySlotSelectGui, NGuiAttachment)
public:
    static constexpr const char* kInfomationDlgPath = "bundle/gui/story/NStoryInfomationDlg";

    eng::Ref<eng::GuiLabel> m_SlotName;
    std::vector<eng::Ref<eng::GuiSprite>> m_ClearStars;
    int m_Chapter = 0;
    int m_Slot = 0;
    int m_StageIndex = 0;

    int Chapter() const { return m_Chapter; }
    int Slot() const { return m_Slot; }
    int StageIndex() const { return m_StageIndex; }

    // While enabled a drag over the widget pans the map through the camera-drag widget.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SetSlotName(int chapterIndex, int stageSlot, int stageIndex);
    virtual void RefreshGui();
    void OnClick_SelectSlot();

private:
    void StopListening();

    std::vector<int> m_Subscriptions;
};

ENG_OPERATIONS(NStorySlotSelectGui, ENG_OP(OnClick_SelectSlot))
