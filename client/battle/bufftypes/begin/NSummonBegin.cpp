/*
 * Begins the buffs that put a new unit on the battlefield. Begin looks the kind up in a small
 * table that says which form summons and which finish follows; SummonFighter then builds a card,
 * spawns the unit and hands both to RunFinish, which sets up gear, control or a link to the
 * carrier. MirrorOfNightmare goes its own way and copies the carrier onto the opposing side. Gear
 * is written to the summon's card first and reaches the unit only through Rebuild, so that order
 * matters in each finish that uses it. The buff instance is closed in both ways, whether or not a
 * unit appeared.
 */
#include "client/battle/bufftypes/begin/NSummonBegin.h"

#include "client/battle/NCardManager.h"
#include "client/battle/NPlayerStateInfo.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/ability/presentation/NBuffLine.h"
#include "client/battle/bufftypes/NBuffKindTable.h"
#include "client/battle/bufftypes/NBuffSteps.h"
#include "client/battle/bufftypes/NRealTurnBuffInstance.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/battle/units/NSkillInven.h"
#include "client/data/NBuffData.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NSkillData.h"
#include "client/data/NWholeNumber.h"
#include "client/gui/NAttachParent.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NSkillInstance.h"
#include "engine/core/SceneObject.h"

#include <string>

// One line of the summon table: the buff kind, the form in which it summons, and the work done on
// the unit afterwards.
struct NSummonBegin::Kind {
    NBuffType kind;
    Gate gate;
    Finish finish;
};

// The table is static, so the returned pointer stays valid after the call. Null means that the
// kind does not summon through the shared procedure.
const NSummonBegin::Kind* NSummonBegin::Find(int kind) {
    // The summoning kinds share one procedure and differ in the form that summons and in the finish.
    static constexpr Kind kKinds[] = {
        {NBuffType::MakeAgo, Gate::Plain, Finish::None},
        {NBuffType::ShadowMarker, Gate::Plain, Finish::ShadowMarker},
        {NBuffType::SummonIfrit, Gate::Plain, Finish::SummonIfrit},
        {NBuffType::ConnectIfrit, Gate::Plain, Finish::ConnectIfrit},
        {NBuffType::IllusionKnight, Gate::Plain, Finish::IllusionKnight},
        {NBuffType::GodOfWar, Gate::Plain, Finish::GodOfWar},
        {NBuffType::FantasyVision, Gate::Activated, Finish::Gear},
        {NBuffType::CollabHeroESkill2, Gate::Plain, Finish::Gear},
        {NBuffType::IR_SkillAttZombie, Gate::ActivatedPlainCoolsDown, Finish::Gear},
    };
    for (const Kind& entry : kKinds) {
        if (static_cast<int>(entry.kind) == kind) {
            return &entry;
        }
    }
    return nullptr;
}

// The mirror is handled first because its closing differs: it leaves the banner to Close, while
// SummonFighter shows its own and therefore closes with BaseOnly.
void NSummonBegin::Begin(NRealTurnBuffInstance& inst, const NBuffKindRow& /*row*/, NProjectile* proj,
                         NExplosion* exp) {
    const NBuffType type = inst.GetBuffType();
    if (type == NBuffType::MirrorOfNightmare) {
        MirrorOfNightmare(inst);
        NBuffSteps::Close(inst, NBuffClosing::BannerThenBase, 0, inst.BeginDealType(), std::string(), proj,
                          exp);
        return;
    }
    if (const Kind* kind = Find(static_cast<int>(type))) {
        const bool activated = inst.BuffActivate();
        // A Plain gate summons when the instance is not activated; the other two gates summon when
        // it is. A plain FantasyVision thus only closes, while a plain IR_SkillAttZombie goes on
        // to the cooldown below.
        const bool summons = kind->gate == Gate::Plain ? !activated : activated;
        if (summons) {
            SummonFighter(inst, kind->finish);
        } else if (kind->gate == Gate::ActivatedPlainCoolsDown) {
            NBuffSteps::CoolDown(inst);
        }
    }
    NBuffSteps::Close(inst, NBuffClosing::BaseOnly, 0, inst.BeginDealType(), std::string(), proj, exp);
}

// ---- the summon procedure ----

