#include "client/battle/NCardManager.h"

#include "client/battle/NPlayer.h"
#include "client/model/NCardInstance.h"

// Bodies below that only return a default are filled by the side's owner.

std::uint64_t NCardManager::NewBattleSeq() {
    return sm_NextBattleSeq++;
}

void NCardManager::Awake() {
    // The first side of a battle scene starts the battle's reserved numbers afresh, so that a battle
    // replays with the same numbers.
    if (sm_LiveSides++ == 0) {
        sm_NextBattleSeq = kBattleSeqBase;
    }
}

void NCardManager::Start() {}

void NCardManager::Update() {}

void NCardManager::OnDestroy() {
    --sm_LiveSides;
}

void NCardManager::ForcePrepairNextWave() {
    m_ProcEnable = false;
    PrepairNextWave();
}

void NCardManager::Init() {
    m_WaveIndex = 0;
    m_ProcTime = 0.0f;
    m_ProcEnable = true;
    m_ClearSlow = true;
    m_PvpSkillOrder = 0;
    m_PvpUltiOrder = 0;
}

void NCardManager::ForceGameEnd() {}  // filled by the side's owner

eng::Vector3 NCardManager::GetBattlePositionFromSpot(const eng::Vector3& spotPos,
                                                     const eng::Quaternion& /*spotRot*/,
                                                     std::uint8_t /*deckSlotPos*/, TroopType /*troopType*/,
                                                     NFormationType /*campType*/, bool /*flip*/) const {
    return spotPos;  // filled by the side's owner
}

eng::Vector3 NCardManager::GetBattlePosition(int /*waveIdx*/, std::uint8_t /*deckSlotPos*/) {
    return {};  // filled by the side's owner
}

void NCardManager::PrepareSpawnList(int /*idx*/, bool /*flip*/, TroopType troopType,
                                    NFormationType campType) {
    m_PrepareTroopType = troopType;  // filled by the side's owner
    m_PrepareFormationType = campType;
}

eng::Vector3 NCardManager::GetPreparePos(int /*idx*/) const {
    return {};  // filled by the side's owner
}

eng::Vector3 NCardManager::GetSpotPos(int /*idx*/) const {
    return {};  // filled by the side's owner
}

eng::Quaternion NCardManager::GetSpotRot(int /*idx*/) const {
    return eng::Quaternion::Identity();  // filled by the side's owner
}

void NCardManager::DeckPlayerMoveToBattleSpot(NTeamFlag /*teamFlag*/, int /*waveIdx*/, bool /*immMove*/) {
}  // filled by the side's owner

void NCardManager::SetVictorySync() {}                            // filled by the side's owner
void NCardManager::BackUpRecoverTransform() {}                    // filled by the side's owner
void NCardManager::StopSync() {}                                  // filled by the side's owner
void NCardManager::StopNave() {}                                  // filled by the side's owner
void NCardManager::OnNotify_PlayerState(NPlayer* /*nPlayer*/) {}  // filled by the side's owner

void NCardManager::CreateDeckGauge(bool /*initActive*/, NPlayerStateInfo* /*playerStateInfo*/) {
}  // filled by the side's owner
void NCardManager::CreateDeckGauge(bool /*initActive*/) {}  // filled by the side's owner
void NCardManager::DestroyDeckGauge() {}                    // filled by the side's owner
void NCardManager::ShowDeckGauge(bool /*show*/) {}          // filled by the side's owner
void NCardManager::ShowDeck(bool /*show*/) {}               // filled by the side's owner
void NCardManager::SetObjActivePlayer(bool /*active*/, const NPlayer* /*exceptPlayer*/) {
}  // filled by the side's owner
void NCardManager::RenderPlayerModel(bool /*active*/, const NPlayer* /*nPlayer*/) {
}  // filled by the side's owner
void NCardManager::ShowPlayerModel(bool /*active*/, const NPlayer* /*exceptPlayer*/) {
}  // filled by the side's owner
void NCardManager::SetPlayerObjectList(ObjectList& /*deckObjList*/, bool /*exceptDeath*/,
                                       const ObjectList* /*exceptObjList*/) const {
}  // filled by the side's owner
void NCardManager::SetPlayerObjectList(PlayerList& /*deckObjList*/, bool /*exceptDeath*/,
                                       const ObjectList* /*exceptObjList*/) const {
}  // filled by the side's owner
void NCardManager::SetShader(std::string_view /*shaderName*/, const ObjectList* /*excpetList*/) {
}  // filled by the side's owner
void NCardManager::RecoverColor(const ObjectList* /*excpetList*/) {}   // filled by the side's owner
void NCardManager::ClearFade(const ObjectList* /*excpetList*/) {}      // filled by the side's owner
void NCardManager::RecoverShader(const ObjectList* /*excpetList*/) {}  // filled by the side's owner
void NCardManager::SetRimColor(const eng::Color& /*rimColor*/) {}      // filled by the side's owner

