/*
 * Draws a hero card's name, duplicate count and rental period from the owned hero or, when there
 * is none, from a table row. The setters store their source and may call UpdateGui, which writes
 * the name and then runs UpdateCardCount and InitPeriod. InitCardInfo runs the same two steps
 * after dropping both sources, so they have to work without a hero.
 */
#include "client/heroes/NUpdateCardInstInfo.h"

#include "client/app/NManagerBase.h"
#include "client/app/NUtil.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/heroes/NHeroDecompositionGui.h"
#include "client/heroes/NHeroManager.h"
#include "client/heroes/NHeroSellInfoGui.h"
#include "client/heroes/NPanelHeroOverlapDlg.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

#include <string>

void NUpdateCardInstInfo::SetCard_Inst(std::shared_ptr<NCardInstance> card) {
    m_CardInst = std::move(card);
    if (m_CardInst) {
        UpdateGui();
    }
}

// On an inactive card the row is stored but not drawn; it shows at the next UpdateGui.
void NUpdateCardInstInfo::SetCard_Data(std::shared_ptr<const NCardData> card) {
    m_CardData = std::move(card);
    if (IsActiveAndEnabled()) {
        UpdateGui();
    }
}

NAttribute NUpdateCardInstInfo::GetAttribute() const {
    if (m_OverrideAttribute != NAttribute::None) {
        return m_OverrideAttribute;
    }
    const std::shared_ptr<const NCardData>& row = m_CardInst ? m_CardInst->CardData() : m_CardData;
    return row ? row->m_Attribute : NAttribute::None;
}

void NUpdateCardInstInfo::UpdateGui() {
    const std::shared_ptr<const NCardData>& row = m_CardInst ? m_CardInst->CardData() : m_CardData;
    if (eng::GuiLabel* name = TxName.Get()) {
        name->SetText(row ? row->GetCardNameNS() : std::string());
    }
    UpdateCardCount();
    InitPeriod();
}

void NUpdateCardInstInfo::InitCardInfo() {
    m_CardInst.reset();
    m_CardData.reset();
    m_Selected = false;
    m_CardCnt = 0;
    if (eng::GuiLabel* name = TxName.Get()) {
        name->SetText("");
    }
    UpdateCardCount();
    InitPeriod();
}

// SetCardCnt stores the number without drawing it, so a changed count needs this call: 3 then
// reads "x3".
void NUpdateCardInstInfo::UpdateCardCount() {
    if (eng::GuiLabel* count = m_TxCardCnt.Get()) {
        count->Owner().SetActive(m_bShwoCardCnt);
        count->SetText(m_bShwoCardCnt ? eng::TextFormat::Format("x{0}", m_CardCnt) : std::string());
    }
}

void NUpdateCardInstInfo::InitPeriod() {
    const bool ended = m_CardInst && m_CardInst->GetPeriodEndCheck();
    // Ruling out an ended period keeps the cover and the time from showing together, and a true
    // value also guarantees the hero used for the time text below.
    const bool running = m_CardInst && !ended && m_CardInst->GetPeriodPressChek();
    if (eng::SceneObject* cover = m_PeriodCover.Get()) {
        cover->SetActive(ended);
    }
    if (eng::GuiLabel* time = m_TxPeriodTime.Get()) {
        time->Owner().SetActive(running);
        time->SetText(running ? NUtil::GetRemainTimeString(m_CardInst->GetPeriodSpareTimeSpan())
                              : std::string());
    }
}
