/*
 * Shows one chapter's crystal charge on a gauge and keeps the caption in step with the server
 * clock. UpdateCrystalChargeGui copies the charge and the enter time out of the crystal inventory;
 * Update then works from that stored time alone, so a changed charge or time appears only after
 * another call.
 */
#include "client/modes/adventure/NCrystalChargeGui.h"

#include "client/base/NUtil.h"
#include "client/model/modes/NCrystalInven.h"
#include "client/modes/adventure/NStageCrystalSlot.h"
#include "client/net/session/NSession.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiProgressBar.h"
#include "engine/text/TextFormat.h"

void NCrystalChargeGui::UpdateCrystalChargeGui(NStageCrystalSlot* crystalSlot, int nChapterIndex) {
    NCrystalInven* crystals = NCrystalInven::sm_Instance.Get();
    if (!crystals) {
        return;
    }
    if (crystalSlot) {
        m_AttachObj = eng::Ref<eng::SceneObject>(&crystalSlot->Owner());
        SetAttachNode(nullptr);
    }
    const int charge = crystals->GetCrystalChargePoint(nChapterIndex);
    if (eng::GuiLabel* label = m_txCharge.Get()) {
        label->SetText(NCrystalInven::ChargeText(charge));
    }
    if (eng::GuiProgressBar* gauge = m_SliderCharge.Get()) {
        // The charge is a percentage and the bar takes a fraction, so 45 is set as 0.45.
        gauge->SetValue(static_cast<float>(charge) / 100.0f);
    }
    m_ChapterIndex = nChapterIndex;
    m_EnterTime = crystals->GetCrystalEnterTime(nChapterIndex);
}

// Only the caption follows the clock; the charge changes with the replies.
void NCrystalChargeGui::Update() {
    eng::GuiLabel* caption = m_txEnterTitme.Get();
    if (m_ChapterIndex < 1 || !caption) {
        return;
    }
    const eng::DateTime now = NSession::ServerNow();
    // The stored time ends the open period. At that exact moment the charging caption already
    // takes over, so the remaining time formatted below is above zero.
    if (now < m_EnterTime) {
        caption->SetText(eng::TextFormat::Format("{0}\n{1}", NUtil::Localize("Label_EpicDungeon_Opened"),
                                                 NCrystalInven::RemainTimeText(m_EnterTime - now)));
    } else {
        caption->SetText(NUtil::Localize("Label_EpicDungeon_Charge"));
    }
}
