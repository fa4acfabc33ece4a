/*
 * Fills the boost page in Start from the enabled MultipleReward records. One pass over them builds
 * the hour lines and picks the record whose dates and rates are shown. That record stays in
 * m_EventInfo, which EventString reads, so its text is empty until a record has been found. The
 * formatting itself sits in the static BoostsText, which needs no page and takes whichever record
 * it is given.
 */
#include "client/social/events/pages/NEventBurning.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/social/NEventInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "client/social/events/NEventDlg.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

void NEventBurning::Start() {
    NEventInven* events = NEventInven::sm_Instance.Get();
    if (!events) {
        return;
    }
    std::string hours;
    for (const NetEventInfo* info : events->GetEnableEventList(NEventType::MultipleReward)) {
        if (!info) {
            continue;
        }
        // Only the first non-null record is kept, while the loop goes on to collect the hours of
        // the others.
        if (!m_EventInfo) {
            m_EventInfo = info;
        }
        const std::string begin = eng::TextFormat::Format("{0:00}:00", static_cast<int>(info->beginHour));
        const std::string end = eng::TextFormat::Format("{0:00}:00", static_cast<int>(info->endHour));
        // Hours 9 and 21 give "09:00 ~ 21:00". A further record goes on a line of its own below,
        // so the text neither starts nor ends with a line break.
        hours = hours.empty() ? eng::TextFormat::Format("{0} ~ {1}", begin, end)
                              : eng::TextFormat::Format("{0}\n{1} ~ {2}", hours, begin, end);
    }
    if (!m_EventInfo) {
        return;
    }
    if (eng::GuiLabel* time = m_TxEventTime.Get()) {
        time->SetText(PeriodDates(*m_EventInfo));
    }
    if (eng::GuiLabel* desc = m_TxEventDesc.Get()) {
        desc->SetText(EventString("\n"));
    }
    if (eng::GuiLabel* repeat = m_lbRepeatTimes.Get()) {
        repeat->SetText(hours);
    }
}

std::string NEventBurning::EventString(std::string_view delimiter) const {
    return BoostsText(m_EventInfo, delimiter);
}

std::string NEventBurning::BoostsText(const NetEventInfo* info, std::string_view delimiter) {
    std::string text;
    if (!info) {
        return text;
    }
    for (const Boost& boost : kBoosts) {
        const int value = info->DataAt(boost.field);
        // A rate below 1 is left out together with its delimiter: values 50, 0, 20, 0, 0 joined by
        // ", " give the first term with +50%, then the third with +20%.
        if (value < 1) {
            continue;
        }
        const std::string term = NUtil::Localize(boost.term);
        text = text.empty() ? eng::TextFormat::Format("{0} +{1}%", term, value)
                            : eng::TextFormat::Format("{0}{1}{2} +{3}%", text, delimiter, term, value);
    }
    return text;
}

void NEventBurning::OnClick_Shotcut() {
    LoadStage(NSceneStage::SceneStage_Aventure, true);
}

void NEventBurning::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* page = root.AddComponent<NEventBurning>();
        page->m_TxEventTime =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxEventTime", 250.0f));
        page->m_TxEventDesc =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxEventDesc", 100.0f));
        page->m_lbRepeatTimes =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "lbRepeatTimes", -50.0f));
        NMessageBoxSlots::AddButton(root, "Btn_Shotcut", 0.0f, -200.0f, page, "OnClick_Shotcut",
                                    "Label_Shortcut");
    });
}
