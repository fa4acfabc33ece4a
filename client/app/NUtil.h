#pragma once

#include "engine/math/Color.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The shell's static helpers, called from every screen: text lookup and formatting here, the numeric,
// vector and scene-object helpers beside them.
class NUtil {
public:
    // One unit suffix of the money texts.
    struct SiPrefix {
        std::int32_t m_pow = 0;
        std::string m_prefix;

        // 10 to the power of m_pow + p.
        double GetNum(int p) const;
    };

    // The unit suffixes, tried in order: whole thousands as "K".
    static const std::vector<SiPrefix> sm_SiPrefixs;

    // ---- Text lookup and formatting ----

    // The term's text in the current language, or the term itself when no source knows it.
    static std::string Localize(std::string_view term);

    // The whole number grouped by threes; from 10^(3 + p) upward in whole thousands with "K".
    static std::string GetMoneyString(double number, int p);
    // The decimal number of the text, grouped by threes (halves round away from zero); "0" for a text
    // that holds no number.
    static std::string GetMoneyString(std::string_view number);
    // The amount of a grouped text ("1,234,567"): every group separator removed, the rest read as a decimal
    // integer; 0 when that does not read.
    static std::uint64_t GetMoneyNumber(std::string_view text);

    // "1D:2H:3M", "2H:5M", "05:07", "00:42"; empty for a negative span.
    static std::string GetTimeSimpleString(eng::TimeSpan span);
    // The localised period form with the two largest units.
    static std::string GetRemainTimeString(eng::TimeSpan span);
    // The localised time form (days with hours and minutes, or the two largest units).
    static std::string GetTimeString(eng::TimeSpan span);
    // Month, day, hour and minute, each with two digits, in the localised date format.
    static std::string GetDateTimeString(eng::DateTime dateTime);
    // The month's last day (28 to 31); 0 for a month outside 1 to 12.
    static int GetLastDay(int year, int month);

    // Rounded to the decimals with ties to even (decimals kept within 0 to 15).
    static float Round(float value, int digits);
    // The rounded value in its general form (at most 7 significant digits).
    static std::string RoundToStr(float value, int digits);

    // "RRGGBB" in upper-case hexadecimal; alpha ignored.
    static std::string ToRGBHex(const eng::Color& color);
    // The value clamped to 0..1, times 255, truncated; NaN gives 0.
    static std::uint8_t ToByte(float value);

    // MD5 of the text's UTF-8 bytes as 32 lower-case hexadecimal digits.
    static std::string GetMd5Hash(std::string_view text);
    // True when the text's digest equals the expected one, letter case ignored.
    static bool VerifyMd5Hash(std::string_view text, std::string_view hash);

    // Every UTF-8 byte as "%XX": the nickname as a query value of a web-page address.
    static std::string ConvertToUTF8(std::string_view text);
    // Leaves the text as it is: the table readers parse enumeration names as they stand.
    static void StrTrim(std::string_view text, char character);
    // The path cut at the first from-extension with the to-extension appended; unchanged when the
    // from-extension is missing or starts the path.
    static std::string ReplaceExt(std::string_view path, std::string_view fromExt, std::string_view toExt);
    // The number of placeholders: the smaller of the counts of "{" and "}".
    static int GetStrngParamCount(std::string_view text);
};
