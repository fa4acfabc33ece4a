/*
 * Gathers text helpers: translation lookup, display forms of amounts, spans and dates, and small
 * rounding, colour, hashing and path work. LocalizeView does the lookup; Localize makes an owned
 * string of its result, and LocalizeKept caches those strings. The span functions with translated
 * formats share SpanText and differ in the terms they hand it. Two changing static stores outlast
 * the calls: the cache in LocalizeKept, and the debug-level map that leads TermKeyOf from a shown
 * text back to its term.
 */
#include "client/base/NUtil.h"

#include "engine/core/Log.h"
#include "engine/crypto/Digest.h"
#include "engine/i18n/TermStore.h"
#include "engine/text/NumberText.h"
#include "engine/text/TextFormat.h"
#include "engine/text/Utf.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

// GetMoneyString takes the first prefix whose threshold is reached, so larger powers must stand
// before smaller ones.
const std::vector<NUtil::SiPrefix> NUtil::sm_SiPrefixs = {{3, "K"}};

double NUtil::SiPrefix::GetNum(int p) const {
    return std::pow(10.0, m_pow + p);
}

std::string NUtil::Localize(std::string_view term) {
    std::string held;
    const std::string_view text = LocalizeView(term, held);
    // The translation made here moves out instead of being copied.
    if (!held.empty() && text.data() == held.data()) {
        return held;
    }
    return std::string(text);
}

namespace {

// Shown text -> the term it was looked up from, filled only at debug level.
std::map<std::string, std::string, std::less<>>& LookedUpTerms() {
    static std::map<std::string, std::string, std::less<>> terms;
    return terms;
}

// Hands the text back unchanged so that callers can wrap their return value in it. When two terms
// share a translation, the latest lookup wins; a term shown as itself is not recorded.
std::string_view RememberTerm(std::string_view term, std::string_view text) {
    if (text != term && !text.empty() && eng::Log::ConsoleLevel() == eng::LogLevel::Debug) {
        auto& terms = LookedUpTerms();
        if (auto found = terms.find(text); found != terms.end()) {
            found->second = std::string(term);
        } else {
            terms.emplace(std::string(text), std::string(term));
        }
    }
    return text;
}

}  // namespace

// The view may point into held, the store's own text or the term itself, so the caller must keep
// held and the term alive while using it. Only the branch without sources writes to held.
std::string_view NUtil::LocalizeView(std::string_view term, std::string& held) {
    const eng::TermStore& store = eng::TermStore::Get();
    if (!store.HasSources()) {
        held = FallbackTermTranslation(term);
        return RememberTerm(term, held.empty() ? term : std::string_view(held));
    }
    const std::string* text = term.empty() ? nullptr : store.FindHeld(term);
    // An empty translation counts as none: the term itself is shown, so a gap in the data stays
    // visible.
    return RememberTerm(term, text && !text->empty() ? std::string_view(*text) : term);
}

// The reference stays good while other terms are added, since a map does not move its nodes, but
// ends when a later call clears the cache. Copy the text to hold it across a change of language.
const std::string& NUtil::LocalizeKept(std::string_view term) {
    struct Kept {
        std::uint64_t generation = 0;
        std::uint64_t languageRevision = 0;
        bool languageRead = false;
        std::string language;
        std::map<std::string, std::string, std::less<>> texts;
    };
    static Kept kept;
    // The language is compared as well: a settings store cleared or replaced changes it without a word. It
    // is read again only when the store's generation or its language's revision moved: a busy chat asks
    // for its line format thousands of times a second.
    const eng::TermStore& store = eng::TermStore::Get();
    const std::uint64_t generation = store.Generation();
    const std::uint64_t languageRevision = store.LanguageRevision();
    if (!kept.languageRead || kept.generation != generation || kept.languageRevision != languageRevision) {
        std::string language = store.CurrentLanguage();
        // A moved language revision alone does not empty the cache: if the language reads the
        // same, the texts are kept and only the counters below are brought up to date.
        if (kept.generation != generation || kept.language != language) {
            kept.texts.clear();
            kept.language = std::move(language);
        }
        kept.generation = generation;
        kept.languageRevision = languageRevision;
        kept.languageRead = true;
    }
    auto found = kept.texts.find(term);
    if (found == kept.texts.end()) {
        found = kept.texts.emplace(std::string(term), Localize(term)).first;
    }
    return found->second;
}

// Finds only texts that were looked up while the console log level was Debug; otherwise the result
// is empty.
std::string NUtil::TermKeyOf(std::string_view text) {
    const auto& terms = LookedUpTerms();
    auto found = terms.find(text);
    return found == terms.end() ? std::string() : found->second;
}

