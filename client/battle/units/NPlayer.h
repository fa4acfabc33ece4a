#pragma once

#include "client/battle/NTeamFlag.h"
#include "client/battle/units/signals/SetAttackEvent.h"
#include "client/battle/units/signals/SetBuffEvent.h"
#include "client/battle/units/signals/SetCollisionEvent.h"
#include "client/battle/units/signals/SetFadeEvent.h"
#include "client/battle/units/signals/SetHideEvent.h"
#include "client/wire/NAttribute.h"
#include "client/data/NBuffType.h"
#include "client/data/NEmotion.h"
#include "client/data/NVitalDealType.h"
#include "client/model/battle/NGameState.h"
#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class NAbilityBase;
class NAiBase;
class NCardData;
class NCardInstance;
class NCardManager;
class NCinemaHandle;
class NExplosion;
class NGroundPlanInfo;
struct NObjectTemplate;
class NProjectile;
class NSkillInstance;
class NSkillInven;
struct NSkillData;
namespace eng {
class CutSceneEvent;
class Renderer;
}  // namespace eng
class NExplosion;
class NProjectile;
class NSkillInstance;

// The unit actor: one per unit object, in battle and as the hero figure of the lobby, hero and reward
// screens. It holds the hero it was built from, its team and life state, its companions on the same object
// (AI, skills, ability, cinematic player), its models with their renderers and visual states, its hit flash
// and stiffening, its emotion timer and its life timer.
class NPlayer : public eng::Component {
    ENG_CLASS(NPlayer, eng::Component)
public:
    enum class NPlayerState : std::int32_t { Enable = 0, Disable = 1, Destroy = 2 };

    // The colour a renderer had when its model was attached; the flash goes back to it.
    struct NMtrlColorInfo {
        eng::Ref<eng::SceneObject> m_BackUpObj;
        eng::Color m_BackUpColor{1.0f, 1.0f, 1.0f, 1.0f};
    };
    // The shader a renderer had when the records were taken; fades and swaps go back to it.
    struct NMtrlShaderInfo {
        eng::Ref<eng::SceneObject> m_BackUpObj;
        std::string m_BackUpShader;
    };
    // The hit-stop of an attacker: its animation and cinematic nearly freeze for a moment.
    struct NStiffenData {
        float m_StiffenRecoverScale = 0.0f;
        float m_StiffenProcTime = 0.0f;
        float m_StiffenAniScale = 0.0f;
    };

    // The fields the per-frame update asks, kept together ahead of the rest so that an idle unit's frame
    // reads one line of the object. The step of the fade machine (0 idle; 1-3 fade out, 4-6 fade in, 7-9
    // hold); the hit flash still to show; seconds to the next idle-talk attempt.
    NPlayerState m_PlayerState = NPlayerState::Enable;
    float FadeModelStep = 0.0f;
    float ProcTakeDamageFlash = 0.0f;
    NStiffenData m_StiffenData;
    float m_EmotionTime = 0.0f;

private:
    // Seconds left of a limited-life unit; the burn's step (0 idle, 1-3 dissolving).
    float m_LifeTime = 0.0f;
    int m_BurnModelStep = 0;

public:
    // The unit's AI on the same object; empty for a unit without one (a trap, a summoned prop).
    eng::Ref<NAiBase> m_Ai;
    // The unit's ability component on the same object; the unit's template links the two.
    eng::Ref<NAbilityBase> m_Ability;
    // The unit that summoned this one; empty for a hero's own unit.
    eng::Ref<NPlayer> m_OwnerPlayer;
    // The unit's skill inventory and skill-cinematic player on the same object.
    eng::Ref<NSkillInven> m_SkillInven;
    eng::Ref<NCinemaHandle> m_CineHandle;
    NTeamFlag m_TeamFlag = NTeamFlag::None;
    // The unit object goes when the unit dies (set by the spawn).
    bool m_DestroyOnDeath = false;
    // The deck bar's skill button reserved a skill for the unit.
    bool m_FocusForSkill = false;
    std::int16_t m_ReviveCount = 0;
    // The next animation state entered skips its synchronised cinematic once.
    bool m_SkipCine = false;
    // The unit keeps the shader it has against the side's shader changes.
    bool LockShader = false;
    // The unit's own time: flash and stiffening run on scaled time unless the unit plays its own monopoly
    // skill.
    bool m_UseTimeScale = true;

