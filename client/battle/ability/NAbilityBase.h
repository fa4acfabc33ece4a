#pragma once

#include "client/wire/NAttribute.h"
#include "client/data/NBuffType.h"
#include "client/data/NDamageType.h"
#include "client/data/NJobType.h"
#include "client/data/NVitalDealType.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

class NBuffInstance;
class NCardInstance;
class NExplosion;
class NItemInstance;
class NPlayer;
class NProjectile;
class NSkillInstance;
struct NBuffData;
struct NCardFactorData;
struct NSkillData;

// A unit's ability: its stats and the buffs it carries, on the unit's own scene object. The skill texts ask
// it for the caster's damage ratio, the extra skill damage its attack damage and ability power give, and its
// combined buff factors; the unit-stat code derives from it and answers from the unit's hero, items and
// buffs. The base answers for a unit with no stat sources.
class NAbilityBase : public eng::Component {
    ENG_CLASS(NAbilityBase, eng::Component)
public:
    using BuffList = std::vector<std::shared_ptr<NBuffInstance>>;

    NAbilityBase();
    ~NAbilityBase() override;
    // What the stat code keeps of its table rows between reads (NAbilityBaseStats.cpp), checked against
    // its sources at every use.
    struct StatRowCache;

    // The unit; empty while the stats belong to no unit (a hero screen). The unit's template links it.
    eng::Ref<NPlayer> m_Player;

    // Makes the item skills the item buffs deal their numbers with, as soon as the ability exists: a unit
    // is built and given its standing buffs before its first frame.
    void Awake() override;
    void Start() override;
    // The frame's step of the unit's stats. While the battle clock runs (a wave's fight, no ultimate,
    // cut-scene or tutorial playing) a living unit's buffs tick and its second counts, one second at most
    // per frame; the buffs queued for removal then end if still carried; last the frame's displacement.
    void Update() override;
    // A unit that goes takes its item-set and buff start effects with it.
    void OnDestroy() override;
    // Once a second of battle: HP and mana regenerate, each carrying its fraction to the next second.
    virtual void ProcessSec();
    virtual bool IsAlive() const { return m_Hp > 0; }
    // Whether a carried, acting buff regenerates life where the player sees it (the regeneration is shown).
    bool IsBuffLifeRegen() const;
    // Queues the emotion buffs (not acting) for the next removal pass.
    void ClearEmotion();
    // Retires the start effects of every buff; the buffs stay.
    void ClearBuffEff();
    // While set, projectiles and explosions pass the unit by.
    bool ForceTargetLock() const { return m_ForceTargetLock; }
    void SetForceTargetLock(bool lock) { m_ForceTargetLock = lock; }
    // The skills credited with the AD and AP damage an item effect deals.
    const std::shared_ptr<NSkillInstance>& ItemSkillAd() const { return m_ItemSkillAd; }
    const std::shared_ptr<NSkillInstance>& ItemSkillAp() const { return m_ItemSkillAp; }

    // The buffs of that type folded into a start value, the excepted instances left out: max(0, product of
    // their factors) x (initValue + their amounts); 0 for a unit without a hero. Allocates nothing.
    float GetBuffValue(NBuffType buffType, const BuffList* exceptBuffInst, float initValue) const;
    // The hero's job, growth row and grade; None, null and 1 without a hero.
    NJobType GetJobType() const;
    std::shared_ptr<const NCardFactorData> GetFactorData() const;
    int GetCardGrade() const;
    // What a skill costs this unit: 110 % of the row's cost, or 100 % + 10 % a level of its own instance.
    virtual int GetSpendMana(const NSkillData* skillData) const;
    virtual int GetSpendHp(const NSkillData* skillData) const;
    // The element affinity of an attack: 0 neutral, 1 the attacker's advantage, 2 its disadvantage.
    virtual int CheckAttribute(NAttribute att, NAttribute tarAtt, const NPlayer* tarPlayer) const;
    // The factor applied to heals the unit receives; never below 0.
    virtual float GetRecoverRate() const;
    // The damage type of an attack of this unit on the target: the skill's, or the unit's element for a
    // plain hit; some buffs make it Static.
    NDamageType GetSkillDamageType(const NSkillInstance* skillInst, const NPlayer* tarPlayer) const;
    // The skill damage and buff strength of a fighting unit; the base answers 0.
    virtual int GetTotalSkillDamage(NJobType jobType, const NSkillInstance* skillInst,
                                    const NBuffInstance* exceptBuffInst) const;
    virtual float GetTotalBuffValue(const NBuffData& buffData, const NSkillInstance* skillInst,
                                    const NItemInstance* itemInst, const NBuffInstance* exceptBuffInst) const;
    virtual float GetTotalBuffPersent(const NBuffData& buffData, const NSkillInstance* skillInst,
                                      const NItemInstance* itemInst,
                                      const NBuffInstance* exceptBuffInst) const;

