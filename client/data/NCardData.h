#pragma once

#include "client/wire/NAttribute.h"
#include "client/data/NCardClass.h"
#include "client/wire/NCountry.h"
#include "client/data/NJobType.h"
#include "client/data/NTargetingType.h"
#include "engine/codec/Record.h"
#include "engine/math/Color.h"
#include "engine/text/DateTime.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class NPlayer;
namespace eng {
class SceneObject;
}
struct NAbilityData;
struct NCardFactorData;
struct NObjectTemplate;
struct NSkillData;
struct NSuccessorData;

// A hero's (card's) table row: its texts, ranks, skills, model and body measures, growth multipliers and the
// rows of the other hero tables it names. Paths and atlases are string-table ids.
struct NCardData {
    int m_CardIndex = 0;
    std::string m_CardDesignationNsId;
    std::string m_CardNameNsId;
    int m_InitGrade = 0;
    std::string m_CardDescNsId;
    NJobType m_JobType = NJobType::None;
    NCardClass m_CardClass = NCardClass::None;
    NCountry m_Country = NCountry::None;
    NAttribute m_Attribute = NAttribute::None;
    int m_CardKinds = 0;
    // The release time; the minimum value when the row has none.
    eng::DateTime m_ShowTime;
    bool m_bShow = false;
    std::string m_AcquireNsId;
    int m_PromoteIdx = 0;
    // The first card in file order that promotes into this one; derived by the loader.
    int m_DemoteIdx = 0;
    std::string m_IconName;
    int m_IconAtlasPathId = 0;
    int m_UltimateSkillDataId = 0;
    int m_PotentialSkillDataId = 0;
    int m_BaseSkillDataId0 = 0;
    int m_BaseSkillDataId1 = 0;
    int m_BaseSkillDataId2 = 0;
    int m_LeaderSkillDataId = 0;
    int m_ActiveSkillDataId0 = 0;
    int m_ActiveSkillDataId1 = 0;
    int m_ActiveSkillDataId2 = 0;
    int m_ActiveSkillDataId3 = 0;
    int m_ActiveSkillDataId4 = 0;
    int m_CriticalSkillDataId = 0;
    int m_ModelPath = 0;
    int m_AbilityDataId = 0;
    float m_Radius = 0.0f;
    float m_Height = 0.0f;
    float m_Scale = 0.0f;
    float m_HitHeight = 0.0f;
    float m_ViewHeight = 0.0f;
    float m_EnhanceAmp = 1.0f;
    float m_ExpAmp = 1.0f;
    float m_AbilityAmp = 0.0f;
    int m_CardFactorId = 0;
    std::vector<int> m_ItemRecommandIndex;
    int m_CardGroup = 0;
    bool m_LockMount = false;
    int m_ShowcaseId = 0;
    int m_SuccessorIdx = 0;

    // The row converters of the card table: a name of no value logs and gives None.
    static NJobType StrToJobType(std::string_view text);
    static NCardClass StrToCardClass(std::string_view text);
    static NCountry StrToCardCountry(std::string_view text);
    static NAttribute StrToAttribute(std::string_view text);

    // ---- the rows it names, looked up on every call; null where the lookup finds nothing ----
    std::shared_ptr<const NSuccessorData> SuccessorData() const;
    // A successor row that is offered.
    bool IsExistSuccessor() const;
    std::shared_ptr<const NSkillData> m_UltimateSkillData() const;
    std::shared_ptr<const NSkillData> m_PotentialSkillData() const;
    std::shared_ptr<const NSkillData> m_LeaderSkillData() const;
    std::shared_ptr<const NSkillData> m_CriticalSkillData() const;
    // The skill of the successor form.
    std::shared_ptr<const NSkillData> m_SuccessorSkill() const;
    int m_SuccessorSkillDataId() const;
    std::array<std::shared_ptr<const NSkillData>, 3> m_BaseSkillDatas() const;
    std::array<std::shared_ptr<const NSkillData>, 5> m_ActiveSkillDatas() const;
    std::shared_ptr<const NCardFactorData> m_CardFactor() const;
    std::shared_ptr<const NAbilityData> m_AbilityData() const;
    // The icon atlas path from the string table; empty when absent.
    std::string m_IconAtlasPath() const;
    // The targeting of the first base skill; None without it.
    NTargetingType GetBaseTargetingType() const;
    // Whether any of the hero's skills plays the animation.
    bool ExistMecanim(int mecanim) const;
    // Released: the release time passed (by the server clock when there is a session) and the show flag set.
    bool IsShowCard() const;

    // ---- texts ----
    std::string GetCardNameNS() const;
    std::string GetCardDescNS() const;
    std::string GetAcquireNS() const;
    std::string GetCardGradeNS() const;
    std::string GetCardGradeNameNS() const;
    // The successor's title when asked and it has one, else the hero's own.
    std::string GetCardDesignationNS(bool isSuccessor) const;
    static std::string JobTypeToStr(NJobType eType);
    static std::string AttributeToStr(NAttribute eType);

    // ---- icons and paths ----
    std::string GetCardSpriteName(bool isSuccessor) const;
    // The icon atlas, loaded for the current load step; null when nothing loaded.
    std::shared_ptr<const NObjectTemplate> GetCardAtlas(bool isSuccessor) const;
    // The model path with the battle test of the running game: the battle form during a battle (or in the
    // challenge and friend PvP modes), else the lobby variant.
    std::string GetModelPath(bool isSuccessor) const;
    // That battle test, filled in by the battle. Unset: false (no battle runs).
    static inline std::function<bool()> sm_IsGameModelQuery;
    std::string GetElementFlashPath() const;

