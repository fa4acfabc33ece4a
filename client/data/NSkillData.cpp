/*
 * Answers questions about one skill row: the rows it refers to, its figures at a level, its reach,
 * its upgrade costs and its description text. Related rows are fetched by id from the data manager
 * on each call, and the level figures share one growth factor. The description brings these
 * together: the text type selects a list of pieces, each piece is computed and coloured, and the
 * list fills the localised format. Caster numbers and area searches come through two static hooks
 * that must be set beforehand; without them the text uses default caster numbers and no area is
 * found.
 */
#include "client/data/NSkillData.h"

#include "client/base/NUtil.h"
#include "client/data/NBuffData.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NCardData.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NExplosionData.h"
#include "client/data/NOnHitData.h"
#include "client/data/NProjectileData.h"
#include "client/data/NTableValue.h"
#include "client/data/NWholeNumber.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NBundlePath.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/text/NumberText.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <cmath>
#include <vector>

// The second argument is the converter name that appears in the error log when the text matches no
// enumerator.
NApplyType NSkillData::StrToApplyType(std::string_view str) {
    return NTableValue::RowConverter<NApplyType>(str, "StrToApplyType");
}

NDamageType NSkillData::StrToDamageAttribute(std::string_view str) {
    return NTableValue::RowConverter<NDamageType>(str, "StrToDamageAttribute");
}

NTargetingType NSkillData::StrToTargetingType(std::string_view str) {
    return NTableValue::RowConverter<NTargetingType>(str, "StrToTargetingType");
}

int NSkillData::GetMecanim(int idx) const {
    // The bounds are tested before the index is converted to an unsigned type, so a negative idx
    // gives 0 instead of becoming a huge index.
    return idx >= 0 && idx < 3 ? MecanimList()[static_cast<std::size_t>(idx)] : 0;
}

namespace {

// 1 + 10% per level above 1, in the order the texts and damage use.
float LevelGrowth(int skillLevel) {
    // Damage and buff maximums both use this factor, so a change here moves the two together.
    // Level 1 gives 1.0 and level 5 gives 1.4.
    return static_cast<float>(NBuffData::ScaledLevel(skillLevel)) * 0.1f + 1.0f;
}

}  // namespace

std::shared_ptr<const NProjectileData> NSkillData::ProjectileData() const {
    NDataManager* data = NDataManager::sm_Instance.Get();
    // The row comes back as a shared owner, so a caller may hold it through a table reload. The
    // next call looks the id up again and sees the reloaded row. The six lookups below work the
    // same way.
    return data ? data->FindProjectileData(m_ProjectileDataId) : nullptr;
}

std::shared_ptr<const NExplosionData> NSkillData::ExplosionData() const {
    NDataManager* data = NDataManager::sm_Instance.Get();
    return data ? data->FindExplosionData(m_ExplosionDataId) : nullptr;
}

std::shared_ptr<const NExplosionData> NSkillData::ExpFlashData() const {
    NDataManager* data = NDataManager::sm_Instance.Get();
    return data ? data->FindExplosionData(m_ExpFlashDataId) : nullptr;
}

std::shared_ptr<const NExplosionData> NSkillData::ExpReFlashData() const {
    NDataManager* data = NDataManager::sm_Instance.Get();
    return data ? data->FindExplosionData(m_ExpReFlashDataId) : nullptr;
}

std::shared_ptr<const NOnHitData> NSkillData::OnHitData() const {
    NDataManager* data = NDataManager::sm_Instance.Get();
    return data ? data->FindOnHitData(m_OnHitDataId) : nullptr;
}

std::shared_ptr<const NBuffData> NSkillData::SelfBuffData() const {
    NDataManager* data = NDataManager::sm_Instance.Get();
    return data ? data->FindBuffData(m_SelfBuffDataId) : nullptr;
}

std::shared_ptr<const NBuffData> NSkillData::TarBuffData() const {
    NDataManager* data = NDataManager::sm_Instance.Get();
    return data ? data->FindBuffData(m_TarBuffDataId) : nullptr;
}

std::string NSkillData::GetSkillName() const {
    return m_SkillNSID.empty() ? std::string() : NUtil::Localize(m_SkillNSID);
}

std::string NSkillData::GetSkillSpriteName() const {
    return m_IconSpriteName.empty() ? std::string("skEmpty") : m_IconSpriteName;
}

