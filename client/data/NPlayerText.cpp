/*
 * Holds what players write to a table of rules, one row per kind, which both the check and the
 * starring read. The check tests characters, then length, then forbidden words, and stops at the
 * first failure. Starring is a separate call: the check lets forbidden words through in the
 * starred kinds, so the caller has to star those texts itself.
 */
#include "client/data/NPlayerText.h"

#include "client/data/NBadWordManager.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "engine/text/Utf.h"

#include <array>

namespace {

using Kind = NPlayerTextKind;
using R = NConstantsCS::Restriction;

// The guild notice has no length of its own; both sides hold it to 400 units.
constexpr std::uint16_t kGuildNoticeMax = 400;

// Each row reads: kind, minimum, maximum, then the flags name, lineBreaks and starred.
constexpr std::array<NPlayerText::Rule, 7> kRules{{
    {Kind::NickName, R::NICK_NAME_LENGHT_MIN, R::NICK_NAME_LENGHT_MAX, true, false, false},
    {Kind::GuildName, static_cast<std::uint16_t>(NConstantsCS::GuildSetting::Guild_Name_Length_Min),
     static_cast<std::uint16_t>(NConstantsCS::GuildSetting::Guild_Name_Length_Max), true, false, false},
    {Kind::GuildIntro, 0, static_cast<std::uint16_t>(NConstantsCS::GuildSetting::Guild_Intro_Length_Max),
     false, true, false},
    {Kind::GuildNotice, 0, kGuildNoticeMax, false, true, false},
    {Kind::SelfIntroduction, R::SELF_INTRODUCTION_LENGHT_MIN, R::SELF_INTRODUCTION_LENGHT_MAX, false, true,
     false},
    {Kind::Letter, 1, static_cast<std::uint16_t>(R::PostMessageMax), false, true, true},
    {Kind::Chat, 1, NConstantsCS::Chat::MAX_CHAT_LENGTH, false, false, true},
}};

// Malformed UTF-8 counts too: the quoting that shows such bytes would change the text.
bool HasControl(std::string_view text, bool lineBreaks) {
    return eng::Utf::Printable(text, lineBreaks) != text;
}

}  // namespace

const NPlayerText::Rule& NPlayerText::RuleOf(NPlayerTextKind kind) {
    for (const Rule& rule : kRules) {
        if (rule.kind == kind) {
            return rule;
        }
    }
    // A kind without a row gets the last one, so Chat has to stay at the end of the table.
    return kRules.back();
}

NPlayerTextFault NPlayerText::Check(NPlayerTextKind kind, std::string_view text, NBadWordManager* filter) {
    const Rule& rule = RuleOf(kind);
    if (text.empty()) {
        // An empty text is settled by the minimum alone: a letter (1) is refused, a guild notice
        // (0) passes.
        return rule.minLength > 0 ? NPlayerTextFault::Empty : NPlayerTextFault::None;
    }
    if (HasControl(text, rule.lineBreaks) || (rule.name && !NConstants::CheckNicknamePossibleChar(text))) {
        return NPlayerTextFault::Character;
    }
    // A character beyond U+FFFF takes two units, so 200 of them fill a guild notice's 400.
    const std::size_t length = eng::Utf::Utf16Length(text);
    const bool lengthOk = rule.name ? NConstants::CheckNicknameLength(text)
                                    : length >= rule.minLength && length <= rule.maxLength;
    if (!lengthOk) {
        return NPlayerTextFault::Length;
    }
    if (!rule.starred && filter && filter->IsBadWordContain(text)) {
        return NPlayerTextFault::BadWord;
    }
    return NPlayerTextFault::None;
}

std::string NPlayerText::Starred(NPlayerTextKind kind, std::string_view text, NBadWordManager* filter) {
    return RuleOf(kind).starred && filter ? filter->CensorText(text) : std::string(text);
}
