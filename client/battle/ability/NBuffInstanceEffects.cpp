/*
 * Turns a buff into objects seen in battle (effects, projectiles, explosions and skill flashes)
 * and supplies the icon atlas and sprite name that stand for it. An effect named by a data key is
 * resolved to a path, loaded as a template and instantiated, then aligned with the holder and
 * hooked to the object it follows. Projectiles and explosions are created by NProjectile and
 * NExplosion from the buff's type data. The target, caster, ability and causing skill stored on
 * the buff feed all of this, and each of them may be absent. The IsSpawn queries are not consulted
 * by the spawn methods, so a caller that must respect them has to ask first.
 */
#include "client/battle/ability/NBuffInstance.h"
#include "client/battle/ability/NBuffTypeSet.h"

#include "client/battle/NGameManager.h"
#include "client/battle/NcAutoDestruct.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/realtime/input/NCineConfig.h"
#include "client/battle/units/NExplosion.h"
#include "client/battle/units/NPlayer.h"
#include "client/battle/units/NProjectile.h"
#include "client/data/NBuffData.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NDataManager.h"
#include "client/data/NSkillData.h"
#include "client/gui/NAttachParent.h"
#include "client/model/NSkillInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NBundlePath.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/scene3d/TrailRenderer.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

// The battle's effect spawn root, when it is there and active.
eng::SceneObject* EffectSpawnRoot() {
    const NCineConfig* config = NCineConfig::sm_Instance.Get();
    eng::SceneObject* root = config ? config->GetSpawnRoot(false) : nullptr;
    // An inactive root counts as no root, so callers keep an effect's present parent rather than
    // move it under a hidden one.
    return root && root->ActiveInHierarchy() ? root : nullptr;
}

// What a buff's projectile or explosion follows: the target, else the caster, else the holder.
eng::SceneObject* FollowObject(const NBuffInstance& buff) {
    if (NPlayer* target = buff.TargetPlayer()) {
        return &target->Owner();
    }
    if (NPlayer* caster = buff.CastPlayer()) {
        return &caster->Owner();
    }
    NAbilityBase* ability = buff.Ability();
    return ability ? &ability->Owner() : nullptr;
}

}  // namespace

// Shows or hides the objects the buff holds from its start: the single effect, the effect list,
// the explosion and the projectile. The root is looked up once and shared by all of them. Entries
// whose reference yields no object are skipped. Reparenting happens on showing only, so hiding
// leaves the hierarchy as it is.
void NBuffInstance::ShowBuff(bool show) {
    eng::SceneObject* root = EffectSpawnRoot();
    auto apply = [show, root](const eng::Ref<eng::SceneObject>& effect) {
        if (eng::SceneObject* object = effect.Get()) {
            object->SetActive(show);
            if (show && root) {
                object->SetParent(root, true);
            }
        }
    };
    apply(m_InitEffect);
    std::for_each(m_InitEffectList.begin(), m_InitEffectList.end(), apply);
    apply(m_InitExplosion);
    apply(m_InitProj);
}

