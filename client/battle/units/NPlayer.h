#pragma once

#include "client/battle/NGameState.h"
#include "client/battle/NTeamFlag.h"
#include "client/battle/units/signals/SetAttackEvent.h"
#include "client/battle/units/signals/SetBuffEvent.h"
#include "client/battle/units/signals/SetCollisionEvent.h"
#include "client/battle/units/signals/SetFadeEvent.h"
#include "client/battle/units/signals/SetHideEvent.h"
#include "client/data/NAttribute.h"
#include "client/data/NBuffType.h"
#include "client/data/NVitalDealType.h"
#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class NAbilityBase;
class NAiBase;
class NCardInstance;
class NCardManager;
class NCinemaHandle;
class NSkillInven;
class NExplosion;
class NProjectile;
class NSkillInstance;

// A battle unit. What the skill and buff code reads of it (its hero, its ability and its AI), and the
// display unit that the lobby and the result panels build from a hero: its model, size and pose.
class NPlayer : public eng::Component {
    ENG_CLASS(NPlayer, eng::Component)
public:
    enum class NPlayerState : std::int32_t { Enable = 0, Disable = 1, Destroy = 2 };

    // The unit's AI on the same object; empty for a unit without one (a trap, a summoned prop).
    eng::Ref<NAiBase> m_Ai;
    // The unit's ability component on the same object; the unit's template links the two.
    eng::Ref<NAbilityBase> m_Ability;
    NPlayerState m_PlayerState = NPlayerState::Enable;
    // The unit that summoned this one; empty for a hero's own unit.
    eng::Ref<NPlayer> m_OwnerPlayer;
    // The unit's skill inventory and skill-cinematic player on the same object.
    eng::Ref<NSkillInven> m_SkillInven;
    eng::Ref<NCinemaHandle> m_CineHandle;
    NTeamFlag m_TeamFlag = NTeamFlag::None;
    // The unit object goes when the unit dies (set by the spawn).
    bool m_DestroyOnDeath = false;
    std::int16_t m_ReviveCount = 0;
    // Above 0 while the unit fades its own model; the damage flash still to show.
    float FadeModelStep = 0.0f;
    float ProcTakeDamageFlash = 0.0f;
    // The unit keeps the shader it has against the side's shader changes.
    bool LockShader = false;

    NTeamFlag TeamFlag() const { return m_TeamFlag; }
    void SetTeamFlag(NTeamFlag teamFlag) { m_TeamFlag = teamFlag; }
    // The team the unit fights for now, as friend and foe are told apart: User and Enemy swap while a buff
    // turns the unit against its own side.
    NTeamFlag GetTeamFlag() const;
    // The side manager of the unit's team, or none.
    NCardManager* GetCardManager() const;

    // Stores a changed state and tells the unit's side.
    void SetPlayerState(NPlayerState state);
    // Seconds left of a limited-life unit; 0 or less for an ordinary one.
    float LifeTime() const { return m_LifeTime; }
    void SetLifeTime(float lifeTime) { m_LifeTime = lifeTime; }
    NAttribute Attribute() const { return m_Attribute; }
    void SetAttribute(NAttribute attribute) { m_Attribute = attribute; }
    // Affinity of one element against another: 1, -1 or 0.
    static int NSynastry(NAttribute ori, NAttribute tar);

    void SetPosition(const eng::Vector3& wPos);
    void SetPosition(float x, float y, float z) { SetPosition(eng::Vector3{x, y, z}); }
    // Switches the mover's colliders and its gravity.
    void SetCollider(bool enable);
    void SetGravity(bool useGravity);
    // The life timer of a limited-life unit.
    void Update() override;
    void SetRenderModel(bool renderModel, bool includeAni);
    bool RenderModel() const { return m_RenderModel; }
    // Burns the dead unit away: after the wait (game time) its model dissolves for 3 s, then it goes.
    eng::Task DestroyPlayer(float waitTime);
    static constexpr float kBurnSeconds = 3.0f;
    void OnEmotion_GameState(NGameState gameState);

    // The unit's material operations.
    void SetShader(std::string_view shaderName, std::string_view exceptShaderName);
    void SetShader(std::string_view shaderName, const std::vector<std::string>& exceptShaderNameList);
    void SetLightShader(bool recover);
    void RecoverShader();
    void RecoverColor();
    void ClearFade();
    void SetFadeHold(float time);
    void SetRimColor(const eng::Color& rimColor, bool includeA);
    const std::string& ShaderName() const { return m_ShaderName; }
    // Full-speed animation of the unit's cinematics and effects while game time is slowed.
    void StartZeroTimeUpdater();
    void ClearZeroTimeUpdater();
    bool ZeroTimeUpdater() const { return m_ZeroTimeUpdater; }

    // The unit's hero; null for a unit that is no hero.
    const NCardInstance* CardInst() const { return m_CardInst.get(); }
    const std::shared_ptr<const NCardInstance>& CardInstPtr() const { return m_CardInst; }
    void SetCardInst(std::shared_ptr<const NCardInstance> card) { m_CardInst = std::move(card); }

