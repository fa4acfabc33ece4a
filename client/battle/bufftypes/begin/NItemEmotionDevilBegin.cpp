/*
 * Runs the begins of item kinds, emotions and a devil crystal kind, nearly all of them from a
 * table rather than from code of their own. The rows of kKinds are spread at compile time into an
 * array indexed by kind, FormOf picks the plain or activated form from it, and BeginForm carries
 * that form out in a fixed order. Two kinds have functions of their own for the activated form,
 * SkillThunder and SkillRangeMana. Without a carrier or a listed form, the begin is only the base
 * close.
 */
#include "client/battle/bufftypes/begin/NItemEmotionDevilBegin.h"

#include "client/base/NUtil.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/ability/presentation/NBuffLine.h"
#include "client/battle/bufftypes/NBuffKindTable.h"
#include "client/battle/bufftypes/NBuffSteps.h"
#include "client/battle/bufftypes/NRealTurnBuffInstance.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NWholeNumber.h"
#include "client/model/items/NItemInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/effects/LightningBolt.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Saturate.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using Steps = NBuffSteps;

// What one form of a kind does at its begin, in this order: its timer, halting the carrier, the stock it
// prepares, its effect and its banner over the carrier.
enum class Timer : std::uint8_t { Keep, Arm, FiveSeconds };
// Chooses what PrepareStock writes into the buff's value; None leaves the value untouched.
enum class Stock : std::uint8_t { None, Max, ManaPercent, BleedFromHere };
enum class Fx : std::uint8_t { None, Begin, Act };
// Nothing still allows an effect: it is then made with a null object to attach to.
enum class On : std::uint8_t { Nothing, CarrierObject, CarrierUnitObject };
// Zero and NoBanner both give the value 0, but Zero shows a banner with it and NoBanner closes
// without one.
enum class Value : std::uint8_t { NoBanner, Zero, Stacks, StacksPlusOne };
// Head and Own are asked of the instance when the buff begins, through BeginDealType and
// GetDealType; the other two are fixed.
enum class Deal : std::uint8_t { Buff, DeBuff, Head, Own };
enum class Postfix : std::uint8_t { Item, Empty, ItemName, Emotion };

// The defaults describe a form that does nothing before the base close, so a row names only what
// differs. Designated initialisers must follow the order of declaration, so moving a field here
// breaks rows that name it.
struct Form {
    Timer timer = Timer::Keep;
    bool halt = false;
    Stock stock = Stock::None;
    Fx fx = Fx::None;
    On on = On::Nothing;
    bool autoDestroy = false;
    // The effect and the banner show only while no effect is kept yet (a second begin shows neither).
    bool firstOnly = false;
    // This also picks the closing: any value but NoBanner closes with a banner, unless firstOnly
    // holds it back. The deal type and postfix matter only then.
    Value banner = Value::NoBanner;
    Deal deal = Deal::Buff;
    Postfix postfix = Postfix::Item;
    bool hideIcon = false;
};

// One row holds both forms, and the instance's activation chooses between them.
struct KindForms {
    NBuffType kind = NBuffType::None;
    Form plain;
    Form active;
};

// Starts the cooldown and shows nothing, the usual plain form of a kind that waits to be
// triggered.
constexpr Form kArm{.timer = Timer::Arm};
constexpr Form kNothing{};
constexpr Form BannerOnly(Deal deal) {
    return Form{.banner = Value::Zero, .deal = deal};
}
// The banner value is 0 and the postfix is the item's; a kind that needs another postfix or a
// stock spells out its form instead.
constexpr Form EffectAndBanner(Fx fx, On on, Deal deal) {
    return Form{.fx = fx, .on = on, .banner = Value::Zero, .deal = deal};
}

