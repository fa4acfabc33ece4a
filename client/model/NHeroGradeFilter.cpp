/*
 * Judges one hero at a time against the bulk grade selection, folding its grade, its availability
 * and the four options into a single yes or no.
 */
#include "client/model/NHeroGradeFilter.h"

#include "client/data/NCardData.h"
#include "client/data/NConstantsCS.h"
#include "client/model/NCardInstance.h"

#include <algorithm>

bool NHeroGradeFilter::Matches(const NCardInstance& hero) const {
    const NCardData* row = hero.CardData().get();
    if (!row) {
        return false;
    }
    // Grades count from 1 and bGrades from 0, so grade 3 reads entry 2. Grade 0 falls to entry 0
    // and a grade above 6 to entry 5.
    const int g = std::clamp(hero.GetCardGrade() - 1, 0, 5);
    bool inTroop = false;
    for (int type = static_cast<int>(TroopType::Troop_Base); type <= static_cast<int>(TroopType::Troop_Arena);
         ++type) {
        for (int no = 1; no < static_cast<int>(NTroopsNo::TroopsNo_Max); ++no) {
            inTroop = inTroop || hero.GetTroopNo(static_cast<TroopType>(type), static_cast<NTroopsNo>(no)) !=
                                     NTroopsNo::TroopsNo_None;
        }
    }
    const bool successor = hero.SuccessorLevel() != 0 || hero.SuccessorPoint() != 0;
    // The size test stands before the read, so a grade beyond the end of bGrades is refused. An
    // enhanced successor gets in on bSuccessor alone, without bReinforceHero.
    return g < static_cast<int>(bGrades.size()) && bGrades[static_cast<std::size_t>(g)] &&
           !hero.IsMasterCard() && !hero.IsLock() && !inTroop && !hero.IsSendTroop() &&
           !hero.IsSendTraining() && (!successor || bSuccessor) &&
           (hero.GetCardEnhance() <= 0 || bReinforceHero || (successor && bSuccessor)) &&
           (bUseEnhantHero || (row->m_EnhanceAmp <= 1.0f && row->m_ExpAmp <= 1.0f)) &&
           (bCoreHero || row->m_JobType != NJobType::Core) &&
           row->m_CardGroup !=
               static_cast<int>(
                   NConstantsCS::CardTranscendenceDefine::CARD_TRANSCENDENCE_MATERIAL_GROUP_INDEX);
}
