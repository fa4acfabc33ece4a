/*
 * Answers questions about a hero card from its table row: the rows it points to, its texts, icons,
 * model paths and colours, and the arithmetic of enhance and potential points. Linked rows are
 * looked up through the data manager on each call, so a missing manager or row shows up as null,
 * an empty string or a default value. Successor variants go through the row named by
 * m_SuccessorIdx. The point functions are built on a cost per level that depends on the grade,
 * from EnhancePoint or PotentialPoint, and LevelFill turns the remainder into bar progress.
 */
#include "client/data/NCardData.h"

#include "client/base/NUtil.h"
#include "client/data/NAbilityData.h"
#include "client/data/NCardFactorData.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NSkillData.h"
#include "client/data/NSuccessorData.h"
#include "client/data/NTableValue.h"
#include "client/resources/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <cmath>

namespace {

std::shared_ptr<const NSkillData> SkillOf(int id) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    return data ? data->FindSkillData(id) : nullptr;
}

// A skill slot that holds no skill below id 1.
std::shared_ptr<const NSkillData> NamedSkill(int id) {
    return id < 1 ? nullptr : SkillOf(id);
}

std::string LocalizeOrEmpty(const std::string& key) {
    return key.empty() ? std::string() : NUtil::Localize(key);
}

eng::Color WithAlpha(float r, float g, float b, float alpha) {
    return {r, g, b, alpha};
}

}  // namespace

NJobType NCardData::StrToJobType(std::string_view text) {
    return NTableValue::RowConverter<NJobType>(text, "StrToJobType");
}

NCardClass NCardData::StrToCardClass(std::string_view text) {
    return NTableValue::RowConverter<NCardClass>(text, "StrToCardClass");
}

NCountry NCardData::StrToCardCountry(std::string_view text) {
    return NTableValue::RowConverter<NCountry>(text, "StrToCardCountry");
}

NAttribute NCardData::StrToAttribute(std::string_view text) {
    return NTableValue::RowConverter<NAttribute>(text, "StrToAttribute");
}

// A successor request takes the path from the successor row alone: when that row is missing the
// result is empty, not the base card's model. With isGame the stored path comes back as it is,
// otherwise its lobby variant.
std::string NCardData::GetModelPath(bool isGame, bool isSuccessor) const {
    std::string path;
    if (NDataManager* data = NDataManager::sm_Instance.Get()) {
        if (!isSuccessor) {
            path = data->FindStringDataMap(m_ModelPath);
        } else if (auto successor = data->FindSuccessorData(m_SuccessorIdx)) {
            path = data->FindStringDataMap(successor->m_ModelPath);
        }
    }
    // An empty path must return here, because LobbyModelPath would turn it into "/_l".
    if (isGame || path.empty()) {
        return path;
    }
    return LobbyModelPath(path);
}

// Puts "_l" between the file name and its extension: "hero/a.prefab" becomes "hero/a_l.prefab".
std::string NCardData::LobbyModelPath(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = path.find_last_of('.');
    // A dot before the last slash belongs to a folder, so "v1.2/a" has no extension and becomes
    // "v1.2/a_l".
    const std::size_t nameEnd = dot == std::string::npos || dot < nameStart ? path.size() : dot;
    const std::string directory = slash == std::string::npos ? std::string() : path.substr(0, slash);
    return directory + "/" + path.substr(nameStart, nameEnd - nameStart) + "_l" + path.substr(nameEnd);
}

// ---- the rows it names ----

std::shared_ptr<const NSuccessorData> NCardData::SuccessorData() const {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data || m_SuccessorIdx <= 0) {
        return nullptr;
    }
    return data->FindSuccessorData(m_SuccessorIdx);
}

// A successor counts as existing only when its row is flagged m_Show; SuccessorData itself, and so
// the successor's skill, icon and designation, ignore that flag.
bool NCardData::IsExistSuccessor() const {
    std::shared_ptr<const NSuccessorData> successor = SuccessorData();
    return successor && successor->m_Show;
}