    // ---- colours ----
    eng::Color GetCardGradeColor() const;
    static eng::Color GetCardClassColor(NCardClass cardClass);
    eng::Color GetCardClassColor() const;
    static eng::Color GetAttributeColor(NAttribute attr, float alpha);
    eng::Color GetCardAttributeColor(float alpha) const;
    eng::Color GetCardAttributeBackColor(float alpha) const;
    static eng::Color JobColor(NJobType eType);

    // Sort comparers: -1 when a goes first, 1 when b does, 0 for a tie.
    static int ComparerGradeBig(const NCardData* a, const NCardData* b);
    static int ComparerGradeSmall(const NCardData* a, const NCardData* b);

    // ---- enhance and potential points: levels, progress and points still needed ----
    static std::uint32_t EnhancePoint(std::uint16_t grade, float enhanceAmp);
    static std::uint16_t EnhancePoint2Enhance(std::uint16_t grade, std::uint32_t point);
    static std::uint32_t Enhance2EnhancePoint(std::uint16_t grade, std::uint16_t enhance);
    static bool IsEnhancePossible(std::uint16_t grade, std::uint32_t enhancePoint);
    static void EnhanceCalculator(std::uint16_t grade, std::uint32_t point, int& enhance, float& percent);
    static int PotentialPoint(std::uint16_t grade);
    static int PotentialLevel2Point(std::uint16_t grade, std::uint16_t potential_lv);
    static int PotentialTotalPoint(std::uint16_t grade, std::uint16_t potential_lv);
    static int PotentialPoint2Level(std::uint16_t grade, int point, std::uint16_t potential_lv);
    static bool IsPotentialEnhancePossible(std::uint16_t grade, std::uint32_t potentialPoint,
                                           std::uint16_t potential_lv);
    static void PotentialCalculator(std::uint16_t grade, std::uint32_t point, std::uint16_t potential_lv,
                                    int& enhance, float& percent);

    // The fill of the next level, 0 to 1: the points past the level's start over one level's points (per).
    static float LevelFill(std::uint32_t point, std::uint32_t per, std::uint16_t level);

    // The hero's model path from the string table, or its successor's (empty when that row is missing);
    // the battle form when isGame (or when the path is empty), else the lobby variant "DIR/NAME_l.EXT".
    // Empty without a table manager.
    std::string GetModelPath(bool isGame, bool isSuccessor) const;
    // The lobby variant of a battle model path: a/b/h01.ext gives a/b/h01_l.ext.
    static std::string LobbyModelPath(const std::string& path);
    // The icon atlas at that path, loaded with caching for the current load step; null for an empty path or
    // when nothing loaded.
    static std::shared_ptr<const NObjectTemplate> LoadIconAtlas(const std::string& path);

    // ---- unit objects ----
    // A new unit object from the scene constants' unit template; none (logged) without the template.
    static eng::SceneObject* CreatePlayer();
    // A hidden unit for stat work off the field: team User, colliders off, object inactive. One such unit is
    // pooled and handed out again once returned; a caller that asks while it is out gets a fresh one. None
    // when the template gives no unit. The unit and its pool are the battle's: defined in
    // client/battle/NCardDataDummyPlayer.cpp.
    static NPlayer* GetDummyPlayer();
    // Takes a dummy back: the pooled one is emptied (hero, buffs) and kept, any other is destroyed.
    static void ReturnDummyPlayer(NPlayer* dummyPlayer);

    ENG_RECORD(NCardData, ENG_FIELD(m_CardIndex), ENG_FIELD(m_CardDesignationNsId), ENG_FIELD(m_CardNameNsId),
               ENG_FIELD(m_InitGrade), ENG_FIELD(m_CardDescNsId), ENG_FIELD(m_JobType),
               ENG_FIELD(m_CardClass), ENG_FIELD(m_Country), ENG_FIELD(m_Attribute), ENG_FIELD(m_CardKinds),
               ENG_FIELD(m_ShowTime), ENG_FIELD(m_bShow), ENG_FIELD(m_AcquireNsId), ENG_FIELD(m_PromoteIdx),
               ENG_FIELD(m_DemoteIdx), ENG_FIELD(m_IconName), ENG_FIELD(m_IconAtlasPathId),
               ENG_FIELD(m_UltimateSkillDataId), ENG_FIELD(m_PotentialSkillDataId),
               ENG_FIELD(m_BaseSkillDataId0), ENG_FIELD(m_BaseSkillDataId1), ENG_FIELD(m_BaseSkillDataId2),
               ENG_FIELD(m_LeaderSkillDataId), ENG_FIELD(m_ActiveSkillDataId0),
               ENG_FIELD(m_ActiveSkillDataId1), ENG_FIELD(m_ActiveSkillDataId2),
               ENG_FIELD(m_ActiveSkillDataId3), ENG_FIELD(m_ActiveSkillDataId4),
               ENG_FIELD(m_CriticalSkillDataId), ENG_FIELD(m_ModelPath), ENG_FIELD(m_AbilityDataId),
               ENG_FIELD(m_Radius), ENG_FIELD(m_Height), ENG_FIELD(m_Scale), ENG_FIELD(m_HitHeight),
               ENG_FIELD(m_ViewHeight), ENG_FIELD(m_EnhanceAmp), ENG_FIELD(m_ExpAmp), ENG_FIELD(m_AbilityAmp),
               ENG_FIELD(m_CardFactorId), ENG_FIELD(m_ItemRecommandIndex), ENG_FIELD(m_CardGroup),
               ENG_FIELD(m_LockMount), ENG_FIELD(m_ShowcaseId), ENG_FIELD(m_SuccessorIdx))
};