    // The damage ratio for a hero of that job (around 1).
    virtual float GetStatRatio(NJobType job) const;
    // The extra skill damage from the unit's attack damage or ability power at that skill level.
    virtual int GetTotalSkillAdDamage(int skillLevel, const NSkillData& skill) const;
    virtual int GetTotalSkillApDamage(int skillLevel, const NSkillData& skill) const;
    // The combined factor of the buffs of that type the unit carries, the excluded buff rows left out,
    // starting from initValue; 0 when the unit has no hero.
    virtual float GetBuffValue(NBuffType buffType, std::span<const int> excludedBuffs, float initValue) const;

    // A new, blank buff; the battle's ability makes its own buff kind.
    virtual std::shared_ptr<NBuffInstance> CreateBuffInstance();
    // Applies a buff row to this unit under its type's overlap rule and returns the buff that carries it: a
    // new one at the head of the list, an existing one stacked or refreshed, or, for a buff that begins and
    // ends at once, a fresh instance of its own that no list keeps. Null for a missing row or type row, a
    // refused overlap, or no instance to use.
    virtual std::shared_ptr<NBuffInstance> AddBuffInstance(NPlayer* castPlayer, NPlayer* tarPlayer,
                                                           std::shared_ptr<const NBuffData> buffData,
                                                           std::shared_ptr<NSkillInstance> bySkill,
                                                           std::shared_ptr<NItemInstance> byItem,
                                                           const eng::Vector3& attackPos, bool buffActive,
                                                           bool buffNoti);
    // The newest buff of that type with that activation flag.
    virtual std::shared_ptr<NBuffInstance> FindBuffInst(NBuffType buffType, bool buffActive) const;
    // Tells every other buff of the unit that a buff was added; the buff whose hook raised it is left out.
    virtual void OnBuffNotify_OnAddBuff(NBuffInstance* newBuffInst);

    // Current HP (64-bit) and mana; a forced maximum HP (0 for none).
    std::int64_t Hp() const { return m_Hp; }
    virtual void SetHp(std::int64_t hp);
    int Mana() const { return m_Mana; }
    virtual void SetMana(int mana);
    std::int64_t ForceHpMax() const { return m_ForceHpMax; }
    void SetForceHpMax(std::int64_t hpMax) {
        m_ForceHpMax = hpMax;
        NoteGaugeChange();
    }

    // The unit's gauge revision: it moves with every change its gauges draw from, HP, mana, the forced
    // maximum HP, the hero built or given, the carried list (for every unit that shares it) and a carried
    // buff's initialisation, form, stacks, phase, source skill, ending mark or a value its stats read. Each
    // move takes a value that no revision of any unit had before, so a gauge that read the same value (of
    // the same ability) has nothing of those to redraw. The buffs' clocks do not move it (a gauge compares
    // their ages itself), nor the hero's level or row changed in place.
    std::uint64_t GaugeRevision() const {
        return m_GaugeRevision > m_BuffStore->gaugeRevision ? m_GaugeRevision : m_BuffStore->gaugeRevision;
    }
    // A change of the unit's own values; a change of the carried list or one of its buffs, which reaches
    // every unit that carries the list.
    void NoteGaugeChange() { m_GaugeRevision = NextGaugeRevision(); }
    void NoteBuffGaugeChange() { m_BuffStore->gaugeRevision = NextGaugeRevision(); }