NCardManager::RecordPtr NCardManager::SpawnPlayer(std::shared_ptr<NCardInstance> /*cardInst*/,
                                                  bool /*spawnEff*/, bool /*destroyOnDeath*/,
                                                  NTeamFlag /*teamFlag*/, TroopType /*troopType*/,
                                                  NTroopsNo /*troopNo*/) {
    return nullptr;  // filled by the side's owner
}

NCardManager::RecordPtr NCardManager::SpawnTrap(std::shared_ptr<NCardInstance> /*cardInst*/,
                                                NTeamFlag /*teamFlag*/, const eng::Vector3& /*pos*/,
                                                const eng::Quaternion& /*rot*/) {
    return nullptr;  // filled by the side's owner
}

eng::SceneObject* NCardManager::SpawnObject(const eng::Vector3& /*position*/,
                                            const eng::Quaternion& /*rotation*/,
                                            std::string_view /*resPath*/) {
    return nullptr;  // filled by the side's owner
}

eng::Task NCardManager::SpawnObjectCo(float /*waitSec*/, eng::Vector3 /*position*/,
                                      eng::Quaternion /*rotation*/, std::string /*resPath*/) {
    co_return;  // filled by the side's owner
}

eng::Task NCardManager::SpawnDropCo(float /*waitTime*/, std::optional<NObjectTemplate> /*deathSpawnPrefab*/,
                                    eng::Vector3 /*pos*/,
                                    NPlayerStateInfo::NDeathSpawnType /*deathSpawnType*/) {
    co_return;  // filled by the side's owner
}

void NCardManager::EquipPlayer(const NTroopData* /*troopData*/, NCardInstance* /*cardInst*/,
                               std::uint8_t /*deckSlot*/, int /*atIdx*/, NPlayer* /*nPlayer*/) {
}  // filled by the side's owner
void NCardManager::EquipPlayerList(const NTroopData* /*troopData*/, TroopType /*troop*/,
                                   NTroopsNo /*troopsNo*/) {}  // filled by the side's owner

void NCardManager::AddDeckDamage(NPlayer* /*attPlayer*/, NPlayer* /*onhitPlayer*/, std::int64_t /*adDamage*/,
                                 std::int64_t /*apDamage*/) {}  // filled by the side's owner

void NCardManager::AddDeckKill(int kill) {
    m_DeckTotalKill = std::max(0, m_DeckTotalKill + kill);
}

void NCardManager::ClearPlayerList() {}  // filled by the side's owner

eng::Task NCardManager::ClearPlayerListCo(float /*waitTime*/) {
    co_return;  // filled by the side's owner
}

void NCardManager::RemovePlayerObj(eng::SceneObject* /*playerObj*/) {}  // filled by the side's owner
void NCardManager::ClearTrapList() {}                                   // filled by the side's owner