// Every kind of the family but the two with steps of their own, by what each form does.
constexpr KindForms kKinds[] = {
    // Arming only.
    {NBuffType::IW_SkillAttManaburn, kArm, kNothing},
    {NBuffType::IW_HealToMana, kArm, kNothing},
    {NBuffType::IA_SkillDefeasance, kArm, kNothing},
    {NBuffType::IA_Revive, kArm, kNothing},
    {NBuffType::IA_AdaptedBaseAtt, kArm, kNothing},
    {NBuffType::IA_AdaptedSkill, kArm, kNothing},
    {NBuffType::IH_StaticReduce, kArm, kNothing},
    {NBuffType::IS_IgnoreDebuff, kArm, kNothing},
    {NBuffType::IR_LifeWellBaseAtt, kArm, kNothing},
    {NBuffType::IN_SkillEarthquake, kArm, kNothing},
    // Banners and effects of the activated form.
    {NBuffType::IW_Roa, kNothing, BannerOnly(Deal::Buff)},
    {NBuffType::IW_DarkAx, kNothing, BannerOnly(Deal::Buff)},
    {NBuffType::IW_Anger, kNothing, BannerOnly(Deal::Buff)},
    {NBuffType::IH_AbsAdVein, kNothing, BannerOnly(Deal::Buff)},
    {NBuffType::IS_Hermes, kNothing, BannerOnly(Deal::Buff)},
    {NBuffType::IW_RedIgnition,
     kNothing,
     {.fx = Fx::Begin, .on = On::CarrierObject, .firstOnly = true, .banner = Value::Zero}},
    {NBuffType::IW_AngelShield,
     kNothing,
     {.fx = Fx::Begin, .on = On::CarrierObject, .firstOnly = true, .banner = Value::Zero}},
    {NBuffType::IW_BloodShield,
     kNothing,
     {.fx = Fx::Begin, .on = On::CarrierObject, .firstOnly = true, .banner = Value::Zero}},
    {NBuffType::IW_HpShield,
     kNothing,
     {.fx = Fx::Begin, .on = On::CarrierObject, .firstOnly = true, .banner = Value::Zero}},
    {NBuffType::IH_RageShield,
     kNothing,
     {.fx = Fx::Begin, .on = On::CarrierObject, .firstOnly = true, .banner = Value::Zero}},
    {NBuffType::IW_BoostAtt, kNothing, EffectAndBanner(Fx::Act, On::Nothing, Deal::Buff)},
    {NBuffType::IH_RichVein, kNothing, EffectAndBanner(Fx::Act, On::Nothing, Deal::Buff)},
    {NBuffType::IH_SkillPureRange, kNothing, EffectAndBanner(Fx::Act, On::Nothing, Deal::Buff)},
    {NBuffType::IR_ApBoost, kNothing, EffectAndBanner(Fx::Act, On::Nothing, Deal::Buff)},
    {NBuffType::IH_BeginArmorRegi, kNothing, EffectAndBanner(Fx::Begin, On::Nothing, Deal::Buff)},
    {NBuffType::IS_Pure, kNothing, EffectAndBanner(Fx::Begin, On::Nothing, Deal::Buff)},
    {NBuffType::IN_LastImmunity, kNothing, EffectAndBanner(Fx::Begin, On::Nothing, Deal::Buff)},
    {NBuffType::IW_IgnoreBase, kArm, EffectAndBanner(Fx::Begin, On::Nothing, Deal::Buff)},
    {NBuffType::IN_Spirit, kNothing, {.fx = Fx::Begin, .banner = Value::Zero, .postfix = Postfix::ItemName}},
    {NBuffType::IN_AttSpirit,
     kNothing,
     {.fx = Fx::Begin, .banner = Value::Zero, .postfix = Postfix::ItemName}},
    {NBuffType::IW_SkillSilence, kNothing, EffectAndBanner(Fx::Act, On::CarrierUnitObject, Deal::DeBuff)},
    {NBuffType::IS_SkillAttBlind, kNothing, EffectAndBanner(Fx::Act, On::CarrierUnitObject, Deal::DeBuff)},
    {NBuffType::IN_ChainBall, kNothing, EffectAndBanner(Fx::Act, On::CarrierUnitObject, Deal::DeBuff)},
    {NBuffType::IA_Sunflame,
     kArm,
     {.fx = Fx::Act, .on = On::CarrierObject, .firstOnly = true, .banner = Value::Zero}},
    {NBuffType::IA_Unbeatable, kArm, {.fx = Fx::Act, .on = On::CarrierObject, .autoDestroy = true}},
    {NBuffType::IA_HealAccumShield, kNothing, EffectAndBanner(Fx::Begin, On::CarrierUnitObject, Deal::Head)},
    {NBuffType::IR_ArmorRegiDn, kArm, BannerOnly(Deal::DeBuff)},
    {NBuffType::IH_Flame, {.timer = Timer::Arm, .banner = Value::Zero}, kNothing},
    {NBuffType::IN_SkillAttMeteo,
     {.timer = Timer::Arm, .banner = Value::Zero, .deal = Deal::DeBuff},
     kNothing},
    {NBuffType::IN_SkillStealEquip,
     {.timer = Timer::Arm, .banner = Value::Zero, .deal = Deal::DeBuff},
     kNothing},
    {NBuffType::IN_SkillAttSpeedDn, kNothing, {.banner = Value::StacksPlusOne, .deal = Deal::DeBuff}},
    // Shields and stocks.
    {NBuffType::IS_HpConShield,
     kArm,
     {.stock = Stock::Max, .fx = Fx::Begin, .banner = Value::Zero, .deal = Deal::Own}},
    {NBuffType::IN_RandShield,
     kNothing,
     {.stock = Stock::Max,
      .fx = Fx::Begin,
      .on = On::CarrierUnitObject,
      .banner = Value::Zero,
      .deal = Deal::Head}},
    {NBuffType::IN_LastManaShield,
     kArm,
     {.stock = Stock::ManaPercent, .fx = Fx::Begin, .banner = Value::Zero}},
    {NBuffType::IH_DeepBleed,
     kNothing,
     {.stock = Stock::BleedFromHere,
      .fx = Fx::Begin,
      .on = On::CarrierObject,
      .banner = Value::Zero,
      .deal = Deal::DeBuff,
      .postfix = Postfix::Empty}},
    // Control.
    {NBuffType::IW_KingSord,
     {.timer = Timer::FiveSeconds},
     {.halt = true, .banner = Value::Zero, .deal = Deal::Head}},
    {NBuffType::IS_SkillAttKnock,
     kArm,
     {.halt = true, .banner = Value::Zero, .deal = Deal::Head, .postfix = Postfix::Empty}},
    // The devil crystal.
    {NBuffType::Devil_Ignition, kNothing, EffectAndBanner(Fx::Begin, On::CarrierObject, Deal::Own)},
};

