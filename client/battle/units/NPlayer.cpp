#include "client/battle/units/NPlayer.h"

#include "client/battle/NBattleHooks.h"
#include "client/battle/NCardManager.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/realtime/input/NCinemaHandle.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NCardEmotionManager.h"
#include "client/battle/units/NNaviBase.h"
#include "client/battle/units/NSkillInven.h"
#include "client/battle/units/trails/NGroundPlanInfo.h"
#include "client/data/NAbilityData.h"
#include "client/data/NCardData.h"
#include "client/data/NCostumeData.h"
#include "client/data/NDataManager.h"
#include "client/model/NCardInfo.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/anim/Animator.h"
#include "engine/cinema/CutScene.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"

#include <algorithm>

namespace {

const NCardData* RowOf(const NCardInstance* card) {
    return card ? card->CardData().get() : nullptr;
}

constexpr const char* kSpawnMercenaryEffPath = "bundle/shape/effect/sceneEff/fxSpawnMercenary.prefab";

// The hero as a battle fights with it: its own copy with its own item records, so that nothing a battle
// changes on the hero or its equipment (levels, enhancements, slots) reaches the collection. The sides
// hand over copies of their own, which the unit shares so that their wave level-ups reach it.
std::shared_ptr<const NCardInstance> BattleCopyOf(const std::shared_ptr<const NCardInstance>& card) {
    auto copy = std::make_shared<NCardInstance>(*card);
    if (auto& items = copy->BaseInfo().equip_items) {
        for (std::shared_ptr<NItemInfo>& item : *items) {
            if (item) {
                item = std::make_shared<NItemInfo>(*item);
            }
        }
        copy->BuildEquipItem();
    }
    return copy;
}

// One of the player's own heroes, as the collection holds it (not a copy a side made for the battle).
bool IsCollectionHero(const NCardInstance& card) {
    return card.CardSeq() != 0 && NCardTroopInven::TroopDic().FindCardInst(card.CardSeq()).get() == &card;
}

}  // namespace

void NPlayer::Start() {
    // The life state is left as it stands: a unit that fell before its first frame stays down.
    m_EmotionTime = eng::Random::Range(2.0f, 10.0f);
}

void NPlayer::OnDestroy() {
    DestroyGroundPlan();
}

void NPlayer::SetCardInst(std::shared_ptr<const NCardInstance> card) {
    m_CardInst = std::move(card);
    if (NAbilityBase* ability = m_Ability.Get()) {
        ability->NoteGaugeChange();
    }
    if (NAiBase* ai = m_Ai.Get()) {
        ai->UpdateUltimateCaster();
    }
}

void NPlayer::BuildPlayer(std::shared_ptr<const NCardInstance> card, bool xNeg,
                          const std::shared_ptr<const NObjectTemplate>& model, bool forceAdd) {
    ClearModel();
    SetPlayerState(NPlayerState::Enable);
    SetCollider(true);
    if (card && NGameManager::sm_GameManager && IsCollectionHero(*card)) {
        card = BattleCopyOf(card);
    }
    SetCardInst(std::move(card));
    m_XNeg = xNeg;
    const NCardData* row = RowOf(m_CardInst.get());
    if (row) {
        m_Attribute = row->m_Attribute;
    }
    FadeModelStep = 0.0f;
    m_RenderModel = true;
    // The unit's template links its companions; an object built another way finds them beside the unit, and
    // a bare figure (the lobby's) gets an AI of its own to play its animations.
    if (!m_Ai) {
        m_Ai = Owner().GetComponent<NAiBase>();
    }
    if (!m_Ai) {
        m_Ai = Owner().AddComponent<NAiBase>();
    }
    if (!m_Ability) {
        m_Ability = Owner().GetComponent<NAbilityBase>();
    }
    if (!m_SkillInven) {
        m_SkillInven = Owner().GetComponent<NSkillInven>();
    }
    if (!m_CineHandle) {
        m_CineHandle = Owner().GetComponent<NCinemaHandle>();
    }
    if (!row) {
        return;
    }
    std::string path = row->GetModelPath(m_CardInst->IsSuccessor());
    if (const std::uint32_t costume = m_CardInst->CoustumeIndex(); costume != 0) {
        if (NDataManager* data = NDataManager::sm_Instance.Get()) {
            if (auto costumeRow = data->FindCostumeData(static_cast<int>(costume))) {
                path = costumeRow->GetModelPath();
            }
        }
    }
    m_LoadingModelPath = path;
    if (!model) {
        m_LoadingModelCo = StartTask(LoadModelCo(path, row->m_CardIndex, xNeg, forceAdd), "LoadModelCo");
    } else {
        BuildModel(model, row->m_CardIndex, forceAdd);
    }
    if (NSkillInven* skills = m_SkillInven.Get()) {
        skills->BuildSkill(m_CardInst.get());
    }
    if (NAbilityBase* ability = m_Ability.Get()) {
        ability->m_Player = this;
        ability->BuildAbility(m_CardInst.get());
    }
    if (NAiBase* ai = m_Ai.Get()) {
        ai->m_Player = this;
        ai->BuildAi(m_CardInst.get());
    }
    BuildMount(m_CardInst.get());
    BuildTranscendEff(m_CardInst.get());
}

