#pragma once

#include "client/battle/buffhooks/NBuffHookSteps.h"
#include "client/data/NBuffType.h"
#include "engine/math/Vector.h"

#include <array>

#include <memory>

class NBuffInstance;
class NPlayer;
class NProjectile;
class NRealTurnBuffInstance;
class NSkillInstance;
struct NSkillData;

// The arrival and stacking hooks: refusals, conversions, the nest, and what another buff's arrival does.
// One switch over the buff's kind per hook; a kind the family does not name does nothing.
struct NArrivalStackHooks {
    // The kinds each hook names, for the tests that cover them all.
    static constexpr std::array kOverLapKinds{
        NBuffType::Airbone,       NBuffType::ForceJail,  NBuffType::DestructionWave,
        NBuffType::HorizonOfVoid, NBuffType::SandFog,    NBuffType::CallOfIce,
        NBuffType::SoulFragments, NBuffType::AtomCopy,   NBuffType::WormNest,
        NBuffType::HuntingSpot,   NBuffType::GodOfWar,   NBuffType::HighnoteOfThrill,
        NBuffType::ChloeSkill3,   NBuffType::Devil_Shock};
    static constexpr std::array kOverLapIncKinds{NBuffType::GlassOfDrink, NBuffType::Frostbite,
                                                 NBuffType::RPS,          NBuffType::Devil_Accelerate,
                                                 NBuffType::Devil_Rune,   NBuffType::Devil_Shock};
    static constexpr std::array kOverLapDecKinds{NBuffType::Devil_Accelerate, NBuffType::Devil_Rune,
                                                 NBuffType::Devil_Shock};
    static constexpr std::array kOnAddBuffKinds{NBuffType::TimeControl, NBuffType::AbyssCurse,
                                                NBuffType::AtomCopy,    NBuffType::AtomDecomposition,
                                                NBuffType::WriteBook,   NBuffType::WriteOnceMore};

    // The same type applied again; false refuses the application.
    static bool OverLap(NRealTurnBuffInstance& inst);
    // One more stack.
    static void OverLapInc(NRealTurnBuffInstance& inst);
    // A stack (or all) expired.
    static void OverLapDec(NRealTurnBuffInstance& inst);
    // Another buff (or this one) arrived on the unit.
    static void OnAddBuff(NRealTurnBuffInstance& inst, NBuffInstance* newBuffInst);
};