    NTeamFlag TeamFlag() const { return m_TeamFlag; }
    void SetTeamFlag(NTeamFlag teamFlag) { m_TeamFlag = teamFlag; }
    // The team the unit fights for now, as friend and foe are told apart: User and Enemy swap while a buff
    // turns the unit against its own side.
    NTeamFlag GetTeamFlag() const;
    // The side manager of the unit's team, or none.
    NCardManager* GetCardManager() const;

    void Start() override;
    // Flash, stiffening, burn, fade, idle talk, life timer and the corpse's grounding, in that order.
    void Update() override;
    // The unit's ground plan goes with it.
    void OnDestroy() override;

    // The unit's quads in the ground-plan renderer; none while the renderer does not hold them.
    NGroundPlanInfo* GroundPlanInfo() const;

    // Stores a changed state and tells the unit's side; death and removal clear the unit's buffs and
    // cool-downs and switch its collider off.
    virtual void SetPlayerState(NPlayerState state);
    // Seconds left of a limited-life unit; 0 or less for an ordinary one.
    float LifeTime() const { return m_LifeTime; }
    void SetLifeTime(float lifeTime) { m_LifeTime = lifeTime; }
    NAttribute Attribute() const { return m_Attribute; }
    void SetAttribute(NAttribute attribute) { m_Attribute = attribute; }
    // Burns the dead unit away: after the wait (game time) its model dissolves for 3 s, then it goes.
    eng::Task DestroyPlayer(float waitTime);
    static constexpr float kBurnSeconds = 3.0f;

    // The unit's hero; null for a unit that is no hero.
    const NCardInstance* CardInst() const { return m_CardInst.get(); }
    const std::shared_ptr<const NCardInstance>& CardInstPtr() const { return m_CardInst; }
    // A new hero moves the ability's gauge revision: the stats read the unit's hero (its amplification, and
    // all of them before the first build).
    // A new hero may make the AI's skill in hand its ultimate, or no longer: the AI is told.
    void SetCardInst(std::shared_ptr<const NCardInstance> card);

    // Builds the unit from the hero: models, then skills, ability and AI, then equipment pieces and the
    // transcendence aura. In a battle a hero of the collection is fought with as a copy with its own item
    // records, so nothing the battle does reaches the collection. xNeg mirrors the unit; forceAdd makes the
    // new model the one that showing and hiding address.
    void BuildPlayer(std::shared_ptr<const NCardInstance> card, bool xNeg,
                     const std::shared_ptr<const NObjectTemplate>& model, bool forceAdd);
    // Skills and ability only, for a figure that only computes stats.
    void BuildPlayerNoModel(std::shared_ptr<const NCardInstance> card);
    // The ability built again from the stored hero.
    void BuildPlayerAbility();

    // Placement through the AI's navigation; the buffs hear of the new position.
    void SetPosition(const eng::Vector3& wPos);
    void SetPosition(float x, float y, float z) { SetPosition(eng::Vector3{x, y, z}); }
    eng::Vector3 AttachNavGround(const eng::Vector3& pos) const;
    // Switches the mover's colliders and its gravity.
    void SetCollider(bool enable);
    void SetColliderSize(float radius, float height);
    void SetGravity(bool useGravity);
    // Whether the unit draws its ground plan (a unit carried by another draws none).
    void SetUseGroundPlanInfo(bool use) { m_UseGroundPlanInfo = use; }
    float ColliderRadius() const { return m_ColliderRadius; }
    float ColliderHeight() const { return m_ColliderHeight; }

