#include "client/battle/ability/NBuffInstance.h"
#include "client/battle/ability/NBuffTypeSet.h"

#include "client/battle/NGameManager.h"
#include "client/battle/NcAutoDestruct.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/battle/units/NSkillInstance.h"
#include "client/data/NBuffData.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NDataManager.h"
#include "client/data/NSkillData.h"
#include "client/gui/NAttachParent.h"
#include "client/items/NItemInstance.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NBundlePath.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <algorithm>
#include <string>

bool NBuffInstance::GetEnableState() const {
    const std::shared_ptr<const NBuffTypeData> type = BuffTypeData();
    if (!type) {
        return true;
    }
    using T = NBuffType;
    return !OneOf(type->m_BuffType,
                  {T::Stun, T::Airbone, T::AbsTimeStun, T::KnockBack, T::Polymorph, T::SkullFear,
                   T::GlideAttker, T::Anchor, T::WaterJail, T::Taken, T::Sleep, T::IceJail, T::StoneMaker,
                   T::KissOfSnake, T::KnockBackVerticality, T::ForceJail, T::StunPunch, T::Coma});
}

bool NBuffInstance::GetMoveEnableState() const {
    const std::shared_ptr<const NBuffTypeData> type = BuffTypeData();
    if (!type || m_BuffActivate) {
        return true;
    }
    using T = NBuffType;
    return !OneOf(type->m_BuffType, {T::LightJail,    T::RuneJail,  T::PlantJail,
                                     T::DarkJail,     T::TrapJail,  T::TreeJail,
                                     T::MagicJail,    T::Stun,      T::Airbone,
                                     T::AbsTimeStun,  T::KnockBack, T::GlideAttker,
                                     T::Anchor,       T::WaterJail, T::Taken,
                                     T::Sleep,        T::IceJail,   T::StoneMaker,
                                     T::KissOfSnake,  T::Magnetic,  T::KnockBackVerticality,
                                     T::ForceJail,    T::StunPunch, T::HuntingSpot,
                                     T::EnergyCharge, T::Coma});
}

bool NBuffInstance::GetTargetEnableState() const {
    const std::shared_ptr<const NBuffTypeData> type = BuffTypeData();
    return !type || !OneOf(type->m_BuffType, {NBuffType::HideCritical, NBuffType::Unbeatable});
}

bool NBuffInstance::GetTeamEnableState() const {
    const std::shared_ptr<const NBuffTypeData> type = BuffTypeData();
    if (!type) {
        return true;
    }
    using T = NBuffType;
    if (OneOf(type->m_BuffType, {T::Captivation, T::Drunken, T::Neurotoxin, T::Betrayal})) {
        return false;
    }
    return !(m_BuffActivate && OneOf(type->m_BuffType, {T::Deacon, T::IW_MindControl}));
}