namespace {

// The holder's objects: the unit whose ability owns the buff.
NPlayer* Holder(const NAbilityBase* ability) {
    // The ability is tested first because a buff may have none; a null holder then makes the spawn
    // methods fall back to default rotation and scale.
    return ability ? ability->m_Player.Get() : nullptr;
}

// The buff kinds that place their own begin effect.
constexpr std::array<NBuffType, 78> kOwnBeginEffect{
    NBuffType::AwLifeShield,
    NBuffType::AwHealShield,
    NBuffType::MakeAgo,
    NBuffType::Captivation,
    NBuffType::WeakPointAttack,
    NBuffType::SoulHarvest,
    NBuffType::JordanRiver,
    NBuffType::SoulAura,
    NBuffType::SoulFragments,
    NBuffType::PrismLight,
    NBuffType::Neurotoxin,
    NBuffType::KnotsOfFate,
    NBuffType::SuckSoulFragment,
    NBuffType::YouthSteal,
    NBuffType::SkeinOfProphecy,
    NBuffType::AntiMagic86,
    NBuffType::CloseEvade,
    NBuffType::WormNest,
    NBuffType::SteelWill,
    NBuffType::ExplosionMarker,
    NBuffType::ShadowMarker,
    NBuffType::Betting,
    NBuffType::SummonIfrit,
    NBuffType::ConnectIfrit,
    NBuffType::DivinityProtect,
    NBuffType::ForceDoorOpen,
    NBuffType::IllusionKnight,
    NBuffType::GodOfWar,
    NBuffType::LineOfLife,
    NBuffType::LanternDistortion,
    NBuffType::ReadBook,
    NBuffType::WriteBook,
    NBuffType::MentalExtracting,
    NBuffType::BattleManual,
    NBuffType::NebraSkyMoon,
    NBuffType::HalleyComet,
    NBuffType::ThunderHammer,
    NBuffType::EnemyAssault,
    NBuffType::BreakThrough,
    NBuffType::GrenadeFragments,
    NBuffType::TargetOfAssassination,
    NBuffType::AncientMedusa,
    NBuffType::Deacon,
    NBuffType::SeparationOfSouls,
    NBuffType::GraceOfIce,
    NBuffType::ColdFrost,
    NBuffType::Interview,
    NBuffType::CollabHeroAUltimate,
    NBuffType::CollabHeroCSkill2,
    NBuffType::CollabHeroCUltimate,
    NBuffType::CollabHeroDSkill2,
    NBuffType::CollabHeroESkill2,
    NBuffType::IW_RedIgnition,
    NBuffType::IW_AngelShield,
    NBuffType::IW_BloodShield,
    NBuffType::IW_HpShield,
    NBuffType::IW_SkillThunder,
    NBuffType::IW_MindControl,
    NBuffType::IW_IgnoreBase,
    NBuffType::IA_HealAccumShield,
    NBuffType::IH_RandHeal,
    NBuffType::IH_RichVein,
    NBuffType::IH_DeepBleed,
    NBuffType::IH_RageShield,
    NBuffType::IH_SkillAttStun,
    NBuffType::IH_BeginArmorRegi,
    NBuffType::IS_Pure,
    NBuffType::IS_NorthGlacier,
    NBuffType::IS_HpConShield,
    NBuffType::IR_SkillAttZombie,
    NBuffType::IN_Spirit,
    NBuffType::IN_AttSpirit,
    NBuffType::IN_RandShield,
    NBuffType::IN_LastManaShield,
    NBuffType::IN_LastImmunity,
    NBuffType::Devil_Ignition,
    NBuffType::Devil_Blessing,
    NBuffType::Devil_Purification,
};
// The buff kinds that place their own end effect.
constexpr std::array<NBuffType, 13> kOwnEndEffect{
    NBuffType::WeakPointAttack,   NBuffType::JordanRiver,     NBuffType::Betting,
    NBuffType::ConnectIfrit,      NBuffType::ForceDoorOpen,   NBuffType::IW_AngelShield,
    NBuffType::IW_BloodShield,    NBuffType::IW_HpShield,     NBuffType::IA_SkillDefeasance,
    NBuffType::IH_RageShield,     NBuffType::IS_IgnoreDebuff, NBuffType::IN_RandShield,
    NBuffType::IN_LastManaShield,
};
// The buff kinds that set off their own explosion.
constexpr std::array<NBuffType, 76> kOwnExplosion{
    NBuffType::AwMeteo,
    NBuffType::AbsorptionExp,
    NBuffType::LightSword,
    NBuffType::GofOfSavior,
    NBuffType::GodOfAngry,
    NBuffType::StarNest,
    NBuffType::AngrySand,
    NBuffType::SandFog,
    NBuffType::NewBlood,
    NBuffType::MoonSkyDance,
    NBuffType::HeavySnow,
    NBuffType::Referee,
    NBuffType::Pollen,
    NBuffType::HuntingTrap,
    NBuffType::SpiderWeb,
    NBuffType::CallOfIce,
    NBuffType::Giant,
    NBuffType::EnergyArrest,
    NBuffType::JordanRiver,
    NBuffType::PrismShield,
    NBuffType::DarkPlague,
    NBuffType::DarkHeal,
    NBuffType::SoulAura,
    NBuffType::Decompose,
    NBuffType::MagneticArrest,
    NBuffType::Assault,
    NBuffType::Surge,
    NBuffType::ElecCharge,
    NBuffType::KnotsOfFate,
    NBuffType::FireWay,
    NBuffType::FreeRun,
    NBuffType::ExplosionMarker,
    NBuffType::ThunderStrike,
    NBuffType::SummonChickin,
    NBuffType::LanternFirebird,
    NBuffType::LanternDistortion,
    NBuffType::RageSwing,
    NBuffType::DivinityWing,
    NBuffType::DivinityAngel,
    NBuffType::DontBully,
    NBuffType::Phaistos,
    NBuffType::NebraSkySun,
    NBuffType::NebraSkyMoon,
    NBuffType::Dragonflame,
    NBuffType::DragonShape,
    NBuffType::StarFragments,
    NBuffType::ThunderHammer,
    NBuffType::ThunderCloud,
    NBuffType::DestructionWave,
    NBuffType::LastExplosion,
    NBuffType::SunReflector,
    NBuffType::SteelPile,
    NBuffType::ValleyOfWind,
    NBuffType::DoubleBlade,
    NBuffType::PressureCharge,
    NBuffType::ShockTekken,
    NBuffType::Punishment,
    NBuffType::ExtremeColumn,
    NBuffType::CallForBombing,
    NBuffType::EntranceToUnderworld,
    NBuffType::Frostbite,
    NBuffType::ChloeSkill3,
    NBuffType::CollabHeroCUltimate,
    NBuffType::CollabHeroDSkill2,
    NBuffType::CallMeteo,
    NBuffType::SaveColleague,
    NBuffType::MaylinUltimate,
    NBuffType::BallFire,
    NBuffType::IW_Thunder,
    NBuffType::IW_BigWield,
    NBuffType::IA_Rescue,
    NBuffType::IA_Sunflame,
    NBuffType::IH_SkillPureRange,
    NBuffType::IR_SkillRangeMana,
    NBuffType::IN_SkillAttMeteo,
    NBuffType::IN_SkillEarthquake,
};
// The buff kinds that launch their own projectile.
constexpr std::array<NBuffType, 10> kOwnProjectile{
    NBuffType::AntiMagic86,        NBuffType::LifeExtraction, NBuffType::NebraSkySun,
    NBuffType::WellofLife,         NBuffType::ReleaseRecord,  NBuffType::BladeCharge,
    NBuffType::SnakeHair,          NBuffType::SwiftBattle,    NBuffType::CollabHeroASkill2,
    NBuffType::IR_LifeWellBaseAtt,
};

// Linear search that works for lists of different lengths, since each length is part of the
// array's type. That length must be changed along with the entries: one entry too many fails to
// compile, while a length set too high pads the list with value-initialised entries, which would
// match the enum's zero value.
bool Listed(NBuffType type, const auto& list) {
    return std::find(list.begin(), list.end(), type) != list.end();
}

// A template of the effect path, instantiated; none for an unsafe path or when nothing loads.
eng::SceneObject* InstantiateEffect(std::string_view path) {
    // The check runs before the loader sees the path, so a rejected path costs a warning and no
    // load.
    if (!NBundlePath::IsSafe(path)) {
        eng::Log::Warning("NBuffInstance::SpawnBuffEffect:: unsafe path {}", path);
        return nullptr;
    }
    const std::shared_ptr<const NObjectTemplate> effectTemplate =
        AssetLoader::LoadAsset<NObjectTemplate>(path, true, GameLoad::CachingType::Mortality_LoadStep);
    return effectTemplate ? effectTemplate->Instantiate() : nullptr;
}

}  // namespace

