#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>
#include <string>
#include <string_view>

class NBadWordManager;

// What a player writes for others to read.
ENG_ENUM(NPlayerTextKind, std::int32_t,
         (NickName)(GuildName)(GuildIntro)(GuildNotice)(SelfIntroduction)(Letter)(Chat))
// Why such a text is refused, in the order the checks run.
ENG_ENUM(NPlayerTextFault, std::int32_t, (None)(Empty)(Character)(Length)(BadWord))

// The one rule set for texts players write: the client checks a text before it sends it and the servers
// check it again before they store or relay it, both through Check. Lengths count UTF-16 units, as the
// servers do. No kind takes a control character (NUL, ESC, BEL, DEL, C1), a line or paragraph separator or a
// direction mark, embedding, override or isolate; the multi-line kinds take a line break. Names keep to the
// nickname alphabet (ASCII letters and digits, kana, CJK ideographs), which leaves out markup brackets;
// the other texts may hold brackets, and every screen that shows them escapes them.
struct NPlayerText {
    struct Rule {
        NPlayerTextKind kind;
        // For names the nickname's length rule applies (NConstants::CheckNicknameLength) instead.
        std::uint16_t minLength;
        std::uint16_t maxLength;
        bool name;
        bool lineBreaks;
        // Forbidden words are starred out (chat lines, letters) rather than refused.
        bool starred;
    };

    static const Rule& RuleOf(NPlayerTextKind kind);
    // The first rule the text breaks; None when it may be sent or stored. Without a filter (or with one that
    // has no word list) no word is forbidden.
    static NPlayerTextFault Check(NPlayerTextKind kind, std::string_view text, NBadWordManager* filter);
    // The text as it goes out: forbidden words starred where the kind stars them, unchanged otherwise.
    static std::string Starred(NPlayerTextKind kind, std::string_view text, NBadWordManager* filter);
};