// Goes through NamedSkill, so an id below 1 gives null without a lookup; the base and active slots
// below pass their ids straight to SkillOf.
std::shared_ptr<const NSkillData> NCardData::m_UltimateSkillData() const {
    return NamedSkill(m_UltimateSkillDataId);
}

std::shared_ptr<const NSkillData> NCardData::m_PotentialSkillData() const {
    return NamedSkill(m_PotentialSkillDataId);
}

std::shared_ptr<const NSkillData> NCardData::m_LeaderSkillData() const {
    return NamedSkill(m_LeaderSkillDataId);
}

std::shared_ptr<const NSkillData> NCardData::m_CriticalSkillData() const {
    return NamedSkill(m_CriticalSkillDataId);
}

std::shared_ptr<const NSkillData> NCardData::m_SuccessorSkill() const {
    std::shared_ptr<const NSuccessorData> successor = SuccessorData();
    return successor ? SkillOf(successor->m_SuccessorSkill) : nullptr;
}

// Returns the index of the skill row that was found, not the id stored in the successor row, so an
// id that leads to no skill gives 0.
int NCardData::m_SuccessorSkillDataId() const {
    std::shared_ptr<const NSkillData> skill = m_SuccessorSkill();
    return skill ? skill->m_SkillIndex : 0;
}

// The result always has three entries in slot order; a slot without a skill is not squeezed out,
// so callers must check each pointer.
std::array<std::shared_ptr<const NSkillData>, 3> NCardData::m_BaseSkillDatas() const {
    return {SkillOf(m_BaseSkillDataId0), SkillOf(m_BaseSkillDataId1), SkillOf(m_BaseSkillDataId2)};
}

std::array<std::shared_ptr<const NSkillData>, 5> NCardData::m_ActiveSkillDatas() const {
    return {SkillOf(m_ActiveSkillDataId0), SkillOf(m_ActiveSkillDataId1), SkillOf(m_ActiveSkillDataId2),
            SkillOf(m_ActiveSkillDataId3), SkillOf(m_ActiveSkillDataId4)};
}

std::shared_ptr<const NCardFactorData> NCardData::m_CardFactor() const {
    NDataManager* data = NDataManager::sm_Instance.Get();
    return data ? data->FindCardFactorData(m_CardFactorId) : nullptr;
}

std::shared_ptr<const NAbilityData> NCardData::m_AbilityData() const {
    NDataManager* data = NDataManager::sm_Instance.Get();
    return data ? data->FindAbilityData(m_AbilityDataId) : nullptr;
}

std::string NCardData::m_IconAtlasPath() const {
    NDataManager* data = NDataManager::sm_Instance.Get();
    return data ? data->FindStringDataMap(m_IconAtlasPathId) : std::string();
}

NTargetingType NCardData::GetBaseTargetingType() const {
    std::shared_ptr<const NSkillData> first = SkillOf(m_BaseSkillDataId0);
    return first ? first->m_TargetingType : NTargetingType::None;
}

// Collects thirteen skills: five single ones, three base and five active. They are looked up anew
// on every call, so testing many values repeats the whole collection.
bool NCardData::ExistMecanim(int mecanim) const {
    const std::array<std::shared_ptr<const NSkillData>, 3> base = m_BaseSkillDatas();
    const std::array<std::shared_ptr<const NSkillData>, 5> active = m_ActiveSkillDatas();
    const std::shared_ptr<const NSkillData> skills[] = {m_UltimateSkillData(),
                                                        m_SuccessorSkill(),
                                                        m_PotentialSkillData(),
                                                        m_LeaderSkillData(),
                                                        m_CriticalSkillData(),
                                                        base[0],
                                                        base[1],
                                                        base[2],
                                                        active[0],
                                                        active[1],
                                                        active[2],
                                                        active[3],
                                                        active[4]};
    return std::any_of(std::begin(skills), std::end(skills), [mecanim](const auto& skill) {
        return skill &&
               (skill->m_Mecanim0 == mecanim || skill->m_Mecanim1 == mecanim || skill->m_Mecanim2 == mecanim);
    });
}