// Resolves a data key to a path and hands over to the path overload. Key 0 stands for no effect
// and yields null, as do a missing data manager and a key whose text is empty. The string is kept
// in a named local because the view passed on points into it for the whole call.
eng::SceneObject* NBuffInstance::SpawnBuffEffect(int pathKey, eng::SceneObject* attachObj, bool autoDestroy) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (pathKey == 0 || !data) {
        return nullptr;
    }
    const std::string path = data->FindStringDataMap(pathKey);
    return path.empty() ? nullptr : SpawnBuffEffect(std::string_view(path), attachObj, autoDestroy);
}

// Gives the effect the unit's scale, position and rotation, then returns the attach components
// found on it. Without a unit the transform is left alone, but the components are still collected.
// The effect's own component comes first, followed by those of its direct children; deeper
// descendants are not searched.
std::vector<NAttachParent*> NBuffInstance::PlaceOnUnit(eng::SceneObject& effect, const NPlayer* unit) {
    if (unit) {
        const eng::SceneObject& body = unit->Owner();
        eng::Vector3 scale = body.LocalScale();
        // Mirrors the effect with the unit by flipping the sign of x: a body scale of (1.5, 1.5,
        // 1.5) becomes (-1.5, 1.5, 1.5). It is a flip, not a forced minus, so a body scale whose x
        // is already negative would turn positive.
        if (unit->XNeg()) {
            scale.x = -scale.x;
        }
        effect.SetLocalScale(scale);
        effect.SetPosition(body.Position());
        effect.SetRotation(body.Rotation());
    }
    std::vector<NAttachParent*> attaches;
    if (auto* own = effect.GetComponent<NAttachParent>()) {
        attaches.push_back(own);
    }
    for (int i = 0; i < effect.ChildCount(); ++i) {
        if (auto* child = effect.GetChild(i)->GetComponent<NAttachParent>()) {
            attaches.push_back(child);
        }
    }
    return attaches;
}

