#include "client/guild/economy/NGuildTrainingGui.h"

#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/guild/NGuildInven.h"

void NGuildTrainingGui::Awake() {
    sm_Instance = eng::Ref<NGuildTrainingGui>(this);
}

void NGuildTrainingGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NGuildTrainingGui::UpdateGuildTrainingGui() {
    const NTroopDic& heroes = NCardTroopInven::TroopDic();
    m_SlotCards.clear();
    if (const NGuildInven* guilds = NGuildInven::sm_Instance.Get()) {
        for (const NetGuildTrainingInfo& training : guilds->m_TrainingInfoList) {
            m_SlotCards.push_back(heroes.FindCardInst(training.cardSeq));
        }
    }
    m_PickCards.clear();
    for (const NTroopDic::CardPtr& hero : heroes.GetDeckCardList()) {
        if (!hero->IsSendTraining() && !hero->IsSendTroop()) {
            m_PickCards.push_back(hero);
        }
    }
}

bool NGuildTrainingGui::IsSetTrainning(const NCardInstance& hero) const {
    for (const NTroopDic::CardPtr& slot : m_SlotCards) {
        if (slot && slot->Card_Seq() == hero.Card_Seq()) {
            return true;
        }
    }
    return false;
}

int NGuildTrainingGui::GetEmptyTrainingSlot() const {
    const int held = static_cast<int>(m_SlotCards.size());
    return held < m_OpenSlotCount ? held : -1;
}

bool NGuildTrainingGui::SetTrainning(const std::shared_ptr<NCardInstance>& hero) {
    if (!hero || GetEmptyTrainingSlot() < 0) {
        return false;
    }
    m_SlotCards.push_back(hero);
    return true;
}