// m_ShowTime only delays: MinValue means no delay, a ServerNow before it hides the card whatever
// m_bShow says, and once the time is reached m_bShow still decides.
bool NCardData::IsShowCard() const {
    if (m_ShowTime > eng::DateTime::MinValue()) {
        if (NUtil::ServerNow() < m_ShowTime) {
            return false;
        }
    }
    return m_bShow;
}

// ---- texts ----

std::string NCardData::GetCardNameNS() const {
    return LocalizeOrEmpty(m_CardNameNsId);
}

std::string NCardData::GetCardDescNS() const {
    return LocalizeOrEmpty(m_CardDescNsId);
}

std::string NCardData::GetAcquireNS() const {
    return LocalizeOrEmpty(m_AcquireNsId);
}

std::string NCardData::GetCardGradeNS() const {
    return eng::TextFormat::Format(NUtil::Localize("Format_Hero_Grade"), m_InitGrade);
}

std::string NCardData::GetCardGradeNameNS() const {
    if (m_CardNameNsId.empty()) {
        return {};
    }
    return eng::TextFormat::Format(NUtil::Localize("Format_Hero_GradeName"), m_InitGrade, GetCardNameNS());
}

// The successor's own designation wins only if the row exists and has one; otherwise, also without
// a data manager, the card's designation is used.
std::string NCardData::GetCardDesignationNS(bool isSuccessor) const {
    if (NDataManager* data = NDataManager::sm_Instance.Get(); isSuccessor && data) {
        if (auto successor = data->FindSuccessorData(m_SuccessorIdx)) {
            if (!successor->m_DesignationNs.empty()) {
                return NUtil::Localize(successor->m_DesignationNs);
            }
        }
    }
    return LocalizeOrEmpty(m_CardDesignationNsId);
}

std::string NCardData::JobTypeToStr(NJobType eType) {
    switch (eType) {
        case NJobType::Warrior:
            return NUtil::Localize("Label_Job_Warrior");
        case NJobType::Mage:
            return NUtil::Localize("Label_Job_Mage");
        case NJobType::Hunter:
            return NUtil::Localize("Label_Job_Hunter");
        default:
            return {};
    }
}

std::string NCardData::AttributeToStr(NAttribute eType) {
    switch (eType) {
        case NAttribute::Fire:
            return NUtil::Localize("Label_Attribute_Fire");
        case NAttribute::Water:
            return NUtil::Localize("Label_Attribute_Water");
        case NAttribute::Wind:
            return NUtil::Localize("Label_Attribute_Wind");
        case NAttribute::Earth:
            return NUtil::Localize("Label_Attribute_Earth");
        case NAttribute::Dark:
            return NUtil::Localize("Label_Attribute_Dark");
        case NAttribute::Light:
            return NUtil::Localize("Label_Attribute_Light");
        case NAttribute::Super:
            return NUtil::Localize("Label_Attribute_Super");
        default:
            return {};
    }
}

// ---- icons and paths ----

std::shared_ptr<const NObjectTemplate> NCardData::LoadIconAtlas(const std::string& path) {
    if (path.empty()) {
        return nullptr;
    }
    return AssetLoader::LoadAsset<NObjectTemplate>(path, true, GameLoad::CachingType::Mortality_LoadStep);
}

// A successor request on a card without a successor id falls back to the card's own icon, but an
// id whose row is missing gives an empty name. GetCardAtlas splits the cases the same way, so
// sprite name and atlas come from the same row; change both together.
std::string NCardData::GetCardSpriteName(bool isSuccessor) const {
    if (!isSuccessor || m_SuccessorIdx <= 0) {
        return m_IconName;
    }
    std::shared_ptr<const NSuccessorData> successor = SuccessorData();
    return successor ? successor->m_IconSpriteName : std::string();
}

std::shared_ptr<const NObjectTemplate> NCardData::GetCardAtlas(bool isSuccessor) const {
    if (isSuccessor && m_SuccessorIdx > 0) {
        std::shared_ptr<const NSuccessorData> successor = SuccessorData();
        if (!successor) {
            return nullptr;
        }
        // The manager is not tested here, since SuccessorData returns a row only when the manager
        // exists.
        return LoadIconAtlas(
            NDataManager::sm_Instance.Get()->FindStringDataMap(successor->m_IconAtlasPathIndex));
    }
    return LoadIconAtlas(m_IconAtlasPath());
}