void NSummonBegin::SummonFighter(NRealTurnBuffInstance& inst, Finish finish) {
    // Caster, side manager and data manager are all needed for a summon; without one of them the
    // block is skipped and only the banner remains.
    NPlayer* caster = inst.CastPlayer();
    NCardManager* side = caster ? NBuffSteps::SideManager(*caster) : nullptr;
    NDataManager* data = NDataManager::sm_Instance.Get();
    NPlayer* unit = nullptr;
    std::shared_ptr<NCardInstance> card;
    if (side && data) {
        // A positive row value names the summon's card row; otherwise the caster summons its own hero.
        const float value = inst.BuffData() ? inst.BuffData()->m_BuffValue : 0.0f;
        const NCardInstance* casterCard = caster->CardInst();
        std::shared_ptr<const NCardData> cardRow;
        if (value > 0.0f) {
            // Card rows are looked up by a whole number, but the buff value is a float, so it is
            // rounded first; an exact half goes to the even neighbour, 2.5 to 2 and 3.5 to 4.
            cardRow = data->FindCardData(NWholeNumber::RoundHalfEven<int>(value));
        } else if (casterCard) {
            cardRow = casterCard->CardData();
        }
        card = NBuffSteps::SummonCard(std::move(cardRow));
        if (!card) {
            // Without a card there is no summon, so the instance must not go on naming a target
            // unit.
            inst.SetTargetPlayer(nullptr);
        } else {
            // The level is worked out from the caster's card level and the buff's percentage; a
            // caster without a card counts as level 0.
            card->SetLevel(
                NBuffSteps::SummonLevel(casterCard ? casterCard->Level() : 0, inst.GetBuffPersent()));
            // A spot below the carrier would bury the summon: it stands just above the carrier's height.
            eng::Vector3 pos = inst.BuffPos();
            const NPlayer* carrier = NBuffSteps::Carrier(inst);
            // With the carrier at height 2.0, a spot at 1.5 is raised to 2.01, while one at 2.5
            // stays as it is.
            if (carrier && pos.y < carrier->Owner().Position().y) {
                pos.y = carrier->Owner().Position().y + 0.01f;
            }
            // The life time follows the form that summoned: an activated kind such as
            // FantasyVision uses the activation time, a plain one the buff's own time.
            const float lifeTime = inst.BuffActivate() ? inst.GetBuffActTime() : inst.GetBuffTime();
            unit = NBuffSteps::Summon(inst, *side, card, lifeTime, caster->AttachNavGround(pos),
                                      caster->Owner().Rotation());
            if (unit) {
                // Stored only once the unit exists, so a failed spawn leaves the buff's position
                // as it was.
                inst.SetBuffPos(pos);
                NBuffSteps::Effect(inst, NBuffSteps::EffectPath::Begin, &unit->Owner(), true, false);
            }
        }
    }
    NBuffSteps::BannerOverCarrier(inst, 0, inst.BeginDealType(), std::string());
    // Only a unit this begin spawned is finished: when the steps were skipped, m_TargetPlayer still names
    // the unit the buff was given with, a real hero.
    if (unit && card && unit->CardInst() == card.get()) {
        // Summoned holds references to the unit and its card, not copies, so the finishes change
        // the real ones. It is a temporary and must not be kept beyond this call.
        RunFinish(inst, finish, Summoned{*unit, *card});
    }
}

// Runs the work that belongs to the kind. Where gear is copied, Rebuild follows, because the copy
// alone changes only the card.
void NSummonBegin::RunFinish(NRealTurnBuffInstance& inst, Finish finish, const Summoned& summoned) {
    NPlayer& unit = summoned.unit;
    switch (finish) {
        case Finish::None:
            break;
        case Finish::ShadowMarker:
            // The marker's unit is a figure that does not act by its own control; a unit without
            // an AI just skips the lock.
            if (NAiBase* ai = unit.m_Ai.Get()) {
                ai->SetLockControl(true);
            }
            unit.LockShader = true;
            CopyGear(inst, summoned.card);
            Rebuild(summoned);
            break;
        case Finish::IllusionKnight:
            IllusionKnight(inst, summoned);
            break;
        case Finish::GodOfWar:
            GodOfWar(inst, unit);
            break;
        case Finish::SummonIfrit:
            SummonIfrit(inst, unit);
            break;
        case Finish::ConnectIfrit:
            ConnectIfrit(inst, unit);
            break;
        case Finish::Gear:
            CopyGear(inst, summoned.card);
            Rebuild(summoned);
            break;
    }
}

