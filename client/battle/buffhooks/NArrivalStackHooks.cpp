/*
 * Decides what a carried buff does when it is applied again, gains or loses a stack, or sees
 * another buff arrive on its unit. The entry points OverLap, OverLapInc, OverLapDec and OnAddBuff
 * switch on the buff's type and pass the work to the helpers above them. Those share Accepts to
 * ask whether a row may land, Apply to put it on a unit and Hooks::Consume to end the buff.
 * Everything that changes the battle is skipped in a dry run.
 */
#include "client/battle/buffhooks/NArrivalStackHooks.h"

#include "client/battle/NCardManager.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/bufftypes/NRealTurnBuffInstance.h"
#include "client/battle/screen/NVitalGauge.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/battle/units/NSkillInven.h"
#include "client/data/NBuffData.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NSkillData.h"
#include "client/data/NSkillType.h"
#include "client/data/NWholeNumber.h"
#include "client/model/NCardInstance.h"
#include "client/model/NSkillInstance.h"
#include "engine/core/SceneObject.h"

#include <limits>

using Hooks = NBuffHookSteps;
using Steps = NBuffSteps;
using Update = NBuffUpdateSteps;

namespace {

// A buff that cleansing may take off in its present form: the carrier by the type's clean flag, the active
// copy by its act-clean flag.
bool IsCleanable(const NBuffInstance& buff) {
    const std::shared_ptr<const NBuffTypeData>& type = buff.BuffTypeData();
    // A buff without a type row counts as not cleansable, so the reactions that ask this leave it
    // alone.
    return type && (buff.BuffActivate() ? type->m_ActCleanAble : type->m_CleanAble);
}

// The stack limit without level growth.
int RawLimit(const NBuffInstance& inst) {
    const std::shared_ptr<const NBuffTypeData>& type = inst.BuffTypeData();
    return type ? type->m_BuffOverlapCount : 0;
}

int Stacks(const NBuffInstance& inst) {
    // The count holds the applications after the first, so 0 means one stack and 4 means five. The
    // largest int is returned as it is, since adding one would overflow.
    return inst.OverlapCount() == std::numeric_limits<int>::max() ? inst.OverlapCount()
                                                                  : inst.OverlapCount() + 1;
}

// Whether a unit lets a row land from an applier, ultimates' immunity on.
bool Accepts(NPlayer* unit, NPlayer* applier, bool active, const std::shared_ptr<const NBuffData>& row,
             const std::shared_ptr<NSkillInstance>& skill) {
    // A missing unit, ability or row is simply a refusal, so callers can pass on the result of a
    // lookup without testing it first.
    NAbilityBase* ability = unit ? unit->m_Ability.Get() : nullptr;
    return ability && row && ability->GetDeBuffEnableState(applier, active, row, skill, true, 0, 0, false);
}

// A row put on a unit with this buff's skill and item by the given applier.
std::shared_ptr<NBuffInstance> Apply(const NBuffInstance& inst, NPlayer& unit, NPlayer* applier,
                                     const std::shared_ptr<const NBuffData>& row, NPlayer* target,
                                     const eng::Vector3& pos, bool active, bool notify) {
    NAbilityBase* ability = unit.m_Ability.Get();
    // Null means that nothing was applied; callers test the result before they adjust the new
    // buff.
    if (!ability || !row) {
        return nullptr;
    }
    return ability->AddBuffInstance(applier, target, row, inst.BySkillInst(), inst.ByItemInst(), pos, active,
                                    notify);
}

std::shared_ptr<const NBuffData> ValueRow(const NBuffInstance& inst) {
    // The buff's value serves as a row id here. BuffData is read unchecked: the entry points that
    // lead here have tested it.
    return Hooks::RowById(inst.BuffData()->m_BuffValue);
}

std::shared_ptr<const NBuffData> ConditionRow(const NBuffInstance& inst) {
    return Hooks::RowById(inst.BuffData()->m_BuffCondition);
}

// ---- OverLap ----

bool HorizonOfVoid(NRealTurnBuffInstance& inst, NPlayer& unit) {
    // Acts from a count of 2, which is three stacks, and only in phase 1. Until then true lets the
    // stack be added as usual.
    if (inst.OverlapCount() < 2 || inst.BuffPhase() != 1) {
        return true;
    }
    // The phase moves on before the row is applied, so a call that came back to this buff
    // meanwhile would leave at the test above.
    inst.SetBuffPhase(2);
    const std::shared_ptr<const NBuffData> row = ValueRow(inst);
    NPlayer* bound = inst.TargetPlayer();
    // The row goes from the carrier to the bound target. The buff is used up below even if the
    // target is gone or refuses it.
    if (Steps::IsPresent(bound) && Accepts(bound, &unit, false, row, inst.BySkillInst())) {
        if (auto added = Apply(inst, *bound, &unit, row, bound, unit.Owner().Position(), false, true)) {
            added->m_HideBuffIcon = true;
        }
    }
    Hooks::Consume(inst);
    return false;
}

bool AtomCopyBack(NRealTurnBuffInstance& inst, NPlayer& unit) {
    if (!IsCleanable(inst)) {
        return true;
    }
    // A repeated application is turned back on its caster, with the carrier as applier. Once the
    // buff is cleansable it does not stack here, even if the caster is gone or refuses the copy.
    NPlayer* caster = inst.CastPlayer();
    if (Steps::IsPresent(caster) &&
        Accepts(caster, &unit, inst.BuffActivate(), inst.BuffData(), inst.BySkillInst())) {
        Apply(inst, *caster, &unit, inst.BuffData(), caster, inst.BuffPos(), inst.BuffActivate(), false);
    }
    return false;
}

// The nest hatches a unit on each repeated application of its active copy, counting the stack itself.
bool WormNest(NRealTurnBuffInstance& inst) {
    if (!inst.BuffActivate()) {
        return true;
    }
    // With a limit of 3, counts 0, 1 and 2 each hatch a unit and the next application does
    // nothing. The second test keeps the increment below from overflowing.
    if (static_cast<float>(inst.OverlapCount()) >= inst.GetBuffOverlapCount() ||
        inst.OverlapCount() == std::numeric_limits<int>::max()) {
        return false;
    }
    // Raised by hand because this function returns false and the usual stacking does not follow.
    // It counts even if no unit can be summoned afterwards.
    inst.SetOverlapCount(inst.OverlapCount() + 1);
    NPlayer* caster = inst.CastPlayer();
    NCardManager* side = Steps::IsPresent(caster) ? Steps::SideManager(*caster) : nullptr;
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!side || !data) {
        return false;
    }
    const NCardInstance* casterCard = caster->CardInst();
    const float value = inst.BuffData()->m_BuffValue;
    std::shared_ptr<const NCardData> cardRow;
    // A positive value names the card to hatch; otherwise the hatchling takes the card of the
    // nest's caster.
    if (value > 0.0f) {
        cardRow = data->FindCardData(Hooks::HalfEven(value));
    } else if (casterCard) {
        cardRow = casterCard->CardData();
    }
    // The hatchling's sequence number comes from the battle's reserved range, so that it can never be taken
    // for a real hero or another summon when records are looked up by number.
    const std::shared_ptr<NCardInstance> card = Steps::SummonCard(std::move(cardRow));
    if (!card) {
        return false;
    }
    card->SetLevel(Steps::SummonLevel(casterCard ? casterCard->Level() : 0, inst.GetBuffPersent()));
    Steps::SummonSpec spec;
    spec.side = caster->GetTeamFlag();
    spec.lifeTime = inst.GetBuffActTime();
    spec.pos = caster->AttachNavGround(inst.BuffPos());
    spec.rot = caster->Owner().Rotation();
    spec.lockSkillAttack = true;
    spec.lockUltimate = true;
    // The nest keeps no hold on its hatchlings: each lives out its own life time.
    const eng::Ref<NPlayer> bound(inst.TargetPlayer());
    // The target and the spawned object are saved before the summon and written back right after
    // it, ahead of the failure test, so both outcomes leave them as they were.
    const eng::Ref<eng::SceneObject> spawned = inst.m_InitSpawn;
    NPlayer* hatchling = Steps::Summon(inst, *side, card, spec);
    inst.SetTargetPlayer(bound.Get());
    inst.m_InitSpawn = spawned;
    if (!hatchling) {
        return false;
    }
    // The begin effect plays on the hatchling only while the buff has no initial effect of its
    // own.
    if (!inst.m_InitEffect) {
        Steps::Effect(inst, Steps::EffectPath::Begin, &hatchling->Owner(), false, true);
    }
    if (NAiBase* ai = hatchling->m_Ai.Get(); ai && hatchling->m_Ability) {
        ai->SetTurnQueueProcTime(hatchling->m_Ability->GetTotalAttSecMax());
    }
    return false;
}