// Creates an effect, lines it up with the holder and makes it follow an object. The order of steps
// matters: parenting comes before PlaceOnUnit so that the local scale is set under the final
// parent, and the active state is decided last, once placement and attachment are done.
eng::SceneObject* NBuffInstance::SpawnBuffEffect(std::string_view path, eng::SceneObject* attachObj,
                                                 bool autoDestroy) {
    if (!m_BuffData || path.empty()) {
        return nullptr;
    }
    eng::SceneObject* effect = InstantiateEffect(path);
    if (!effect) {
        return nullptr;
    }
    if (eng::SceneObject* root = EffectSpawnRoot()) {
        effect->SetParent(root, true);
    }
    NAbilityBase* ability = m_Ability.Get();
    const std::vector<NAttachParent*> attaches = PlaceOnUnit(*effect, Holder(ability));
    // With no attach component the effect cannot follow anything, so it is placed once at the
    // given object. This replaces the holder's position set just before; the holder's scale and
    // rotation stay.
    if (attaches.empty() && attachObj) {
        effect->SetPosition(attachObj->Position());
    }
    // A buff a skill put on its own caster follows the caster; every other follows its target first.
    const bool onCaster = m_BySkillInst && m_BySkillInst->m_SkillData &&
                          m_BySkillInst->m_SkillData->m_SelfBuffDataId == m_BuffData->m_BuffIndex;
    // If the causing skill's self buff id is 500 and this buff's index is 500, the caster is tried
    // first and the target second; with index 501 the order is reversed. The second unit is used
    // only when the first is missing, and both may be null.
    NPlayer* first = onCaster ? m_CastPlayer.Get() : m_TargetPlayer.Get();
    NPlayer* second = onCaster ? m_TargetPlayer.Get() : m_CastPlayer.Get();
    NPlayer* unit = first ? first : second;
    // An object passed by the caller overrides the chosen unit for all attach components. With
    // neither an object nor a unit they keep what the template gave them.
    for (NAttachParent* attach : attaches) {
        if (attachObj) {
            attach->SetAttachObj(attachObj);
        } else if (unit) {
            attach->SetAttachObj(&unit->Owner());
        }
    }
    // Passing false does not switch the component off; it merely leaves the template's own setting
    // in place.
    if (autoDestroy) {
        if (auto* destruct = effect->GetComponent<NcAutoDestruct>()) {
            destruct->SetEnabled(true);
        }
    }
    // No trail leads from where the template was made to the spawn point.
    for (eng::TrailRenderer* trail : effect->GetComponentsInChildren<eng::TrailRenderer>(true)) {
        // Clearing has to follow the position changes above, otherwise the jump to the spawn point
        // could still be drawn.
        trail->Clear();
    }
    // Without an ability to ask, the effect is shown.
    effect->SetActive(!ability || ability->ShowItemEffObj());
    return effect;
}

