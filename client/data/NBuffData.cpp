/*
 * Grows a buff's base numbers by item and skill strength and writes the results into its localised
 * description. The growth factors, the count limits and the text format come from the type row,
 * found through the table manager by m_BuffTypeDataId. Getters that take a type row do the
 * arithmetic; those without one look the row up and forward to them. GetBuffTypeDesc uses the same
 * helpers as the getters, so the numbers in the text follow the same formulas. The order of those
 * numbers is derived from the name of the description type.
 */
#include "client/data/NBuffData.h"

#include "client/base/NUtil.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NDataManager.h"
#include "engine/text/EnumTable.h"
#include "engine/text/NumberText.h"
#include "engine/text/TextFormat.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace {

// The numbers a description type can name, one per name part of the type.
enum class Token : std::uint8_t { Val, Per, Time, ATime, Max, Ol, Con, Cl, Unknown };

// Matching is exact and case-sensitive. "Sec" and "Cool" are second spellings of "Time" and "Cl";
// a part not in the table becomes Unknown, which still takes up a placeholder.
Token TokenOf(std::string_view part) {
    static constexpr std::array<std::pair<std::string_view, Token>, 10> kTokens{{{"Val", Token::Val},
                                                                                 {"Per", Token::Per},
                                                                                 {"Time", Token::Time},
                                                                                 {"Sec", Token::Time},
                                                                                 {"ATime", Token::ATime},
                                                                                 {"Max", Token::Max},
                                                                                 {"Ol", Token::Ol},
                                                                                 {"Con", Token::Con},
                                                                                 {"Cl", Token::Cl},
                                                                                 {"Cool", Token::Cl}}};
    for (const auto& [name, token] : kTokens) {
        if (name == part) {
            return token;
        }
    }
    return Token::Unknown;
}

// The placeholder order of every description type, split from its name once.
const std::vector<Token>& TokensOf(NBuffDescType type) {
    // Built on the first call and shared afterwards, indexed by the enum's value. A type named
    // "Val_Time" would get the list Val, Time, so {0} shows the value and {1} the time. Renaming
    // an enumerator therefore changes what its formats display.
    static const std::vector<std::vector<Token>> kLayouts = [] {
        std::vector<std::vector<Token>> layouts;
        for (const eng::EnumEntry& entry : eng::EnumTableOf<NBuffDescType>().Entries()) {
            std::vector<Token> tokens;
            std::string_view name = entry.name;
            // The last part sets start to size + 1, which ends the loop. The <= lets a name ending
            // in "_" yield a final empty part, so that position is counted too.
            for (std::size_t start = 0; start <= name.size();) {
                std::size_t end = name.find('_', start);
                if (end == std::string_view::npos) {
                    end = name.size();
                }
                tokens.push_back(TokenOf(name.substr(start, end - start)));
                start = end + 1;
            }
            // This relies on entries arriving in ascending order of non-negative values: a lower
            // value after a higher one would cut off layouts already stored. Values skipped by the
            // enum keep an empty list.
            layouts.resize(static_cast<std::size_t>(entry.value) + 1);
            layouts[static_cast<std::size_t>(entry.value)] = std::move(tokens);
        }
        return layouts;
    }();
    static const std::vector<Token> kNone;
    // A negative value turns into a very large index here and so falls back to the empty list,
    // like a value past the end.
    auto at = static_cast<std::size_t>(type);
    return at < kLayouts.size() ? kLayouts[at] : kNone;
}

// The highest placeholder number the format names, or -1; "{{" is no placeholder.
int HighestPlaceholder(std::string_view format) {
    int highest = -1;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '{') {
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            ++i;
            continue;
        }
        int index = 0;
        std::size_t j = i + 1;
        // The bound stops the number before it can overflow an int: index is below 1000000 when a
        // digit is added, so it never exceeds 9999999.
        while (j < format.size() && format[j] >= '0' && format[j] <= '9' && index < 1000000) {
            index = index * 10 + (format[j] - '0');
            ++j;
        }
        // At least one digit is required, so "{}" or "{x}" counts as no placeholder. "{0} of {12}"
        // gives 12.
        if (j > i + 1 && index > highest) {
            highest = index;
        }
        // Stepping back by one lets the loop's own increment land on the first character not yet
        // read, which may itself be an opening brace.
        i = j - 1;
    }
    return highest;
}

// A description type names at most seven numbers.
constexpr std::size_t kInlineArgs = 8;

