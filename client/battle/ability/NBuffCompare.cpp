/*
 * Builds one stat total by summing buff rows, then picks the sum a screen reads. The first
 * accepted row that names a buff and description type fixes them, and SetAdd refuses later rows
 * that differ in either, so it does not let flat and percent rows into one total. All five
 * readings are summed whatever the description type; Value then selects between per and val.
 * SetZero clears the sums but not the types, so the same matching goes on afterwards.
 */
#include "client/battle/ability/NBuffCompare.h"

#include "client/battle/ability/NBuffTypeSet.h"
#include "client/data/NBuffData.h"
#include "client/data/NBuffTypeData.h"
#include "engine/text/NumberText.h"

bool NBuffCompare::IsCompareBuff(NBuffType type) {
    using T = NBuffType;
    return OneOf(type, {T::Strength,
                        T::Agility,
                        T::Intelligence,
                        T::Stamina,
                        T::AD,
                        T::AP,
                        T::ApDamage,
                        T::ApDamageStatic,
                        T::ApIncDamagePersent,
                        T::AdDamage,
                        T::AdDamageStatic,
                        T::AdIncDamagePersent,
                        T::CriticalDamagePersent,
                        T::CriticalChance,
                        T::Armor,
                        T::ArmorPass,
                        T::ArmorPassPersent,
                        T::Resist,
                        T::ResistPass,
                        T::ResistPassPersent,
                        T::Life,
                        T::Mana,
                        T::Speed,
                        T::AttSpeedPersent,
                        T::Strong,
                        T::DecCooling,
                        T::AdSucking,
                        T::ApSucking,
                        T::LifeRegen,
                        T::ManaRegen,
                        T::LifeRegenPersent,
                        T::ManaRegenPersent,
                        T::Resist_Fire,
                        T::Resist_Wind,
                        T::Resist_Water,
                        T::Resist_Earth,
                        T::Resist_Dark,
                        T::Resist_Light,
                        T::IT_UltiOrder});
}

float NBuffCompare::Value() const {
    switch (desc) {
        case NBuffDescType::Per:
            return per;
        case NBuffDescType::Val:
            return val;
        default:
            return 0.0f;
    }
}

void NBuffCompare::SetZero() {
    val = 0.0f;
    time = 0.0f;
    actTime = 0.0f;
    per = 0.0f;
    maxPer = 0.0f;
}

namespace {

// A reading as the screens print it: 3 decimals, halves to the even neighbour.
float Shown(float reading) {
    // At three decimals 0.0625 lies halfway between 0.062 and 0.063 and goes to 0.062.
    return static_cast<float>(eng::NumberText::RoundHalfEven(reading, 3));
}

}  // namespace

bool NBuffCompare::SetAdd(const NBuffData* data, float randAmp, int enhance, int amplification,
                          int skillLevel) {
    const auto type = data ? data->BuffTypeData() : nullptr;
    if (!type) {
        return false;
    }
    // Both checks come before any field is written, so a refused row leaves the total as it was.
    // None in this object takes on the row's type, while None in the row against a type already
    // set counts as a mismatch.
    if ((buff != NBuffType::None && buff != type->m_BuffType) ||
        (desc != NBuffDescType::None && desc != type->m_BuffDescType)) {
        return false;
    }
    if (buff == NBuffType::None) {
        buff = type->m_BuffType;
    }
    if (desc == NBuffDescType::None) {
        desc = type->m_BuffDescType;
    }
    // Each reading is rounded before it is added, so the total equals the sum of the printed
    // lines: two rows of 0.0004 add 0 each and give 0, where rounding the raw sum 0.0008 would
    // give 0.001.
    val += Shown(data->GetBuffValue(randAmp, enhance, amplification, skillLevel));
    time += Shown(data->GetBuffTime(randAmp, enhance, amplification, skillLevel));
    actTime += Shown(data->GetBuffActTime(randAmp, enhance, amplification, skillLevel));
    per += Shown(data->GetBuffPersent(randAmp, enhance, amplification, skillLevel));
    maxPer += Shown(data->GetBuffMax(randAmp, enhance, amplification, skillLevel));
    return true;
}

bool NBuffCompare::SetOverride(const NBuffCompare* com) {
    if (!com) {
        return false;
    }
    *this = *com;
    return true;
}
