/*
 * Keeps the invasion information panel current. UpdateGui writes the counts and levels from the
 * NInvadeInven store when it is called, while UpdateTime runs on every Update and refreshes the
 * base's state and the production countdown, each on its own timer. When production falls due and
 * the storage has room, it moves the due time forward locally and asks the session for fresh
 * information.
 */
#include "client/modes/invade/NInvadeInfoGui.h"

#include "client/base/NUtil.h"
#include "client/data/NConstantsCS.h"
#include "client/model/modes/NInvadeInven.h"
#include "client/modes/invade/NInvadeGuiParts.h"
#include "client/net/session/NSession.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

#include <string>

namespace {

using D = NConstantsCS::InvadeDefine;

std::string Money(std::int64_t value) {
    return NUtil::GetMoneyString(std::to_string(value));
}

}  // namespace

// Both timers begin at zero, so the state text first appears after about 0.2 seconds and the
// production countdown after about 1 second.
void NInvadeInfoGui::Start() {
    m_DoShieldTime = true;
    m_DoNextGatherTime = true;
    m_ProcShieldTime = 0.0f;
    m_ProcNextGatherTime = 0.0f;
}

eng::Color NInvadeInfoGui::GetColor(int index) const {
    // An index outside the list gives white, so the panel also works with an empty m_StateColors.
    return index >= 0 && index < static_cast<int>(m_StateColors.size()) ? m_StateColors[static_cast<std::size_t>(index)]
                                                                        : eng::Color::White();
}

void NInvadeInfoGui::UpdateGui() {
    using NInvadeGuiParts::SetText;
    const NInvadeInven* invade = NInvadeInven::sm_Instance.Get();
    if (!invade) {
        return;
    }
    // This does not force the time texts to redraw; they still wait for their intervals.
    UpdateTime();
    SetText(m_lbTotalGatherGoldOreCount, Money(invade->m_TotalGatherGoldOreCount));
    SetText(m_lbMiningCount,
            eng::TextFormat::Format("{0}/{1}", static_cast<int>(invade->m_MiningCount), D::MAX_MINING_PER_DAY));
    SetText(m_lbGatherLevel, eng::TextFormat::Format("Lv.{0}", static_cast<int>(invade->m_MineEnhance)));
    SetText(m_lbGoldOreCount, eng::TextFormat::Format("{0} / {1}", Money(invade->m_Gold_Ore),
                                                      Money(invade->GetGoldOreStorageMax())));
    SetText(m_lbMiningCountPerHour, Money(NInvadeInven::GetMiningCount(invade->m_MineEnhance)));
}

void NInvadeInfoGui::UpdateTime() {
    using NInvadeGuiParts::SetText;
    NInvadeInven* invade = NInvadeInven::sm_Instance.Get();
    if (!invade) {
        return;
    }
    // Unscaled time keeps the countdowns running when the game's time scale is slowed or zero.
    const float dt = NUtil::UnscaledDeltaTime();
    if (m_DoShieldTime) {
        m_ProcShieldTime += dt;
        if (m_ProcShieldTime >= 0.2f) {
            const eng::DateTime now = NSession::ServerNow();
            std::string state;
            std::string time;
            eng::Color color;
            // The order sets the priority: a running shield hides a recent invasion. Without a
            // shield, an invasion one day old shows the invaded state with two days left.
            if (invade->m_ShieldTime >= now) {
                state = NUtil::Localize("InvadeState_Protection");
                color = GetColor(2);
                time = NUtil::GetTimeString(invade->m_ShieldTime - now);
                m_ProcShieldTime = 0.0f;
            } else if (now < invade->m_InvadeTime.AddDays(3)) {
                state = NUtil::Localize("InvadeState_Invade");
                color = GetColor(1);
                time = NUtil::GetTimeString(invade->m_InvadeTime.AddDays(3) - now);
                m_ProcShieldTime = 0.0f;
            } else {
                // Without a shield or a recent invasion the state is looked at again every frame.
                state = NUtil::Localize("InvadeState_Protection");
                color = GetColor(0);
                time = NUtil::Localize("Unlimitedness");
            }
            SetText(m_lbState, state, color);
            SetText(m_lbStateTime, time, color);
        }
    }
    if (m_DoNextGatherTime) {
        m_ProcNextGatherTime += dt;
        if (m_ProcNextGatherTime >= 1.0f) {
            const eng::DateTime now = NSession::ServerNow();
            // The timer is reset only while time is left. With a full storage neither branch runs
            // and the timer stays past 1 second, so the check repeats every frame and the request
            // goes out once there is room.
            if (now < invade->m_NextGatheringTime) {
                m_ProcNextGatherTime = 0.0f;
                SetText(m_lbNextGatheringTime, NUtil::GetTimeString(invade->m_NextGatheringTime - now));
            } else if (invade->m_Gold_Ore < invade->GetGoldOreStorageMax()) {
                // The mine produced: the answer brings the new ore and the next production time.
                invade->m_NextGatheringTime = now.AddMinutes(D::MINING_MINUTE);
                // The due time has already moved ahead, so the next frame counts down again
                // instead of sending a second request while this one is under way.
                if (NSession* session = NSession::sm_Session()) {
                    session->StartTask(session->Process_InvadeInfo(), "Process_InvadeInfo");
                }
            }
        }
    }
}
