#pragma once

#include "client/data/NApplyType.h"
#include "client/data/NAutoSkillFlag.h"
#include "client/data/NDamageType.h"
#include "client/data/NSkillDescType.h"
#include "client/data/NSkillType.h"
#include "client/data/NTargetingType.h"
#include "client/data/NVitalDealType.h"
#include "engine/codec/Record.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class NAbilityBase;
namespace eng {
class SceneObject;
}
struct NBuffData;
struct NObjectTemplate;
struct NExplosionData;
struct NOnHitData;
struct NObjectTemplate;
struct NProjectileData;

// One row of the skill table: a skill of a hero, an item or an enemy. The rows it uses (buffs, projectile,
// explosions, hit reaction) stay ids.
struct NSkillData {
    int m_SkillIndex = 0;
    std::string m_SkillNSID;
    std::string m_SkillDesc;
    NSkillDescType m_SkillDescType = NSkillDescType::None;
    float m_AttackRage = 0.0f;
    int m_SpendHp = 0;
    int m_SpendMp = 0;
    bool m_CertainPos = false;
    // Animation ids: the first three of the list.
    int m_Mecanim0 = 0;
    int m_Mecanim1 = 0;
    int m_Mecanim2 = 0;
    // Hero families the skill belongs to: the first four of the list.
    int m_CardGroup0 = 0;
    int m_CardGroup1 = 0;
    int m_CardGroup2 = 0;
    int m_CardGroup3 = 0;
    int m_SkillPriority = 0;
    int m_Damage = 0;
    NApplyType m_ApplyType = NApplyType::None;
    NSkillType m_SkillType = NSkillType::Use;
    NDamageType m_DamageType = NDamageType::None;
    bool m_DamageDisable = false;
    // Not in the table.
    int m_SkillFactorId = 0;
    float m_ADFactor = 0.0f;
    float m_APFactor = 0.0f;
    float m_CoolTime = 0.0f;
    float m_CoolFactor = 0.0f;
    NTargetingType m_TargetingType = NTargetingType::None;
    int m_SelfBuffDataId = 0;
    int m_TarBuffDataId = 0;
    int m_OnHitDataId = 0;
    int m_ProjectileDataId = 0;
    int m_ExplosionDataId = 0;
    int m_ExpFlashDataId = 0;
    int m_ExpReFlashDataId = 0;
    NAutoSkillFlag m_AutoSkillFlag = NAutoSkillFlag::None;
    std::string m_IconSpriteName;
    // String-table id of the icon atlas.
    int m_IconAtlasPath = 0;
    // Not in the table: the application range is derived on first use (kept by the const query).
    mutable float m_ApplySkillRage = 0.0f;

    // The properties m_MecanimList and m_CardGroupList, in field order.
    std::array<int, 3> MecanimList() const { return {m_Mecanim0, m_Mecanim1, m_Mecanim2}; }
    std::array<int, 4> CardGroupList() const {
        return {m_CardGroup0, m_CardGroup1, m_CardGroup2, m_CardGroup3};
    }
    // The animation id at idx (0 to 2), else 0.
    int GetMecanim(int idx) const;

    // The rows the skill names, looked up on every call; null when missing.
    std::shared_ptr<const NProjectileData> ProjectileData() const;
    std::shared_ptr<const NExplosionData> ExplosionData() const;
    std::shared_ptr<const NExplosionData> ExpFlashData() const;
    std::shared_ptr<const NExplosionData> ExpReFlashData() const;
    std::shared_ptr<const NOnHitData> OnHitData() const;
    std::shared_ptr<const NBuffData> SelfBuffData() const;
    std::shared_ptr<const NBuffData> TarBuffData() const;

    // The localised name; empty when the skill has no name key.
    std::string GetSkillName() const;
    // The icon sprite, "skEmpty" when the row names none.
    std::string GetSkillSpriteName() const;
    // The icon atlas from the row's atlas path key; none without a data manager or when nothing loads.
    std::shared_ptr<const NObjectTemplate> GetSkillAtlas() const;

    // The damage at the skill level: 10% more per level above 1, whole points.
    int GetDamage(int skillLevel) const;
    // The self or target buff's text at the skill level; empty without such a buff.
    std::string GetSelfBuffName(int skillLevel) const;
    std::string GetTarBuffName(int skillLevel) const;
    // The buff type's maximum grown 10% per level above 1; 0 without the buff or its type row.
    float GetSelfBuffMax(int skillLevel) const;
    float GetTarBuffMax(int skillLevel) const;
    // The buff's time at the skill level (its table time at level 1); 0 without such a buff.
    float GetSelfBuffTime(int skillLevel) const;
    float GetTarBuffTime(int skillLevel) const;