    // The hero the stats come from: the one last built, else the unit's own.
    const NCardInstance* Card() const;
    // The hero last built (none before the first build), read without a call.
    const NCardInstance* BuiltCard() const { return m_CardInst.get(); }

    // The 37 stats, each as its base from the hero's rows, amplification and level (Get<S>Max), its buffs
    // folded into a start value (Get<S>Add) and the total the battle reads (GetTotal<S>Max: the base with
    // its buffs, the excepted instances left out). Integer stats are computed in single precision and
    // truncated toward zero; HP is 64-bit. Nothing is cached: every question folds the buffs afresh (only
    // the buffs whose kind answers the stat are asked).
    virtual std::int64_t GetLifeMax() const;
    virtual std::int64_t GetLifeAdd(const BuffList* exceptBuffInst, std::int64_t initValue) const;
    virtual std::int64_t GetTotalLifeMax(const BuffList* exceptBuffInst = nullptr) const;
    virtual int GetManaMax() const;
    virtual int GetManaAdd(const BuffList* exceptBuffInst, int initValue) const;
    virtual int GetTotalManaMax(const BuffList* exceptBuffInst = nullptr) const;
    virtual int GetAdMax() const;
    virtual int GetAdAdd(const BuffList* exceptBuffInst, int initValue) const;
    virtual int GetTotalAdMax(const BuffList* exceptBuffInst = nullptr) const;
    virtual int GetApMax() const;
    virtual int GetApAdd(const BuffList* exceptBuffInst, int initValue) const;
    virtual int GetTotalApMax(const BuffList* exceptBuffInst = nullptr) const;
    virtual int GetArmorMax() const;
    virtual int GetArmorAdd(const BuffList* exceptBuffInst, int initValue) const;
    virtual int GetTotalArmorMax(const BuffList* exceptBuffInst = nullptr) const;
    virtual int GetResistMax() const;
    virtual int GetResistAdd(const BuffList* exceptBuffInst, int initValue) const;
    virtual int GetTotalResistMax(const BuffList* exceptBuffInst = nullptr) const;
    virtual int GetResistFireMax() const;
    virtual int GetResistFireAdd(const BuffList* exceptBuffInst, int initValue) const;
    virtual int GetTotalResistFireMax(const BuffList* exceptBuffInst = nullptr) const;
    virtual int GetResistWaterMax() const;
    virtual int GetResistWaterAdd(const BuffList* exceptBuffInst, int initValue) const;
    virtual int GetTotalResistWaterMax(const BuffList* exceptBuffInst = nullptr) const;
    virtual int GetResistWindMax() const;
    virtual int GetResistWindAdd(const BuffList* exceptBuffInst, int initValue) const;
    virtual int GetTotalResistWindMax(const BuffList* exceptBuffInst = nullptr) const;
    virtual int GetResistEarthMax() const;
    virtual int GetResistEarthAdd(const BuffList* exceptBuffInst, int initValue) const;
    virtual int GetTotalResistEarthMax(const BuffList* exceptBuffInst = nullptr) const;
    virtual int GetResistDarkMax() const;
    virtual int GetResistDarkAdd(const BuffList* exceptBuffInst, int initValue) const;
    virtual int GetTotalResistDarkMax(const BuffList* exceptBuffInst = nullptr) const;
    virtual int GetResistLightMax() const;
    virtual int GetResistLightAdd(const BuffList* exceptBuffInst, int initValue) const;
    virtual int GetTotalResistLightMax(const BuffList* exceptBuffInst = nullptr) const;
    virtual float GetSightMax() const;
    virtual float GetSightAdd(const BuffList* exceptBuffInst, float initValue) const;
    virtual float GetTotalSightRate(const BuffList* exceptBuffInst = nullptr) const;
    virtual float GetAttSecMax() const;
    virtual float GetAttSecAdd(const BuffList* exceptBuffInst, float initValue) const;
    virtual float GetTotalAttSecMax(const BuffList* exceptBuffInst = nullptr) const;
    virtual float GetFatalChanceMax() const;
    virtual float GetFatalChanceAdd(const BuffList* exceptBuffInst, float initValue) const;
    virtual float GetTotalFatalChanceMax(const BuffList* exceptBuffInst = nullptr) const;
    virtual float GetFatalDamagePersentMax() const;
    virtual float GetFatalDamagePersentAdd(const BuffList* exceptBuffInst, float initValue) const;
    virtual float GetTotalFatalDamagePersentMax(const BuffList* exceptBuffInst = nullptr) const;
    virtual float GetSpeedMax() const;
    virtual float GetSpeedAdd(const BuffList* exceptBuffInst, float initValue) const;
    virtual float GetTotalSpeedMax(const BuffList* exceptBuffInst = nullptr) const;
    virtual float GetAdSuckingMax() const;
    virtual float GetAdSuckingAdd(const BuffList* exceptBuffInst, float initValue) const;
    virtual float GetTotalAdSuckingMax(const BuffList* exceptBuffInst = nullptr) const;
    virtual float GetApSuckingMax() const;
    virtual float GetApSuckingAdd(const BuffList* exceptBuffInst, float initValue) const;
    virtual float GetTotalApSuckingMax(const BuffList* exceptBuffInst = nullptr) const;
    virtual int GetdecArmorMax() const;
    virtual int GetdecArmorAdd(const BuffList* exceptBuffInst, int initValue) const;
    virtual int GetTotaldecArmorMax(const BuffList* exceptBuffInst = nullptr) const;
    virtual float GetdecPerArmorMax() const;
    virtual float GetdecPerArmorAdd(const BuffList* exceptBuffInst, float initValue) const;
    virtual float GetTotaldecPerArmorMax(const BuffList* exceptBuffInst = nullptr) const;
    virtual float GetArmorPassMax() const;
    virtual float GetArmorPassAdd(const BuffList* exceptBuffInst, float initValue) const;
    virtual float GetTotalArmorPassMax(const BuffList* exceptBuffInst = nullptr) const;
    virtual float GetArmorPerPassMax() const;
    virtual float GetArmorPerPassAdd(const BuffList* exceptBuffInst, float initValue) const;
    virtual float GetTotalArmorPerPassMax(const BuffList* exceptBuffInst = nullptr) const;
    virtual int GetdecResistMax() const;
    virtual int GetdecResistAdd(const BuffList* exceptBuffInst, int initValue) const;
    virtual int GetTotaldecResistMax(const BuffList* exceptBuffInst = nullptr) const;
    virtual float GetdecPerResistMax() const;
    virtual float GetdecPerResistAdd(const BuffList* exceptBuffInst, float initValue) const;
    virtual float GetTotaldecPerResistMax(const BuffList* exceptBuffInst = nullptr) const;
    virtual float GetResistPassMax() const;
    virtual float GetResistPassAdd(const BuffList* exceptBuffInst, float initValue) const;
    virtual float GetTotalResistPassMax(const BuffList* exceptBuffInst = nullptr) const;
    virtual float GetPerResistPassMax() const;
    virtual float GetPerResistPassAdd(const BuffList* exceptBuffInst, float initValue) const;
    virtual float GetTotalPerResistPassMax(const BuffList* exceptBuffInst = nullptr) const;
    virtual float GetCoolingMax() const;
    virtual float GetCoolingAdd(const BuffList* exceptBuffInst, float initValue) const;
    virtual float GetTotalCoolingMax(const BuffList* exceptBuffInst = nullptr) const;
    virtual float GetStrongMax() const;
    virtual float GetStrongAdd(const BuffList* exceptBuffInst, float initValue) const;
    virtual float GetTotalStrongMax(const BuffList* exceptBuffInst = nullptr) const;
    virtual int GetStrMax() const;
    virtual int GetStrAdd(const BuffList* exceptBuffInst, int initValue) const;
    virtual int GetTotalStrMax(const BuffList* exceptBuffInst = nullptr) const;
    virtual int GetAgiMax() const;
    virtual int GetAgiAdd(const BuffList* exceptBuffInst, int initValue) const;
    virtual int GetTotalAgiMax(const BuffList* exceptBuffInst = nullptr) const;
    virtual int GetIntMax() const;
    virtual int GetIntAdd(const BuffList* exceptBuffInst, int initValue) const;
    virtual int GetTotalIntMax(const BuffList* exceptBuffInst = nullptr) const;
    virtual int GetStaMax() const;
    virtual int GetStaAdd(const BuffList* exceptBuffInst, int initValue) const;
    virtual int GetTotalStaMax(const BuffList* exceptBuffInst = nullptr) const;
    virtual float GetRegenLifeMax() const;
    virtual float GetRegenLifeAdd(const BuffList* exceptBuffInst, float initValue) const;
    virtual float GetTotalRegenLifeMax(const BuffList* exceptBuffInst = nullptr) const;
    virtual float GetRegenManaMax() const;
    virtual float GetRegenManaAdd(const BuffList* exceptBuffInst, float initValue) const;
    virtual float GetTotalRegenManaMax(const BuffList* exceptBuffInst = nullptr) const;
    virtual float GetTotalSearchRange(const BuffList* exceptBuffInst = nullptr) const;
    virtual float GetUltiOrderMax() const;
    virtual float GetUltiOrderAdd(const BuffList* exceptBuffInst, float initValue) const;
    virtual float GetTotalUltiOrderMax(const BuffList* exceptBuffInst = nullptr) const;
    virtual float GetSearchRangeMax() const;
    virtual float GetSearchRangeAdd(const BuffList* exceptBuffInst, float initValue) const;
    // The unit's amplification: its row's, weakened for the game's enemies, grown by succession.
    float GetAbilityAmp() const;
    // The effective level: capped level, enhancement and the levels past the cap weighted by grade.
    virtual float GetAbilityLevel() const;

