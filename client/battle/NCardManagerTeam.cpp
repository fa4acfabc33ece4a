#include "client/battle/NCardManager.h"

#include "client/battle/NPlayer.h"
#include "client/model/NCardInstance.h"

// Team AI, team buffs and battle power. Bodies that only return a default are filled by the side's owner.

void NCardManager::ThinkAi() {}
void NCardManager::UpdateAi() {}
void NCardManager::ProcessTurn() {}
void NCardManager::ResetSkillCool() {}
void NCardManager::OnEmotion_GameState(NGameState /*gameState*/) {}
void NCardManager::ClearPlayerSkillReserve() {}
void NCardManager::SetAiLockTime(float /*duration*/) {}
void NCardManager::ClearAiAndUltimate(bool /*lockAi*/) {}
void NCardManager::ClearUltimate() {}
void NCardManager::ClearLoopSkill() {}
void NCardManager::ClearSkill() {}
void NCardManager::SetCollider(bool /*collide*/) {}
void NCardManager::SetCineShow(bool /*show*/, const NPlayer* /*except*/) {}
void NCardManager::SetDeckEmotion(bool /*withVoice*/) {}
void NCardManager::ClearUnMoveEnableState() {}
void NCardManager::BattleBegin() {}
void NCardManager::BattleEnd() {}

void NCardManager::InitWave() {
    m_ProcEnable = true;
    m_ProcTime = 0.0f;
    m_WaveTotalDamage = 0;
}

bool NCardManager::IsAlive() const {
    return false;
}

std::int64_t NCardManager::GetTotalHp() const {
    return 0;
}

NPlayer* NCardManager::GetPlayerRand(int /*exceptCardGroup*/) const {
    return nullptr;
}

NPlayer* NCardManager::GetForwardPlayer() const {
    return nullptr;
}

NCardManager::PlayerList NCardManager::GetFrontLine(bool /*force*/) const {
    return {};
}

NCardManager::PlayerList NCardManager::GetBackLine(bool /*force*/) const {
    return {};
}

void NCardManager::UpdateRaidBossHpMana() {}

bool NCardManager::IsBossCard(int /*cardGroup*/) {
    return false;
}

eng::Task NCardManager::RebirthDeckCo() {
    co_return;
}

void NCardManager::SetFormationBuff(NPlayer* /*nPlayer*/) {}
void NCardManager::SetLeaderSkill(NPlayer* /*nPlayer*/) {}
void NCardManager::SetAccountSkill(NPlayer* /*nPlayer*/) {}
void NCardManager::SetGuildSkill(NPlayer* /*nPlayer*/) {}
void NCardManager::SetCostumeBuff(NPlayer* /*nPlayer*/) {}

int NCardManager::GetCardBattleAbility(const NCardInstance* /*cardInst*/, NPlayer* /*refPlayer*/,
                                       const std::vector<NPlayer*>& /*deckPlayerList*/,
                                       NTeamFlag /*teamFlag*/, bool /*exceptAbility*/) {
    return 0;
}

int NCardManager::GetTotalDeckBattleAbility(const std::vector<std::shared_ptr<NCardInstance>>& /*deckList*/,
                                            const std::vector<NPlayer*>& /*refPlayerList*/, bool /*emotion*/,
                                            NTeamFlag /*teamFlag*/) {
    return 0;
}

int NCardManager::GetCardSupportAbility(const NCardInstance* /*cardInst*/) {
    return 0;
}