bool GodOfWar(NRealTurnBuffInstance& inst) {
    if (NPlayer* bound = inst.TargetPlayer(); Steps::IsPresent(bound)) {
        // Applying the buff again renews instead of stacking: the bound unit gets its full life
        // time back, and the clocks of its own active copy and of this buff restart together.
        bound->SetLifeTime(inst.GetBuffTime());
        NAbilityBase* ability = bound->m_Ability.Get();
        if (auto war = ability ? ability->FindBuffInst(NBuffType::GodOfWar, true) : nullptr) {
            war->SetProcTime(0.0f);
            war->SetProcTimeSec(0.0f);
        }
    }
    inst.SetProcTime(0.0f);
    inst.SetProcTimeSec(0.0f);
    return false;
}

bool HighnoteOfThrill(NRealTurnBuffInstance& inst, NPlayer& unit) {
    // The 2 stands for the first application and the one arriving now: with a limit of 5, a count
    // of 3 means four stacks held and a fifth coming, so the buff fires. The sum is taken in long
    // long because it could overflow an int.
    if (!inst.BuffActivate() || static_cast<long long>(inst.OverlapCount()) + 2 < RawLimit(inst)) {
        return true;
    }
    const std::shared_ptr<const NBuffData> row = ValueRow(inst);
    if (Accepts(&unit, &unit, false, row, inst.BySkillInst())) {
        Apply(inst, unit, &unit, row, inst.TargetPlayer(), unit.Owner().Position(), false, true);
    }
    // The buff ends here whether or not the unit accepted the row.
    Hooks::Consume(inst);
    return false;
}