void NSummonBegin::IllusionKnight(NRealTurnBuffInstance& inst, const Summoned& summoned) {
    // The knight is no timed summon: it fights on with its skills and the buff's end leaves it standing.
    summoned.unit.SetLifeTime(0.0f);
    if (NAiBase* ai = summoned.unit.m_Ai.Get()) {
        ai->SetLockSkillAttack(false);
    }
    inst.m_InitSpawn.Reset();
    CopyGear(inst, summoned.card);
    if (const NPlayer* caster = inst.CastPlayer(); caster && caster->CardInst()) {
        const NCardInstance& casterCard = *caster->CardInst();
        const TroopType troopType = NCardTroopInven::SelectedTroopType();
        // The knight's card takes the caster's slot in the currently selected troop. This and the
        // transcendence come before Rebuild, so the card is complete when the unit's gear is built
        // from it.
        summoned.card.SetDeckSlotPos(troopType, static_cast<NTroopsNo>(NCardTroopInven::SelectedTroopsNo()),
                                     casterCard.GetDeckSlotPos(troopType));
        // Only the low 8 bits are passed on: 0x105 would become 0x05.
        summoned.card.SetCardTranscendence(casterCard.m_CardTranscendence() & 0xFF);
    }
    Rebuild(summoned);
}

void NSummonBegin::GodOfWar(NRealTurnBuffInstance& inst, NPlayer& unit) {
    // The summon rides on the carrier: no control, no walking, no collider, gravity or ground plan.
    if (NAiBase* ai = unit.m_Ai.Get()) {
        ai->SetLockControl(true);
        ai->SetLockMove(true);
    }
    unit.SetCollider(false);
    unit.SetGravity(false);
    unit.SetUseGroundPlanInfo(false);
    // Position and rotation are both taken from the carrier, which is why the unit's own movement,
    // gravity and collider are switched off above.
    if (auto* follow = unit.Owner().AddComponent<NAttachParent>()) {
        follow->m_AttachPos = true;
        follow->m_AttachRot = true;
        follow->SetAttachObj(NBuffSteps::CarrierObject(inst));
    }
    // The summon is given a buff from the same buff data as the one that called it.
    NBuffSteps::AddBuff(inst, unit, inst.BuffData(), nullptr, eng::Vector3{0.0f}, true, true);
}

void NSummonBegin::SummonIfrit(NRealTurnBuffInstance& inst, NPlayer& unit) {
    // The add may return null, in which case there is no instance to carry the damage and the
    // summon stands without it.
    const std::shared_ptr<NBuffInstance> added =
        NBuffSteps::AddBuff(inst, unit, inst.BuffData(), nullptr, eng::Vector3{0.0f}, true, true);
    if (added) {
        // The summon's copy of the buff carries the carrier's skill hit.
        added->m_BuffValue = static_cast<float>(NBuffSteps::SkillDamageSum(inst, NBuffSteps::Carrier(inst)));
    }
}

// The End effect is played on the new unit and the Act effect on the carrier; the second one holds
// the line that joins the two.
void NSummonBegin::ConnectIfrit(NRealTurnBuffInstance& inst, NPlayer& unit) {
    NBuffSteps::Effect(inst, NBuffSteps::EffectPath::End, &unit.Owner(), true, false);
    eng::SceneObject* link =
        NBuffSteps::Effect(inst, NBuffSteps::EffectPath::Act, NBuffSteps::CarrierObject(inst), false, true);
    if (!link) {
        return;
    }
    link->SetLocalScale(eng::Vector3{1.0f});
    link->SetLocalRotation(eng::Quaternion::Identity());
    NBuffLine* line = link->GetComponent<NBuffLine>();
    // Set even when the effect has no line component, so the instance then holds null and not an
    // earlier line.
    inst.SetBuffLine(line);
    if (line) {
        // The carrier is added first and the summon second.
        line->AddPlayer(NBuffSteps::Carrier(inst), false);
        line->AddPlayer(&unit, false);
    }
}

// Changes only the card, with the caster's equipment and enhancement. Without a caster card the
// summon keeps what it was created with.
void NSummonBegin::CopyGear(const NRealTurnBuffInstance& inst, NCardInstance& card) {
    const NPlayer* caster = inst.CastPlayer();
    const NCardInstance* casterCard = caster ? caster->CardInst() : nullptr;
    if (!casterCard) {
        return;
    }
    NBuffSteps::CopyEquipment(card, *casterCard);
    card.SetEnchance(casterCard->GetCardEnhance());
}