    // Rebuilds the stats from the hero: every buff cleared, then equipment, formation and account buffs,
    // leader, account, guild and costume skills, monster markers and passive self-buffs.
    virtual void BuildAbility(const NCardInstance* CardInst);
    // Builds the stats from another unit's ability.
    virtual void BuildAbility(const NAbilityBase& ability);
    // True while BuildAbility runs: a buff that ends during the build (the old ones end before the new
    // begin) and would rebuild the ability leaves it to the running build.
    bool IsBuilding() const { return m_BuildDepth > 0; }

    // The buffs of the hero's equipped items.
    void BuildBuffByEquip(const NCardInstance* CardInst);
    // The role marker of a monster of the game's own stages: its buff by its class in the wave (and, for a
    // plain monster, its job); none for the player's own heroes and outside those modes.
    void BuildMonsterMarker();

    // Buff removal: the clear family queues buffs, FlushBuffInst ends them now. A buff is ended once,
    // however often it is queued. Ending a buff may kill units, so callers walk a copy of their unit list.
    void AddRemoveList(const std::shared_ptr<NBuffInstance>& buffInst);
    void ClearBuffInst(const BuffList& buffs);
    void FlushBuffInst();
    void ClearAblilityEff();
    void ClearBuffInstALL();
    void ClearExpireBuffInst();
    void DestroyClearAble();
    void ClearBuffInst(bool exceptClearable);