NPlayerStateInfo* NCardManager::FindPlayerStateInfo(std::uint64_t /*seq*/) const {
    return nullptr;  // filled by the side's owner
}
NPlayer* NCardManager::FindPlayer(std::uint64_t /*seq*/) const {
    return nullptr;  // filled by the side's owner
}
NPlayer* NCardManager::FindPlayerByDeckSlot(std::uint8_t /*deckSlot*/) const {
    return nullptr;  // filled by the side's owner
}
NPlayer* NCardManager::FindPlayerByDeckSlot(TroopType /*troop_type*/, NTroopsNo /*troopsNo*/,
                                            std::uint8_t /*deckSlot*/) const {
    return nullptr;  // filled by the side's owner
}
NPlayerStateInfo* NCardManager::FindPlayerStateInfoByDeckSlot(int /*deckSlot*/) const {
    return nullptr;  // filled by the side's owner
}
NPlayerStateInfo* NCardManager::FindPlayerStateInfoByPlayer(const NPlayer* /*nPlayer*/) const {
    return nullptr;  // filled by the side's owner
}
NPlayer* NCardManager::FindPlayerByCardIndex(int /*CardIndex*/) const {
    return nullptr;  // filled by the side's owner
}
NPlayer* NCardManager::FindPlayerByCardGroup(int /*cardGroup*/) const {
    return nullptr;  // filled by the side's owner
}
NPlayer* NCardManager::FindPlayerByClass(int /*classId*/) const {
    return nullptr;  // filled by the side's owner
}

NPlayerStateInfo* NCardManager::GetPlayerList(int /*at*/) const {
    return nullptr;  // filled by the side's owner
}
NCardManager::PlayerList NCardManager::GetPlayerList(const NPlayer* /*exceptPlayer*/) const {
    return {};  // filled by the side's owner
}
NCardManager::PlayerList NCardManager::GetEnablePlayerList(const NPlayer* /*exceptPlayer*/) const {
    return {};  // filled by the side's owner
}
NCardManager::PlayerList NCardManager::GetPlayerListSort(const eng::Vector3& /*searchPos*/,
                                                         bool /*ascending*/) {
    return {};  // filled by the side's owner
}
NPlayerStateInfo* NCardManager::AvailableTargetPlayerInfo(int /*deckSlot*/, bool /*olnyDeath*/,
                                                          bool /*includeDeath*/) const {
    return nullptr;  // filled by the side's owner
}
NPlayerStateInfo* NCardManager::AvailableTargetPlayerInfoOrder(int /*Order*/, bool /*olnyDeath*/,
                                                               bool /*includeDeath*/) const {
    return nullptr;  // filled by the side's owner
}
NPlayerStateInfo* NCardManager::AvailableTargetPlayerInfoAt(int /*at*/, bool /*olnyDeath*/,
                                                            bool /*includeDeath*/) const {
    return nullptr;  // filled by the side's owner
}

void NCardManager::SearchPlayer(bool /*olnyDeath*/, bool /*includeDeath*/, const eng::Vector3& /*searchPos*/,
                                float /*searchRange*/, PlayerList* /*targetList*/, int /*maxCount*/,
                                const ObjectList* /*exceptList*/, bool /*descending*/) {
}  // filled by the side's owner
void NCardManager::SearchPlayerChain(bool /*olnyDeath*/, bool /*includeDeath*/, NPlayer* /*searchPlayer*/,
                                     float /*searchRange*/, PlayerList* /*targetList*/, int /*maxCount*/,
                                     ObjectList* /*exceptList*/) {}  // filled by the side's owner

bool NCardManager::IsReadyToBattle() const {
    return true;  // filled by the side's owner
}
bool NCardManager::IsQueueAction() const {
    return false;  // filled by the side's owner
}
NPlayer* NCardManager::GetSkillActionPlayer() const {
    return nullptr;  // filled by the side's owner
}
bool NCardManager::IsNaviActive() const {
    return false;  // filled by the side's owner
}

void NCardManager::ClearExpireBuffInst() {}                       // filled by the side's owner
void NCardManager::DestroyClearAble() {}                          // filled by the side's owner
void NCardManager::ClearBuffInst(bool /*exceptClearable*/) {}     // filled by the side's owner
void NCardManager::SetAiState_None() {}                           // filled by the side's owner
void NCardManager::SetTurnQueueProcTime(float /*activeTime*/) {}  // filled by the side's owner