void NPlayer::BuildPlayerNoModel(std::shared_ptr<const NCardInstance> card) {
    SetCardInst(std::move(card));
    if (!RowOf(m_CardInst.get())) {
        return;
    }
    if (!m_SkillInven) {
        m_SkillInven = Owner().GetComponent<NSkillInven>();
    }
    if (!m_Ability) {
        m_Ability = Owner().GetComponent<NAbilityBase>();
    }
    if (NSkillInven* skills = m_SkillInven.Get()) {
        skills->BuildSkill(m_CardInst.get());
    }
    if (NAbilityBase* ability = m_Ability.Get()) {
        ability->m_Player = this;
        ability->BuildAbility(m_CardInst.get());
    }
}

void NPlayer::BuildPlayerAbility() {
    if (NAbilityBase* ability = m_Ability.Get(); ability && RowOf(m_CardInst.get())) {
        ability->BuildAbility(m_CardInst.get());
    }
}

// ---- team and life ----

NTeamFlag NPlayer::GetTeamFlag() const {
    const NAbilityBase* ability = m_Ability.Get();
    if (!ability || ability->GetTeamEnableState()) {
        return m_TeamFlag;
    }
    switch (m_TeamFlag) {
        case NTeamFlag::User:
            return NTeamFlag::Enemy;
        case NTeamFlag::Enemy:
            return NTeamFlag::User;
        default:
            return m_TeamFlag;
    }
}

NCardManager* NPlayer::GetCardManager() const {
    switch (m_TeamFlag) {
        case NTeamFlag::User:
            return NDeckManager::sm_Instance.Get();
        case NTeamFlag::Enemy:
            return NEnemyManager::sm_Instance.Get();
        default:
            return nullptr;
    }
}

void NPlayer::SetPlayerState(NPlayerState state) {
    if (state == m_PlayerState) {
        return;
    }
    m_PlayerState = state;
    const bool gone = state == NPlayerState::Disable || state == NPlayerState::Destroy;
    if (NCardManager* side = GetCardManager()) {
        side->OnNotify_PlayerState(this);
        NCardEmotionManager* emotions = NCardEmotionManager::sm_Instance.Get();
        if (gone && emotions) {
            // Summoned units have no voice in their partners' grief.
            for (const eng::Ref<NPlayer>& partner : side->GetPlayerList(this)) {
                emotions->CheckFeelEmotion(partner.Get(), NEmotion::PartnerDie, false, this, true);
            }
        }
    }
    if (gone) {
        if (NGroundPlanInfo* plan = GroundPlanInfo()) {
            plan->SetRender(false);
        }
        if (NAbilityBase* ability = m_Ability.Get()) {
            ability->ClearBuffInst(false);
            ability->FlushBuffInst();
        }
        if (NSkillInven* skills = m_SkillInven.Get()) {
            skills->ResetSkillCool();
        }
        if (state == NPlayerState::Destroy) {
            if (NGameManager* battle = NGameManager::sm_GameManager.Get()) {
                auto effect = AssetLoader::LoadAsset<NObjectTemplate>(
                    kSpawnMercenaryEffPath, true, GameLoad::CachingType::Mortality_LoadStep);
                if (eng::SceneObject* root = battle->GetSpawnRoot(); effect && root) {
                    if (eng::SceneObject* copy = effect->Instantiate(root)) {
                        copy->SetPosition(Owner().Position());
                    }
                }
            }
            DestroyGroundPlan();
            eng::World::Destroy(&Owner());
        } else if (m_DestroyOnDeath) {
            StartTask(DestroyPlayer(2.0f), "DestroyPlayer");
        }
        SetCollider(false);
    } else {
        SetCollider(true);
    }
    if (NAiBase* ai = m_Ai.Get()) {
        ai->OnAiNotify_PlayerState(state);
    }
}

eng::Task NPlayer::DestroyPlayer(float waitTime) {
    if (waitTime > 0.0f) {
        co_await eng::Seconds(waitTime);
    }
    SetBurnModel(kBurnSeconds);
    co_await eng::NextFrame{};
}