    // Pending displacement of the unit, applied and cleared by UpdateMove.
    double DeltaX = 0.0;
    double DeltaY = 0.0;
    double DeltaZ = 0.0;
    void UpdateMove();

    // False while a buff of that type disables the unit.
    virtual bool GetEnableState(NBuffType type) const;
    // False while a buff disables the unit's movement.
    virtual bool GetMoveEnableState() const;
    // Whether the unit may be chosen as a target now.
    virtual bool GetTargetEnableState() const;
    // Whether the unit counts for its own side: false while a buff turns it.
    virtual bool GetTeamEnableState() const;

    virtual void ProcessTurn() {}
    virtual void OnBuffNotify_BattleBegin();
    virtual void OnBuffNotify_BattleEnd();

    // The carried buffs, newest first.
    const BuffList& BuffInstList() const { return Buffs(); }
    // Whether the unit's buff effects show; the unit's model hides and shows them with itself.
    bool ShowItemEffObj() const { return m_ShowItemEffObj; }
    void ShowBuff(bool show);
    void SetBuffInstList(BuffList buffs);
    // A summoned unit that fights under its summoner's buffs carries the summoner's very list: a buff
    // added to either is carried by both. The shared list is updated once per frame, by the first of the
    // two to run, so that no clock runs twice as fast. A sharer that has fallen gives the list back before
    // its buffs are cleared, so that the summoner keeps its own.
    void ShareBuffList(NAbilityBase& owner);
    bool SharesBuffList() const { return m_BorrowsBuffList; }