// Health and mana are filled after the gear is built, because gear can change the maximum: if it
// rises from 1000 to 1400, filling earlier would leave the unit at 1000.
void NSummonBegin::Rebuild(const Summoned& summoned) {
    NBuffSteps::BuildSummonGear(summoned.card, summoned.unit);
    if (NAbilityBase* ability = summoned.unit.m_Ability.Get()) {
        ability->SetHp(ability->GetTotalLifeMax());
        ability->SetMana(ability->GetTotalManaMax());
    }
}

// ---- the mirror image ----

void NSummonBegin::MirrorOfNightmare(NRealTurnBuffInstance& inst) {
    // The side is the one opposing the carrier, since the image fights against the unit it was
    // made from. Side, carrier card and its row are needed before anything is spawned.
    NPlayer* carrier = NBuffSteps::Carrier(inst);
    NCardManager* side = carrier ? NBuffSteps::OpposingSideManager(*carrier) : nullptr;
    const NCardInstance* carrierCard = carrier ? carrier->CardInst() : nullptr;
    const NCardData* carrierRow = carrierCard ? carrierCard->CardData().get() : nullptr;
    if (!side || !carrierRow) {
        return;
    }
    NPlayer* caster = inst.CastPlayer();
    // No image is made when the caster has the carrier's card group, or while a timed unit of that
    // group stands on the opposing side. The caster check is skipped when there is no caster.
    if ((caster && NBuffSteps::SameCardGroup(*caster, *carrier)) ||
        MirrorStands(*side, carrierRow->m_CardGroup)) {
        return;
    }
    NBuffSteps::SummonSpec spec;
    spec.side = NBuffSteps::OpposingSide(*carrier);
    spec.lifeTime = inst.GetBuffTime();
    spec.pos = carrier->AttachNavGround(inst.BuffPos());
    // The image faces as the caster does, or as the carrier when there is no caster.
    spec.rot = (caster ? caster : carrier)->Owner().Rotation();
    NPlayer* mirror = NBuffSteps::Summon(inst, *side, NBuffSteps::SummonCopy(*carrierCard), spec);
    if (!mirror) {
        return;
    }
    // The image is marked by the gray shader, and the skip flag goes with it so that a shader
    // recovery does not take the gray away.
    mirror->SetGrayShader();
    mirror->SetSkipRecoverShader(true);
    // The image starts with the carrier's present values, not with full ones: a carrier at 300 of
    // 1000 health gives an image at 300.
    if (NAbilityBase* ability = mirror->m_Ability.Get(); ability && carrier->m_Ability) {
        ability->SetHp(carrier->m_Ability->Hp());
        ability->SetMana(carrier->m_Ability->Mana());
    }
    NAiBase* ai = mirror->m_Ai.Get();
    if (!ai) {
        return;
    }
    // The mirror may not cast a mirror of its own.
    if (const NSkillInven* skills = mirror->m_SkillInven.Get()) {
        for (const std::shared_ptr<NSkillInstance>& skill : skills->ActiveSkillInstList()) {
            const NSkillData* skillRow = skill ? skill->m_SkillData.get() : nullptr;
            if (!skillRow) {
                continue;
            }
            // A skill can carry the mirror buff for its user or for its target, so both are
            // checked, and either one locks the skill.
            const std::shared_ptr<const NBuffData> self = skillRow->SelfBuffData();
            const std::shared_ptr<const NBuffData> target = skillRow->TarBuffData();
            if ((self && self->GetBuffType() == NBuffType::MirrorOfNightmare) ||
                (target && target->GetBuffType() == NBuffType::MirrorOfNightmare)) {
                ai->SetLockSkillList(skillRow->m_SkillIndex);
            }
        }
    }
    // Comes after the locks, so the image enters its attack state with the mirror skill already
    // shut off. The carrier is the only unit in the list it is given.
    ai->SetAiState_Attack(nullptr, NAiBase::PlayerList{eng::Ref<NPlayer>(carrier)});
}

// Looks for a unit of this card group with a life time other than 0. A unit with life time 0 is
// not counted, so the same hero fielded without a time limit does not block the image; any timed
// unit of the group does.
bool NSummonBegin::MirrorStands(const NCardManager& side, int cardGroup) {
    for (const NCardManager::RecordPtr& record : side.m_PlayerList) {
        const NPlayer* unit = record ? record->m_Player.Get() : nullptr;
        const NCardInstance* card = unit ? unit->CardInst() : nullptr;
        if (card && card->CardData() && unit->LifeTime() != 0.0f &&
            card->CardData()->m_CardGroup == cardGroup) {
            return true;
        }
    }
    return false;
}
