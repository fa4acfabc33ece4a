/*
 * Turns one projectile or explosion contact into a heal, a mana gain, a hit or a level gain for
 * the unit reached. Run picks the branch by the contact's kind and leaves most of the work to the
 * shared steps; the two local functions cover kinds that need more than one step. A true result
 * means only that the kind belongs here: it is also returned when a guard, such as a missing
 * skill, kept anything from happening. Nothing is stored between calls; what changes is the unit,
 * its ability or its card.
 */
#include "client/battle/bufftypes/react/NHealReAct.h"

#include "client/base/NUtil.h"
#include "client/battle/NCardManager.h"
#include "client/battle/NPlayerStateInfo.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/ability/NBuffInstance.h"
#include "client/battle/bufftypes/react/NReActSteps.h"
#include "client/battle/screen/NVitalGauge.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NBuffData.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NCardData.h"
#include "client/data/NWholeNumber.h"
#include "client/model/NCardInstance.h"

#include <algorithm>
#include <limits>

namespace {

using Steps = NReActSteps;

// Phaistos: mana grows by the parameter with no cap, as the kind is meant to overfill.
void FillMana(const NReActContext& c) {
    NAbilityBase* ability = c.hit.m_Ability.Get();
    if (!ability) {
        return;
    }
    // Added in 64 bits so that a large gain cannot wrap: mana 2147483600 plus 100 is held at
    // 2147483647 instead of turning negative.
    const std::int64_t mana = static_cast<std::int64_t>(ability->Mana()) + c.p;
    ability->SetMana(static_cast<int>(
        std::clamp<std::int64_t>(mana, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
    // The message carries p itself, not the part of it that was left after the clamp.
    NBuffInstance::OnApplyBuff(NUtil::Localize("Bf_HealMp"), &c.hit.Owner(), nullptr, c.p, "");
}

// SummonChickin: an ally of the row's hero group gains a level up to the holder's cap. The level is the
// battle copy's: the unit's hero is replaced by a raised copy, so the collection keeps its level.
void LevelGift(const NReActContext& c) {
    if (!Steps::SameTeam(c.hit, c.att)) {
        Steps::SkillHitAsAp(c);
        return;
    }
    // The holder supplies both the level cap and the effect path, so without it an ally gets
    // neither the level nor the heal.
    const std::shared_ptr<NBuffInstance> holder = Steps::Holder(c);
    if (!holder) {
        return;
    }
    const std::shared_ptr<const NBuffData> self = Steps::SelfRow(c);
    const NCardInstance* card = c.hit.CardInst();
    // The self row's value is a hero group here, not an amount. A missing row gives 0, and the
    // !self test below keeps that 0 from matching a card whose group is 0.
    const int group = self ? NWholeNumber::RoundHalfEven<int>(self->m_BuffValue) : 0;
    if (!self || !card || !card->CardData() || card->CardData()->m_CardGroup != group) {
        Steps::HealByParam(c);
        return;
    }
    auto raised = std::make_shared<NCardInstance>(*card);
    // The cap is held at 0 or more because std::clamp needs its lower bound not to exceed its
    // upper one. With a maximum of 5.9 the cap is 5: level 4 becomes 5, and level 5 stays 5.
    const int cap = std::max(NWholeNumber::Truncate<int>(holder->GetBuffMax()), 0);
    const std::int64_t level = static_cast<std::int64_t>(raised->Level()) + 1;
    raised->SetLevel(static_cast<int>(std::clamp<std::int64_t>(level, 0, cap)));
    // Read before the move below, after which raised can no longer be relied on.
    const std::uint64_t seq = raised->Card_Seq();
    c.hit.SetCardInst(std::move(raised));
    if (const auto& type = holder->BuffTypeData()) {
        holder->SpawnBuffEffect(type->m_ActBuffPath, &c.hit.Owner(), false);
    }
    // The gauge is looked up by the copy's sequence number and attached to the unit again, which
    // has to wait until the new card is in place.
    if (NCardManager* side = NBuffSteps::SideManager(c.hit)) {
        if (NPlayerStateInfo* info = side->FindPlayerStateInfo(seq); info && info->m_VitalGauge) {
            info->m_VitalGauge->SetAttachPlayer(&c.hit);
        }
    }
}

}  // namespace

bool NHealReAct::Run(const NReActContext& c) {
    switch (c.kind) {
        case NBuffType::Phaistos:
            FillMana(c);
            return true;
        case NBuffType::NebraSkySun:
            // This tests the unrounded parameter: 0.4 passes although it rounds down to 0. An
            // explosion contact heals, a contact without one hits.
            if (c.skill && c.param > 0.0f) {
                if (c.exp) {
                    Steps::HealByParam(c);
                } else {
                    Steps::SkillHit(c);
                }
            }
            return true;
        case NBuffType::DarkHeal:
            // The addresses are compared, so the attacker's own contact does not heal it; the team
            // is not looked at.
            if (c.skill && &c.hit != &c.att) {
                Steps::HealByParam(c);
            }
            return true;
        case NBuffType::InstantHeal:
        case NBuffType::SoulSteal:
        case NBuffType::BloodDrain:
        case NBuffType::StarBlessing:
        case NBuffType::BloodLineSuck:
        case NBuffType::LifeExtraction:
        case NBuffType::DivinityWing:
        case NBuffType::DeathSickle:
        case NBuffType::IA_Rescue:
        case NBuffType::IR_LifeWellBaseAtt:
            if (c.skill) {
                Steps::HealByParam(c);
            }
            return true;
        case NBuffType::SaveColleague:
            // Summoned units are not rescued.
            if (c.skill && !c.hit.m_OwnerPlayer) {
                Steps::HealByParam(c);
            }
            return true;
        case NBuffType::NewBlood:
            if (c.skill) {
                if (Steps::SameTeam(c.hit, c.att)) {
                    Steps::HealByParam(c);
                } else {
                    // The deal type is forced to ApDamage here, while the hit in LevelGift keeps
                    // the type computed for it.
                    Steps::SkillHitAsAp(c, NVitalDealType::ApDamage);
                }
            }
            return true;
        case NBuffType::SummonChickin:
            if (c.skill) {
                LevelGift(c);
            }
            return true;
        default:
            return false;
    }
}