    // Buff list, event forwarding, enable states and equipment buffs.
    // The newest buff from that skill row, or of that buff row, with that activation flag.
    virtual std::shared_ptr<NBuffInstance> FindBuffInst(const NSkillData* skillData, bool buffActive) const;
    virtual std::shared_ptr<NBuffInstance> FindBuffInst(const NBuffData* buffData, bool buffActive) const;
    // Takes the listed buffs off at once, without ending them.
    virtual void RemoveBuffInstance(const BuffList& buffList);
    // Takes the newest match off at once and ends it.
    virtual void RemoveBuffInstance(const NBuffData* buffData, bool buffActive);
    virtual void RemoveBuffInstance(const NSkillData* skillData, bool buffActive);
    // Good buffs: unmarked, not permanent and not cleanable; the list leaves out airborne and force jail.
    BuffList GetGoodBuffList() const;
    bool ExistGoodBuff() const;
    // The first unmarked, not permanent buff that can be cleansed now.
    bool ExistClearBuff() const;
    std::shared_ptr<NBuffInstance> GetClearBuff() const;
    // Marks buffs to end at their next clock step: the purge marks every buff but the purger that cannot be
    // cleansed now; the cleanse marks the cleanable ones (exceptClearable) or nearly all.
    void ClearFlagBuffInstGood(const NBuffInstance* exceptBuffInst);
    void ClearFlagBuffInst(bool exceptClearable);
    // Queues every buff of that type with that activation flag.
    void ClearBuffInst(NBuffType buffType, bool buffActive);
    // The buffs queued for the next removal pass.
    const BuffList& RemoveList() const { return m_RemoveBuffInstList; }

    // Battle events, handed on to every buff the unit carries when the event arrives (newest first), except
    // the buff whose hook raised it and the marked or skipped ones. The damage, ratio and level events chain
    // their answer through the buffs.
    virtual void OnBuffNotify_OnPosition(const eng::Vector3& pos);
    virtual void OnBuffNotify_Death(NPlayer* attPlayer, const std::shared_ptr<NSkillInstance>& skillInst);
    virtual void OnBuffNotify_Kill(NPlayer* tarPlayer, const std::shared_ptr<NSkillInstance>& skillInst);
    virtual void OnBuffNotify_OnProjectile(NProjectile* proj);
    virtual void OnBuffNotify_TryDamage(NPlayer* tarPlayer, const std::shared_ptr<NSkillInstance>& skillInst,
                                        int adDamage, int apDamage, NVitalDealType vitalDealType,
                                        NProjectile* proj, NExplosion* exp, int& newAdDamage,
                                        int& newApDamage, NVitalDealType& newVitalDealType,
                                        bool checkSameBuff);
    virtual void OnBuffNotify_TryOnHitDamage(NPlayer* attPlayer,
                                             const std::shared_ptr<NSkillInstance>& skillInst, int adDamage,
                                             int apDamage, NVitalDealType vitalDealType, int& newAdDamage,
                                             int& newApDamage, NVitalDealType& newVitalDealType);
    virtual void OnBuffNotify_HitDamage(int adDamage, int apDamage, NPlayer* tarPlayer,
                                        const std::shared_ptr<NSkillInstance>& skillInst);
    virtual void OnBuffNotify_OnHitDamage(int adDamage, int apDamage, NPlayer* attPlayer,
                                          const std::shared_ptr<NSkillInstance>& skillInst);
    virtual void OnBuffNotify_OnSkill(const NSkillData* skillData, int skill_idx);
    virtual void OnBuffNotify_OnPostSkill(const NSkillData* skillData, int skill_idx);
    virtual float OnBuffNotify_AttributeRatio(bool advantageous);
    virtual int OnBuffNotify_AddLevel();