// The query tells whether the game model is wanted; while it is unset the lobby model is chosen.
std::string NCardData::GetModelPath(bool isSuccessor) const {
    return GetModelPath(sm_IsGameModelQuery && sm_IsGameModelQuery(), isSuccessor);
}

std::string NCardData::GetElementFlashPath() const {
    switch (m_Attribute) {
        case NAttribute::Fire:
            return "bundle/shape/effect/flash01/fs_element_fire";
        case NAttribute::Water:
            return "bundle/shape/effect/flash01/fs_element_water";
        case NAttribute::Wind:
            return "bundle/shape/effect/flash01/fs_element_wind";
        case NAttribute::Earth:
            return "bundle/shape/effect/flash01/fs_element_earth";
        case NAttribute::Dark:
            return "bundle/shape/effect/flash01/fs_element_dark";
        case NAttribute::Light:
            return "bundle/shape/effect/flash01/fs_element_light";
        default:
            return {};
    }
}

// ---- colours ----

eng::Color NCardData::GetCardGradeColor() const {
    switch (m_InitGrade) {
        case 4:
            return {1, 0, 1, 1};
        case 5:
            return {1, 0, 0, 1};
        case 6:
            return {1, 0.922f, 0.016f, 1};
        default:
            return eng::Color::White();
    }
}

// A separate palette from the member overload below: here S and SS share one gold tone and the
// rest are white, while the member gives C to SS a colour each. The two are not interchangeable.
eng::Color NCardData::GetCardClassColor(NCardClass cardClass) {
    if (cardClass == NCardClass::S || cardClass == NCardClass::SS) {
        return {1, 0.83f, 0.52f, 1};
    }
    return eng::Color::White();
}

eng::Color NCardData::GetCardClassColor() const {
    switch (m_CardClass) {
        case NCardClass::C:
            return {0.5f, 1, 0.5f, 1};
        case NCardClass::B:
            return {0.5f, 0.5f, 1, 1};
        case NCardClass::A:
            return {1, 0.5f, 1, 1};
        case NCardClass::S:
            return {1, 0.5f, 0.5f, 1};
        case NCardClass::SS:
            return {1, 0.7f, 0.7f, 1};
        default:
            return eng::Color::White();
    }
}

eng::Color NCardData::GetAttributeColor(NAttribute attr, float alpha) {
    switch (attr) {
        case NAttribute::Fire:
            return WithAlpha(1, 0, 0, alpha);
        case NAttribute::Water:
            return WithAlpha(0.15f, 0.506f, 1, alpha);
        case NAttribute::Wind:
            return WithAlpha(0, 1, 0.929f, alpha);
        case NAttribute::Earth:
            return WithAlpha(1, 0.584f, 0, alpha);
        case NAttribute::Dark:
            return WithAlpha(0.69f, 0.478f, 1, alpha);
        case NAttribute::Light:
            return WithAlpha(0.863f, 1, 0, alpha);
        case NAttribute::Super:
            return WithAlpha(0.463f, 0.306f, 0.51f, alpha);
        default:
            return eng::Color::White();
    }
}

eng::Color NCardData::GetCardAttributeColor(float alpha) const {
    return GetAttributeColor(m_Attribute, alpha);
}

// Three attributes have background shades of their own; for the others, a change in
// GetAttributeColor changes the background too.
eng::Color NCardData::GetCardAttributeBackColor(float alpha) const {
    switch (m_Attribute) {
        case NAttribute::Water:
            return WithAlpha(0.14f, 0.47f, 1, alpha);
        case NAttribute::Dark:
            return WithAlpha(0.596f, 0.431f, 0.839f, alpha);
        case NAttribute::Light:
            return WithAlpha(1, 0.96f, 0.035f, alpha);
        default:
            // The other elements share the text colours.
            return GetAttributeColor(m_Attribute, alpha);
    }
}