// The numbers' texts of one description, in placeholder order: kept inline, so that a description takes no
// list from the heap; a longer layout spills over.
class NumberTexts {
public:
    void Add(std::string text) {
        // m_Count stops at the inline capacity and later texts go to m_More, so the two parts
        // together keep the order of adding.
        if (m_Count < kInlineArgs) {
            m_Inline[m_Count++] = std::move(text);
        } else {
            m_More.push_back(std::move(text));
        }
    }
    std::size_t size() const { return m_Count + m_More.size(); }
    std::string_view operator[](std::size_t at) const {
        // The position must be below size(). The returned view points into this object, which has
        // to outlive any format arguments made from it.
        return at < kInlineArgs ? std::string_view(m_Inline[at]) : std::string_view(m_More[at - kInlineArgs]);
    }

private:
    std::array<std::string, kInlineArgs> m_Inline;
    std::size_t m_Count = 0;
    std::vector<std::string> m_More;
};

// The format filled with the texts; a placeholder beyond them shows nothing, so that a format written for a
// longer layout still reads.
std::string FillFormat(std::string_view format, const NumberTexts& texts) {
    // Most formats name no placeholder beyond their texts: one pass of the formatter, without scanning the
    // format for its highest placeholder first. Only a format that fails that pass takes the padded one.
    if (texts.size() <= kInlineArgs) {
        std::array<eng::FormatArg, kInlineArgs> inlineArgs{
            std::string_view(), std::string_view(), std::string_view(), std::string_view(),
            std::string_view(), std::string_view(), std::string_view(), std::string_view()};
        for (std::size_t i = 0; i < texts.size(); ++i) {
            inlineArgs[i] = eng::FormatArg(texts[i]);
        }
        if (auto text = eng::TextFormat::TryFormat(format, std::span(inlineArgs.data(), texts.size()))) {
            return std::move(*text);
        }
    }
    const int highest = HighestPlaceholder(format);
    // With no placeholder, highest is -1 and the sum is 0, so the cast does not wrap. With two
    // texts and a highest placeholder of {4}, count is 5 and three empty arguments are appended
    // below.
    const std::size_t count = std::max(texts.size(), static_cast<std::size_t>(highest + 1));
    std::vector<eng::FormatArg> args;
    args.reserve(count);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        args.emplace_back(texts[i]);
    }
    while (args.size() < count) {
        args.emplace_back(std::string_view());
    }
    return eng::TextFormat::FormatList(format, args);
}

// These types are kept apart because their names do not spell out numbers: splitting
// "MobRaidMarker" would give a single Unknown part.
bool IsMarkerDesc(NBuffDescType type) {
    switch (type) {
        case NBuffDescType::MobRaidMarker:
        case NBuffDescType::MobWarriorMarker:
        case NBuffDescType::MobHunterMarker:
        case NBuffDescType::MobMageMarker:
        case NBuffDescType::MobBossMarker:
        case NBuffDescType::MobMidBossMarker:
            return true;
        default:
            return false;
    }
}

}  // namespace

NRowRef<NBuffTypeData> NBuffData::BuffTypeData() const {
    NDataManager* data = NDataManager::sm_Instance.Get();
    // Both a missing manager and a missing row reach the callers as null, and each caller supplies
    // its own neutral result.
    return data ? data->FindBuffTypeData(m_BuffTypeDataId) : nullptr;
}

NBuffType NBuffData::GetBuffType() const {
    auto type = BuffTypeData();
    return type ? type->m_BuffType : NBuffType::None;
}

int NBuffData::GetBuffTypeIndex() const {
    auto type = BuffTypeData();
    return type ? type->m_BuffTypeIndex : 0;
}

int NBuffData::GetOverlapCount() const {
    auto type = BuffTypeData();
    // This is the row's plain count; GetBuffOverlapCount adds the skill level's growth to it.
    return type ? type->m_BuffOverlapCount : 0;
}

float NBuffData::GetItemAmp(float randAmp, int Enhance, int amplification) {
    // Each enhancement step adds 3% and each amplification step 5% on top of the random part.
    // Enhance 10, randAmp 0.1 and amplification 2 give 0.3 + 0.1 + 0.1 = 0.5, that is half the
    // base again.
    return static_cast<float>(Enhance) * 0.03f + randAmp + static_cast<float>(amplification) * 0.05f;
}