void ChloeSkill3(NRealTurnBuffInstance& inst, NPlayer& unit) {
    if (!inst.BuffActivate()) {
        return;
    }
    const std::shared_ptr<const NBuffData> row = ValueRow(inst);
    // This comes on top of the usual stacking, which the caller still allows.
    if (Accepts(&unit, inst.CastPlayer(), true, row, inst.BySkillInst())) {
        Apply(inst, unit, inst.CastPlayer(), row, &unit, unit.Owner().Position(), false, true);
    }
}

// ---- OverLapInc and OverLapDec ----

// The popup of the stacks now held, with the buff's deal type and the item prefix.
void StackPopup(const NRealTurnBuffInstance& inst, NPlayer& unit) {
    Hooks::Popup(inst, &unit, Stacks(inst), inst.GetDealType(), true);
}

// A conversion: the row the buff turns into lands on the unit from the caster, and the buff ends.
std::shared_ptr<NBuffInstance> Convert(NRealTurnBuffInstance& inst, NPlayer& unit) {
    std::shared_ptr<NBuffInstance> added =
        Apply(inst, unit, inst.CastPlayer(), ValueRow(inst), &unit, unit.Owner().Position(), false, true);
    // Comes last because the new buff is built from this one's row, skill and item. It also runs
    // when nothing landed, so the result may be null although the buff has ended.
    Hooks::Consume(inst);
    return added;
}

void DevilShockStacked(NRealTurnBuffInstance& inst, NPlayer& unit) {
    // With a limit of 5, a count of 3 shows 4 stacks, and a count of 4 makes five and converts.
    if (static_cast<float>(Stacks(inst)) < inst.GetBuffOverlapCount()) {
        return StackPopup(inst, unit);
    }
    if (const std::shared_ptr<NBuffInstance> added = Convert(inst, unit)) {
        // The new buff lasts as long as this one's time says. Convert has already consumed inst,
        // so the object must outlive that call.
        added->SetDuration(inst.GetBuffTime());
    }
}

// ---- OnAddBuff ----