std::shared_ptr<const NObjectTemplate> NSkillData::GetSkillAtlas() const {
    NDataManager* data = NDataManager::sm_Instance.Get();
    // This check has to come first, because the atlas path is itself read from the data manager's
    // string table.
    if (data == nullptr) {
        return nullptr;
    }
    // The path comes from a table: a bundle key, never a path out of the bundles.
    const std::string path = data->FindStringDataMap(m_IconAtlasPath);
    return NBundlePath::IsSafe(path) ? NCardData::LoadIconAtlas(path) : nullptr;
}

int NSkillData::GetDamage(int skillLevel) const {
    // The product is floored, so fractions of a point are dropped: a table damage of 155 at level
    // 2 is 170.5 and counts as 170.
    return NWholeNumber::Truncate<int>(std::floor(LevelGrowth(skillLevel) * static_cast<float>(m_Damage)));
}

namespace {

std::string BuffName(const std::shared_ptr<const NBuffData>& buff, int skillLevel) {
    // The arguments before the level are the same zeros that the buff time query passes, so the
    // name and the seconds shown in one text rest on the same inputs.
    return buff ? buff->GetBuffTypeDesc(0.0f, 0, 0, skillLevel) : std::string();
}

float BuffMax(const std::shared_ptr<const NBuffData>& buff, int skillLevel) {
    if (!buff) {
        return 0.0f;
    }
    auto type = buff->BuffTypeData();
    // Unlike the damage, this product is not floored, so it may carry a fraction: a maximum of 50
    // gives 60 at level 3, and 25 gives 27.5 at level 2.
    return type ? LevelGrowth(skillLevel) * type->m_BuffMaxValue : 0.0f;
}

// The buff's own scaled time: its table time at level 1, where a product with the level growth alone would
// show 0.
float BuffTime(const std::shared_ptr<const NBuffData>& buff, int skillLevel) {
    return buff ? buff->GetBuffTime(0.0f, 0, 0, skillLevel) : 0.0f;
}

}  // namespace

std::string NSkillData::GetSelfBuffName(int skillLevel) const {
    return BuffName(SelfBuffData(), skillLevel);
}

std::string NSkillData::GetTarBuffName(int skillLevel) const {
    return BuffName(TarBuffData(), skillLevel);
}

float NSkillData::GetSelfBuffMax(int skillLevel) const {
    return BuffMax(SelfBuffData(), skillLevel);
}

float NSkillData::GetTarBuffMax(int skillLevel) const {
    return BuffMax(TarBuffData(), skillLevel);
}

float NSkillData::GetSelfBuffTime(int skillLevel) const {
    return BuffTime(SelfBuffData(), skillLevel);
}

float NSkillData::GetTarBuffTime(int skillLevel) const {
    return BuffTime(TarBuffData(), skillLevel);
}

NVitalDealType NSkillData::GetVitalDealType() const {
    // The switch pairs each damage type with its own pop-up kind, except that Static shares the
    // one of Ad. A new damage type falls through to Max until it gets a case here.
    switch (m_DamageType) {
        case NDamageType::Ad:
        case NDamageType::Static:
            return NVitalDealType::AdDamage;
        case NDamageType::Ap:
            return NVitalDealType::ApDamage;
        case NDamageType::Fire:
            return NVitalDealType::FireDamage;
        case NDamageType::Water:
            return NVitalDealType::WaterDamage;
        case NDamageType::Wind:
            return NVitalDealType::WindDamage;
        case NDamageType::Earth:
            return NVitalDealType::EarthDamage;
        case NDamageType::Dark:
            return NVitalDealType::DarkDamage;
        case NDamageType::Light:
            return NVitalDealType::LightDamage;
        case NDamageType::Super:
            return NVitalDealType::SuperDamage;
        default:
            return NVitalDealType::Max;
    }
}

namespace {

// The size and shape of the template's area search, or nothing when the template or the search is
// missing. The template is made for the look and destroyed at once.
std::optional<NSkillData::DeliveryArea> TemplateArea(const std::string& path, bool explosion) {
    if (path.empty()) {
        return std::nullopt;
    }
    // Every call loads and instantiates the template again, so callers that need the area often
    // should keep the result, as GetApplySkillRage does with the range.
    auto objectTemplate =
        AssetLoader::LoadAsset<NObjectTemplate>(path, true, GameLoad::CachingType::Mortality_LoadStep);
    if (!objectTemplate) {
        return std::nullopt;
    }
    eng::SceneObject* made = objectTemplate->Instantiate();
    if (!made) {
        return std::nullopt;
    }
    std::optional<NSkillData::DeliveryArea> area;
    // The hook reads the live object, so it has to run before the object is destroyed. The area
    // holds plain numbers and flags and stays valid afterwards. With no hook set, the object is
    // still destroyed and the area stays empty.
    if (NSkillData::sm_AreaSearchQuery) {
        area = NSkillData::sm_AreaSearchQuery(*made, explosion);
    }
    eng::World::DestroyImmediate(made);
    return area;
}

}  // namespace