void NPlayer::Update() {
    // An idle unit (a lobby figure every frame, a battle unit most frames) has only its idle-talk timer to
    // count. The fields that give the other steps work are asked first, with the steps' own tests (a NaN timer
    // runs its step, as it always did): a group whose fields are all idle has no step that would do anything,
    // and each step checks its own field again, so steps with work run in the same order as ever. A talk may
    // change the life and the state, so those are asked after it.
    if (!(ProcTakeDamageFlash <= 0.0f) || !(m_StiffenData.m_StiffenProcTime <= 0.0f) || m_BurnModelStep != 0 ||
        !(FadeModelStep <= 0.0f)) {
        UpdateTakeDamageFlash();
        UpdateStiffen();
        UpdateBurnModel();
        UpdateFadeModel();
    }
    UpdateEmotion();
    if (!(m_LifeTime <= 0.0f) || m_PlayerState == NPlayerState::Disable) {
        UpdateLifeTime();
        UpdateCorpse();
    }
}

void NPlayer::UpdateLifeTime() {
    // Only a summon has a life to run out; asked first, as the checks below walk both sides.
    if (m_LifeTime <= 0.0f) {
        return;
    }
    // A summon's life stands still while the battle does: outside the fight, in a tutorial, in an ultimate.
    const NGameManager* battle = NGameManager::sm_GameManager.Get();
    if (NBattleHooks::TutorialPlaying() || (battle && battle->IsUltimatePlaying(nullptr)) ||
        (battle && battle->GetGameState() != NGameState::NGameState_BattleBegin)) {
        return;
    }
    m_LifeTime -= eng::Time::DeltaTime();
    if (m_LifeTime > 0.0f) {
        return;
    }
    m_LifeTime = 0.0f;
    if (m_PlayerState == NPlayerState::Enable) {
        if (NAbilityBase* ability = m_Ability.Get()) {
            ability->SetHp(0);
        }
        SetPlayerState(NPlayerState::Destroy);
    }
}

void NPlayer::UpdateCorpse() {
    const NGameManager* battle = NGameManager::sm_GameManager.Get();
    if (m_PlayerState != NPlayerState::Disable || !battle || battle->IsUltimatePlaying(nullptr) ||
        !battle->IsShowStageProb() || NBattleHooks::CutScenePlaying()) {
        return;
    }
    // The grounding is a pure function of the point and the field's mesh and ground (the agent's brief
    // join and leave leave the crowd as it was). The ray's rounding walks a lying corpse's height among a few
    // values a hair apart, so the grounds found are kept per point: the same point gets the same ground
    // without asking the mesh and the physics again.
    const NAiBase* ai = m_Ai.Get();
    const eng::NavMeshAgent* agent = ai && ai->m_Navi ? ai->m_Navi->m_NavMeshAgent.Get() : nullptr;
    const eng::Vector3 from = Owner().Position();
    // An agent already walking grounds from where it stands rather than where it joins the mesh.
    if (agent && agent->Enabled()) {
        SetPosition(AttachNavGround(from));
        return;
    }
    if (const std::uint64_t navRevision = eng::NavMesh::Revision(); navRevision != m_CorpseNavRevision) {
        m_CorpseGrounds.clear();
        m_CorpseNavRevision = navRevision;
    }
    const auto known = std::find_if(m_CorpseGrounds.begin(), m_CorpseGrounds.end(),
                                    [&](const CorpseGround& entry) { return entry.from == from; });
    if (known != m_CorpseGrounds.end()) {
        SetPosition(known->ground);
        return;
    }
    const eng::Vector3 ground = AttachNavGround(from);
    if (m_CorpseGrounds.size() < kCorpseGroundsKept) {
        m_CorpseGrounds.push_back({from, ground});
    } else {
        m_CorpseGrounds[m_CorpseGroundNext] = {from, ground};
        m_CorpseGroundNext = (m_CorpseGroundNext + 1) % kCorpseGroundsKept;
    }
    SetPosition(ground);
}

// ---- placement ----

void NPlayer::SetPosition(const eng::Vector3& wPos) {
    NAiBase* ai = m_Ai.Get();
    if (!ai) {
        return;
    }
    ai->NavPosition(wPos);
    if (NAbilityBase* ability = m_Ability.Get()) {
        ability->OnBuffNotify_OnPosition(wPos);
    }
}

eng::Vector3 NPlayer::AttachNavGround(const eng::Vector3& pos) const {
    NAiBase* ai = m_Ai.Get();
    return ai ? ai->AttachNavGround(pos) : pos;
}

void NPlayer::SetCollider(bool enable) {
    if (NAiBase* ai = m_Ai.Get(); ai && ai->m_Navi) {
        ai->m_Navi->SetCollider(enable);
    }
}

