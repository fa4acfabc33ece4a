#pragma once

#include "client/gui/NGuiAttachment.h"
#include "engine/text/DateTime.h"

namespace eng {
class GuiLabel;
class GuiProgressBar;
}  // namespace eng

class NStageCrystalSlot;

// The charge gauge floating over a chapter's crystal slot: the percentage, and a caption that says how long
// the dungeon stays open or that it is charging.
class NCrystalChargeGui : public NGuiAttachment {
    ENG_CLASS(NCrystalChargeGui, NGuiAttachment)
public:
    eng::Ref<eng::GuiProgressBar> m_SliderCharge;
    eng::Ref<eng::GuiLabel> m_txCharge;
    eng::Ref<eng::GuiLabel> m_txEnterTitme;
    // Below 1: nothing shown yet.
    int m_ChapterIndex = 0;
    eng::DateTime m_EnterTime;

    void Update() override;
    // Follows the slot and shows the chapter's charge; the map calls it whenever it shows a chapter or
    // learns a new charge.
    virtual void UpdateCrystalChargeGui(NStageCrystalSlot* crystalSlot, int nChapterIndex);
};

ENG_OPERATIONS(NCrystalChargeGui)