std::string NUtil::GetMoneyString(double number, int p) {
    double value = std::trunc(number);
    const SiPrefix* unit = nullptr;
    for (const SiPrefix& prefix : sm_SiPrefixs) {
        // p raises the threshold by powers of ten to show more digits before shortening. With p =
        // 2 the "K" starts at 100000: 99999 gives "99,999" and 123456 gives "123K"; with p = 0,
        // 1500 gives "1K". Negative amounts stay below the threshold and are only grouped.
        if (value >= prefix.GetNum(p)) {
            // The threshold moves with p; the shown unit does not.
            value = std::trunc(value / prefix.GetNum(0));
            unit = &prefix;
            break;
        }
    }
    std::string grouped = eng::TextFormat::Format("{0:#,0}", value);
    if (!unit) {
        return grouped;
    }
    return eng::TextFormat::Format("{0}{1}", grouped, unit->m_prefix);
}

std::string NUtil::GetMoneyString(std::string_view number) {
    // Callers mostly pass whole numbers written out (std::to_string): up to 15 digits, which a double holds
    // exactly, are grouped as they stand.
    const bool negative = !number.empty() && number.front() == '-';
    std::string_view digits = number.substr(negative ? 1 : 0);
    if (!digits.empty() && digits.size() <= 15 &&
        std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        // Strips leading zeros but leaves the last digit: for "000" the search gives npos, the
        // minimum picks 2, and "0" remains.
        digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size() - 1));
        // "-0" loses its sign and shows as "0".
        std::string grouped = negative && digits != "0" ? "-" : "";
        for (std::size_t i = 0; i < digits.size(); ++i) {
            // A comma goes in when the digits still to come are a multiple of three: in "12345"
            // that is at i = 2, giving "12,345".
            if (i != 0 && (digits.size() - i) % 3 == 0) {
                grouped += ',';
            }
            grouped += digits[i];
        }
        return grouped;
    }
    // The amount input shows this again, so a text that holds no number shows as nothing sent.
    double value = eng::NumberText::ParseDouble(number).value_or(0.0);
    return eng::TextFormat::Format("{0:#,0}", value);
}

std::uint64_t NUtil::GetMoneyNumber(std::string_view text) {
    // The amount input holds the grouped text it was given ("1,234"), so every separator goes.
    std::string digits;
    digits.reserve(text.size());
    for (char c : text) {
        if (c != ',') {
            digits += c;
        }
    }
    return eng::NumberText::ParseUInt64(digits).value_or(0);
}

std::string NUtil::GetTimeSimpleString(eng::TimeSpan span) {
    if (span.Ticks() < 0) {
        return {};
    }
    if (span.Days() >= 1) {
        return eng::TextFormat::Format("{0}D:{1}H:{2}M", span.Days(), span.Hours(), span.Minutes());
    }
    if (span.Hours() >= 1) {
        return eng::TextFormat::Format("{0}H:{1}M", span.Hours(), span.Minutes());
    }
    // Below an hour the form changes from unit letters to padded minutes and seconds: 65 seconds
    // gives "01:05", an hour and five minutes "1H:5M".
    if (span.Minutes() >= 1) {
        return eng::TextFormat::Format("{0:D2}:{1:D2}", span.Minutes(), span.Seconds());
    }
    return eng::TextFormat::Format("00:{0:D2}", span.Seconds());
}

namespace {

// The two largest units of a span through one of four format terms: days, hours, minutes, seconds.
struct SpanTerms {
    std::string_view days;
    std::string_view hours;
    std::string_view minutes;
    std::string_view seconds;
};

// The translated text is itself the format string, so its placeholders must fit the arguments of
// its branch: {0} is the larger unit and {1} the next. Only the days branch can pass a third
// value, the minutes, and its term must be one written for that.
std::string SpanText(eng::TimeSpan span, const SpanTerms& terms, bool daysWithMinutes) {
    if (span.Days() >= 1) {
        if (daysWithMinutes) {
            return eng::TextFormat::Format(NUtil::Localize(terms.days), span.Days(), span.Hours(),
                                           span.Minutes());
        }
        return eng::TextFormat::Format(NUtil::Localize(terms.days), span.Days(), span.Hours());
    }
    if (span.Hours() >= 1) {
        return eng::TextFormat::Format(NUtil::Localize(terms.hours), span.Hours(), span.Minutes());
    }
    if (span.Minutes() >= 1) {
        return eng::TextFormat::Format(NUtil::Localize(terms.minutes), span.Minutes(), span.Seconds());
    }
    return eng::TextFormat::Format(NUtil::Localize(terms.seconds), span.Seconds());
}

std::string TwoDigits(int value) {
    return value > 9 ? std::to_string(value) : eng::TextFormat::Format("0{0}", value);
}

}  // namespace

std::string NUtil::GetRemainTimeString(eng::TimeSpan span) {
    // These are lookup keys. One changed here but not in the translation data comes back from
    // Localize as itself, and as a format without placeholders it would show no numbers.
    static constexpr SpanTerms kTerms{"Fomat_PeriodTime_D_H", "Fomat_PeriodTime_H_M", "Fomat_PeriodTime_M_S",
                                      "Fomat_PeriodTime_S"};
    return SpanText(span, kTerms, false);
}

