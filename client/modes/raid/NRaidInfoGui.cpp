/*
 * Directs the raid information panel for one selected boss row. Opening a row stores it as the
 * selection, hands it to the detail tab and goes through ChangeMenu, which the tab toggles use as
 * well. ChangeMenu shows the matching panel, then either starts a server request or fills the tab
 * from the answer kept on the row. It finishes through ShowUI, which sets the attack button on the
 * boss list.
 */
#include "client/modes/raid/NRaidInfoGui.h"

#include "client/base/NUtil.h"
#include "client/model/modes/NRaidInven.h"
#include "client/modes/raid/NRaidBossInvenGui.h"
#include "client/modes/raid/NRaidDetailInfo.h"
#include "client/modes/raid/NRaidRankGui.h"
#include "client/net/session/NSession.h"
#include "client/wire/RaidProgress.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiToggle.h"

void NRaidInfoGui::Awake() {
    sm_Instance = eng::Ref<NRaidInfoGui>(this);
}

void NRaidInfoGui::Start() {
    ShowUI(false);
}

void NRaidInfoGui::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// Keeps the tab chosen last, as m_RaidDetailMenu is passed back unchanged. A null row clears the
// selection, and ChangeMenu then hides the panels and shows the notice.
void NRaidInfoGui::OpenRaidDetailInfo(NUpdateRaidBossInfo* raidInfo) {
    m_RaidInfo = eng::Ref<NUpdateRaidBossInfo>(raidInfo);
    if (raidInfo && raidInfo->RaidInfo()) {
        if (NRaidInven* raids = NRaidInven::sm_Instance.Get()) {
            raids->m_SelectRaidSeq = raidInfo->RaidInfo()->RaidSeq;
        }
        // An ended raid does not replace the remembered one, so the value stays on the last opened
        // raid that was not over.
        if (raidInfo->RaidInfo()->IsProgress != RaidProgress::End) {
            NRaidBossInvenGui::sm_LastSelectProgressRaid = raidInfo->RaidInfo()->RaidSeq;
        }
    }
    // Must come before ChangeMenu, which may fill the detail tab at once from the stored answer:
    // SetSelectBoss is what takes the end time for the countdown, and InitRaidDetailInfo does not.
    if (raidInfo) {
        if (NRaidDetailInfo* detail = NRaidDetailInfo::sm_Instance.Get()) {
            detail->SetSelectBoss(raidInfo);
        }
    }
    ChangeMenu(m_RaidDetailMenu);
}

void NRaidInfoGui::OnChange_RaidMenu(int type) {
    if (type < 0 || static_cast<std::size_t>(type) >= m_tgRaidTab.size()) {
        return;
    }
    // A toggle that is off is ignored, so when one tab goes off and another comes on, just the
    // latter changes the menu.
    if (const eng::GuiToggle* toggle = m_tgRaidTab[static_cast<std::size_t>(type)].Get();
        toggle && toggle->Value()) {
        ChangeMenu(static_cast<RaidDetailType>(type));
    }
}

void NRaidInfoGui::ShowUI(bool isOpen) {
    NRaidBossInvenGui* list = NRaidBossInvenGui::sm_Instance.Get();
    if (!list) {
        return;
    }
    const NUpdateRaidBossInfo* row = m_RaidInfo.Get();
    const bool live = isOpen && row && row->RaidInfo() && row->RaidInfo()->IsProgress != RaidProgress::End;
    list->SetAttackButton(live);
}

void NRaidInfoGui::ChangeMenu(RaidDetailType menu) {
    m_RaidDetailMenu = menu;
    const auto index = static_cast<std::size_t>(menu);
    NUpdateRaidBossInfo* row = m_RaidInfo.Get();
    // A row whose raid record is missing counts as no selection, which also protects the read of
    // RaidSeq further down.
    const bool shown = row && row->RaidInfo();
    for (std::size_t i = 0; i < m_objInfoList.size(); ++i) {
        if (eng::SceneObject* panel = m_objInfoList[i].Get()) {
            panel->SetActive(shown && i == index);
        }
    }
    // Without a selected raid the notice says what to do first.
    if (eng::GuiLabel* notice = m_lbNotice.Get()) {
        notice->Owner().SetActive(!shown);
        if (!shown) {
            notice->SetText(menu == RaidDetailType::R_Rank         ? NUtil::Localize("Label_Raid_RankRaid")
                            : menu == RaidDetailType::R_DetailInfo ? NUtil::Localize("Label_Raid_JoinRaid")
                                                                   : std::string());
        }
    }
    if (!shown) {
        // With no record to go by, ShowUI disables the attack button even though it is told the
        // panel is open.
        ShowUI(true);
        return;
    }
    const std::uint64_t raidSeq = row->RaidInfo()->RaidSeq;
    NSession* session = NSession::sm_Session();
    // Each row asks again once its 5-second window has passed; within it the stored answer is shown.
    if (menu == RaidDetailType::R_DetailInfo) {
        // The session is tested first, so without one the window check is not made and the stored
        // answer is used. If nothing is stored either, the tab keeps its former content.
        if (session && row->CheckInfoReflashTime()) {
            session->StartTask(session->Process_RaidDetailinfo(raidSeq));
        } else if (row->RaidDetailInfo) {
            if (NRaidDetailInfo* detail = NRaidDetailInfo::sm_Instance.Get()) {
                detail->InitRaidDetailInfo(row, *row->RaidDetailInfo);
            }
        }
        ShowUI(true);
        return;
    }
    if (menu != RaidDetailType::R_Rank) {
        ShowUI(true);
        return;
    }
    if (session && row->CheckRankReflashTime()) {
        session->StartTask(session->Process_RaidRank(raidSeq));
    } else if (row->RankList) {
        if (NRaidRankGui* rank = NRaidRankGui::sm_Instance.Get()) {
            rank->InitRaidRankList(*row->RankList);
        }
    }
    ShowUI(true);
}