void NPlayer::SetColliderSize(float radius, float height) {
    m_ColliderRadius = radius;
    m_ColliderHeight = height;
    if (NAiBase* ai = m_Ai.Get(); ai && ai->m_Navi) {
        ai->m_Navi->SetColliderSize(radius, height);
    } else if (eng::BoxCollider* box = GetComponent<eng::BoxCollider>()) {
        NNaviBase::FitBox(*box, radius, height);
    }
}

void NPlayer::SetGravity(bool useGravity) {
    if (NAiBase* ai = m_Ai.Get(); ai && ai->m_Navi) {
        ai->m_Navi->SetUseGravity(useGravity);
    }
}

// ---- geometry ----

float NPlayer::RowScale(const NCardData& row) {
    return row.m_Scale > 0.0f ? row.m_Scale : 1.0f;
}

float NPlayer::GetRadius() const {
    const NCardData* row = RowOf(m_CardInst.get());
    return row ? row->m_Radius * RowScale(*row) : 0.5f;
}

float NPlayer::GetHeight() const {
    const NCardData* row = RowOf(m_CardInst.get());
    return row ? row->m_Height * RowScale(*row) : 2.0f;
}

eng::Vector3 NPlayer::GetSize() const {
    const float radius = GetRadius();
    return {radius, GetHeight(), radius};
}

eng::Vector3 NPlayer::GetCenterInWorld() const {
    const float half = RowOf(m_CardInst.get()) ? GetHeight() * 0.5f : 1.0f;
    return Owner().Position() + eng::Vector3{0.0f, half, 0.0f};
}

float NPlayer::GetHitHeight() const {
    const NCardData* row = RowOf(m_CardInst.get());
    return row ? row->m_HitHeight * RowScale(*row) : 0.0f;
}

eng::Vector3 NPlayer::GetHitPosition() const {
    const float hit = RowOf(m_CardInst.get()) ? GetHitHeight() : 1.3f;
    return Owner().Position() + eng::Vector3{0.0f, hit, 0.0f};
}

float NPlayer::GetViewHeight() const {
    const NCardData* row = RowOf(m_CardInst.get());
    return row ? row->m_ViewHeight * RowScale(*row) : 0.0f;
}

eng::Vector3 NPlayer::GetViewPosition() const {
    const float view = RowOf(m_CardInst.get()) ? GetViewHeight() : 1.5f;
    return Owner().Position() + eng::Vector3{0.0f, view, 0.0f};
}

int NPlayer::GetTotalStar() const {
    const NCardData* row = RowOf(m_CardInst.get());
    return row ? row->m_InitGrade : 0;
}

int NPlayer::GetTotalLevel() const {
    return m_CardInst ? m_CardInst->Level() : 0;
}

float NPlayer::GetMaxSpeed() const {
    if (!RowOf(m_CardInst.get())) {
        return 0.0f;
    }
    const std::shared_ptr<const NAbilityData> ability = m_CardInst->GetAbilityData();
    return ability ? ability->m_InitSpeed : 0.0f;
}

std::uint8_t NPlayer::GetDeckSlotIdx() const {
    return m_CardInst ? m_CardInst->GetDeckSlotPos(TroopType::Troop_Base) : 0;
}

void NPlayer::GetTotalSkillDamage(const std::shared_ptr<NSkillInstance>& /*skillInst*/,
                                  NPlayer* /*tarPlayer*/, int& adDamage, int& apDamage,
                                  NVitalDealType& vitalDealType, NProjectile* /*proj*/, NExplosion* /*exp*/,
                                  int /*forceDamage*/, bool /*buffCheck*/) {
    adDamage = 0;
    apDamage = 0;
    vitalDealType = NVitalDealType::AdDamage;
}

// ---- the unit's own time ----

void NPlayer::StartZeroTimeUpdater() {
    if (NCinemaHandle* cine = m_CineHandle.Get()) {
        cine->SetRealTimeUpdate(true);
    }
    if (NAiBase* ai = m_Ai.Get()) {
        for (const eng::Ref<eng::Animator>& animator : ai->m_Animators) {
            if (eng::Animator* live = animator.Get()) {
                live->SetUpdateMode(eng::AnimatorUpdateMode::UnscaledTime);
            }
        }
    }
    m_UseTimeScale = false;
}

void NPlayer::ClearZeroTimeUpdater() {
    if (NCinemaHandle* cine = m_CineHandle.Get()) {
        cine->SetRealTimeUpdate(false);
    }
    if (NAiBase* ai = m_Ai.Get()) {
        for (const eng::Ref<eng::Animator>& animator : ai->m_Animators) {
            if (eng::Animator* live = animator.Get()) {
                live->SetUpdateMode(eng::AnimatorUpdateMode::Normal);
            }
        }
    }
    m_UseTimeScale = true;
}