std::string NUtil::GetLargestUnitTimeString(eng::TimeSpan span) {
    static constexpr SpanTerms kTerms{"Fomat_Time_D_H", "Fomat_Time_H_M", "Fomat_Time_M_S", "Fomat_Time_S"};
    return SpanText(span, kTerms, false);
}

std::string NUtil::GetTimeString(eng::TimeSpan span) {
    static constexpr SpanTerms kTerms{"Fomat_Time_D_H_M", "Fomat_Time_H_M", "Fomat_Time_M_S", "Fomat_Time_S"};
    return SpanText(span, kTerms, true);
}

std::string NUtil::GetDateTimeString(eng::DateTime dateTime) {
    // The values arrive as padded strings in the order month, day, hour, minute; a translation may
    // reorder them by index but cannot apply number formats such as D2.
    return eng::TextFormat::Format(Localize("Fomat_Time_Mt_D_H_M"), TwoDigits(dateTime.Month()),
                                   TwoDigits(dateTime.Day()), TwoDigits(dateTime.Hour()),
                                   TwoDigits(dateTime.Minute()));
}

int NUtil::GetLastDay(int year, int month) {
    // The month's length directly: stepping a month past December 9999 would clamp at the calendar's end.
    return eng::DateTime::DaysInMonth(year, month);
}

float NUtil::Round(float value, int digits) {
    // Exact halves go to the even neighbour: 2.5 at 0 digits gives 2, 3.5 gives 4, and 0.125 at 2
    // digits gives 0.12. Digits outside 0 to 15 are clamped.
    return static_cast<float>(
        eng::NumberText::RoundHalfEven(static_cast<double>(value), std::clamp(digits, 0, 15)));
}

std::string NUtil::RoundToStr(float value, int digits) {
    return eng::NumberText::ToGeneral(static_cast<double>(Round(value, digits)), 7);
}

std::string NUtil::ToRGBHex(const eng::Color& color) {
    // Alpha is left out, and a colour of (1, 0.5, 0) gives "FF7F00".
    return eng::TextFormat::Format("{0:X2}{1:X2}{2:X2}", ToByte(color.r), ToByte(color.g), ToByte(color.b));
}

std::uint8_t NUtil::ToByte(float value) {
    // NaN would pass through clamp, and converting it to an integer is undefined behaviour, so it
    // is caught first.
    if (std::isnan(value)) {
        return 0;
    }
    // Truncates instead of rounding: 0.5 gives 127, and 255 needs a full 1.0 or more.
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f);
}

std::string NUtil::GetMd5Hash(std::string_view text) {
    return eng::Digest::Md5Hex(text);
}

bool NUtil::VerifyMd5Hash(std::string_view text, std::string_view hash) {
    std::string digest = GetMd5Hash(text);
    // Comparing with both end iterators makes a hash of another length fail instead of being read
    // past its end. Letter case is ignored, so hashes written in capitals match too.
    return std::equal(digest.begin(), digest.end(), hash.begin(), hash.end(), [](char a, char b) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(a) == lower(b);
    });
}

std::string NUtil::ConvertToUTF8(std::string_view text) {
    // Invalid bytes are written as the U+FFFD the platform's encoder would have made of them.
    std::string utf8 =
        eng::Utf::IsValid(text) ? std::string(text) : eng::Utf::ToUtf8(eng::Utf::ToUtf16(text));
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(utf8.size() * 3);
    // Unsigned matters here: a signed byte of 0x80 or more would shift to a negative index into
    // kHex. Plain letters are escaped as well, so "A" becomes "%41".
    for (unsigned char byte : utf8) {
        out += '%';
        out += kHex[byte >> 4];
        out += kHex[byte & 0x0F];
    }
    return out;
}

void NUtil::StrTrim(std::string_view /*text*/, char /*character*/) {}

std::string NUtil::ReplaceExt(std::string_view path, std::string_view fromExt, std::string_view toExt) {
    std::size_t at = path.find(fromExt);
    // Cuts at the first occurrence and drops what follows: with ".png" to ".jpg", "a.png.bak"
    // becomes "a.jpg". An empty fromExt is found at 0 and so leaves the path as it is.
    if (at == std::string_view::npos || at == 0) {
        return std::string(path);
    }
    std::string out(path.substr(0, at));
    out += toExt;
    return out;
}

int NUtil::GetStrngParamCount(std::string_view text) {
    auto opening = std::count(text.begin(), text.end(), '{');
    auto closing = std::count(text.begin(), text.end(), '}');
    // Counts braces, not distinct indices: "{0} of {1}" and "{0}{0}" both give 2. Taking the
    // smaller count ignores a brace without a partner.
    return static_cast<int>(std::min(opening, closing));
}