float NSkillData::GetApplySkillRage() const {
    // Only a positive range counts as already worked out. A result of zero, or none at all, is
    // tried again on the next call, so a skill asked about before the area hook is set can still
    // get its range later.
    if (m_ApplySkillRage > 0.0f) {
        return m_ApplySkillRage;
    }
    std::optional<float> range;
    // Melee has a fixed reach of 1 and ExplosionRand takes the row's attack range, so neither
    // makes a template. The other targetings depend on the delivery area.
    switch (m_TargetingType) {
        case NTargetingType::Melee:
            range = 1.0f;
            break;
        case NTargetingType::ExplosionRand:
            range = m_AttackRage;
            break;
        default:
            if (const std::optional<DeliveryArea> area = GetDeliveryArea()) {
                // The longer side counts: an area of 3 by 5 gives a range of 5.
                range = std::max(area->x, area->z);
            }
            break;
    }
    if (range) {
        m_ApplySkillRage = *range;
    }
    return m_ApplySkillRage;
}

std::optional<NSkillData::DeliveryArea> NSkillData::GetDeliveryArea() const {
    switch (m_TargetingType) {
        case NTargetingType::MeleeSpot:
        case NTargetingType::Explosion:
        case NTargetingType::ExplosionCenter:
        case NTargetingType::ExplosionSpawn:
        case NTargetingType::ExplosionSpot: {
            std::shared_ptr<const NExplosionData> explosion = ExplosionData();
            // Both buffs are looked up before the loop starts, the self-buff first. The test on
            // explosion keeps the first row found, so a self-buff whose type has no explosion
            // still lets the target-buff be tried. Once a row is found the choice is final: if its
            // template gives no area, no other row is tried.
            for (const auto& buff : {SelfBuffData(), TarBuffData()}) {
                if (!explosion && buff) {
                    if (auto type = buff->BuffTypeData()) {
                        explosion = type->ExpData();
                    }
                }
            }
            return explosion ? TemplateArea(explosion->m_ExplosionPrefab, true) : std::nullopt;
        }
        case NTargetingType::Projectile:
        case NTargetingType::ProjectileCenter:
        case NTargetingType::ProjectileSpawn:
        case NTargetingType::ProjectileSpot: {
            std::shared_ptr<const NProjectileData> projectile = ProjectileData();
            return projectile ? TemplateArea(projectile->m_ProjectilePrefab, false) : std::nullopt;
        }
        default:
            return std::nullopt;
    }
}

int NSkillData::GetSkillEnhanceGoldCost(int level) {
    using D = NConstantsCS::SkillDefine;
    // The base may be zero or negative, which is well defined for a whole exponent. Level 2 gives
    // 0 and costs the bare 2000; level 5 gives 27, so the cost is 27 x 200 + 2000 = 7400.
    const float cube = std::pow(static_cast<float>(level - D::JP_SKILL_ENHANCE_GOLD_FACTOR_02),
                                D::JP_SKILL_ENHANCE_GOLD_FACTOR_03);
    const double cost =
        static_cast<double>(cube) * D::JP_SKILL_ENHANCE_GOLD_FACTOR_04 + D::JP_SKILL_ENHANCE_GOLD_FACTOR_01;
    return NWholeNumber::RoundHalfEven<int>(cost);
}

int NSkillData::GetUltimateSkillEnhanceGoldCost(int level) {
    return GetSkillEnhanceGoldCost(level);
}

int NSkillData::GetDevilSkillEnhanceGoldCost(int /*level*/, int devil_grade) {
    using D = NConstantsCS::SkillDefine;
    // The product is zero when the grade equals the second factor, which leaves just the first
    // factor as the cost. Above that grade the cost grows with the square of the grade. The level
    // plays no part.
    return D::JP_DEVIL_SKILL_ENHANCE_GOLD_FACTOR_01 * devil_grade *
               (devil_grade - D::JP_DEVIL_SKILL_ENHANCE_GOLD_FACTOR_02) +
           D::JP_DEVIL_SKILL_ENHANCE_GOLD_FACTOR_01;
}

int NSkillData::GetSkillStoneCost(int level) {
    static constexpr int kStones[] = {3, 5, 7, 3, 5, 10, 15, 3, 7};
    // The nine entries stand for levels 2 to 10, so the bounds and the table must change together.
    // Level 2 costs 3 stones, level 8 costs 15, and going from level 1 to 10 takes 58 in all.
    return level >= 2 && level <= 10 ? kStones[level - 2] : 0;
}