// Key lookup for the fixed-position variant, with the same null results as the key overload that
// takes an object to attach to.
eng::SceneObject* NBuffInstance::SpawnBuffEffect(int pathKey, const eng::Vector3& pos, bool autoDestroy) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (pathKey == 0 || !data) {
        return nullptr;
    }
    const std::string path = data->FindStringDataMap(pathKey);
    return path.empty() ? nullptr : SpawnBuffEffect(std::string_view(path), pos, autoDestroy);
}

// Places an effect at a point in the world, independent of any unit. Only the position is set:
// parent, scale, rotation, attachment and active state stay as instantiation left them, so the
// ability's ShowItemEffObj has no say here.
eng::SceneObject* NBuffInstance::SpawnBuffEffect(std::string_view path, const eng::Vector3& pos,
                                                 bool /*autoDestroy*/) {
    if (!m_BuffData || path.empty()) {
        return nullptr;
    }
    eng::SceneObject* effect = InstantiateEffect(path);
    if (effect) {
        effect->SetPosition(pos);
    }
    return effect;
}

namespace {

// A buff without an apply type of its own takes its causing skill's.
NApplyType CompleteApplyType(NApplyType applyType, const NSkillData* skill) {
    // An explicit apply type wins over the skill's. None with no skill at hand stays None.
    return applyType == NApplyType::None && skill ? skill->m_ApplyType : applyType;
}

}  // namespace

// Launches the projectile described by the buff's type data from startPos towards the buff's
// target, with the holder as its owner. Rotation and scale come from the holder, or from fixed
// defaults when there is none. If the buff has no type data, null projectile data is passed on.
// The param goes through a float, which holds whole numbers exactly up to 16777216; 16777217 would
// arrive as 16777216.
eng::SceneObject* NBuffInstance::SpawnProj(const eng::Vector3& startPos, bool reAct, int param,
                                           NApplyType applyType) {
    const std::shared_ptr<const NBuffTypeData> type = BuffTypeData();
    NPlayer* holder = Holder(m_Ability.Get());
    const eng::SceneObject* body = holder ? &holder->Owner() : nullptr;
    eng::SceneObject* proj = NProjectile::SpawnProjectile(
        holder, m_TargetPlayer.Get(), startPos, body ? body->Rotation() : eng::Quaternion::Identity(),
        body ? body->LocalScale() : eng::Vector3{1.0f}, m_BySkillInst, m_BuffPos,
        type ? std::shared_ptr<const NProjectileData>(type->ProjData()) : nullptr,
        CompleteApplyType(applyType, BySkillData()), reAct, static_cast<float>(param), NBuffType::None);
    if (!proj) {
        return nullptr;
    }
    // An attach component is optional on a projectile. When there is also nothing to follow, the
    // component keeps its present object.
    if (auto* attach = proj->GetComponent<NAttachParent>()) {
        if (eng::SceneObject* follow = FollowObject(*this)) {
            attach->SetAttachObj(follow);
        }
    }
    return proj;
}

