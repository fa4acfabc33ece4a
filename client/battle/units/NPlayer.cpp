#include "client/battle/units/NPlayer.h"

#include "client/battle/units/NCardEmotionManager.h"

#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/realtime/NCinemaHandle.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NNaviBase.h"
#include "client/battle/units/NSkillInven.h"
#include "client/data/NCardData.h"
#include "client/model/NCardInstance.h"
#include "client/resources/NObjectTemplate.h"
#include "client/tutorial/NTutorialManagerGui.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

const NCardData* RowOf(const NCardInstance* card) {
    return card ? card->CardData().get() : nullptr;
}

}  // namespace

void NPlayer::BuildPlayer(std::shared_ptr<const NCardInstance> card, bool xNeg, eng::SceneObject* model,
                          bool forceAdd) {
    const bool sameHero = card && m_CardInst && card.get() == m_CardInst.get() && !m_ModelObjList.empty();
    if (sameHero && !forceAdd && !model) {
        return;
    }
    ClearModel();
    SetPlayerState(NPlayerState::Enable);
    SetCollider(true);
    m_CardInst = std::move(card);
    m_XNeg = xNeg;
    FadeModelStep = 0.0f;
    m_RenderModel = true;
    const NCardData* row = RowOf(m_CardInst.get());
    if (row) {
        m_Attribute = row->m_Attribute;
    }
    // The unit's template links its companions; a bare unit object gets an AI of its own.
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
    if (!model) {
        std::optional<NObjectTemplate> prefab;
        if (row) {
            const std::string path = row->GetModelPath(false);
            if (!path.empty()) {
                prefab = NObjectTemplate::Find(path);
            }
        }
        model = prefab ? prefab->Instantiate() : eng::SceneObject::Create("Model");
    }
    if (model) {
        model->SetParent(&Owner(), false);
        model->SetLocalPosition({0.0f, 0.0f, 0.0f});
        model->SetLocalEulerAngles({0.0f, xNeg ? 180.0f : 0.0f, 0.0f});
        m_ModelObjList.emplace_back(model);
    }
    if (!row) {
        return;
    }
    if (m_SkillInven) {
        m_SkillInven->BuildSkill(m_CardInst.get());
    }
    if (m_Ability) {
        m_Ability->m_Player = this;
        m_Ability->BuildAbility(m_CardInst.get());
    }
    m_Ai->m_Player = this;
    m_Ai->BuildAi(m_CardInst.get());
}

void NPlayer::ClearModel() {
    for (const eng::Ref<eng::SceneObject>& model : m_ModelObjList) {
        if (eng::SceneObject* live = model.Get()) {
            eng::World::Destroy(live);
        }
    }
    m_ModelObjList.clear();
}

float NPlayer::GetRadius() const {
    const NCardData* row = RowOf(m_CardInst.get());
    return row ? row->m_Radius : 0.0f;
}

float NPlayer::GetHeight() const {
    const NCardData* row = RowOf(m_CardInst.get());
    return row ? row->m_Height : 0.0f;
}

void NPlayer::SetColliderSize(float radius, float height) {
    m_ColliderRadius = radius;
    m_ColliderHeight = height;
}

eng::Vector3 NPlayer::GetHitPosition() const {
    const NCardData* row = RowOf(m_CardInst.get());
    const float hit = row && row->m_HitHeight > 0.0f ? row->m_HitHeight : GetHeight() * 0.5f;
    return Owner().Position() + eng::Vector3{0.0f, hit, 0.0f};
}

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
    if (NCardManager* side = GetCardManager()) {
        side->OnNotify_PlayerState(this);
    }
    if (state == NPlayerState::Disable || state == NPlayerState::Destroy) {
        if (NAbilityBase* ability = m_Ability.Get()) {
            ability->ClearBuffInst(false);
            ability->FlushBuffInst();
        }
        if (NSkillInven* skills = m_SkillInven.Get()) {
            skills->ResetSkillCool();
        }
        SetCollider(false);
        if (state == NPlayerState::Destroy) {
            eng::World::Destroy(&Owner());
        } else if (m_DestroyOnDeath) {
            StartTask(DestroyPlayer(2.0f), "DestroyPlayer");
        }
    } else if (state == NPlayerState::Enable) {
        SetCollider(true);
    }
    if (NAiBase* ai = m_Ai.Get()) {
        ai->OnAiNotify_PlayerState(state);
    }
}