eng::Color NCardData::JobColor(NJobType eType) {
    switch (eType) {
        case NJobType::Warrior:
            return eng::Color::FromBytes(126, 37, 32);
        case NJobType::Mage:
            return eng::Color::FromBytes(108, 27, 126);
        case NJobType::Hunter:
            return eng::Color::FromBytes(25, 109, 15);
        default:
            return eng::Color::White();
    }
}

// Three-way order with the higher grade first: grade 6 against grade 4 gives -1. A pair with a
// null card, or a card without an ability row, counts as equal. The result is no bool, so a
// std::sort predicate has to test it for being below 0.
int NCardData::ComparerGradeBig(const NCardData* a, const NCardData* b) {
    if (!a || !b || !a->m_AbilityData() || !b->m_AbilityData()) {
        return 0;
    }
    return a->m_InitGrade > b->m_InitGrade ? -1 : (a->m_InitGrade < b->m_InitGrade ? 1 : 0);
}

// The reverse order, lowest grade first; unlike ComparerGradeBig it does not ask for ability rows.
int NCardData::ComparerGradeSmall(const NCardData* a, const NCardData* b) {
    if (!a || !b) {
        return 0;
    }
    return a->m_InitGrade < b->m_InitGrade ? -1 : (a->m_InitGrade > b->m_InitGrade ? 1 : 0);
}

// ---- enhance and potential points ----

std::uint32_t NCardData::EnhancePoint(std::uint16_t grade, float enhanceAmp) {
    using Define = NConstantsCS::CardEnhanceDefine;
    // A multiplier that is no number (bad table text) counts as none.
    const float amp = std::isnan(enhanceAmp) ? 1.0f : std::clamp(enhanceAmp, 1.0f, 5.0f);
    // Grades outside 1 to 6 are pulled to the nearest end, so grade 0 costs as much as grade 1.
    const int g = std::clamp<int>(grade, 1, 6);
    // Cost grows with the square of the grade: with a factor of, say, 10, grade 3 costs 90 and
    // grade 4 costs 160.
    const int squared = static_cast<int>(Define::CARD_ENHANCE_POINT_FACTOR) * g * g;
    float base = static_cast<float>(squared);
    if (g == 6) {
        base = std::ceil(static_cast<float>(Define::CARD_ENHANCE_POINT_FACTOR_6_GRADE) * base);
    } else if (g == 5) {
        base = std::ceil(static_cast<float>(Define::CARD_ENHANCE_POINT_FACTOR_5_GRADE) * base);
    }
    // The fraction is dropped: a base of 90 with an amplifier of 1.25 gives 112.
    return static_cast<std::uint32_t>(amp * base);
}

std::uint16_t NCardData::EnhancePoint2Enhance(std::uint16_t grade, std::uint32_t point) {
    if (point == 0) {
        return 0;
    }
    const std::uint32_t per = EnhancePoint(grade, 1.0f);
    if (per == 0) {
        return 0;
    }
    // The cap is applied before narrowing; the other way round a huge quotient such as 65537 would
    // wrap to level 1.
    return static_cast<std::uint16_t>(
        std::min<std::uint32_t>(point / per, NConstantsCS::CardEnhanceDefine::MAX_CARD_ENHANCE_LEVEL));
}

// The fewest points that reach the level, so EnhancePoint2Enhance on the result gives the level
// back as long as it is within the maximum.
std::uint32_t NCardData::Enhance2EnhancePoint(std::uint16_t grade, std::uint16_t enhance) {
    return enhance * EnhancePoint(grade, 1.0f);
}

bool NCardData::IsEnhancePossible(std::uint16_t grade, std::uint32_t enhancePoint) {
    return enhancePoint < NConstantsCS::CardEnhanceDefine::MAX_CARD_ENHANCE_LEVEL * EnhancePoint(grade, 1.0f);
}