int NSkillData::GetUltimateSkillStoneCost(int level) {
    return GetSkillStoneCost(level);
}

int NSkillData::GetDevilSkillStoneCost(int level) {
    return GetSkillStoneCost(level);
}

namespace {

std::string Piece(std::string_view colour, std::string_view value) {
    std::string piece;
    // The extra 8 characters are the length of the closing tag, so the text is built in one
    // allocation.
    piece.reserve(colour.size() + value.size() + 8);
    // The closing tag sets the colour back to white, so the text after the number is not tinted.
    // The colour argument may carry a sign after its tag: "[ff8c00]+" with 120 becomes
    // "[ff8c00]+120[ffffff]".
    piece.append(colour).append(value).append("[ffffff]");
    return piece;
}

// The pieces a description type shows, in placeholder order.
enum class SkillPiece : std::uint8_t { DAP, Def, Ad, Ap, Att, SBuf, TBuf, SSec, TSec, SM, TM };

std::span<const SkillPiece> LayoutOf(NSkillDescType type) {
    using P = SkillPiece;
    using T = NSkillDescType;
    // The table is static because the returned span points into its vectors; a local table would
    // leave the caller with a dangling span. The order within a row is a contract with the
    // localised texts: the first piece fills the first placeholder, so reordering a row puts
    // numbers in the wrong places.
    static const std::vector<std::pair<T, std::vector<P>>> kLayouts = {
        {T::DAP, {P::DAP}},
        {T::DAP_TBuf, {P::DAP, P::TBuf}},
        {T::Def_Ad, {P::Def, P::Ad}},
        {T::Def_Ap, {P::Def, P::Ap}},
        {T::Def_Ad_Ap_SBuf, {P::Def, P::Ad, P::Ap, P::SBuf}},
        {T::Def_Ad_Ap_TBuf, {P::Def, P::Ad, P::Ap, P::TBuf}},
        {T::Def_Ad_Ap_Att, {P::Def, P::Ad, P::Ap, P::Att}},
        {T::Def_Ad_Ap_Att_SBuf, {P::Def, P::Ad, P::Ap, P::Att, P::SBuf}},
        {T::Def_Ad_Ap_Att_TBuf, {P::Def, P::Ad, P::Ap, P::Att, P::TBuf}},
        // This layout names the target buff despite its name.
        {T::Def_Ad_Ap_Att_SSec_SBuf, {P::Def, P::Ad, P::Ap, P::Att, P::SSec, P::TBuf}},
        {T::Def_Ad_Ap_Att_TSec_TBuf, {P::Def, P::Ad, P::Ap, P::Att, P::TSec, P::TBuf}},
        {T::Def_Ad_Ap_Att_SBuf_TBuf, {P::Def, P::Ad, P::Ap, P::Att, P::SBuf, P::TBuf}},
        {T::Def_Ad_Ap_Att_TBuf_SBuf, {P::Def, P::Ad, P::Ap, P::Att, P::TBuf, P::SBuf}},
        {T::Def_Ad_SM_SSec_Att, {P::Def, P::Ad, P::SM, P::SSec, P::Att}},
        {T::Def_Ap_SM_SSec_Att, {P::Def, P::Ap, P::SM, P::SSec, P::Att}},
        {T::Def_Ad_Ap_SM_SSec_Att, {P::Def, P::Ad, P::Ap, P::SM, P::SSec, P::Att}},
        {T::Def_Ad_Ap_TM_TSec_Att, {P::Def, P::Ad, P::Ap, P::TM, P::TSec, P::Att}},
        {T::Def_Ap_SBuf, {P::Def, P::Ap, P::SBuf}},
        {T::Def_Ap_TBuf, {P::Def, P::Ap, P::TBuf}},
        {T::Def_Ap_SM_SBuf, {P::Def, P::Ap, P::SM, P::SBuf}},
        {T::Def_Ap_TM_TBuf, {P::Def, P::Ap, P::TM, P::TBuf}},
        {T::SBuf, {P::SBuf}},
        {T::TBuf, {P::TBuf}},
        {T::SBuf_TBuf, {P::SBuf, P::TBuf}},
        {T::SSec, {P::SSec}},
        {T::TSec, {P::TSec}},
        {T::SSec_Def, {P::SSec, P::Def}},
        {T::TSec_Def, {P::TSec, P::Def}},
        // So does this one.
        {T::SSec_SBuff, {P::SSec, P::TBuf}},
    };
    for (const auto& [layoutType, pieces] : kLayouts) {
        if (layoutType == type) {
            return pieces;
        }
    }
    // A type without a row gives an empty span, which GetSkillDesc turns into an empty text.
    return {};
}

}  // namespace

