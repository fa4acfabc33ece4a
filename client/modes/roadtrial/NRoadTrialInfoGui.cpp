/*
 * Fills the info panel from the current run in NRoadTrialInven and from the road-trial troop.
 * UpdateGui needs both the store and its RoadTrialInfo, and logs an error and stops without
 * either. It then writes the labels, and when Request_TroopsInfo returns false it has
 * UpdateGuiByTroopsInfo draw the heroes at once. The icons are created on the first draw and
 * reused afterwards.
 */
#include "client/modes/roadtrial/NRoadTrialInfoGui.h"

#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/modes/NRoadTrialInven.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"

#include <string>

void NRoadTrialInfoGui::Awake() {
    sm_Instance = eng::Ref<NRoadTrialInfoGui>(this);
}

void NRoadTrialInfoGui::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NRoadTrialInfoGui::UpdateGui() {
    NRoadTrialInven* store = NRoadTrialInven::sm_Instance.Get();
    if (!store) {
        eng::Log::Error("NRoadTrialInfoGui UpdateGui NRoadTrialInven.sm_Instance is null");
        return;
    }
    if (!store->RoadTrialInfo) {
        eng::Log::Error("NRoadTrialInfoGui UpdateGui NRoadTrialInven.sm_Instance.RoadTrialInfo is null");
        return;
    }
    if (!NCardTroopInven::Request_TroopsInfo(TroopType::Troop_RoadTrial)) {
        UpdateGuiByTroopsInfo();
    }
    const NetRoadTrialInfo& run = *store->RoadTrialInfo;
    if (m_TxCurRound) {
        m_TxCurRound->SetText(std::to_string(run.stageClearIndex));
    }
    if (m_TxRemainResetCount) {
        m_TxRemainResetCount->SetText(std::to_string(NRoadTrialInven::RemainResetCount(run.initCount)));
    }
    if (m_lbSelectLod) {
        // A difficulty of 0 counts as unset: with 0 now and 7 last time the label shows 7, and
        // with both at 0 it shows 1.
        const int lod = store->LevelOfDifficulty() != 0       ? store->LevelOfDifficulty()
                        : store->LastLevelOfDifficulty() != 0 ? store->LastLevelOfDifficulty()
                                                              : 1;
        m_lbSelectLod->SetText(std::to_string(lod));
    }
}

void NRoadTrialInfoGui::UpdateGuiByTroopsInfo() {
    m_Troop.Fill(TroopType::Troop_RoadTrial, NTroopsNo::TroopsNo_1);
    if (m_UpdateCardInfo.empty() && m_objIcon) {
        for (const auto& parent : m_wgtIcon) {
            eng::SceneObject* icon = parent ? m_objIcon->Instantiate(parent.Get()) : nullptr;
            auto* card = icon ? icon->GetComponentInChildren<NUpdateCardInstInfo>(true) : nullptr;
            // A new icon stays hidden until the loop below finds a hero for its slot.
            if (icon) {
                icon->SetActive(false);
            }
            // A slot without a card still gets an entry, so index i keeps matching troop position
            // i + 1.
            m_UpdateCardInfo.emplace_back(card);
        }
    }
    for (std::size_t i = 0; i < m_UpdateCardInfo.size(); ++i) {
        NUpdateCardInstInfo* card = m_UpdateCardInfo[i].Get();
        auto hero = m_Troop.At(static_cast<std::uint8_t>(i + 1));
        if (card && hero) {
            card->Owner().SetActive(true);
            card->SetCard_Inst(hero);
        }
    }
}