void TimeControl(NRealTurnBuffInstance& inst, NPlayer& unit, NAbilityBase& ability) {
    NPlayer* caster = inst.CastPlayer();
    // An absent caster, ability or card all end in a null casterRow, so the one test below covers
    // them before the caster is used.
    NAbilityBase* casterAbility = Steps::IsPresent(caster) ? caster->m_Ability.Get() : nullptr;
    const NCardData* casterRow =
        casterAbility && caster->CardInst() ? caster->CardInst()->CardData().get() : nullptr;
    if (!casterRow || caster->GetTeamFlag() != unit.GetTeamFlag()) {
        return;
    }
    const std::shared_ptr<NBuffInstance> machine = casterAbility->FindBuffInst(NBuffType::TimeMachine, false);
    const std::shared_ptr<const NSkillData> potential = casterRow->m_PotentialSkillData();
    const std::shared_ptr<const NBuffData> selfRow = potential ? potential->SelfBuffData() : nullptr;
    // The self buff of the caster's potential skill serves only as the condition. What lands is
    // the caster's TimeMachine row, with that buff's skill and item.
    if (!machine || !machine->BuffData() || !selfRow || !ability.GetBuffEnableState(selfRow.get())) {
        return;
    }
    ability.AddBuffInstance(caster, nullptr, machine->BuffData(), machine->BySkillInst(),
                            machine->ByItemInst(), eng::Vector3{0.0f}, true, true);
}

void AbyssCurse(NRealTurnBuffInstance& inst, NPlayer& unit, NBuffInstance& arriving) {
    // Marked first, so the arriving buff goes even when its caster is gone and no damage can be
    // worked out.
    arriving.SetForceDelete(true);
    NPlayer* arrivingCaster = arriving.CastPlayer();
    if (!Steps::IsPresent(arrivingCaster)) {
        return;
    }
    // The damage is reckoned from the skill of the one who sent the arriving buff, but it is dealt
    // below in the name of the curse's own caster.
    const Steps::Hit hit = Steps::SkillDamage(inst, *arrivingCaster, &unit, 0, false, nullptr, nullptr);
    const int curse = NWholeNumber::Truncate<int>(static_cast<double>(hit.Sum()));
    Steps::Damage(inst, unit, inst.GetDealType(), 0, curse, true, inst.CastPlayer());
    Hooks::Popup(inst, &unit, curse, NVitalDealType::DeBuff, false);
}

void AtomCopyArrival(NRealTurnBuffInstance& inst, NPlayer& unit, NBuffInstance& arriving) {
    NPlayer* arrivingCaster = arriving.CastPlayer();
    if (!Steps::IsPresent(arrivingCaster) ||
        !Accepts(arrivingCaster, &unit, arriving.BuffActivate(), arriving.BuffData(), inst.BySkillInst())) {
        return;
    }
    // Accepts has already found the caster's ability, so it needs no second test. Unlike the two
    // curses beside it, this one leaves the arriving buff on the unit and only sends a copy back.
    arrivingCaster->m_Ability->AddBuffInstance(&unit, arrivingCaster, arriving.BuffData(),
                                               arriving.BySkillInst(), arriving.ByItemInst(),
                                               arriving.BuffPos(), arriving.BuffActivate(), false);
}

void AtomDecomposition(NRealTurnBuffInstance& inst, NPlayer& unit, NBuffInstance& arriving) {
    // The arriving buff is removed in any case, while the damage needs a caster that is still
    // present.
    arriving.SetForceDelete(true);
    NPlayer* caster = inst.CastPlayer();
    if (!Steps::IsPresent(caster) || !caster->m_Ability) {
        return;
    }
    const int split = Hooks::Pct(caster->m_Ability->GetTotalAdMax(), inst.GetBuffPersent());
    // A share below 1 deals no damage and shows no popup.
    if (split >= 1) {
        Steps::Damage(inst, unit, inst.GetDealType(), 0, split, true, caster);
        Hooks::Popup(inst, &unit, split, inst.GetDealType(), false);
    }
}