void NPlayer::Update() {
    if (m_LifeTime <= 0.0f) {
        return;
    }
    // A summon's life stands still while the battle does: outside the fight, in a tutorial, in an ultimate.
    const NGameManager* manager = NGameManager::sm_GameManager.Get();
    if (NTutorialManagerGui::IsPlaying() ||
        (manager && (manager->GetGameState() != NGameState::NGameState_BattleBegin ||
                     manager->IsUltimatePlaying(nullptr)))) {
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

int NPlayer::NSynastry(NAttribute ori, NAttribute tar) {
    struct Affinity {
        NAttribute ori;
        NAttribute strong;
        NAttribute weak;
    };
    static constexpr Affinity kWheel[] = {
        {NAttribute::Fire, NAttribute::Earth, NAttribute::Water},
        {NAttribute::Water, NAttribute::Fire, NAttribute::Wind},
        {NAttribute::Wind, NAttribute::Water, NAttribute::Earth},
        {NAttribute::Earth, NAttribute::Wind, NAttribute::Fire},
        {NAttribute::Dark, NAttribute::Light, NAttribute::Max},
        {NAttribute::Light, NAttribute::Dark, NAttribute::Max},
    };
    for (const Affinity& row : kWheel) {
        if (row.ori == ori) {
            return tar == row.strong ? 1 : (tar == row.weak ? -1 : 0);
        }
    }
    return 0;
}

void NPlayer::SetPosition(const eng::Vector3& wPos) {
    Owner().SetPosition(wPos);
}

void NPlayer::SetCollider(bool enable) {
    if (NAiBase* ai = m_Ai.Get(); ai && ai->m_Navi) {
        ai->m_Navi->SetCollider(enable);
    }
}

void NPlayer::SetGravity(bool useGravity) {
    if (NAiBase* ai = m_Ai.Get(); ai && ai->m_Navi) {
        ai->m_Navi->SetUseGravity(useGravity);
    }
}

void NPlayer::SetRenderModel(bool renderModel, bool /*includeAni*/) {
    m_RenderModel = renderModel;
}

eng::Task NPlayer::DestroyPlayer(float waitTime) {
    if (waitTime > 0.0f) {
        co_await eng::Seconds(waitTime);
    }
    FadeModelStep = 1.0f;
    co_await eng::Seconds(kBurnSeconds);
    eng::World::Destroy(&Owner());
    co_await eng::NextFrame{};
}

void NPlayer::OnEmotion_GameState(NGameState gameState) {
    NEmotion emotion = NEmotion::None;
    switch (gameState) {
        case NGameState::NGameState_BattleEnd:
        case NGameState::NGameState_GameReward:
            emotion = NEmotion::ClearWave;
            break;
        case NGameState::NGameState_IntroWave:
            emotion = NEmotion::Go;
            break;
        default:
            return;
    }
    if (NCardEmotionManager* emotions = NCardEmotionManager::sm_Instance.Get()) {
        emotions->CheckFeelEmotion(this, emotion, false, nullptr, true);
    }
}

void NPlayer::SetShader(std::string_view shaderName, std::string_view /*exceptShaderName*/) {
    m_ShaderName = std::string(shaderName);
}

void NPlayer::SetShader(std::string_view shaderName,
                        const std::vector<std::string>& /*exceptShaderNameList*/) {
    m_ShaderName = std::string(shaderName);
}

void NPlayer::SetLightShader(bool /*recover*/) {}

void NPlayer::RecoverShader() {
    m_ShaderName.clear();
}

void NPlayer::RecoverColor() {}

void NPlayer::ClearFade() {
    FadeModelStep = 0.0f;
}

void NPlayer::SetFadeHold(float /*time*/) {}

void NPlayer::SetRimColor(const eng::Color& rimColor, bool /*includeA*/) {
    m_RimColor = rimColor;
}

void NPlayer::StartZeroTimeUpdater() {
    m_ZeroTimeUpdater = true;
}

void NPlayer::ClearZeroTimeUpdater() {
    m_ZeroTimeUpdater = false;
}
