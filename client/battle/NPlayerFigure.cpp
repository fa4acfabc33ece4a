/*
 * Prepares a figure for display by filling its life and mana from the ability's totals, then
 * starting its stand and social animations; a figure without an ability or an AI skips that part.
 */
#include "client/battle/NPlayerFigure.h"

#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NConstants.h"

void NPlayerFigure::ShowAtFull(NPlayer& figure) {
    // Seen close up: the figure keeps its full model.
    figure.SetUseLOD(false);
    if (NAbilityBase* ability = figure.m_Ability.Get()) {
        ability->SetHp(ability->GetTotalLifeMax());
        ability->SetMana(ability->GetTotalManaMax());
    }
    figure.SetRimColor(eng::Color::Black(), false);
    if (NAiBase* ai = figure.m_Ai.Get()) {
        ai->AniState_Stand(1);
        // Without the constants the social animation is asked for with index 0.
        const NConstants* constants = NConstants::sm_Instance.Get();
        ai->AniState_Social(constants ? constants->Social_Intro : 0);
    }
}