    // Geometry from the hero's row, scaled by it; fixed sizes without a row.
    float GetRadius() const;
    float GetHeight() const;
    eng::Vector3 GetSize() const;
    eng::Vector3 GetCenterInWorld() const;
    float GetHitHeight() const;
    // Where hits, flashes and buff effects land.
    eng::Vector3 GetHitPosition() const;
    // Where cameras look.
    eng::Vector3 GetViewPosition() const;
    float GetViewHeight() const;
    int GetTotalStar() const;
    int GetTotalLevel() const;
    float GetMaxSpeed() const;
    // The unit's slot in its base troop; 0 without a hero.
    std::uint8_t GetDeckSlotIdx() const;

    // The damage of one hit of the skill against the target; the base deals nothing. The battle's unit
    // computes it from the caster's stats, the elements and the target's defence.
    virtual void GetTotalSkillDamage(const std::shared_ptr<NSkillInstance>& skillInst, NPlayer* tarPlayer,
                                     int& adDamage, int& apDamage, NVitalDealType& vitalDealType,
                                     NProjectile* proj, NExplosion* exp, int forceDamage, bool buffCheck);

    // Full-speed animation of the unit's cinematics and animators while game time is slowed.
    void StartZeroTimeUpdater();
    void ClearZeroTimeUpdater();
    void UpdateZeroTimeAnimatorUpdater() {}
    bool ZeroTimeUpdater() const { return !m_UseTimeScale; }

    // ---- models and shading ----
    const std::vector<eng::Ref<eng::SceneObject>>& ModelObjList() const { return m_ModelObjList; }
    const std::vector<eng::Ref<eng::Renderer>>& RendererList() const { return m_RendererList; }
    const std::vector<NMtrlColorInfo>& BackUpColorList() const { return m_BackUpColorList; }
    const std::vector<NMtrlShaderInfo>& BackUpShaderList() const { return m_BackUpShaderList; }
    // The main model is attached and ready for shader changes.
    bool RenderCheck() const { return m_bRenderCheck; }
    eng::SceneObject* TranscendEffObj() const { return m_TranscendEffObj.Get(); }
    const std::string& LoadingModelPath() const { return m_LoadingModelPath; }

    void BuildModel(const std::shared_ptr<const NObjectTemplate>& prefab, int cardIdx, bool forceAdd);
    eng::SceneObject* AppendModel(const std::shared_ptr<const NObjectTemplate>& prefab, int cardIdx,
                                  bool forceAdd);
    // Loads and attaches another hero's model (a buff's second body); the task's handle.
    eng::TaskHandle AppendModel(const NCardData* cardData, bool forceAdd);
    eng::Task LoadModelCo(std::string modelPath, int cardIdx, bool xNeg, bool forceAdd);
    bool ExistModel() const { return !m_ModelObjList.empty(); }
    bool ExistModel(const eng::SceneObject* modelObj) const;
    eng::SceneObject* FindModel(int cardIdx) const;
    void RemoveModel(int atModel);
    void RemoveModel(eng::SceneObject* modelObj);
    void RemoveModelByCardIdx(int cardIdx);
    // Drops every model, its renderers and records, the running model load.
    void ClearModel();
    void BuildMount(const NCardInstance* CardInst);
    bool MountImage(std::string_view mountName, std::string_view itemImagePath);
    // Puts a copy of the piece on every model part of that name.
    void MountPiece(const NObjectTemplate& piece, std::string_view mountName);
    void BuildTranscendEff(const NCardInstance* cardInst);
    void SetUseLOD(bool useLOD);
    bool UseLOD() const { return m_UseLOD; }
    // The unit faces the other way (its model mirrored).
    bool XNeg() const { return m_XNeg; }

    void SetRenderModel(bool renderModel, bool includeAni);
    bool RenderModel() const { return m_RenderModel; }
    void SetRimColor(const eng::Color& rimColor, bool includeA);
    eng::Task SetRimColorCo(eng::Color rimColor, bool includeA);
    // Takes the shader records of every renderer (the argument has no effect).
    void SetLightShader(bool recover);

    void SetFadeModel(bool fadeOut, float fadeDuraion, bool destroySelf);
    void SetFadeHold(float fadeDuraion);
    void ClearFade();
    void UpdateFadeModel();
    void SetFadeShader();
    eng::Task SetFadeShaderCo();
    void SetBurnModel(float burnDuraion);
    void UpdateBurnModel();
    int BurnModelStep() const { return m_BurnModelStep; }