// The skill of an incoming buff written into the book's active copy.
void WriteBook(NRealTurnBuffInstance& inst, NPlayer& unit, NBuffInstance& arriving) {
    NSkillInven* inven = unit.m_SkillInven.Get();
    const std::shared_ptr<NSkillInstance>& incoming = arriving.BySkillInst();
    const NSkillData* incomingRow = incoming ? incoming->m_SkillData.get() : nullptr;
    const NBuffType arrivingKind = arriving.GetBuffType();
    // Only the waiting form of the book writes, and only while its skill is off cooldown. Base
    // skills and buffs that cannot be cleansed are passed over, as are the book's own two kinds,
    // so a book cannot record a book.
    if (inst.BuffActivate() || !inven || (inst.BySkillData() && inven->IsSkillCool(inst.BySkillData())) ||
        !incomingRow || incomingRow->m_SkillType == NSkillType::Base ||
        arrivingKind == NBuffType::WriteBook || arrivingKind == NBuffType::ReadBook ||
        arrivingKind == NBuffType::Glide || !IsCleanable(arriving)) {
        return;
    }
    Update::UseSkill(inst);
    Steps::Banner(inst, Steps::ObjectOf(&unit), 0, NVitalDealType::Buff, incomingRow->GetSkillName());
    if (NVitalGauge* gauge = Steps::GaugeOf(Steps::SideManager(unit), unit)) {
        gauge->ClearBuffGrid(inst.GetBuffTypeIndex());
    }
    const std::shared_ptr<NBuffInstance> written =
        Apply(inst, unit, inst.CastPlayer(), inst.BuffData(), nullptr, inst.BuffPos(), true, true);
    if (written) {
        // The value of the written copy records which form the incoming buff had: 1 for active, 0
        // for the carrier form.
        written->m_BuffValue = arriving.BuffActivate() ? 1.0f : 0.0f;
        // The book gets a skill instance of its own, so later changes to the incoming one do not
        // reach it.
        written->SetBySkillInst(std::make_shared<NSkillInstance>(*incoming));
    }
}

// One incoming buff kept for a later replay, once per instance.
void WriteOnceMore(NRealTurnBuffInstance& inst, NBuffInstance& arriving) {
    // A stored skill marks the place as taken, so a later arrival does not overwrite the first one
    // kept.
    if (!inst.BuffActivate() || inst.BackBySkillInst() || !IsCleanable(arriving) ||
        !Update::SkillReady(inst)) {
        return;
    }
    Update::UseSkill(inst);
    inst.m_BuffValue = arriving.BuffActivate() ? 1.0f : 0.0f;
    // The row's index is kept as a float, which holds whole numbers exactly up to 16777216. A buff
    // without a row leaves 0.
    inst.m_BuffValue1 = arriving.BuffData() ? static_cast<float>(arriving.BuffData()->m_BuffIndex) : 0.0f;
    inst.SetBackBySkillInst(arriving.BySkillInst());
    inst.SetBuffPos(arriving.BuffPos());
}

}  // namespace

bool NArrivalStackHooks::OverLap(NRealTurnBuffInstance& inst) {
    // This first switch only answers and changes nothing, so a preview may use it too. False keeps
    // the usual stacking from happening.
    switch (inst.GetBuffType()) {
        case NBuffType::Airbone:
        case NBuffType::ForceJail:
        case NBuffType::DestructionWave:
            // A second application never stacks or refreshes.
            return false;
        case NBuffType::SandFog:
        case NBuffType::CallOfIce:
        case NBuffType::SoulFragments:
            // Only the active copy stacks; applying the waiting form again has no effect.
            return inst.BuffActivate();
        case NBuffType::Devil_Shock:
            // With a limit of 5, a count of 3 still accepts one more stack and a count of 4 does
            // not. The waiting form is not limited here.
            return !inst.BuffActivate() || static_cast<long long>(inst.OverlapCount()) + 1 < RawLimit(inst);
        default:
            break;
    }
    // The cases below act; a preview never asks them.
    NPlayer* unit = Steps::Carrier(inst);
    // A preview, or a buff without carrier or row, gets the plain answer that stacking may go on.
    if (Hooks::DryRun() || !unit || !inst.BuffData()) {
        return true;
    }
    switch (inst.GetBuffType()) {
        case NBuffType::HorizonOfVoid:
            return HorizonOfVoid(inst, *unit);
        case NBuffType::AtomCopy:
            return AtomCopyBack(inst, *unit);
        case NBuffType::WormNest:
            return WormNest(inst);
        case NBuffType::HuntingSpot:
            // Moves the carrier to the buff's position, then stacks as usual.
            unit->SetPosition(inst.BuffPos());
            return true;
        case NBuffType::GodOfWar:
            return GodOfWar(inst);
        case NBuffType::HighnoteOfThrill:
            return HighnoteOfThrill(inst, *unit);
        case NBuffType::ChloeSkill3:
            ChloeSkill3(inst, *unit);
            return true;
        default:
            return true;
    }
}