// These two bound the table, so they must stay the lowest and highest kinds it covers. A row of
// kKinds outside them would index past the array, which a constant expression rejects at compile
// time.
constexpr int kFirst = static_cast<int>(NBuffType::IW_Roa);
constexpr int kLast = static_cast<int>(NBuffType::Devil_Ignition);

// Both ends are included, and every kind numbered between them counts as an emotion.
constexpr bool IsEmotion(int kind) {
    return kind >= static_cast<int>(NBuffType::Emo_CriticalDamagePersent) &&
           kind <= static_cast<int>(NBuffType::Emo_ManaRegenUpBuff2);
}

// The forms of every kind from IW_Roa to Devil_Ignition, indexed by kind; emotions hide their icon and
// show their stacks with the emotion label in both forms.
struct FormTable {
    std::array<KindForms, kLast - kFirst + 1> rows{};
    // Tells a row that was filled in from a default one, and lets BuildForms notice a kind that is
    // written twice.
    std::array<bool, kLast - kFirst + 1> listed{};
};

constexpr FormTable BuildForms() {
    FormTable table{};
    for (const KindForms& forms : kKinds) {
        // Kinds are stored by their distance from kFirst: kFirst itself goes to index 0, and the
        // kind three above it to index 3.
        const auto index = static_cast<std::size_t>(static_cast<int>(forms.kind) - kFirst);
        if (table.listed[index]) {
            // The table is built in a constant expression, where reaching a throw is an error, so
            // a duplicate stops the build instead of failing in battle.
            throw "a kind is listed twice";
        }
        table.rows[index] = forms;
        table.listed[index] = true;
    }
    constexpr Form emotion{.banner = Value::Stacks, .postfix = Postfix::Emotion, .hideIcon = true};
    for (int kind = kFirst; kind <= kLast; ++kind) {
        if (IsEmotion(kind)) {
            const auto index = static_cast<std::size_t>(kind - kFirst);
            // Emotions are filled in after the list and without the duplicate check, so a row for
            // one in kKinds would be replaced here.
            table.rows[index] = {static_cast<NBuffType>(kind), emotion, emotion};
            table.listed[index] = true;
        }
    }
    return table;
}