namespace {

// The growth a skill level gives through one of the type row's level factors; none without a type row.
float SkillAmp(const NBuffTypeData* type, float NBuffTypeData::*factor, int skillLevel) {
    // The member pointer lets one function serve the value, percent and time factors. ->* binds
    // tighter than *, so the factor is read from the row before the multiplication.
    return type ? static_cast<float>(NBuffData::ScaledLevel(skillLevel)) * type->*factor : 0.0f;
}

// base + item growth + skill growth, added left to right.
float Grown(float base, float itemAmp, float skillAmp) {
    // Both growths are taken from the base and do not compound: base 100 with item growth 0.5 and
    // skill growth 0.2 gives 170, not 180. Regrouping the terms could change the last digits of
    // the float result.
    return base + itemAmp * base + base * skillAmp;
}

// A type row's count grown by the skill level, the growth rounded to the nearest integer, halves to even.
float GrownCount(float count, float levelFactor, int skillLevel) {
    // Only the growth is rounded, not the count. At a combined growth of 0.5, a count of 5 adds
    // 2.5, rounded to 2, and gives 7, while a count of 3 adds 1.5, rounded to 2, and gives 5.
    return count +
           std::nearbyint(count * (static_cast<float>(NBuffData::ScaledLevel(skillLevel)) * levelFactor));
}

float MaxOf(const NBuffTypeData* type, int skillLevel) {
    return type ? GrownCount(type->m_BuffMaxValue, type->m_LevelMax, skillLevel) : 0.0f;
}

float OverlapOf(const NBuffTypeData* type, int skillLevel) {
    return type ? GrownCount(static_cast<float>(type->m_BuffOverlapCount), type->m_LevelOverlap, skillLevel)
                : 0.0f;
}

}  // namespace

float NBuffData::GetSkillAmp(int skillLevel) const {
    // The temporary row reference lives until the end of the full expression, so the raw pointer
    // holds during the call but must not be kept. The same goes for the forwarding getters below.
    return SkillAmp(BuffTypeData().get(), &NBuffTypeData::m_LevelFactor, skillLevel);
}

float NBuffData::GetSkillTimeAmp(int skillLevel) const {
    return SkillAmp(BuffTypeData().get(), &NBuffTypeData::m_LevelTime, skillLevel);
}

float NBuffData::GetSkillPerAmp(int skillLevel) const {
    return SkillAmp(BuffTypeData().get(), &NBuffTypeData::m_LevelPer, skillLevel);
}

float NBuffData::GetBuffValue(const NBuffTypeData* type, float randAmp, int Enhance, int amplification,
                              int skillLevel) const {
    // A null type removes only the skill part; the item growth still applies to the base.
    return Grown(m_BuffValue, GetItemAmp(randAmp, Enhance, amplification),
                 SkillAmp(type, &NBuffTypeData::m_LevelFactor, skillLevel));
}

float NBuffData::GetBuffPersent(const NBuffTypeData* type, float randAmp, int Enhance, int amplification,
                                int skillLevel) const {
    return Grown(m_BuffPersent, GetItemAmp(randAmp, Enhance, amplification),
                 SkillAmp(type, &NBuffTypeData::m_LevelPer, skillLevel));
}

float NBuffData::GetBuffTime(const NBuffTypeData* type, float randAmp, int Enhance, int amplification,
                             int skillLevel) const {
    return Grown(m_BuffTime, GetItemAmp(randAmp, Enhance, amplification),
                 SkillAmp(type, &NBuffTypeData::m_LevelTime, skillLevel));
}

float NBuffData::GetBuffActTime(const NBuffTypeData* type, float randAmp, int Enhance, int amplification,
                                int skillLevel) const {
    // The activation time has no level factor of its own and grows by m_LevelTime, as the duration
    // does.
    return Grown(m_BuffActTime, GetItemAmp(randAmp, Enhance, amplification),
                 SkillAmp(type, &NBuffTypeData::m_LevelTime, skillLevel));
}

float NBuffData::GetBuffMax(const NBuffTypeData* type, float /*randAmp*/, int /*Enhance*/,
                            int /*amplification*/, int skillLevel) const {
    // The limit comes from the type row and grows with the skill level alone. The unnamed item
    // parameters keep the signature in line with the other getters.
    return MaxOf(type, skillLevel);
}

float NBuffData::GetBuffOverlapCount(const NBuffTypeData* type, float /*randAmp*/, int /*Enhance*/,
                                     int /*amplification*/, int skillLevel) const {
    return OverlapOf(type, skillLevel);
}

float NBuffData::GetBuffCool(const NBuffTypeData* type, float /*randAmp*/, int /*Enhance*/,
                             int /*amplification*/, int /*skillLevel*/) const {
    // The cooldown does not grow at all; it is the type row's number, or 0 without a row.
    return type ? type->m_BuffCool : 0.0f;
}

float NBuffData::GetBuffValue(float randAmp, int Enhance, int amplification, int skillLevel) const {
    return GetBuffValue(BuffTypeData().get(), randAmp, Enhance, amplification, skillLevel);
}

float NBuffData::GetBuffPersent(float randAmp, int Enhance, int amplification, int skillLevel) const {
    return GetBuffPersent(BuffTypeData().get(), randAmp, Enhance, amplification, skillLevel);
}