// Sets off the explosion described by the buff's type data. The owner is whatever the caller
// passes and may differ from the holder, yet rotation and scale are still taken from the holder.
// The buff's kind is handed over too, or None when there is no type data.
eng::SceneObject* NBuffInstance::SpawnExplosion(NPlayer* ownerPlayer, const eng::Vector3& pos, bool reAct,
                                                int param, NApplyType applyType,
                                                eng::SceneObject* attachObj) {
    const std::shared_ptr<const NBuffTypeData> type = BuffTypeData();
    NAbilityBase* ability = m_Ability.Get();
    NPlayer* holder = Holder(ability);
    const eng::SceneObject* body = holder ? &holder->Owner() : nullptr;
    eng::SceneObject* explosion = NExplosion::SpawnExplosion(
        ownerPlayer, m_TargetPlayer.Get(), pos, body ? body->Rotation() : eng::Quaternion::Identity(),
        body ? body->LocalScale() : eng::Vector3{1.0f}, eng::Vector3{0.0f, 1.0f, 0.0f}, m_BySkillInst,
        type ? std::shared_ptr<const NExplosionData>(type->ExpData()) : nullptr,
        CompleteApplyType(applyType, BySkillData()), reAct, param, type ? type->m_BuffType : NBuffType::None);
    if (!explosion) {
        return nullptr;
    }
    if (auto* attach = explosion->GetComponent<NAttachParent>()) {
        // The caller's object takes precedence over the target, caster and holder chain of
        // FollowObject.
        if (attachObj) {
            // The component finds its node at its next late update.
            attach->m_AttachObj = eng::Ref<eng::SceneObject>(attachObj);
        } else if (eng::SceneObject* follow = FollowObject(*this)) {
            attach->SetAttachObj(follow);
        }
    }
    // Same visibility rule as for effects: the ability decides, and an explosion without an
    // ability is shown.
    explosion->SetActive(!ability || ability->ShowItemEffObj());
    return explosion;
}

eng::SceneObject* NBuffInstance::SpawnFlash(const std::shared_ptr<NSkillInstance>& skillInst,
                                            NPlayer* hitPlayer) {
    const NSkillData* skill = skillInst ? skillInst->m_SkillData.get() : nullptr;
    // Skills marked as dealing no damage produce no flash. The skill pointer must be tested first,
    // as the flag is read through it.
    if (!skill || skill->m_DamageDisable || !hitPlayer) {
        return nullptr;
    }
    // The skill may define no flash, in which case nothing is created. Otherwise the flash sits
    // exactly on the hit player's hit position, takes that player's scale and is owned by the
    // buff's caster, unlike the holder-owned, shifted flash of CreateSkillFlash.
    if (const std::shared_ptr<const NExplosionData> flash = skill->ExpFlashData()) {
        NExplosion::SpawnExplosion(m_CastPlayer.Get(), hitPlayer, hitPlayer->GetHitPosition(),
                                   eng::Quaternion::Identity(), hitPlayer->Owner().LocalScale(),
                                   eng::Vector3{0.0f, 1.0f, 0.0f}, skillInst, flash, NApplyType::None, false,
                                   0, NBuffType::None);
    }
    return nullptr;
}