    // Enable states: what the unit's buffs (and its AI's control lock) let it do or have done to it.
    virtual bool GetApplySkillEnableState(NPlayer* castPlayer, const NSkillData* skillData) const;
    virtual bool GetDeathEnableState() const;
    virtual bool GetRotateEnableState() const;
    virtual bool GetMoveCommandEnableState() const;
    virtual bool GetCommandEnableState(const NSkillData* skillData) const;
    virtual bool GetObstacleReflectionProjEnableState(NProjectile* proj) const;
    // Extra hits of the unit's projectiles: 999 for each armour-piercing shell it carries.
    virtual int GetHitCountProj(const NSkillData* skillData) const;
    virtual bool GetReflectionProjEnableState() const;
    bool IsActiveBuffType(NBuffType buffType) const;
    virtual bool GetBuffEnableState(const NBuffData* deBuff) const;
    // Whether a Devil_Reflect buff turns the debuff back; it pays the caster back part of the AP damage.
    virtual bool GetBuffReflectionEnableState(bool active, const std::shared_ptr<const NBuffData>& deBuff,
                                              NPlayer* castPlayer, int adDamage, int apDamage);
    // Whether the debuff may land on the unit: immunities, shields and reflection decide; a refusal shows
    // the blocking buff's popup.
    virtual bool GetDeBuffEnableState(NPlayer* attPlayer, bool active,
                                      const std::shared_ptr<const NBuffData>& deBuff,
                                      const std::shared_ptr<NSkillInstance>& deSkillInst, bool immUlti,
                                      int adDamage, int apDamage, bool isReflect);
    virtual bool GetSkillEnableState() const;
    virtual bool GetBaseEnableState() const;
    virtual bool GetOnHitEnableState(const NSkillData* skillData) const;
    // Whether the unit may be healed by recover; some buffs turn the heal into damage.
    virtual bool GetRecoverEnableState(int recover);

    // Adds the buffs of one equipped item: its rows, its charm's, its amplification lines, its passive
    // skill's, and its set's (each set once per build, itemSetEquip collecting the handled ones).
    void AddEquipBuff(const NCardInstance* CardInst, const std::shared_ptr<NItemInstance>& itemInst,
                      std::vector<int>& itemSetEquip);
    // Queues the buffs that item gave, and only its, for removal.
    void UnEquipBuff(const NItemInstance* itemInst);
    // The effect of a complete set of six, or none.
    eng::SceneObject* SetItemEffObj() const { return m_SetItemEffObj.Get(); }

protected:
    // Whether the stats belong to a unit with a hero.
    bool HasHero() const;
    // An enemy of the game's own stages, whose stats are weakened.
    bool IsWeakenedEnemy() const;
    // The buffs of that type folded into a start value: the product of their factors (never below 0)
    // times the start value plus what they add; the excepted instances and rows are left out, and a unit
    // without a hero gets 0.
    float FoldBuffs(NBuffType buffType, const BuffList* exceptBuffInst, std::span<const int> excludedBuffs,
                    float initValue) const;

    // The removal pass of the frame: each queued buff still carried is taken off and ended.
    void RemoveQueuedBuffs();

    // Which carried buffs answer which stat, so that a fold asks only those, and whether any may add levels.
    // Its only inputs are the list's members and their initialisations (which fix a buff's kind and class).
    // While neither the list's stamp (renewed by ChangeBuffs, the list's only writer) nor the last buff
    // initialisation moved, it stands; else it is checked against the list and made afresh when they
    // differ. The answers themselves are read afresh from the buffs every time.
    struct StatFoldIndex {
        struct Seen {
            const NBuffInstance* buff = nullptr;
            std::uint64_t serial = 0;
        };
        std::vector<Seen> seen;
        // The list's stamp and the last buff initialisation when the index last matched the list: both
        // unchanged, it still does, and the check needs no walk.
        std::uint64_t listStamp = 0;
        std::uint64_t initSerial = 0;
        // (stat, buff) for each stat a carried buff's rows name, by stat and then in list order.
        std::vector<std::pair<NBuffType, NBuffInstance*>> answers;
        // For every buff kind, where its answers begin; the next kind's entry is where they end. A total
        // asks its stat at every question, so the range is read, not searched for.
        static constexpr std::size_t kKinds = static_cast<std::size_t>(NBuffType::Max) + 1;
        std::vector<std::uint32_t> firstOf;
        // Every carried buff answers by its rows; else the folds ask every buff.
        bool fromRows = true;
        bool mayAddLevels = true;
        bool built = false;
    };
    // The index of the list as it stands; null while a fold that reads it runs and the list no longer
    // matches it (the caller then walks the list).
    const StatFoldIndex* CurrentFoldIndex() const;
    // The walk of CurrentFoldIndex once the stamps moved: kept out of line, so that the stamps' test
    // is inlined where the totals fold.
    [[gnu::noinline]] const StatFoldIndex* CheckFoldIndex() const;
    mutable StatFoldIndex m_FoldIndex;
    mutable int m_FoldDepth = 0;
    int m_BuildDepth = 0;
    mutable std::unique_ptr<StatRowCache> m_StatRowCache;