    // The model objects under the unit.
    const std::vector<eng::Ref<eng::SceneObject>>& ModelObjList() const { return m_ModelObjList; }

    // Builds the unit from the hero: the given model, else the hero's model template (an empty model
    // object when the template is not there), an AI when it has none, and its size from the hero's row.
    // xNeg faces the unit the other way; forceAdd builds it even when it already shows that hero.
    void BuildPlayer(std::shared_ptr<const NCardInstance> card, bool xNeg, eng::SceneObject* model,
                     bool forceAdd);
    // Destroys the model objects.
    void ClearModel();
    void SetUseLOD(bool useLOD) { m_UseLOD = useLOD; }
    // The unit faces the other way (its model mirrored).
    bool XNeg() const { return m_XNeg; }
    bool UseLOD() const { return m_UseLOD; }
    float GetRadius() const;
    float GetHeight() const;
    void SetColliderSize(float radius, float height);
    float ColliderRadius() const { return m_ColliderRadius; }
    float ColliderHeight() const { return m_ColliderHeight; }
    // Where hits land: the unit's position raised by its hit height (half its height without one).
    eng::Vector3 GetHitPosition() const;

    // Skill delivery from animation signals.
    // The skill cinematic's signals: the attack (and collision) signal delivers the skill to the unit's
    // targets by the skill's targeting type; the buff signals put the self buff on or take the skill's
    // buffs off; the fade and show-flag signals darken the scene and hide models around the skill.
    void OnCineSignal_Attack(SetAttackEvent* mgsEvent);
    void OnCineSignal_Collision(SetCollisionEvent* mgsEvent);
    void OnCineSignal_Buff(SetBuffEvent* mgsEvent);
    void OnCineSignal_UnBuff(SetBuffEvent* mgsEvent);
    void OnCineSignal_FadeScene(SetFadeEvent* mgsEvent);
    void OnSignal_ShowFlag(SetHideEvent* mgsEvent);
    void OnSignal_UndoShowFlag(SetHideEvent* mgsEvent);
    // One hit of the skill on the unit (this unit casting): the target buff, the damage and, when the hit
    // may interrupt, the on-hit buff and the stagger. False when refused before any effect.
    bool ApplySkill(NPlayer* onHitPlayer, const std::shared_ptr<NSkillInstance>& skillInst,
                    const eng::Vector3& attackPos, NProjectile* proj, NExplosion* exp);
    void SpawnElement(NPlayer* attPlayer);
    // needed by delivery; owned by the damage intake behaviour: the base deals nothing.
    virtual void GetTotalSkillDamage(const NSkillInstance* skillInst, NPlayer* tarPlayer, int& adDamage,
                                     int& apDamage, NVitalDealType& vitalDealType, NProjectile* proj,
                                     NExplosion* exp, int forceDamage, bool buffCheck);
    // needed by delivery; owned by the damage intake behaviour: AD + AP off the unit's HP.
    void TakeDamage(NVitalDealType vitalDealType, int adDamage, int apDamage, bool notiBuff,
                    NPlayer* attPlayer, const NSkillInstance* skillInst, bool printDamage);
    // needed by projectiles and explosions; owned by the damage intake behaviour: a buff's re-action hit.
    bool ApplyReActSkill(NBuffType fromBuffType, NPlayer* onHitPlayer,
                         const std::shared_ptr<NSkillInstance>& skillInst, const eng::Vector3& attackPos,
                         float buffParam, NProjectile* proj, NExplosion* exp);
    bool ApplyReActSkillExit(NBuffType fromBuffType, NPlayer* onHitPlayer,
                             const std::shared_ptr<NSkillInstance>& skillInst, const eng::Vector3& attackPos,
                             float buffParam, NProjectile* proj, NExplosion* exp);
    // needed by projectiles and explosions; owned by the unit actor behaviour.
    eng::Vector3 GetCenterInWorld() const;
    bool UseTimeScale() const { return m_UseTimeScale; }
    void SetUseTimeScale(bool useTimeScale) { m_UseTimeScale = useTimeScale; }
    bool m_UseTimeScale = true;

private:
    std::shared_ptr<const NCardInstance> m_CardInst;
    std::vector<eng::Ref<eng::SceneObject>> m_ModelObjList;
    bool m_UseLOD = true;
    float m_LifeTime = 0.0f;
    NAttribute m_Attribute = NAttribute::None;
    bool m_RenderModel = true;
    bool m_ZeroTimeUpdater = false;
    std::string m_ShaderName;
    eng::Color m_RimColor{0.0f, 0.0f, 0.0f, 0.0f};
    float m_ColliderRadius = 0.0f;
    bool m_XNeg = false;
    float m_ColliderHeight = 0.0f;
};

ENG_OPERATIONS(NPlayer, ENG_OP(OnCineSignal_Attack), ENG_OP(OnCineSignal_Collision),
               ENG_OP(OnCineSignal_Buff), ENG_OP(OnCineSignal_UnBuff), ENG_OP(OnCineSignal_FadeScene),
               ENG_OP(OnSignal_ShowFlag), ENG_OP(OnSignal_UndoShowFlag))
