#include "client/model/NNetBuffInven.h"

#include "client/battle/NGameManager.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NDataManager.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"
#include "client/net/session/NSessionStores.h"

#include <algorithm>
#include <array>

namespace {

// The screens that show the player's heroes with the power-up.
constexpr std::array kPowerUpStages{
    NSceneStage::SceneStage_Hero,           NSceneStage::SceneStage_Aventure,
    NSceneStage::SceneStage_InfiniteSelect, NSceneStage::SceneStage_Raid,
    NSceneStage::SceneStage_RaidDeck,       NSceneStage::SceneStage_Daily,
    NSceneStage::SceneStage_RoadTrial,      NSceneStage::SceneStage_RoadTrialDeck,
    NSceneStage::SceneStage_InfinityDeck,   NSceneStage::SceneStage_ArenaDeck,
};

// The battle modes that give it; the player-versus-player, invasion and guild-war battles give none.
constexpr std::array kPowerUpModes{
    NGameMode::Adventure,   NGameMode::CrystalDungeon, NGameMode::Infinity, NGameMode::Dragon,
    NGameMode::DeathTemple, NGameMode::Quest,          NGameMode::GameView, NGameMode::DailyDungeon,
    NGameMode::Event,       NGameMode::Raid,           NGameMode::Story,    NGameMode::RoadTrial,
};

bool PowerUpCounts() {
    // Reading the stage never makes a session.
    if (const NSession* session = NSession::Existing();
        session && std::ranges::find(kPowerUpStages, session->CurrentStage()) != kPowerUpStages.end()) {
        return true;
    }
    const NGameManager* manager = NGameManager::sm_GameManager.Get();
    return manager && std::ranges::find(kPowerUpModes, manager->GetGameMode()) != kPowerUpModes.end();
}

}  // namespace

NNetBuffInven::NNetBuffInstance::NNetBuffInstance(std::shared_ptr<NetBuffInfo> info) : net(std::move(info)) {
    NDataManager* dataManager = NDataManager::sm_Instance.Get();
    if (dataManager && net) {
        data = dataManager->FindBuffData(static_cast<int>(net->buff_index));
    }
}

bool NNetBuffInven::NNetBuffInstance::IsAlive() const {
    return IsAlive(NUserInstance::GetNow());
}

eng::TimeSpan NNetBuffInven::NNetBuffInstance::RemaindTime() const {
    return RemaindTime(NUserInstance::GetNow());
}

eng::TimeSpan NNetBuffInven::NNetBuffInstance::RemaindTime(const eng::DateTime& now) const {
    if (!net || net->end_date <= now) {
        return eng::TimeSpan();
    }
    return net->end_date - now;
}

void NNetBuffInven::Awake() {
    sm_Instance = eng::Ref<NNetBuffInven>(this);
}

void NNetBuffInven::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NNetBuffInven::BuildBuffInstance(const std::vector<NetBuffInfo>& recv) {
    m_NetBuffInstance.clear();
    for (const NetBuffInfo& info : recv) {
        AddBuffInst(&info);
    }
}

void NNetBuffInven::AddBuffInst(const NetBuffInfo* info) {
    if (!info) {
        return;
    }
    for (const std::shared_ptr<NNetBuffInstance>& buff : m_NetBuffInstance) {
        if (buff && buff->net && buff->net->buff_index == info->buff_index) {
            *buff->net = *info;
            return;
        }
    }
    m_NetBuffInstance.push_back(std::make_shared<NNetBuffInstance>(std::make_shared<NetBuffInfo>(*info)));
}

NNetBuffInven::NNetBuffInstance* NNetBuffInven::FindBuff(NBuffType type) {
    for (const std::shared_ptr<NNetBuffInstance>& buff : m_NetBuffInstance) {
        if (buff && buff->data && buff->data->GetBuffType() == type) {
            return buff.get();
        }
    }
    return nullptr;
}

bool NNetBuffInven::ExistBuff(NBuffType type) {
    NNetBuffInstance* buff = FindBuff(type);
    return buff && buff->IsAlive();
}

void NNetBuffInven::UpdateBuffInstance() {
    // Runs every frame: the clock is read once for the whole sweep, and not at all without buffs.
    if (m_NetBuffInstance.empty()) {
        return;
    }
    const eng::DateTime now = NUserInstance::GetNow();
    std::erase_if(m_NetBuffInstance, [&now](const std::shared_ptr<NNetBuffInstance>& buff) {
        return !buff || !buff->IsAlive(now);
    });
}

void NNetBuffInven::SetBuff(NPlayer* unit) {
    const NCardInstance* card = unit ? unit->CardInst() : nullptr;
    if (!card) {
        return;
    }
    // Only the player's own heroes: a friend's hero in a visit screen gets nothing.
    if (!NCardTroopInven::TroopDic().FindCardInst(card->CardSeq())) {
        return;
    }
    if (!PowerUpCounts()) {
        return;
    }
    NNetBuffInven* inven = sm_Instance.Get();
    if (!inven || !inven->ExistBuff(NBuffType::AC_PowerUp)) {
        return;
    }
    NDataManager* dataManager = NDataManager::sm_Instance.Get();
    std::shared_ptr<const NBuffData> row =
        dataManager ? dataManager->FindBuffData(kPowerUpBuffIndex) : nullptr;
    NAbilityBase* ability = unit->m_Ability.Get();
    if (!row || !ability) {
        return;
    }
    ability->AddBuffInstance(unit, nullptr, std::move(row), nullptr, nullptr, eng::Vector3{0.0f, 0.0f, 0.0f},
                             false, true);
}

// The session reset empties this store for the next account.
static const NSessionStores::Join kNetBuffInvenStore{25, "NNetBuffInven",
                                                     &NSessionStores::ClearInstance<NNetBuffInven>};
