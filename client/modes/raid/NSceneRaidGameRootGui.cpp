/*
 * Extends the battle screen with the raid's countdown, a boss gauge that is already in place and a
 * damage score refreshed on each update.
 */
#include "client/modes/raid/NSceneRaidGameRootGui.h"

#include "client/base/NUtil.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/screen/NVitalGauge.h"
#include "client/data/NConstantsCS.h"
#include "engine/gui/GuiLabel.h"

#include <fmt/format.h>

#include <cmath>

void NSceneRaidGameRootGui::CreateBossVitalGauge(NPlayer* nPlayer) {
    if (NVitalGauge* gauge = m_RaidBossVitalGauge.Get()) {
        gauge->SetAttachPlayer(nPlayer);
    }
}

void NSceneRaidGameRootGui::Update() {
    NSceneGameRootGui::Update();
    eng::GuiLabel* score = m_TxRaidScore.Get();
    const NEnemyManager* enemies = NEnemyManager::sm_Instance.Get();
    if (score && enemies) {
        score->SetText(NUtil::GetMoneyString(static_cast<double>(enemies->DeckTotalDamage()), 0));
    }
}

std::string NSceneRaidGameRootGui::RemainTextOf(float fTime) {
    const double limit = NConstantsCS::Raid::RAID_GAME_LIMIT_TIME;
    // A play time past the limit counts as 0, so the text never turns negative. With a limit of
    // 180 and a play time of 60.5, 119.5 remain, which floors to 119 and reads "01:59".
    const double remain = limit >= fTime ? limit - fTime : 0.0;
    const auto seconds = static_cast<long long>(std::floor(remain));
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void NSceneRaidGameRootGui::SetTime(float fTime) {
    m_RemainText = RemainTextOf(fTime);
    if (eng::GuiLabel* label = m_lbTime.Get()) {
        label->SetText(m_RemainText);
    }
}