// Creates the flash of the buff's own causing skill on the given player, moved from the hit
// position towards the holder. Nothing happens without a skill, flash data or target. A missing
// holder is allowed: the flash then stays at the hit position with the target's scale and has no
// owner.
void NBuffInstance::CreateSkillFlash(NPlayer* tarPlayer) {
    const NSkillData* skill = BySkillData();
    const std::shared_ptr<const NExplosionData> flash = skill ? skill->ExpFlashData() : nullptr;
    if (!flash || !tarPlayer) {
        return;
    }
    NPlayer* holder = Holder(m_Ability.Get());
    eng::Vector3 pos = tarPlayer->GetHitPosition();
    eng::Vector3 scale = tarPlayer->Owner().LocalScale();
    if (holder) {
        // The direction runs from target to holder and is flattened, so the flash keeps the
        // target's hit height. With the target at (0, 1, 0), the holder at (4, 2, 3) and a holder
        // radius of 0.5, the direction is (4, 0, 3), normalised (0.8, 0, 0.6). Times 0.6 that
        // shifts the flash to (0.48, 1, 0.36).
        eng::Vector3 dir = holder->GetHitPosition() - pos;
        dir.y = 0.0f;
        // Holder and target on one spot: no direction, the flash stays on the target.
        pos += eng::Normalized(dir) * (holder->GetRadius() + 0.1f);
        const eng::Vector3 own = holder->Owner().LocalScale();
        // Both sizes count, multiplied axis by axis: a holder at 2 and a target at 1.5 give 3.
        // Signs multiply as well, so two negative x scales cancel out.
        scale = {own.x * scale.x, own.y * scale.y, own.z * scale.z};
    }
    NExplosion::SpawnExplosion(holder, tarPlayer, pos, eng::Quaternion::Identity(), scale,
                               eng::Vector3{0.0f, 1.0f, 0.0f}, m_BySkillInst, flash, NApplyType::None, false,
                               0, NBuffType::None);
}

namespace {

// Outside battles nothing is spawned by the base; in a battle every kind but those listed.
bool SpawnsInBattle(const NBuffInstance& buff, const auto& ownList) {
    if (!NGameManager::sm_GameManager) {
        return false;
    }
    const std::shared_ptr<const NBuffTypeData> type = buff.BuffTypeData();
    // A buff without type data cannot be matched against a list and is treated as unlisted, so the
    // answer is true.
    return !type || !Listed(type->m_BuffType, ownList);
}

}  // namespace

// The four lists are independent of each other. SoulAura, for instance, is listed for begin
// effects and explosions but not for end effects, so in a battle this returns false for it while
// IsSpawnEnd returns true.
bool NBuffInstance::IsSpawnBegin() const {
    return SpawnsInBattle(*this, kOwnBeginEffect);
}
// A kind may leave its begin effect to the base and still handle its end: IA_SkillDefeasance and
// IS_IgnoreDebuff are listed here but not among the begin effects.
bool NBuffInstance::IsSpawnEnd() const {
    return SpawnsInBattle(*this, kOwnEndEffect);
}
// A kind that sets off its own explosion must be listed, or a caller relying on this answer would
// add the base one to it.
bool NBuffInstance::IsSpawnExplosion() const {
    return SpawnsInBattle(*this, kOwnExplosion);
}
// NebraSkySun is listed both here and for explosions, so the base creates neither for it.
bool NBuffInstance::IsSpawnProjectile() const {
    return SpawnsInBattle(*this, kOwnProjectile);
}

// Picks the atlas holding the buff's icon, from the causing skill if there is one, else from the
// causing item. A skill ends the search even if its own atlas is null; the item is not tried after
// it. Null means the buff has neither source.
std::shared_ptr<const NObjectTemplate> NBuffInstance::GetBuffAtlas() const {
    if (const NSkillData* skill = BySkillData()) {
        return skill->GetSkillAtlas();
    }
    if (m_ByItemInst && m_ByItemInst->ItemData()) {
        return m_ByItemInst->ItemData()->GetItemAtlas();
    }
    return nullptr;
}

// Must test skill and item in the same order as GetBuffAtlas, since the name is only meaningful
// within the atlas from the same source. For a buff with both, a different order would pair the
// skill's atlas with the item's sprite name. With neither source the name is empty.
std::string NBuffInstance::GetBuffSpriteName() const {
    if (const NSkillData* skill = BySkillData()) {
        return skill->GetSkillSpriteName();
    }
    if (m_ByItemInst && m_ByItemInst->ItemData()) {
        return m_ByItemInst->ItemData()->GetItemSpriteName();
    }
    return {};
}