// Being constexpr is what forces BuildForms to run at compile time and makes its checks count.
constexpr FormTable kForms = BuildForms();

// Returns null for a kind outside the range or without a row. The range tests must come first,
// because they guard the index in the last one. The pointer leads into the constant table, so it
// stays valid and nobody has to free it.
const Form* FormOf(NBuffType kind, bool active) {
    const int number = static_cast<int>(kind);
    if (number < kFirst || number > kLast || !kForms.listed[static_cast<std::size_t>(number - kFirst)]) {
        return nullptr;
    }
    const KindForms& forms = kForms.rows[static_cast<std::size_t>(number - kFirst)];
    return active ? &forms.active : &forms.plain;
}

eng::SceneObject* AttachOf(const NRealTurnBuffInstance& inst, On on) {
    switch (on) {
        case On::CarrierObject:
            return Steps::CarrierObject(inst);
        case On::CarrierUnitObject:
            return Steps::CarrierUnitObject(inst);
        case On::Nothing:
            break;
    }
    return nullptr;
}

NVitalDealType DealOf(const NRealTurnBuffInstance& inst, Deal deal) {
    switch (deal) {
        case Deal::DeBuff:
            return NVitalDealType::DeBuff;
        case Deal::Head:
            return inst.BeginDealType();
        case Deal::Own:
            return inst.GetDealType();
        case Deal::Buff:
            break;
    }
    return NVitalDealType::Buff;
}

std::string PostfixOf(const NRealTurnBuffInstance& inst, Postfix postfix) {
    switch (postfix) {
        case Postfix::Item:
            return inst.ItemPostfix();
        case Postfix::ItemName:
            // A buff that came from no item gets an empty postfix.
            return inst.ByItemInst() ? inst.ByItemInst()->GetItemName() : std::string();
        case Postfix::Emotion:
            return NUtil::Localize("Label_InGame_Emotion");
        case Postfix::Empty:
            break;
    }
    return std::string();
}

int BannerValueOf(const NRealTurnBuffInstance& inst, Value value) {
    switch (value) {
        case Value::Stacks:
            return inst.OverlapCount();
        case Value::StacksPlusOne:
            // One is added in 64 bits and then held to int, so 2 stacks show as 3 and a full count
            // can't wrap.
            return eng::SaturateCast<int>(static_cast<std::int64_t>(inst.OverlapCount()) + 1);
        case Value::Zero:
        case Value::NoBanner:
            break;
    }
    return 0;
}

// Sets the starting amount the buff holds. It runs before the effect and the banner, and for Max
// and ManaPercent it replaces whatever value was there.
void PrepareStock(NRealTurnBuffInstance& inst, NPlayer& carrier, Stock stock) {
    switch (stock) {
        case Stock::Max:
            inst.m_BuffValue = inst.GetBuffMax();
            break;
        case Stock::ManaPercent: {
            const NAbilityBase* ability = carrier.m_Ability.Get();
            const int mana = ability ? ability->Mana() : 0;
            // Taken from the mana the carrier has now: 80 mana at 25 percent gives a stock of 20.
            // Without an ability the mana counts as 0.
            inst.m_BuffValue = static_cast<float>(Steps::Percent(mana, inst.GetBuffPersent()));
            break;
        }
        case Stock::BleedFromHere:
            // The position and the zeroed value belong together: the bleed starts from where the
            // carrier stands now, with nothing gathered yet.
            inst.SetBuffPos(carrier.Owner().Position());
            inst.m_BuffValue = 0.0f;
            break;
        case Stock::None:
            break;
    }
}