    std::shared_ptr<const NCardInstance> m_CardInst;
    // Seconds toward the next second of battle, and the regeneration fractions carried to it.
    float m_ProcTime = 0.0f;
    float m_HpRegen = 0.0f;
    float m_ManaRegen = 0.0f;
    bool m_ForceTargetLock = false;
    std::shared_ptr<NSkillInstance> m_ItemSkillAd;
    std::shared_ptr<NSkillInstance> m_ItemSkillAp;
    // The carried buffs, in a store that a summoned unit may share (ShareBuffList); the frame its buffs were
    // last updated, for a shared store.
    struct BuffStore {
        BuffList list;
        bool shared = false;
        std::int64_t updatedFrame = -1;
        // Renewed at every change of the list, unique across stores.
        std::uint64_t stamp = NextBuffListStamp();
        // The list's part of the gauge revision.
        std::uint64_t gaugeRevision = 0;
    };
    static std::uint64_t NextBuffListStamp() {
        static std::uint64_t last = 0;
        return ++last;
    }
    static std::uint64_t NextGaugeRevision() { return ++sm_LastGaugeRevision; }
    static inline std::uint64_t sm_LastGaugeRevision = 0;
    std::uint64_t m_GaugeRevision = 0;
    std::shared_ptr<BuffStore> m_BuffStore = std::make_shared<BuffStore>();
    bool m_BorrowsBuffList = false;
    const BuffList& Buffs() const { return m_BuffStore->list; }
    // Every change of the carried list goes through here, so that the fold index and the buff widgets
    // learn of it.
    BuffList& ChangeBuffs();
    // Whether this unit's update advances the carried buffs this frame: always for a list of its own, once a
    // frame for a shared one.
    bool TakesBuffTurn();
    // A fallen sharer takes a list of its own again.
    void ReturnSharedBuffList();
    // Buffs taken off the list and still to be ended by FlushBuffInst.
    BuffList m_RemoveBuffInstList;
    bool m_ShowItemEffObj = true;
    std::int64_t m_Hp = 1;
    int m_Mana = 1;
    std::int64_t m_ForceHpMax = 0;
    // The buff whose event hook is running, so that it does not hear its own event.
    NBuffInstance* m_CurrentBuffInst = nullptr;

    // Buff list, event forwarding, enable states and equipment buffs.
    // Hands an event on to the buffs carried when it arrives, newest first, leaving out the raising buff,
    // the marked and skipped ones and those skip picks.
    template <class Skip, class Hook>
    void ForwardBuffNotify(Skip skip, Hook hook);
    // The lists of carried buffs that running events visit, one per nesting depth; kept between events so
    // that the stat reads that ask the buffs (extra levels) allocate nothing. A deque, so that a nested
    // event's new list leaves the outer lists in place.
    std::deque<BuffList> m_NotifySnapshots;
    std::size_t m_NotifyDepth = 0;
    // Makes the complete set's effect from its template path (a bundle key) on the unit.
    void SpawnSetItemEffect(const std::string& path);
    eng::Ref<eng::SceneObject> m_SetItemEffObj;
};

ENG_OPERATIONS(NAbilityBase)