std::string NSkillData::GetSkillDesc(const NAbilityBase* ability, int skillLevel) const {
    if (m_SkillDesc.empty()) {
        return {};
    }
    // The hook gets the level as passed in, before the clamp below. Without a caster or a hook the
    // defaults apply: a ratio of 1 and no AD or AP damage.
    const CasterNumbers caster =
        ability && sm_CasterQuery ? sm_CasterQuery(*ability, *this, skillLevel) : CasterNumbers{};
    const float ratio = caster.ratio;
    const int ad = caster.ad;
    const int ap = caster.ap;
    // The row's own figures, damage and buffs, use this clamped level, so a level of 0 reads like
    // level 1.
    const int level = std::clamp(skillLevel, 1, static_cast<int>(NConstantsCS::SkillDefine::MAX_SKILL_LEVEL));
    if (m_SkillDescType == NSkillDescType::None) {
        // A row without a description type shows this fixed marker instead of a text, before
        // anything is localised.
        return "SkillDescType None";
    }
    std::string format = NUtil::Localize(m_SkillDesc);
    if (format.empty()) {
        // When the localised text is empty, the key itself is shown.
        return m_SkillDesc;
    }
    std::span<const SkillPiece> layout = LayoutOf(m_SkillDescType);
    if (layout.empty()) {
        return {};
    }
    const auto damage = static_cast<float>(GetDamage(level));
    std::vector<std::string> pieces;
    pieces.reserve(layout.size());
    for (SkillPiece piece : layout) {
        switch (piece) {
            case SkillPiece::DAP: {
                // The whole sum is floored once. With damage 101, ratio 1.5, AD 20 and AP 10 it is
                // 181.5 and shows 181. The Def piece leaves out AD and AP and shows 151, so the
                // separate pieces still add up to the same total.
                const float total = static_cast<float>(ap) + (static_cast<float>(ad) + ratio * damage);
                pieces.push_back(
                    Piece("[eeb25a]", std::to_string(static_cast<long long>(std::floor(total)))));
                break;
            }
            case SkillPiece::Def:
                pieces.push_back(
                    Piece("[eeb25a]", std::to_string(static_cast<long long>(std::floor(ratio * damage)))));
                break;
            case SkillPiece::Ad:
                pieces.push_back(Piece("[ff8c00]+", std::to_string(ad)));
                break;
            case SkillPiece::Ap:
                pieces.push_back(Piece("[99ff99]+", std::to_string(ap)));
                break;
            case SkillPiece::Att:
                // The damage type's word is looked up under a key built from the enumerator's
                // name, DamageType_Fire for Fire, so renaming an enumerator also needs a new text
                // key. It gets no colour tags here.
                pieces.push_back(NUtil::Localize("DamageType_" + eng::EnumToString(m_DamageType)));
                break;
            case SkillPiece::SBuf:
                pieces.push_back(Piece("[ffff00]", GetSelfBuffName(level)));
                break;
            case SkillPiece::TBuf:
                pieces.push_back(Piece("[ffff00]", GetTarBuffName(level)));
                break;
            case SkillPiece::SSec:
                // Seconds and maximums are floats; std::to_string would write 2.5 as 2.500000, so
                // the shortest form is used.
                pieces.push_back(Piece("[a0acbd]", eng::NumberText::ToShortest(GetSelfBuffTime(level))));
                break;
            case SkillPiece::TSec:
                pieces.push_back(Piece("[a0acbd]", eng::NumberText::ToShortest(GetTarBuffTime(level))));
                break;
            case SkillPiece::SM:
                pieces.push_back(Piece("[ff7800]", eng::NumberText::ToShortest(GetSelfBuffMax(level))));
                break;
            case SkillPiece::TM:
                pieces.push_back(Piece("[ff7800]", eng::NumberText::ToShortest(GetTarBuffMax(level))));
                break;
        }
    }
    std::vector<eng::FormatArg> args(pieces.begin(), pieces.end());
    std::string error;
    // The format is localised data and may not fit the pieces, so a failure is expected here and
    // handled: the skill's index and the formatter's message are logged, and the caller gets an
    // empty text.
    std::optional<std::string> text = eng::TextFormat::TryFormat(format, args, &error);
    if (!text) {
        eng::Log::Error("GetSkillDesc() Failed - index {}", m_SkillIndex);
        eng::Log::Error(std::string_view(error));
        return {};
    }
    return *text;
}
