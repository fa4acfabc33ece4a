/*
 * Shows the running coin event's period and description at start and leads from the lobby into its
 * scene. The way in uses two static members: a query that tells whether the lobby is there, and
 * hooks that load the stage stored in the session. Without a running event, the labels keep the
 * template's text.
 */
#include "client/social/events/pages/NEventCoinDozerGui.h"

#include "client/base/NUtil.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/social/NEventInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

void NEventCoinDozerGui::Start() {
    NEventInven* events = NEventInven::sm_Instance.Get();
    m_EventInfo = events ? events->GetEnableEvent(NEventType::CoinDozer) : nullptr;
    if (!m_EventInfo) {
        return;
    }
    if (eng::GuiLabel* period = m_TxEventTime.Get()) {
        // Hours are padded to two digits and the minutes and seconds are fixed text, so hour 9
        // reads "09:00:00".
        period->SetText(eng::TextFormat::Format(
            "{0} {1} ~ {2} {3}", m_EventInfo->beginDate.ToString("yyyy-MM-dd"),
            eng::TextFormat::Format("{0:00}:00:00", static_cast<int>(m_EventInfo->beginHour)),
            m_EventInfo->endDate.ToString("yyyy-MM-dd"),
            eng::TextFormat::Format("{0:00}:00:00", static_cast<int>(m_EventInfo->endHour))));
    }
    if (eng::GuiLabel* desc = m_lbEventDesc.Get()) {
        desc->SetText(eng::TextFormat::Format(NUtil::Localize("Event_CoinDozer_Desc02"), m_EventInfo->Data11,
                                              m_EventInfo->Data12));
    }
}

void NEventCoinDozerGui::OnClick_Shotcut() {
    // The unset query is tested first, because calling an empty std::function throws.
    if (!sm_LobbyOpenQuery || !sm_LobbyOpenQuery()) {
        return;
    }
    // The stage has to be set before the hooks run, since they load the stage just set.
    if (NSession* session = NSession::sm_Session()) {
        session->SetToSceneStage(NSceneStage::SceneStage_CoinDozer);
    }
    sm_OnLoadStage.Run();
}

void NEventCoinDozerGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* page = root.AddComponent<NEventCoinDozerGui>();
        page->m_TxEventTime =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxEventTime", 250.0f));
        page->m_lbEventDesc =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "lbEventDesc", 100.0f));
        NMessageBoxSlots::AddButton(root, "Btn_Shotcut", 0.0f, -200.0f, page, "OnClick_Shotcut",
                                    "Event_CoinDozer");
    });
}