    // Puts the shader on every renderer whose shader is not excepted; by name, only a shader the renderer
    // knows.
    void SetShader(std::string_view shaderName, std::string_view exceptShaderName);
    void SetShader(std::string_view shaderName, const std::vector<std::string>& exceptShaderNameList);
    // The shader last put on the unit by a swap; empty once the shaders are recovered.
    const std::string& ShaderName() const { return m_ShaderName; }
    void SetGrayShader();
    void StartGrayShader();
    eng::Task StartGrayShaderCo();
    void RecoverShader();
    bool SkipRecoverShader() const { return m_SkipRecoverShader; }
    void SetSkipRecoverShader(bool skip) { m_SkipRecoverShader = skip; }

    // ---- damage intake and reactions ----
    // Applies AD + AP to the unit's HP (negative parts heal, scaled by the heal rate), decides death and
    // credits the kill, and feeds the flash, the floating number, the statistics and fear.
    void TakeDamage(NVitalDealType vitalDealType, int adDamage, int apDamage, bool notiBuff,
                    NPlayer* attPlayer, const std::shared_ptr<NSkillInstance>& skillInst, bool printDamage);
    // A unit whose HP stands at exactly 0 leaves the battle (disabled); the end of every HP change that can
    // bring it there, TakeDamage's and a hook's that sets HP outright.
    void DisableWhenFallen();
    void SetFlash(const eng::Color& flashColor, float flashTime);
    void RecoverColor();
    void UpdateTakeDamageFlash();
    void UpdateStiffen();
    // The stiffen signal of a skill cinematic's event; the event's own switch may disable it.
    void OnCineSignal_Stiffen(const eng::CutSceneEvent* mgsEvent, bool stiffenDisable);
    // The stiffen signal as a collision event sends it by name, right after its collision signal.
    void OnCineSignal_Stiffen(SetCollisionEvent* mgsEvent);
    void ClearUpdateStiffen();
    float GetStiffenProcTime() const { return m_StiffenData.m_StiffenProcTime; }
    float GetStiffenAniScale() const { return m_StiffenData.m_StiffenAniScale; }
    // Side tests: the other unit's given side against this unit's effective side.
    bool IsSameTeam(const NPlayer* nPlayer) const;
    bool AttackPermission(const NPlayer* onHitPlayer) const;
    bool ApplySkillPermission(const NPlayer* onHitPlayer, const NSkillData* skillData) const;
    // A hit handed to the buff engine's re-action of the buff type; false without a hit unit.
    bool ApplyReActSkill(NBuffType fromBuffType, NPlayer* onHitPlayer,
                         const std::shared_ptr<NSkillInstance>& skillInst, const eng::Vector3& attackPos,
                         float buffParam, NProjectile* proj, NExplosion* exp);
    bool ApplyReActSkillExit(NBuffType fromBuffType, NPlayer* onHitPlayer,
                             const std::shared_ptr<NSkillInstance>& skillInst, const eng::Vector3& attackPos,
                             float buffParam, NProjectile* proj, NExplosion* exp);
    // Affinity of one element against another: 1, -1 or 0.
    static std::int16_t NSynastry(NAttribute ori, NAttribute tar);
    // The flash colour and time of a hit.
    static constexpr eng::Color kHitFlashColor{5.0f, 2.5f, 2.5f, 1.0f};
    static constexpr float kHitFlashTime = 0.2f;
    static constexpr float kStiffenTime = 0.3f;
    static constexpr float kStiffenAniScale = 0.01f;

