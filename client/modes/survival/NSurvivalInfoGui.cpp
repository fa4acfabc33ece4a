#include "client/modes/survival/NSurvivalInfoGui.h"

#include "client/model/modes/NSurvivalInven.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

void NSurvivalInfoGui::Awake() {
    sm_Instance = eng::Ref<NSurvivalInfoGui>(this);
}

void NSurvivalInfoGui::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSurvivalInfoGui::UpdateGui() {
    NSurvivalInven* survival = NSurvivalInven::sm_Instance.Get();
    if (!survival) {
        return;
    }
    const NDeathTempleInfo& info = survival->m_DeathTempleInfo;
    if (eng::GuiLabel* label = m_TxLeaguePoint.Get()) {
        label->SetText(eng::TextFormat::Format("{0:#,0}", info.SurvivalLeaguePoint()));
    }
    if (eng::GuiLabel* label = m_TxTierRank.Get()) {
        label->SetText(eng::TextFormat::Format("{0:#,0}", info.m_tierRank));
    }
    if (eng::GuiLabel* label = m_TxBestPoint.Get()) {
        label->SetText(eng::TextFormat::Format("{0:#,0}", info.m_BestSurvivalPoint));
    }
    if (eng::SceneObject* mark = m_SeasonRewardMark.Get()) {
        mark->SetActive(info.m_seasonReward != 0);
    }
}

void NSurvivalInfoGui::UpdateGuiByTroopsInfo() {
    m_Troop.Fill(TroopType::Troop_DeathTemple);
}
