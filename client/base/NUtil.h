#pragma once

#include "engine/core/Task.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A reward record of the wire room (client/wire/NetRewardData.h), which BringTogether merges.
struct NetRewardData;

namespace eng {
class BoxCollider;
class Camera;
class Component;
class GuiLabel;
class GuiSprite;
class LodGroup;
class Object;
class SceneObject;
}  // namespace eng
class NMainCamera;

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
    // The same text without a copy where the term store holds it; held keeps a translation made for the
    // call. Valid while held, the term and the store's sources are.
    static std::string_view LocalizeView(std::string_view term, std::string& held);
    // As Localize, the text kept until the language or the texts change: for a term read again and again,
    // such as the format of every chat line.
    static const std::string& LocalizeKept(std::string_view term);
    // The fallback term table's text for the term before the term store has a source, empty when it has
    // none; defined with the table in client/data (NUtilTerms.cpp).
    static std::string FallbackTermTranslation(std::string_view term);
    // The term a shown text was last looked up from, or empty. Looked-up texts are remembered only while
    // the log tells debug lines (--log-level debug), for the transcript and the screen dump to name the key.
    static std::string TermKeyOf(std::string_view text);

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
    // The span by its largest unit and the next ("Fomat_Time_D_H", "_H_M", "_M_S", "_S"): a period hero's
    // time left on its card.
    static std::string GetLargestUnitTimeString(eng::TimeSpan span);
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

    // ---- Numbers, angles and comparisons ----

    // Raised to the minimum first, then lowered to the maximum: a minimum above the maximum gives the
    // maximum.
    static double Clamp(double value, double min, double max);
    static std::int64_t Clamp(std::int64_t value, std::int64_t min, std::int64_t max);
    static std::int32_t Clamp(std::int32_t value, std::int32_t min, std::int32_t max);
    // Brought within -360..360 by whole turns, then clamped (degrees).
    static float ClampAngle(float angle, float min, float max);
    // Each component through ClampAngle with the bounds 0 and 360.
    static eng::Vector3 ClampAngle(const eng::Vector3& angles);
    // Each component lowered by 180 while above 180, then raised by 180 while below -180.
    static eng::Vector3 ClampHalfAngle(const eng::Vector3& angles);
    // The remainder by 360 with the angle's sign, above 180 lowered by 360.
    static float WrapAngle(float angle);
    // A negative angle as 360 minus the remainder of its magnitude by 360; others unchanged.
    static float UnwrapAngle(float angle);

    // Tolerances are inclusive; vectors compare axis by axis, not by distance.
    static bool EqualFloat(float a, float b, float tolerance);
    static bool EqualVec(const eng::Vector3& a, const eng::Vector3& b, float tolerance);
    static bool EqualVec(const eng::Vector2& a, const eng::Vector2& b, float tolerance);
    static bool IsVecZero(const eng::Vector3& v, float tolerance);
    static bool IsVecZero(const eng::Vector2& v, float tolerance);
    // -1, 0 or 1; a float that is not a number is below every number and equal to another such.
    static int CompareTo(std::int32_t a, std::int32_t b);
    static int CompareTo(float a, float b);
    static std::uint32_t IntToUint(std::int32_t value);
    // The dot product is at least the threshold.
    static bool IsLookFace(const eng::Vector3& a, const eng::Vector3& b, float threshold);
    // The centres are at most the sum of the radii apart (touching counts).
    static bool CheckCircleIntersect(const eng::Vector3& centreA, float radiusA, const eng::Vector3& centreB,
                                     float radiusB);

    // ---- Chance and random picks (the shared generator) ----

    // One draw on every call: r in 0..32766 passes when the chance is above 0 and r / 32767 <= chance.
    static bool TestChance(float chance);
    // From first to last, both included.
    static std::int32_t RandSample(std::int32_t first, std::int32_t last);

    // ---- Easing steps: the value at the progress before the step; the progress is advanced, unclamped ----

    static float EaseIn(float from, float destination, float& progress, float duration, float deltaTime,
                        float baseAcceleration);
    static float EaseOut(float from, float destination, float& progress, float duration, float deltaTime,
                         float baseAcceleration);

    // ---- Rotations: true (and snapped to the target) once |dot| with the target is at least 0.98 ----

    static bool RotateTowards(eng::SceneObject* transform, const eng::Quaternion& target, float stepDegrees);
    // Turns about the object's own up axis by the step.
    static bool RotateFaceUp(eng::SceneObject* transform, const eng::Quaternion& target, float stepDegrees);
    // 1 when the turn from the first to the second rotation goes clockwise seen from above, else -1.
    static float GetClosekWiseFace(const eng::Quaternion& from, const eng::Quaternion& to);

    // ---- Frame time ----

    static float UnscaledDeltaTime();
    static float GameDeltaTime();
    // In a battle the unscaled frame time grows with the speed-up above the default acceleration, so effects
    // on real time keep pace with an accelerated battle; elsewhere the unscaled frame time.
    static float UnscaledGameDeltaTime();
    // The 8 corners of the box collider's box in its own space (centre +/- half size); none for no collider.
    static std::optional<std::array<eng::Vector3, 8>> GetPointsInBoxCollider(const eng::BoxCollider* b);
    // Lasts at least one frame and ends on the first resume after the real seconds have passed.
    static eng::Task WaitForRealSecondsCo(float time);
    // "Now" of the game for the rooms below the session: the session's server clock through the query that
    // client/content sets (NSession::ServerNow), the device clock while it is unset.
    static inline std::function<eng::DateTime()> sm_ServerNowQuery;
    static eng::DateTime ServerNow() { return sm_ServerNowQuery ? sm_ServerNowQuery() : eng::DateTime::Now(); }

    // ---- Cameras and positions (a missing camera gives the zero vector) ----

    static eng::Camera* GetCurrentCamera();
    static eng::Camera* GetMainCamera();
    static eng::Camera* GetUICamera();
    static NMainCamera* GetMainCameraSystem();
    // The world position seen by the camera of the world layer, placed under the camera of the GUI layer.
    static eng::Vector3 WorldToScreen(const eng::Vector3& world, int worldLayer, int guiLayer);
    // The same with z 0.
    static eng::Vector3 GetScreenPos(int objectLayer, int guiLayer, const eng::Vector3& world);
    static eng::Vector3 GetWorldToSceenPos(const eng::SceneObject* object, int guiLayer);
    // Screen pixels of the world position in the current camera.
    static eng::Vector3 WorldToScreen(const eng::Vector3& world);
    static eng::Vector3 GetWorldToScreen(const eng::Vector3& world);
    static eng::Vector3 GetScreenToWorld(const eng::Vector3& screen);

    // ---- Hierarchies: searches cover the object and its active descendants, the object first ----

    // Every active object except those named as excepted (their children included) gets the layer.
    static void SetLayer(eng::SceneObject* object, int layer, std::string_view exceptName);
    static eng::SceneObject* FindGameObjectInChild(eng::SceneObject* object, std::string_view name,
                                                   bool onlyActive);
    // Names joined by "/" or "\", each searched from the object found for the one before.
    static eng::SceneObject* FindGameLocalPath(eng::SceneObject* object, std::string_view path);
    static eng::SceneObject* FindTransformInChild(eng::SceneObject* transform, std::string_view name,
                                                  bool onlyActive);
    // Searched from the parent of each visible renderer, level by level.
    static eng::SceneObject* FindTransformInChild(const eng::LodGroup* group, std::string_view name,
                                                  bool onlyActive);
    // Every child detached and destroyed at the end of the frame.
    static void DestroyChildren(eng::SceneObject* transform);
    // Destroyed at the end of the frame in the running application.
    static void DestroyImmediate(eng::SceneObject* object);
    static void DestroyImmediate(eng::Component* component);

    template <class T>
    static void Swap(std::vector<T>& list, std::size_t a, std::size_t b) {
        std::swap(list.at(a), list.at(b));
    }

    // ---- Start dialogs and rewards ----

    // 0 (far ahead) to 4 (far behind): the own power's lead in percent of the enemy's.
    static int ComparePowerIndex(std::int32_t own, std::int32_t enemy);
    // Yellow for 2, red for 3 and 4, green otherwise.
    static eng::Color PowerColor(int index);
    // The start dialogs' power line: the own power in the colour of its comparison with the enemy's, the
    // arrow hidden and the difficulty verdict in the same colour; a missing widget is passed over.
    static void ShowPowerComparison(std::int32_t own, std::int32_t enemy, eng::GuiLabel* ownLabel,
                                    eng::GuiSprite* arrow, eng::GuiLabel* verdict);
    // Rewards of one kind and table id summed (saturating); heroes are never merged. None for an absent or
    // empty list; the list passed in is left as it is.
    static std::optional<std::vector<NetRewardData>> BringTogether(const std::vector<NetRewardData>* list);
};