// Carries out one form and always closes, so the caller must return afterwards. The timer, the
// halt, the stock and the icon are handled on every begin; only the effect and the banner can be
// held back.
void BeginForm(NRealTurnBuffInstance& inst, NPlayer& carrier, const Form& form, NProjectile* proj,
               NExplosion* exp) {
    if (form.timer == Timer::Arm) {
        Steps::CoolDown(inst);
    } else if (form.timer == Timer::FiveSeconds) {
        inst.SetProcTimeSec(5.0f);
    }
    if (form.halt) {
        Steps::Halt(carrier);
    }
    PrepareStock(inst, carrier, form.stock);
    if (form.hideIcon) {
        inst.m_HideBuffIcon = true;
    }
    bool banner = form.banner != Value::NoBanner;
    // The test has to come before the effect is made, since it asks whether an earlier begin left
    // one. If so, a firstOnly form skips both effect and banner and ends in the base-only close.
    if (form.firstOnly && inst.m_InitEffect) {
        banner = false;
    } else if (form.fx != Fx::None) {
        const auto path = form.fx == Fx::Begin ? Steps::EffectPath::Begin : Steps::EffectPath::Act;
        Steps::Effect(inst, path, AttachOf(inst, form.on), form.autoDestroy, true);
    }
    if (!banner) {
        Steps::Close(inst, NBuffClosing::BaseOnly, 0, NVitalDealType::None, std::string(), proj, exp);
        return;
    }
    Steps::Close(inst, NBuffClosing::BannerThenBase, BannerValueOf(inst, form.banner),
                 DealOf(inst, form.deal), PostfixOf(inst, form.postfix), proj, exp);
}

// The weapon's lightning line: a fresh effect whose bolt the update points at its victims.
void SkillThunder(NRealTurnBuffInstance& inst) {
    // Drops the effect of an earlier begin first, so that a repeated begin starts a new line. This
    // function doesn't close; Begin does that after it.
    inst.ClearInitEffect();
    eng::SceneObject* effect = Steps::Effect(inst, Steps::EffectPath::Begin, nullptr, false, true);
    if (!effect) {
        return;
    }
    effect->SetLocalScale(eng::Vector3{1.0f});
    effect->SetLocalRotation(eng::Quaternion::Identity());
    NBuffLine* line = effect->GetComponent<NBuffLine>();
    // Stored even when the effect has no line component, so the instance then holds null and not
    // the line of an earlier effect.
    inst.SetBuffLine(line);
    if (eng::LightningBolt* bolt = line ? line->m_LightningBolt.Get() : nullptr) {
        bolt->SetEnabled(true);
        // Starts the bolt without points, so it draws no path left over in the effect until new
        // points are set.
        bolt->PathPoints().clear();
    }
}

// Mana at once; the buff then leaves at its next update.
void SkillRangeMana(NRealTurnBuffInstance& inst, NPlayer& carrier, NProjectile* proj, NExplosion* exp) {
    // The amount comes from the condition field, rounded down: 30.8 gives 30, which takes 50 mana
    // to 80.
    const int amount = NWholeNumber::Truncate<int>(std::floor(inst.GetBuffCondition()));
    if (NAbilityBase* ability = carrier.m_Ability.Get()) {
        // Added in 64 bits and held to int, so a large amount can't wrap into negative mana.
        ability->SetMana(eng::SaturateCast<int>(static_cast<std::int64_t>(ability->Mana()) + amount));
    }
    // Unlike the table's effects this one is not kept, as the buff itself is about to leave.
    Steps::Effect(inst, Steps::EffectPath::Act, Steps::CarrierObject(inst), false, false);
    inst.SetForceDelete(true);
    // The banner shows the amount granted by the buff, whatever the carrier's mana was before.
    Steps::Close(inst, NBuffClosing::BannerThenBase, amount, NVitalDealType::Buff, inst.ItemPostfix(), proj,
                 exp);
}

}  // namespace

void NItemEmotionDevilBegin::Begin(NRealTurnBuffInstance& inst, const NBuffKindRow& /*row*/,
                                   NProjectile* proj, NExplosion* exp) {
    NPlayer* carrier = Steps::Carrier(inst);
    const bool active = inst.BuffActivate();
    const NBuffType kind = inst.GetBuffType();
    // The two special kinds are tested before the table and only when activated. They have no row
    // there, so their plain forms get just the base close.
    if (carrier && active && kind == NBuffType::IW_SkillThunder) {
        SkillThunder(inst);
    } else if (carrier && active && kind == NBuffType::IR_SkillRangeMana) {
        SkillRangeMana(inst, *carrier, proj, exp);
        return;
    } else if (const Form* form = carrier ? FormOf(kind, active) : nullptr) {
        BeginForm(inst, *carrier, *form, proj, exp);
        return;
    }
    // Reached after SkillThunder, without a carrier, and for kinds that have no form; the other
    // two branches have closed already and returned.
    Steps::Close(inst, NBuffClosing::BaseOnly, 0, NVitalDealType::None, std::string(), proj, exp);
}