float NBuffData::GetBuffTime(float randAmp, int Enhance, int amplification, int skillLevel) const {
    return GetBuffTime(BuffTypeData().get(), randAmp, Enhance, amplification, skillLevel);
}

float NBuffData::GetBuffActTime(float randAmp, int Enhance, int amplification, int skillLevel) const {
    return GetBuffActTime(BuffTypeData().get(), randAmp, Enhance, amplification, skillLevel);
}

float NBuffData::GetBuffMax(float randAmp, int Enhance, int amplification, int skillLevel) const {
    return GetBuffMax(BuffTypeData().get(), randAmp, Enhance, amplification, skillLevel);
}

float NBuffData::GetBuffOverlapCount(float randAmp, int Enhance, int amplification, int skillLevel) const {
    return GetBuffOverlapCount(BuffTypeData().get(), randAmp, Enhance, amplification, skillLevel);
}

float NBuffData::GetBuffCool(float randAmp, int Enhance, int amplification, int skillLevel) const {
    return GetBuffCool(BuffTypeData().get(), randAmp, Enhance, amplification, skillLevel);
}

std::string NBuffData::GetBuffTypeDesc(float randAmp, int Enhance, int amplification, int skillLevel) const {
    auto type = BuffTypeData();
    if (!type) {
        return {};
    }
    // The format is read where the term store holds it: the text is made at once and nothing keeps it.
    std::string held;
    const std::string_view format = NUtil::LocalizeView(type->m_BuffTypeDesc, held);
    const NBuffDescType descType = type->m_BuffDescType;
    if (descType == NBuffDescType::None) {
        // A type of None returns the text as it stands, without a formatting pass, so any braces
        // in it remain.
        return std::string(format);
    }
    NumberTexts texts;
    if (IsMarkerDesc(descType)) {
        // The order of this list fixes the placeholders: {0} is AD, {1} AP, and so on up to {6}
        // for Strong. Reordering it would put numbers under the wrong labels in the formats.
        // Without a query installed, each stat is given as 0.
        for (NBuffType stat : {NBuffType::AD, NBuffType::AP, NBuffType::Armor, NBuffType::Resist,
                               NBuffType::Life, NBuffType::DecCooling, NBuffType::Strong}) {
            const float value = sm_MarkerValueQuery ? sm_MarkerValueQuery(descType, stat) : 0.0f;
            texts.Add(eng::NumberText::ToShortest(value));
        }
        return FillFormat(format, texts);
    }
    const std::vector<Token>& tokens = TokensOf(descType);
    // The list is empty only for a value the enum table does not cover, since even an empty name
    // yields one part.
    if (tokens.empty()) {
        return {};
    }
    // The type row is looked up once for the whole text, not once per number.
    const NBuffTypeData* row = type.get();
    // The item growth is the same for the four numbers that use it, so it is worked out once
    // before the loop.
    const float itemAmp = GetItemAmp(randAmp, Enhance, amplification);
    auto shown = [](float value) { return NUtil::RoundToStr(value, 3); };
    for (Token token : tokens) {
        switch (token) {
            case Token::Val:
                texts.Add(shown(
                    Grown(m_BuffValue, itemAmp, SkillAmp(row, &NBuffTypeData::m_LevelFactor, skillLevel))));
                break;
            case Token::Per:
                texts.Add(shown(
                    Grown(m_BuffPersent, itemAmp, SkillAmp(row, &NBuffTypeData::m_LevelPer, skillLevel))));
                break;
            case Token::Time:
                texts.Add(shown(
                    Grown(m_BuffTime, itemAmp, SkillAmp(row, &NBuffTypeData::m_LevelTime, skillLevel))));
                break;
            case Token::ATime:
                texts.Add(shown(
                    Grown(m_BuffActTime, itemAmp, SkillAmp(row, &NBuffTypeData::m_LevelTime, skillLevel))));
                break;
            case Token::Max:
                texts.Add(shown(MaxOf(row, skillLevel)));
                break;
            case Token::Ol:
                texts.Add(shown(OverlapOf(row, skillLevel)));
                break;
            case Token::Con:
                // Condition and cooldown are printed as stored, without growth, so they skip the
                // rounding that the computed numbers get.
                texts.Add(eng::NumberText::ToShortest(m_BuffCondition));
                break;
            case Token::Cl:
                // The row can be read directly because a missing one has already returned at the
                // top.
                texts.Add(eng::NumberText::ToShortest(row->m_BuffCool));
                break;
            case Token::Unknown:
                // The empty text holds the position: if the middle of three parts is unknown, {1}
                // shows nothing and the third number still belongs to {2}.
                texts.Add({});
                break;
        }
    }
    return FillFormat(format, texts);
}