void NArrivalStackHooks::OverLapInc(NRealTurnBuffInstance& inst) {
    NPlayer* unit = Steps::Carrier(inst);
    if (Hooks::DryRun() || !unit || !inst.BuffData()) {
        return;
    }
    switch (inst.GetBuffType()) {
        case NBuffType::GlassOfDrink:
            if (inst.BuffActivate()) {
                // Shows the count itself, which is one less than the stacks held: with three
                // stacks both popups show 2.
                Hooks::Popup(inst, unit, inst.OverlapCount(), NVitalDealType::Buff, true);
                Hooks::Popup(inst, unit, inst.OverlapCount(), NVitalDealType::DeBuff, true);
            }
            break;
        case NBuffType::Frostbite:
            // The count already includes the new stack: with a limit of 5 the conversion comes at
            // a count of 4.
            if (inst.BuffActivate() && inst.GetBuffOverlapCount() <= static_cast<float>(Stacks(inst))) {
                Convert(inst, *unit);
            }
            break;
        case NBuffType::RPS:
            // An exact match, so the extra row comes with the third stack and not again with the
            // fourth.
            if (NPlayer* caster = inst.CastPlayer(); inst.OverlapCount() == 2 && Steps::IsPresent(caster)) {
                Apply(inst, *unit, caster, ConditionRow(inst), unit, caster->Owner().Position(), false, true);
            }
            break;
        case NBuffType::Devil_Accelerate:
        case NBuffType::Devil_Rune:
            if (inst.BuffActivate()) {
                StackPopup(inst, *unit);
                // A new stack also restarts the buff's clock; losing one in OverLapDec leaves the
                // clock running.
                inst.SetProcTime(0.0f);
            }
            break;
        case NBuffType::Devil_Shock:
            if (inst.BuffActivate()) {
                DevilShockStacked(inst, *unit);
            }
            break;
        default:
            break;
    }
}

void NArrivalStackHooks::OverLapDec(NRealTurnBuffInstance& inst) {
    NPlayer* unit = Steps::Carrier(inst);
    if (Hooks::DryRun() || !unit || !inst.BuffActivate()) {
        return;
    }
    switch (inst.GetBuffType()) {
        case NBuffType::Devil_Accelerate:
        case NBuffType::Devil_Rune:
            StackPopup(inst, *unit);
            break;
        case NBuffType::Devil_Shock:
            // Losing a single stack ends this buff altogether, however many are left.
            Hooks::Consume(inst);
            break;
        default:
            break;
    }
}

void NArrivalStackHooks::OnAddBuff(NRealTurnBuffInstance& inst, NBuffInstance* newBuffInst) {
    NPlayer* unit = Steps::Carrier(inst);
    NAbilityBase* ability = unit ? unit->m_Ability.Get() : nullptr;
    // Here inst is the buff already carried and newBuffInst the one arriving, so without an
    // arrival there is nothing to react to.
    if (Hooks::DryRun() || !ability || !newBuffInst || !inst.BuffData()) {
        return;
    }
    NBuffInstance& arriving = *newBuffInst;
    switch (inst.GetBuffType()) {
        case NBuffType::TimeControl:
            // Any arrival qualifies: the arriving buff is not looked at.
            return TimeControl(inst, *unit, *ability);
        case NBuffType::AbyssCurse:
            if (IsCleanable(arriving)) {
                AbyssCurse(inst, *unit, arriving);
            }
            return;
        case NBuffType::AtomCopy:
            // The reflected copy goes out unannounced, so two reflectors cannot bounce it for ever.
            if (IsCleanable(arriving)) {
                AtomCopyArrival(inst, *unit, arriving);
            }
            return;
        case NBuffType::AtomDecomposition:
            if (IsCleanable(arriving)) {
                AtomDecomposition(inst, *unit, arriving);
            }
            return;
        // The two writing kinds test for cleansing themselves, together with their other
        // conditions, so no test stands here.
        case NBuffType::WriteBook:
            return WriteBook(inst, *unit, arriving);
        case NBuffType::WriteOnceMore:
            return WriteOnceMore(inst, arriving);
        default:
            break;
    }
}