    // ---- emotions ----
    // The idle-talk timer: counted down every frame on real time; when it runs out a new time is drawn and
    // the unit tries to talk.
    void UpdateEmotion() {
        m_EmotionTime -= eng::Time::UnscaledDeltaTime();
        if (m_EmotionTime > 0.0f) {
            return;
        }
        TryIdleTalk();
    }
    void OnEmotion_GameState(NGameState gameState);
    void ClearEmotion();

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
    // The flash and stiffen timers run on scaled time unless the unit runs on real time.
    bool UseTimeScale() const { return m_UseTimeScale; }
    void SetUseTimeScale(bool useTimeScale) { m_UseTimeScale = useTimeScale; }
    // The row's scale of the hero's size and model; a row that gives none (0) keeps the model's own size.
    static float RowScale(const NCardData& row);

private:
    // A ground plan for the first model: a shadow disc and a team ring, sized by the unit's radius.
    void CreateGroundPlan();
    void DestroyGroundPlan();
    // The life timer and the corpse's grounding of the per-frame update.
    void UpdateLifeTime();
    void UpdateCorpse();
    // The colour record of a renderer's object; null without one.
    const NMtrlColorInfo* FindBackUpColor(const eng::SceneObject* object) const;
    const NMtrlShaderInfo* FindBackUpShader(const eng::SceneObject* object) const;
    void SetAlphaAll(float alpha);
    // Fade and burn progress: elapsed over duration in [0, 1]; 1 without a duration.
    float FadeProgress() const;
    void AdvanceFadeTime();
    // The end of a fade that removes the unit: buffs gone, state Destroy told to the side, the object gone.
    void RemoveAfterFade();
    // The renderers a shader change leaves alone: those on the default layer under a unit on it.
    bool KeepsShader(const eng::Renderer& renderer) const;
    // The idle-talk timer's run-out: the next time drawn, then one attempt when the scene lets the unit talk.
    void TryIdleTalk();
    // The listeners of this unit's idle talk.
    std::vector<NPlayer*> IdleTalkListeners() const;

    std::shared_ptr<const NCardInstance> m_CardInst;
    std::vector<eng::Ref<eng::SceneObject>> m_ModelObjList;
    std::vector<eng::Ref<eng::Renderer>> m_RendererList;
    std::vector<NMtrlColorInfo> m_BackUpColorList;
    std::vector<NMtrlShaderInfo> m_BackUpShaderList;
    eng::Ref<eng::SceneObject> m_ForceModel;
    eng::Ref<eng::SceneObject> m_TranscendEffObj;
    std::string m_LoadingModelPath;
    eng::TaskHandle m_LoadingModelCo;
    // The template the running model load handed back.
    std::shared_ptr<const NObjectTemplate> m_LoadedModel;
    bool m_UseLOD = true;
    bool m_UseGroundPlanInfo = true;
    // Only compared with the records the ground-plan renderer holds, never read through on its own.
    NGroundPlanInfo* m_GroundPlanInfo = nullptr;
    // The corpse's groundings on the navigation mesh of m_CorpseNavRevision: each point it lay at with the
    // ground found for it, the oldest replaced first once kCorpseGroundsKept are known.
    struct CorpseGround {
        eng::Vector3 from{0.0f};
        eng::Vector3 ground{0.0f};
    };
    static constexpr std::size_t kCorpseGroundsKept = 16;
    std::vector<CorpseGround> m_CorpseGrounds;
    std::size_t m_CorpseGroundNext = 0;
    std::uint64_t m_CorpseNavRevision = 0;
    NAttribute m_Attribute = NAttribute::Max;
    bool m_RenderModel = true;
    bool m_bRenderCheck = false;
    bool m_SkipRecoverShader = false;
    float m_FadeDuration = 0.0f;
    float m_FadeProcTime = 0.0f;
    bool m_FadeDestroySelf = false;
    std::string m_ShaderName;
    float m_ColliderRadius = 0.0f;
    bool m_XNeg = false;
    float m_ColliderHeight = 0.0f;
};

ENG_OPERATIONS(NPlayer, ENG_OP(OnCineSignal_Attack), ENG_OP(OnCineSignal_Collision),
               ENG_OP(OnCineSignal_Stiffen), ENG_OP(OnCineSignal_Buff), ENG_OP(OnCineSignal_UnBuff),
               ENG_OP(OnCineSignal_FadeScene), ENG_OP(OnSignal_ShowFlag), ENG_OP(OnSignal_UndoShowFlag))