// Share of the way from this level to the next. With 100 points per level, level 2 and 250 points,
// the span runs from 200 to 300 and the result is 50 / 100 = 0.5.
float NCardData::LevelFill(std::uint32_t point, std::uint32_t per, std::uint16_t level) {
    const auto lo = static_cast<std::int32_t>(per * level);
    const auto hi = static_cast<std::int32_t>(per * static_cast<std::uint16_t>(level + 1));
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires; a span
    // of 0 then gives 0.0 instead of a division by zero.
    const std::int32_t span = std::clamp(hi - lo, 0, std::max(hi, 0));
    const std::int32_t got = std::clamp(static_cast<std::int32_t>(point) - lo, 0, span);
    return span != 0 ? static_cast<float>(got) / static_cast<float>(span) : 0.0f;
}

// The percent is a fraction from 0 to 1, not a figure out of 100.
void NCardData::EnhanceCalculator(std::uint16_t grade, std::uint32_t point, int& enhance, float& percent) {
    enhance = EnhancePoint2Enhance(grade, point);
    percent = 0.0f;
    // At the maximum level there is no next level to fill, so the percent stays 0 and callers must
    // recognise a finished card by its level.
    if (enhance >= NConstantsCS::CardEnhanceDefine::MAX_CARD_ENHANCE_LEVEL) {
        return;
    }
    percent = LevelFill(point, EnhancePoint(grade, 1.0f), static_cast<std::uint16_t>(enhance));
}

// Linear in the grade, unlike EnhancePoint: grade 6 costs six times as much as grade 1.
int NCardData::PotentialPoint(std::uint16_t grade) {
    return std::clamp<int>(grade, 1, 6) *
           static_cast<int>(NConstantsCS::CardPotentialDefine::CARD_POTENTIAL_POINT_FACTOR);
}

int NCardData::PotentialLevel2Point(std::uint16_t grade, std::uint16_t potential_lv) {
    return potential_lv * PotentialPoint(grade);
}

int NCardData::PotentialTotalPoint(std::uint16_t grade, std::uint16_t potential_lv) {
    return PotentialLevel2Point(grade, potential_lv);
}

// Here potential_lv is the cap, not the current level: at 30 points per level and a cap of 5, 100
// points give 3 and 200 points give 5.
int NCardData::PotentialPoint2Level(std::uint16_t grade, int point, std::uint16_t potential_lv) {
    return std::clamp(point / PotentialPoint(grade), 0, static_cast<int>(potential_lv));
}

bool NCardData::IsPotentialEnhancePossible(std::uint16_t grade, std::uint32_t potentialPoint,
                                           std::uint16_t potential_lv) {
    // Computed in 64 bits so that neither the product nor an unsigned point total above the int
    // range can turn negative in the comparison.
    const std::int64_t total = static_cast<std::int64_t>(potential_lv) * PotentialPoint(grade);
    return static_cast<std::int64_t>(potentialPoint) < total;
}

void NCardData::PotentialCalculator(std::uint16_t grade, std::uint32_t point, std::uint16_t potential_lv,
                                    int& enhance, float& percent) {
    // A total beyond the signed range is far past every cap.
    enhance = PotentialPoint2Level(grade, static_cast<int>(std::min<std::uint32_t>(point, INT32_MAX)),
                                   potential_lv);
    percent = 0.0f;
    // The bar stops at the hero's own highest level: a grade-6 hero rises past the skill's level cap.
    if (enhance >= potential_lv) {
        return;
    }
    // The check above guarantees a level below potential_lv, so the next level that LevelFill
    // measures towards is one the hero can reach.
    percent = LevelFill(point, static_cast<std::uint32_t>(PotentialPoint(grade)),
                        static_cast<std::uint16_t>(enhance));
}

// Each call instantiates a new object from the prefab. A missing constants object or an unset
// prefab is logged and gives null, so callers must check the result.
eng::SceneObject* NCardData::CreatePlayer() {
    NConstants* constants = NConstants::sm_Instance.Get();
    if (!constants || !constants->NPlayerPrefab) {
        eng::Log::Error("NConstants.sm_Instance.NPlayerPrefab is null.");
        return nullptr;
    }
    return constants->NPlayerPrefab->Instantiate();
}