    // The number pop-up kind of the damage: Static shows as attack damage; None and Max give Max.
    NVitalDealType GetVitalDealType() const;

    // The area the skill reaches, worked out from its targeting and delivery templates on first use and
    // kept once found.
    float GetApplySkillRage() const;

    // The area search of the skill's delivery template: the explosion's for the explosion targetings (the
    // skill's own row, else that of its self-buff's type, else its target-buff's), the projectile's for the
    // projectile targetings. Nothing for other targetings, or when the row, the template or its search is
    // missing.
    struct DeliveryArea {
        // The search's final size.
        float x = 0.0f;
        float z = 0.0f;
        // The search is a box, not a sphere.
        bool box = false;
        // The area came from an explosion (a buff may scale it), not from a projectile.
        bool explosion = false;
    };
    std::optional<DeliveryArea> GetDeliveryArea() const;
    // The area search of a delivery template just made (explosion: the template is an explosion's); the
    // battle, whose component the search is, fills it in. Unset: no search.
    static inline std::function<std::optional<DeliveryArea>(const eng::SceneObject& made, bool explosion)>
        sm_AreaSearchQuery;

    // Gold to raise a skill to the level: 2000 + (level - 2)^3 x 200; the same for the ultimate.
    static int GetSkillEnhanceGoldCost(int level);
    static int GetUltimateSkillEnhanceGoldCost(int level);
    // Gold to raise a devil-crystal skill: by the crystal's grade only.
    static int GetDevilSkillEnhanceGoldCost(int level, int devil_grade);
    // Skill stones for the level, one table for every kind of skill; 0 outside levels 2 to 10.
    static int GetSkillStoneCost(int level);
    static int GetUltimateSkillStoneCost(int level);
    static int GetDevilSkillStoneCost(int level);

    // The skill's text at the level with its numbers coloured, for the caster (null: none, base ratio).
    std::string GetSkillDesc(const NAbilityBase* ability, int skillLevel) const;
    // The caster's numbers a skill text shows: its damage ratio and its AD and AP skill damage at the level.
    struct CasterNumbers {
        float ratio = 1.0f;
        int ad = 0;
        int ap = 0;
    };
    // Filled in by the battle, whose unit the caster is. Unset: as without a caster.
    static inline std::function<CasterNumbers(const NAbilityBase& ability, const NSkillData& skill,
                                              int skillLevel)>
        sm_CasterQuery;

    // The value the table text names (blanks around it ignored, letter case significant, or its number);
    // any other text logs "StrTo... Error, Can not find <text>" and gives None.
    static NApplyType StrToApplyType(std::string_view str);
    static NDamageType StrToDamageAttribute(std::string_view str);
    static NTargetingType StrToTargetingType(std::string_view str);

    ENG_RECORD(NSkillData, ENG_FIELD(m_SkillIndex), ENG_FIELD(m_SkillNSID), ENG_FIELD(m_SkillDesc),
               ENG_FIELD(m_SkillDescType), ENG_FIELD(m_AttackRage), ENG_FIELD(m_SpendHp),
               ENG_FIELD(m_SpendMp), ENG_FIELD(m_CertainPos), ENG_FIELD(m_Mecanim0), ENG_FIELD(m_Mecanim1),
               ENG_FIELD(m_Mecanim2), ENG_FIELD(m_CardGroup0), ENG_FIELD(m_CardGroup1),
               ENG_FIELD(m_CardGroup2), ENG_FIELD(m_CardGroup3), ENG_FIELD(m_SkillPriority),
               ENG_FIELD(m_Damage), ENG_FIELD(m_ApplyType), ENG_FIELD(m_SkillType), ENG_FIELD(m_DamageType),
               ENG_FIELD(m_DamageDisable), ENG_FIELD(m_SkillFactorId), ENG_FIELD(m_ADFactor),
               ENG_FIELD(m_APFactor), ENG_FIELD(m_CoolTime), ENG_FIELD(m_CoolFactor),
               ENG_FIELD(m_TargetingType), ENG_FIELD(m_SelfBuffDataId), ENG_FIELD(m_TarBuffDataId),
               ENG_FIELD(m_OnHitDataId), ENG_FIELD(m_ProjectileDataId), ENG_FIELD(m_ExplosionDataId),
               ENG_FIELD(m_ExpFlashDataId), ENG_FIELD(m_ExpReFlashDataId), ENG_FIELD(m_AutoSkillFlag),
               ENG_FIELD(m_IconSpriteName), ENG_FIELD(m_IconAtlasPath), ENG_FIELD(m_ApplySkillRage))
};
