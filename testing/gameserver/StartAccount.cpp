/*
 * Turns a start-account JSON file into the opening state of an account, or refuses it at the first
 * fault with a key path and a reason. ReadWithSamples loads the sample tables and calls Read,
 * which checks the raw text, runs StrictJson for syntax and repeated keys, and then lets
 * StartAccountReader check keys and values against the tables. The reader's methods return false
 * up the chain and leave the reason in m_Error. ApplyTo later writes the accepted values over an
 * account; it relies on names and positions the reader has checked, so it should be given only an
 * account that Read returned.
 */
#include "testing/gameserver/StartAccount.h"

#include "client/data/NCardData.h"

#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NItemType.h"
#include "client/data/NPlayerText.h"
#include "client/data/NWornItemType.h"
#include "client/model/guild/NGuildInven.h"
#include "client/wire/NGuildLaboratory.h"
#include "client/wire/PlatformCode.h"
#include "engine/codec/JsonCodec.h"
#include "engine/platform/Files.h"
#include "engine/text/EnumTable.h"
#include "engine/text/Utf.h"
#include "testing/gameserver/AchievementRules.h"
#include "testing/gameserver/AdventureTables.h"
#include "testing/gameserver/CardGroups.h"
#include "testing/gameserver/GameServer.h"
#include "testing/gameserver/ItemKinds.h"
#include "testing/gameserver/MercenaryRules.h"
#include "testing/gameserver/ModeHandlers.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string_view>
#include <vector>

namespace testing_gameserver {

namespace {

using Json = nlohmann::json;

// The wealth counters a start account may set, each the NetUserInfo member of its name.
const std::map<std::string, std::uint32_t NetUserInfo::*>& StartWealthCounters() {
    // One table serves the reader's name check, the list of names in its refusal and the write in
    // ApplyTo, so a counter added here is accepted and applied without further changes.
    static const std::map<std::string, std::uint32_t NetUserInfo::*> counters = {
        {"gold", &NetUserInfo::gold},       {"ruby", &NetUserInfo::ruby},
        {"crystal", &NetUserInfo::crystal}, {"diamond", &NetUserInfo::diamond},
        {"dagger", &NetUserInfo::dagger},   {"flag", &NetUserInfo::flag},
        {"honor", &NetUserInfo::honor},     {"trophy", &NetUserInfo::trophy},
        {"mileage", &NetUserInfo::mileage}, {"seal", &NetUserInfo::seal},
        {"skull", &NetUserInfo::skull},     {"portal", &NetUserInfo::portal},
        {"scales", &NetUserInfo::scales},   {"light_key", &NetUserInfo::light_key},
    };
    return counters;
}

// A strict walk over the parsed file: the first fault found names its key path and reason.
class StartAccountReader {
public:
    // The tables are kept by reference and must outlive the reader.
    StartAccountReader(const CardGroups& heroes, const std::map<std::uint32_t, StageRule>& stages,
                       const AchievementRules& achievements, const ItemKinds& items)
        : m_Heroes(heroes), m_Stages(stages), m_Achievements(achievements), m_Items(items) {}

    // On false, into may be partly filled, since sections write to it as they pass; the caller has
    // to discard it. Sections that depend on others come after them, whatever order the file's
    // keys have.
    bool Read(const Json& root, StartAccount& into) {
        // A new key needs an entry here as well as its reading code below. Without the entry, Keys
        // refuses the whole file as holding an unknown key.
        static const std::set<std::string> kKeys = {"accountType",
                                                    "level",
                                                    "wealth",
                                                    "stages",
                                                    "heroes",
                                                    "items",
                                                    "achievements",
                                                    "friends",
                                                    "deathTempleSeasonReward",
                                                    "guildWarSchedule",
                                                    "guildGold",
                                                    "guild",
                                                    "letters",
                                                    "shieldedRivals",
                                                    "serverWeekday",
                                                    "tutorialsCleared",
                                                    "nickname",
                                                    "birthdayUnset",
                                                    "mercenary",
                                                    "events",
                                                    "faults",
                                                    "serviceInfo",
                                                    "invadedBy",
                                                    "guildByRequest",
                                                    "guildRequestSent",
                                                    "guildBattlePoint",
                                                    "leftGame",
                                                    "friendRequestsFrom",
                                                    "goldOre",
                                                    "accountBuffs",
                                                    "fullEpicGauge"};
        if (!Keys(root, "", kKeys)) {
            return false;
        }
        // Optional keys are tested with contains before they are indexed: operator[] on a const
        // Json is undefined for a key that is absent.
        if (root.contains("accountType")) {
            const Json& type = root["accountType"];
            // ApplyTo treats a type other than "guest" and "dev" as the normal one, so a misspelt
            // word has to be stopped here.
            if (!type.is_string() || (type != "guest" && type != "normal" && type != "dev")) {
                return Fail("accountType", "must be \"guest\", \"normal\" or \"dev\"");
            }
            into.accountType = type.get<std::string>();
        }
        if (root.contains("serverWeekday")) {
            // The position in the list is the value stored, "Sunday" giving 0, "Wednesday" 3 and
            // "Saturday" 6, so the order of the names matters.
            static constexpr const char* kDays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                    "Thursday", "Friday", "Saturday"};
            const Json& day = root["serverWeekday"];
            // A value that is no string is sent to the end of the list, where an unknown name
            // lands too, so one test refuses both.
            const auto named =
                day.is_string() ? std::ranges::find(kDays, day.get<std::string>()) : std::end(kDays);
            if (named == std::end(kDays)) {
                return Fail("serverWeekday", "must be a weekday, \"Sunday\" to \"Saturday\"");
            }
            into.serverWeekday = static_cast<int>(named - std::begin(kDays));
        }
        if (!Flag(root, "shieldedRivals", into.shieldedRivals) ||
            !Flag(root, "birthdayUnset", into.birthdayUnset) ||
            !Flag(root, "guildByRequest", into.guildByRequest) || !Flag(root, "leftGame", into.leftGame) ||
            !Flag(root, "guildRequestSent", into.guildRequestSent) || !ReadTutorials(root, into)) {
            return false;
        }
        // Checked once both flags have been read, so the order of the two keys in the file makes
        // no difference.
        if (into.guildRequestSent && !into.guildByRequest) {
            return Fail("guildRequestSent",
                        "needs \"guildByRequest\": true (an open guild takes no request)");
        }
        if (root.contains("deathTempleSeasonReward")) {
            // Whole writes to a plain number while the field is an optional. Assigning it only
            // after the check keeps "not given" apart from a given value, which ApplyTo tests for.
            std::uint32_t row = 0;
            if (!Whole(root["deathTempleSeasonReward"], "deathTempleSeasonReward", 1, 0xFFFFFFFFu, row)) {
                return false;
            }
            into.deathTempleSeasonReward = row;
        }
        // The upper bound lies below 2,147,483,647, so an accepted count also fits a signed 32-bit
        // number.
        if (root.contains("guildBattlePoint") &&
            !Whole(root["guildBattlePoint"], "guildBattlePoint", 0, 2'000'000'000, into.guildBattlePoint)) {
            return false;
        }
        if (root.contains("nickname")) {
            const Json& name = root["nickname"];
            if (!name.is_string() || name.get<std::string>().empty()) {
                return Fail("nickname", "must be a nickname");
            }
            into.nickname = name.get<std::string>();
        }
        if (root.contains("serviceInfo") && !ReadServiceInfo(root["serviceInfo"], into)) {
            return false;
        }
        // The whole root is passed, not just this key, because the lent hero is checked against
        // the length of the heroes list.
        if (root.contains("mercenary") && !ReadMercenary(root, into)) {
            return false;
        }
        if (root.contains("invadedBy") && !ReadInvadedBy(root["invadedBy"], into)) {
            return false;
        }
        if (root.contains("letters") &&
            !Whole(root["letters"], "letters", 0, NConstantsCS::Restriction::PostMaxCnt, into.letters)) {
            return false;
        }
        if (root.contains("guildGold")) {
            std::uint32_t gold = 0;
            if (!Whole(root["guildGold"], "guildGold", 0, 2'000'000'000, gold)) {
                return false;
            }
            into.guildGold = gold;
        }
        if (root.contains("goldOre")) {
            std::uint32_t ore = 0;
            // The limit is what the storage holds at the mine level of a freshly built ModeState,
            // so a start file cannot put more ore in it than that level stores.
            const auto storage =
                static_cast<std::uint64_t>(NConstantsCS::InvadeDefine::GoldOreStorageMax(ModeState{}.mineEnhance));
            if (!Whole(root["goldOre"], "goldOre", 0, storage, ore)) {
                return false;
            }
            into.goldOre = ore;
        }
        if (root.contains("accountBuffs") && !AccountBuffs(root["accountBuffs"], into)) {
            return false;
        }
        if (root.contains("events") && !ReadEvents(root["events"], into)) {
            return false;
        }
        if (root.contains("guild") && !ReadGuild(root["guild"], into)) {
            return false;
        }
        if (root.contains("level")) {
            std::uint32_t level = 0;
            if (!Whole(root["level"], "level", 1, NConstantsCS::Restriction::MaxUserLevel, level)) {
                return false;
            }
            into.level = level;
        }
        if (root.contains("wealth")) {
            const Json& wealth = root["wealth"];
            if (!wealth.is_object()) {
                return Fail("wealth", "must be an object of counters");
            }
            for (const auto& [name, value] : wealth.items()) {
                // This check is what lets ApplyTo look the name up with at(), which would throw
                // for a name outside the table.
                if (!StartWealthCounters().contains(name)) {
                    return Fail("wealth." + name, "is no counter (" + CounterNames() + ")");
                }
                std::uint32_t count = 0;
                if (!Whole(value, "wealth." + name, 0, 2'000'000'000, count)) {
                    return false;
                }
                into.wealth[name] = count;
            }
        }
        // The chain stops at the first false. Trainees stands last because it reads into.heroes,
        // filled by Heroes in this chain, and into.guild, filled by ReadGuild above.
        return Stages(root, into) && FullEpicGauges(root, into) && Heroes(root, into) && Items(root, into) &&
               Achievements(root, into) && Friends(root, into) && Schedule(root, into) &&
               Faults(root, into) && (!root.contains("guild") || Trainees(root["guild"], into));
    }

    const std::string& Error() const { return m_Error; }

private:
    // Returns false so that a check can end in "return Fail(...)". An empty path means the root
    // itself, which reads "the file: must be an object".
    bool Fail(const std::string& path, const std::string& why) {
        m_Error = (path.empty() ? std::string("the file") : path) + ": " + why;
        return false;
    }

    // "tutorialsCleared": true for every sample tutorial, or a list of tutorial indexes.
    bool ReadTutorials(const Json& root, StartAccount& into) {
        if (!root.contains("tutorialsCleared")) {
            return true;
        }
        const Json& cleared = root["tutorialsCleared"];
        // The boolean is tried first because both forms share the key: true or false sets the flag
        // for the whole set, a list names single tutorials.
        if (cleared.is_boolean()) {
            into.allTutorialsCleared = cleared.get<bool>();
            return true;
        }
        if (!cleared.is_array()) {
            return Fail("tutorialsCleared", "must be true, false or a list of tutorial indexes");
        }
        for (std::size_t i = 0; i < cleared.size(); ++i) {
            std::uint32_t index = 0;
            if (!Whole(cleared[i], "tutorialsCleared[" + std::to_string(i + 1) + "]", 1, 99999, index)) {
                return false;
            }
            // Indexes are only checked for their range here, not against a tutorial table, and a
            // repeated one is kept.
            into.tutorialsCleared.push_back(index);
        }
        return true;
    }

    // A true-or-false key; left as it is when absent.
    bool Flag(const Json& root, const char* key, bool& into) {
        // The refusal names the bare key, as the method does not know which section it is in;
        // callers inside a section put their own path in front of m_Error.
        if (!root.contains(key)) {
            return true;
        }
        if (!root[key].is_boolean()) {
            return Fail(key, "must be true or false");
        }
        into = root[key].get<bool>();
        return true;
    }

    // Also refuses a value that is no object. Callers depend on that: once this has passed they
    // may use contains and value, and value throws on a Json that is not an object.
    bool Keys(const Json& object, const std::string& path, const std::set<std::string>& allowed) {
        if (!object.is_object()) {
            return Fail(path, "must be an object");
        }
        for (const auto& [key, value] : object.items()) {
            if (!allowed.contains(key)) {
                // The set is sorted, so the names come out in alphabetical order: an unknown key
                // in the guild section is answered with "known: gold, labs, name, researchSeconds,
                // trainees".
                std::string list;
                for (const std::string& name : allowed) {
                    list += (list.empty() ? "" : ", ") + name;
                }
                return Fail(path.empty() ? key : path + "." + key, "unknown key (known: " + list + ")");
            }
        }
        return true;
    }

    // Both ends of the range are accepted. The high bound must not pass 0xFFFFFFFF, or the cast at
    // the end would cut the number. On a refusal, into keeps its old value.
    bool Whole(const Json& value, const std::string& path, std::uint64_t low, std::uint64_t high,
               std::uint32_t& into) {
        // Numbers written as 3.0 or 1e3 parse as floating point and are refused, as is the string
        // "3". A negative number is caught before it is read as unsigned, where -1 would become
        // 18,446,744,073,709,551,615.
        if (!value.is_number_integer() ||
            (value.is_number_integer() && !value.is_number_unsigned() && value.get<std::int64_t>() < 0) ||
            value.get<std::uint64_t>() < low || value.get<std::uint64_t>() > high) {
            return Fail(path, "must be a whole number between " + std::to_string(low) + " and " +
                                  std::to_string(high));
        }
        into = static_cast<std::uint32_t>(value.get<std::uint64_t>());
        return true;
    }

    // An absent key passes as well, so a true result does not mean that there is a list to read;
    // callers test contains for that.
    bool List(const Json& root, const char* key) {
        return !root.contains(key) || root[key].is_array() || Fail(key, "must be a list");
    }

    // "serviceInfo": {"code": 0-4, "msg": TEXT, "preDownload": true, "versionServer": 0-2,
    //                 "pages": [{"notice": true, "url": TEXT, "link": TEXT}], "afterLogin": true}.
    bool ReadServiceInfo(const Json& given, StartAccount& into) {
        if (!Keys(given, "serviceInfo",
                  {"afterLogin", "code", "msg", "preDownload", "versionServer", "pages"})) {
            return false;
        }
        // Collected in a local and moved over at the end, so a fault in a later key leaves
        // into.serviceInfo unset.
        StartAccount::ServiceState state;
        // A missing code is replaced by 0, which is in range, so the key may be left out.
        if (!Whole(given.value("code", Json(0)), "serviceInfo.code", 0, 4, state.code)) {
            return false;
        }
        if (given.contains("msg")) {
            if (!given["msg"].is_string()) {
                return Fail("serviceInfo.msg", "must be a text");
            }
            state.msg = given["msg"].get<std::string>();
        }
        if (!Flag(given, "preDownload", state.preDownload) || !Flag(given, "afterLogin", state.afterLogin)) {
            // Adds the section to the bare key that Flag reported: "preDownload: must be true or
            // false" becomes "serviceInfo.preDownload: must be true or false".
            m_Error = "serviceInfo." + m_Error;
            return false;
        }
        std::uint32_t version = 0;
        if (!Whole(given.value("versionServer", Json(0)), "serviceInfo.versionServer", 0, 2, version)) {
            return false;
        }
        // The value was held to 0 to 2 just above, so nothing is lost in the narrower type.
        state.versionServer = static_cast<std::uint8_t>(version);
        if (!List(given, "pages")) {
            m_Error = "serviceInfo." + m_Error;
            return false;
        }
        // value returns a new Json; binding it to a const reference keeps that temporary alive for
        // the whole loop. Without the key the loop runs over an empty list.
        const Json& pages = given.value("pages", Json::array());
        for (std::size_t i = 0; i < pages.size(); ++i) {
            const std::string path = "serviceInfo.pages[" + std::to_string(i) + "]";
            if (!Keys(pages[i], path, {"notice", "url", "link"})) {
                return false;
            }
            StartAccount::ServicePage page;
            if (!Flag(pages[i], "notice", page.notice)) {
                m_Error = path + "." + m_Error;
                return false;
            }
            // Inside this loop, into is the page's text field paired with the key and hides the
            // start account of the same name.
            for (auto [key, into] : {std::pair{"url", &page.url}, std::pair{"link", &page.link}}) {
                const Json& text = pages[i].value(key, Json(""));
                if (!text.is_string()) {
                    return Fail(path + "." + key, "must be a text");
                }
                *into = text.get<std::string>();
            }
            // The url has to be given, while the link may stay empty: a missing text reads as ""
            // above, and only this field is tested for it.
            if (page.url.empty()) {
                return Fail(path + ".url", "must be an address");
            }
            state.pages.push_back(std::move(page));
        }
        into.serviceInfo = std::move(state);
        return true;
    }

    // "faults": [{"packet": NAME, "fault": KIND, "once": true}], each a packet the stand-in takes.
    bool Faults(const Json& root, StartAccount& into) {
        // List is asked first, so a value of the wrong type is refused rather than taken for a
        // missing key.
        if (!List(root, "faults") || !root.contains("faults")) {
            // One line serves two exits. If the value is no list, List has set m_Error and this
            // gives false; if the key is absent, m_Error is still empty and this gives true. That
            // works because reading ends at the first fault.
            return m_Error.empty();
        }
        static const std::vector<std::string> kPackets = GameServer::PacketNames();
        const Json& faults = root["faults"];
        for (std::size_t i = 0; i < faults.size(); ++i) {
            const std::string path = "faults[" + std::to_string(i) + "]";
            if (!Keys(faults[i], path, {"packet", "fault", "once"})) {
                return false;
            }
            StartAccount::PacketFault fault;
            // Without the key this is a null Json, which fails the string test below and gets the
            // same refusal as an unknown name.
            const Json& packet = faults[i].value("packet", Json());
            // binary_search finds names only in a sorted list, so PacketNames has to return them
            // in ascending order.
            if (!packet.is_string() || !std::ranges::binary_search(kPackets, packet.get<std::string>())) {
                return Fail(path + ".packet", "must name a packet the stand-in takes");
            }
            fault.packet = packet.get<std::string>();
            const Json& kind = faults[i].value("fault", Json());
            // The name is tried here but stored as text, so whoever uses the fault later has to
            // turn it into its kind again.
            if (!kind.is_string() || !GameServer::FaultNamed(kind.get<std::string>())) {
                return Fail(path + ".fault", "must be a fault (" + GameServer::FaultNames() + ")");
            }
            fault.fault = kind.get<std::string>();
            if (!Flag(faults[i], "once", fault.once)) {
                m_Error = path + "." + m_Error;
                return false;
            }
            into.faults.push_back(std::move(fault));
        }
        return true;
    }

    bool Stages(const Json& root, StartAccount& into) {
        if (!List(root, "stages") || !root.contains("stages")) {
            return m_Error.empty();
        }
        const Json& stages = root["stages"];
        // Remembers the row in which a stage was first named, for the message about a clash.
        std::map<std::uint32_t, std::size_t> firstAt;
        for (std::size_t i = 0; i < stages.size(); ++i) {
            const std::string path = "stages[" + std::to_string(i) + "]";
            std::uint32_t stage = 0;
            std::uint32_t stars = 0;
            // A missing stage reads as 0 and falls below the lower bound of 1, which makes the key
            // required. Missing stars read as 3, the full number.
            if (!Keys(stages[i], path, {"stage", "stars"}) ||
                !Whole(stages[i].value("stage", Json(0)), path + ".stage", 1, 99'999'999, stage) ||
                !Whole(stages[i].value("stars", Json(3)), path + ".stars", 1, 3, stars)) {
                return false;
            }
            const auto rule = m_Stages.find(stage);
            if (rule == m_Stages.end() || !rule->second.adventure) {
                return Fail(path + ".stage",
                            std::to_string(stage) + " is no adventure stage of the stage table");
            }
            // A stage named twice with other stars is a mistake in the file, not a choice of the later.
            if (const auto first = firstAt.find(stage);
                first != firstAt.end() && into.stages[stage] != static_cast<std::uint8_t>(stars)) {
                return Fail(path + ".stage", std::to_string(stage) + " is given other stars at stages[" +
                                                 std::to_string(first->second) + "]");
            }
            // emplace leaves an entry that exists alone, so the first row is kept: for a stage in
            // rows 0, 2 and 5, a clash found in row 5 is reported against stages[0].
            firstAt.emplace(stage, i);
            into.stages[stage] = static_cast<std::uint8_t>(stars);
        }
        return true;
    }

    // "fullEpicGauge": [STAGE, ...], adventure stages whose chapter and difficulty start with a full gauge.
    bool FullEpicGauges(const Json& root, StartAccount& into) {
        if (!List(root, "fullEpicGauge") || !root.contains("fullEpicGauge")) {
            return m_Error.empty();
        }
        const Json& stages = root["fullEpicGauge"];
        for (std::size_t i = 0; i < stages.size(); ++i) {
            const std::string path = "fullEpicGauge[" + std::to_string(i) + "]";
            std::uint32_t stage = 0;
            if (!Whole(stages[i], path, 1, 99'999'999, stage)) {
                return false;
            }
            const auto rule = m_Stages.find(stage);
            // The chapter is tested besides the adventure mark, because the gauge is kept by
            // chapter and step and a stage without a chapter has no such cell.
            if (rule == m_Stages.end() || !rule->second.adventure || rule->second.chapter <= 0) {
                return Fail(path, std::to_string(stage) + " is no adventure stage of a chapter");
            }
            // The stage is reduced to its chapter and step. Two stages of the same pair add it
            // twice, and ApplyTo then sets the same gauge again to the same value.
            into.fullEpicGauges.emplace_back(rule->second.chapter, rule->second.step);
        }
        return true;
    }

    // Rows of the sample events file's form; each names a kind the server runs and ends no earlier than it
    // begins.
    bool ReadEvents(const Json& events, StartAccount& into) {
        if (!events.is_array()) {
            return Fail("events", "must be a list of event rows");
        }
        for (std::size_t i = 0; i < events.size(); ++i) {
            const std::string path = "events[" + std::to_string(i) + "]";
            EventRow row;
            // The names are checked before decoding, so a misspelt key is reported by its path.
            if (!Keys(events[i], path, {"info", "beginDays", "endDays", "cells"})) {
                return false;
            }
            // JsonCodec takes text, so the row parsed already is written out again with dump.
            if (!eng::JsonCodec::Decode(events[i].dump(), row)) {
                return Fail(path, "does not read as an event row (info, beginDays, endDays, cells)");
            }
            // Decoding gives the type its number but does not say whether it is an event kind, so
            // that is asked separately.
            if (!IsEventKind(row.info.eventType)) {
                return Fail(path + ".info.eventType", "is no event kind (1001 to 1031)");
            }
            // Equal days pass, so an event may begin and end on the same day offset.
            if (row.endDays < row.beginDays) {
                return Fail(path + ".endDays", "comes before beginDays");
            }
            // Rows go into the account as they pass, in the file's order.
            into.events.push_back(std::move(row));
        }
        return true;
    }

    bool ReadMercenary(const Json& root, StartAccount& into) {
        const Json& lent = root["mercenary"];
        StartAccount::Mercenary mercenary;
        // The list is only counted here, as Heroes checks it later. The count still holds, because
        // Heroes either takes every entry or refuses the file.
        const std::size_t heroes = root.contains("heroes") && root["heroes"].is_array() ? root["heroes"].size() : 0;
        if (!Keys(lent, "mercenary", {"hero", "price", "hires"})) {
            return false;
        }
        // Asked before the range check, which for an empty list would answer with the useless
        // "between 1 and 0".
        if (heroes == 0) {
            return Fail("mercenary", "needs the heroes list, whose hero it lends");
        }
        // The hero is a place in the heroes list counted from 1, not a hero index: with four
        // heroes listed, 1 to 4 pass and 4 means the last.
        if (!Whole(lent.value("hero", Json(0)), "mercenary.hero", 1, static_cast<std::uint32_t>(heroes),
                   mercenary.hero) ||
            (lent.contains("price") && !Whole(lent["price"], "mercenary.price", 0,
                                              NConstantsCS::Mercenary::DOWNPAYMENT_MAX, mercenary.price)) ||
            (lent.contains("hires") && !Whole(lent["hires"], "mercenary.hires", 0, 1000, mercenary.hires))) {
            return false;
        }
        // The optional is set only after all three values have passed; a price or hires left out
        // keeps the default of the Mercenary type.
        into.mercenary = mercenary;
        return true;
    }

    // "invadedBy": {"rival": NICKNAME, "ore": N}.
    bool ReadInvadedBy(const Json& invasion, StartAccount& into) {
        StartAccount::InvadedBy invaded;
        if (!Keys(invasion, "invadedBy", {"rival", "ore"})) {
            return false;
        }
        const Json rival = invasion.value("rival", Json());
        // The check covers the form only: the nickname must be a text that is not empty, and no
        // list of rivals is consulted.
        if (!rival.is_string() || rival.get<std::string>().empty()) {
            return Fail("invadedBy.rival", "must be a nickname");
        }
        invaded.rival = rival.get<std::string>();
        // Without "ore" the amount stays at the default of the InvadedBy type.
        if (invasion.contains("ore") && !Whole(invasion["ore"], "invadedBy.ore", 0, 1000000, invaded.ore)) {
            return false;
        }
        into.invadedBy = invaded;
        return true;
    }

    // Checks each row against the hero table and gathers the heroes in a local list, so
    // into.heroes is set only when the whole list is good. Trainees and the mercenary in ApplyTo
    // rely on the list keeping the file's order.
    bool Heroes(const Json& root, StartAccount& into) {
        if (!List(root, "heroes") || !root.contains("heroes")) {
            return m_Error.empty();
        }
        const Json& heroes = root["heroes"];
        std::vector<StartAccount::Hero> list;
        // The slots already given out, to find two heroes in one place.
        std::set<std::uint32_t> slots;
        for (std::size_t i = 0; i < heroes.size(); ++i) {
            const std::string path = "heroes[" + std::to_string(i) + "]";
            StartAccount::Hero hero;
            std::uint32_t slot = 0;
            if (!Keys(heroes[i], path, {"hero", "level", "grade", "enhance", "slot", "periodHours", "successorLevel"}) ||
                !Whole(heroes[i].value("hero", Json(0)), path + ".hero", 1, 99'999'999, hero.index)) {
                return false;
            }
            // Asked before the grade is looked up, so that GradeOf gets an index the table holds.
            if (!m_Heroes.Knows(hero.index)) {
                return Fail(path + ".hero", std::to_string(hero.index) + " is no hero of the hero table");
            }
            const std::uint32_t tableGrade = m_Heroes.GradeOf(hero.index);
            // Set before the keys are read, so a row that gives no grade passes the comparison
            // with the table below.
            hero.grade = tableGrade;
            // These keys are optional, each read only when present; an absent one leaves the
            // field's default, and slot stays 0, meaning no slot.
            if ((heroes[i].contains("level") &&
                 !Whole(heroes[i]["level"], path + ".level", 1, NConstantsCS::Restriction::MaxCardLevel,
                        hero.level)) ||
                (heroes[i].contains("grade") &&
                 !Whole(heroes[i]["grade"], path + ".grade", 1, 6, hero.grade)) ||
                (heroes[i].contains("enhance") &&
                 !Whole(heroes[i]["enhance"], path + ".enhance", 0, 10, hero.enhance)) ||
                (heroes[i].contains("slot") && !Whole(heroes[i]["slot"], path + ".slot", 1, 5, slot)) ||
                (heroes[i].contains("periodHours") &&
                 !Whole(heroes[i]["periodHours"], path + ".periodHours", 1, 720, hero.periodHours)) ||
                (heroes[i].contains("successorLevel") &&
                 !Whole(heroes[i]["successorLevel"], path + ".successorLevel", 0,
                        NConstantsCS::CardSuccessorDefine::MAX_CARD_SUCCESSOR_LEVEL, hero.successorLevel))) {
                return false;
            }
            // The client reads a hero's grade from its table row; another grade would show another level.
            if (hero.grade != tableGrade) {
                return Fail(path + ".grade", "hero " + std::to_string(hero.index) + " is of grade " +
                                                 std::to_string(tableGrade) + " in the hero table");
            }
            // Level 0 is accepted for a hero without a successor, so the key may be written out
            // for any hero.
            if (hero.successorLevel != 0 && !m_Heroes.TraitsOf(hero.index).successor) {
                return Fail(path + ".successorLevel",
                            "hero " + std::to_string(hero.index) + " has no successor in the hero table");
            }
            // Slot 0 is left out, as many heroes may have none. insert reports false when the
            // number is there already, so a second hero in slot 3 is refused.
            if (slot != 0 && !slots.insert(slot).second) {
                return Fail(path + ".slot",
                            "slot " + std::to_string(slot) + " of troop 1 is taken by another hero");
            }
            hero.slot = static_cast<std::uint8_t>(slot);
            list.push_back(hero);
        }
        // An empty list is stored too, and differs from an absent key: ApplyTo clears the
        // account's heroes for "heroes": [] and leaves them alone when the key is missing.
        into.heroes = std::move(list);
        return true;
    }

    // A missing count reads as 1 and a missing item as 0, which the range refuses. The same index
    // may be listed in several rows, each becoming an item of its own.
    bool Items(const Json& root, StartAccount& into) {
        if (!List(root, "items") || !root.contains("items")) {
            return m_Error.empty();
        }
        const Json& items = root["items"];
        std::vector<StartAccount::Item> list;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const std::string path = "items[" + std::to_string(i) + "]";
            StartAccount::Item item;
            if (!Keys(items[i], path, {"item", "count", "enhance"}) ||
                !Whole(items[i].value("item", Json(0)), path + ".item", 1, 99'999'999, item.index) ||
                !Whole(items[i].value("count", Json(1)), path + ".count", 1, 1'000'000, item.count)) {
                return false;
            }
            // Comes after the index and count are read, because Enhance judges both. An item
            // without this key is not looked up in the item table.
            if (items[i].contains("enhance") && !Enhance(items[i]["enhance"], path, item)) {
                return false;
            }
            list.push_back(item);
        }
        // As with the heroes, an empty list is kept as a given value and makes ApplyTo empty the
        // inventory.
        into.items = std::move(list);
        return true;
    }

    // An enhance level is a worn piece of equipment's (the client's kinds): one the item table knows, one
    // piece of it.
    bool Enhance(const Json& value, const std::string& path, StartAccount::Item& item) {
        std::uint32_t level = 0;
        if (!Whole(value, path + ".enhance", 0, NConstantsCS::ItemEnhanceDefine::MAX_ITEM_ENHANCE_LEVEL,
                   level)) {
            return false;
        }
        // Find gives null for an index the table lacks, so the pointer is tested before its type
        // is read.
        const ItemKinds::Kind* kind = m_Items.Find(item.index);
        if (!kind || !IsWornItemType(kind->type)) {
            return Fail(path + ".enhance", "item " + std::to_string(item.index) +
                                               " is no equipment of the item table");
        }
        // Applies to level 0 as well: once the key is written, the count must be 1.
        if (item.count != 1) {
            return Fail(path + ".count", "an enhanced item is one piece");
        }
        // The item stores points, not a level, and the points for a level depend on the grade,
        // which is why the table row is needed.
        item.enhancePoint = NItemData::Enhance2EnhancePoint(static_cast<int>(kind->grade), level);
        return true;
    }

    // Account buffs running at the start, each a buff item's (the buff row of the item's index, as a use of
    // the item starts it) with the seconds it has left.
    bool AccountBuffs(const Json& list, StartAccount& into) {
        if (!list.is_array()) {
            return Fail("accountBuffs", "must be a list");
        }
        // Both keys are required in effect, since a missing one reads as 0 and falls below the
        // lower bound of 1. The longest buff is 86,400 seconds, one day.
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string path = "accountBuffs[" + std::to_string(i) + "]";
            StartAccount::AccountBuff buff;
            if (!Keys(list[i], path, {"item", "seconds"}) ||
                !Whole(list[i].value("item", Json(0)), path + ".item", 1, 99'999'999, buff.item) ||
                !Whole(list[i].value("seconds", Json(0)), path + ".seconds", 1, 86'400, buff.seconds)) {
                return false;
            }
            // The index must be in the item table with the buff type; being a known item is not
            // enough.
            if (!m_Items.IsType(buff.item, NItemType::BuffItem)) {
                return Fail(path + ".item",
                            "item " + std::to_string(buff.item) + " is no buff item of the item table");
            }
            into.accountBuffs.push_back(buff);
        }
        return true;
    }

    // The two lists are read by the same rule and are not compared, so one nickname may stand in
    // both.
    bool Friends(const Json& root, StartAccount& into) {
        return Nicknames(root, "friends", into.friends) &&
               Nicknames(root, "friendRequestsFrom", into.friendRequestsFrom);
    }

    // A key's list of nicknames, when the key is there.
    bool Nicknames(const Json& root, const char* key, std::vector<std::string>& into) {
        if (!List(root, key) || !root.contains(key)) {
            return m_Error.empty();
        }
        const Json& list = root[key];
        for (std::size_t i = 0; i < list.size(); ++i) {
            // The type is tested first because get<std::string> throws on a value that is no
            // string.
            if (!list[i].is_string() || list[i].get<std::string>().empty()) {
                return Fail(std::string(key) + "[" + std::to_string(i) + "]", "must be a nickname");
            }
            into.push_back(list[i].get<std::string>());
        }
        return true;
    }

    // Every state lasts at least a second and at most a day.
    bool Schedule(const Json& root, StartAccount& into) {
        if (!root.contains("guildWarSchedule")) {
            return true;
        }
        const Json& schedule = root["guildWarSchedule"];
        if (!Keys(schedule, "guildWarSchedule", {"matching", "ready", "war", "rest"})) {
            return false;
        }
        // Starts from the WarSchedule defaults, so a state the file leaves out keeps its usual
        // length and one state can be shortened alone.
        StartAccount::WarSchedule out;
        // Pairs each key with a pointer to its field, so one loop body checks and stores all four
        // states.
        for (auto [key, field] : {std::pair{"matching", &StartAccount::WarSchedule::matching},
                                  std::pair{"ready", &StartAccount::WarSchedule::ready},
                                  std::pair{"war", &StartAccount::WarSchedule::war},
                                  std::pair{"rest", &StartAccount::WarSchedule::rest}}) {
            if (!schedule.contains(key)) {
                continue;
            }
            std::uint32_t seconds = 0;
            if (!Whole(schedule[key], std::string("guildWarSchedule.") + key, 1, 86'400, seconds)) {
                return false;
            }
            out.*field = seconds;
        }
        into.guildWarSchedule = out;
        return true;
    }

    // Checks each row against its rule and refuses repeats. Entries are added as they pass, so a
    // later fault leaves earlier ones in into.
    bool Achievements(const Json& root, StartAccount& into) {
        if (!List(root, "achievements") || !root.contains("achievements")) {
            return m_Error.empty();
        }
        const Json& list = root["achievements"];
        std::set<std::uint32_t> seen;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string path = "achievements[" + std::to_string(i) + "]";
            StartAccount::Achievement entry;
            std::uint32_t step = 0;
            std::uint32_t state = 0;
            // The step is allowed as a key here but read further down, because its range is not
            // known before the rule is found.
            if (!Keys(list[i], path, {"achievement", "step", "state", "count"}) ||
                !Whole(list[i].value("achievement", Json(0)), path + ".achievement", 1, 99'999'999,
                       entry.id) ||
                !Whole(list[i].value("state", Json(0)), path + ".state", 0, 2, state) ||
                !Whole(list[i].value("count", Json(0)), path + ".count", 0, 1'000'000, entry.count)) {
                return false;
            }
            const AchievementRules::Rule* rule = m_Achievements.Find(entry.id);
            if (!rule) {
                return Fail(path + ".achievement",
                            std::to_string(entry.id) + " is no active achievement of the achievement table");
            }
            // The highest step comes from the rule: with 5 steps the file may give 0 to 4.
            if (!Whole(list[i].value("step", Json(0)), path + ".step", 0, rule->steps.size() - 1, step)) {
                return false;
            }
            // ApplyTo writes progress under the id, so a second row would silently replace the
            // first; it is refused instead.
            if (!seen.insert(entry.id).second) {
                return Fail(path + ".achievement", std::to_string(entry.id) + " is listed twice");
            }
            entry.step = static_cast<std::uint16_t>(step);
            entry.state = static_cast<std::int32_t>(state);
            into.achievements.push_back(entry);
        }
        return true;
    }

    // Reads the guild except for its trainees, which Trainees handles once the heroes are known.
    // The name is required; gold, research time and laboratories may be left out.
    bool ReadGuild(const Json& guild, StartAccount& into) {
        if (!guild.is_object()) {
            return Fail("guild", "must be an object");
        }
        if (!Keys(guild, "guild", {"name", "gold", "labs", "researchSeconds", "trainees"})) {
            return false;
        }
        StartAccount::Guild read;
        if (!guild.contains("name") || !guild["name"].is_string() ||
            guild["name"].get<std::string>().empty()) {
            return Fail("guild.name", "must be a guild name");
        }
        read.name = guild["name"].get<std::string>();
        // A start file's guild is founded as one typed in the game would be.
        if (const NPlayerTextFault fault = NPlayerText::Check(NPlayerTextKind::GuildName, read.name, nullptr);
            fault != NPlayerTextFault::None) {
            return Fail("guild.name", "is refused by the guild name rules (" + eng::EnumToString(fault) +
                                          "): 2 to 7 letters, digits, kana or CJK characters, or up to 14 "
                                          "ASCII letters and digits");
        }
        std::uint32_t gold = 0;
        std::uint32_t seconds = 0;
        if (!Whole(guild.value("gold", Json(0)), "guild.gold", 0, 0xFFFFFFFFu, gold) ||
            !Whole(guild.value("researchSeconds", Json(0)), "guild.researchSeconds", 0, 86'400, seconds)) {
            return false;
        }
        read.gold = gold;
        read.researchSeconds = seconds;
        // Without the key this is an empty object, and the loop below has nothing to do.
        const Json labs = guild.value("labs", Json::object());
        if (!labs.is_object()) {
            return Fail("guild.labs", "must be an object of laboratory levels");
        }
        for (const auto& [name, level] : labs.items()) {
            const std::optional<NGuildLaboratory> kind = eng::EnumParse<NGuildLaboratory>(name);
            std::uint32_t value = 0;
            // "Max" can parse as a name of the enum but is no laboratory, so it has to be refused
            // by hand.
            if (!kind || *kind == NGuildLaboratory::Max) {
                return Fail("guild.labs." + name, "is no laboratory");
            }
            if (!Whole(level, "guild.labs." + name, 0, NConstantsCS::GuildLaboratory::MAX_LABORATORY_LEVEL,
                       value)) {
                return false;
            }
            // The levels are kept under the laboratory's name, and Trainees looks up "Training" by
            // that same text.
            read.labs[name] = static_cast<std::uint16_t>(value);
        }
        into.guild = std::move(read);
        return true;
    }

    // After the heroes: a trainee is one of the file's heroes, once, below its level cap (the stand-in
    // refuses to train a hero at its cap), in a slot the Training laboratory opens.
    bool Trainees(const Json& guild, StartAccount& into) {
        if (!guild.contains("trainees")) {
            return true;
        }
        const Json& trainees = guild["trainees"];
        if (!trainees.is_array()) {
            return Fail("guild.trainees", "must be a list");
        }
        // into.guild may be dereferenced here: Read calls this method only when the file has a
        // guild, after ReadGuild has filled it.
        const auto lab = into.guild->labs.find("Training");
        // A guild that does not list the laboratory counts as having it at level 0.
        const int slots = NGuildInven::GetLabAbility_Training_TrainMemberCnt(
            lab == into.guild->labs.end() ? 0 : lab->second);
        // Compared before the rows are read, so a list that is too long is refused for its length
        // whatever it holds.
        if (static_cast<int>(trainees.size()) > slots) {
            return Fail("guild.trainees", "the Training laboratory's level opens " + std::to_string(slots) +
                                              " training slots, not " + std::to_string(trainees.size()));
        }
        std::vector<StartAccount::Guild::Trainee> list;
        for (std::size_t i = 0; i < trainees.size(); ++i) {
            const std::string path = "guild.trainees[" + std::to_string(i) + "]";
            StartAccount::Guild::Trainee trainee;
            // Missing minutes read as 0, which is accepted: the training has just begun. The upper
            // bound is 43,200 minutes, or thirty days.
            if (!Keys(trainees[i], path, {"hero", "minutes"}) ||
                !Whole(trainees[i].value("hero", Json(0)), path + ".hero", 1, 99'999'999, trainee.hero) ||
                !Whole(trainees[i].value("minutes", Json(0)), path + ".minutes", 0, 60 * 24 * 30,
                       trainee.minutes)) {
                return false;
            }
            // Stands in for a file without heroes, so the search below finds nothing and gives the
            // ordinary refusal instead of reading an unset optional.
            const std::vector<StartAccount::Hero> none;
            const std::vector<StartAccount::Hero>& heroes = into.heroes ? *into.heroes : none;
            // Compares by hero index and stops at the first match, so when the file lists a hero
            // twice, the level of the first is the one judged.
            const auto hero = std::ranges::find(heroes, trainee.hero, &StartAccount::Hero::index);
            if (hero == heroes.end()) {
                return Fail(path + ".hero", std::to_string(trainee.hero) + " is none of the file's heroes");
            }
            if (hero->level >= NConstantsCS::Restriction::MaxCardLevel) {
                return Fail(path + ".hero", "hero " + std::to_string(trainee.hero) +
                                                " is at its level cap and would gain nothing");
            }
            // Searches the trainees taken so far, so the second mention of a hero is the one
            // reported.
            if (std::ranges::find(list, trainee.hero, &StartAccount::Guild::Trainee::hero) != list.end()) {
                return Fail(path + ".hero",
                            "hero " + std::to_string(trainee.hero) + " is in training already");
            }
            list.push_back(trainee);
        }
        into.guild->trainees = std::move(list);
        return true;
    }

    static std::string CounterNames() {
        std::string names;
        for (const auto& [name, member] : StartWealthCounters()) {
            names += (names.empty() ? "" : ", ") + name;
        }
        return names;
    }

    const CardGroups& m_Heroes;
    const std::map<std::uint32_t, StageRule>& m_Stages;
    const AchievementRules& m_Achievements;
    const ItemKinds& m_Items;
    // Holds one reason. It must stay empty until something fails, as the list readers return
    // m_Error.empty() for a key that is absent.
    std::string m_Error;
};

// The file's JSON checked before it is read: the first key an object repeats (a parser keeps one of the two
// values and drops the other unseen) named by its key path, or the place of a syntax error by line and
// column.
class StrictJson {
public:
    // Keeps a reference to the text, which must outlive the checker; parse_error goes back to it
    // to work out the line and column.
    explicit StrictJson(const std::string& text) : m_Text(text) {}

    // Empty when the text is one JSON value with no repeated key; else what is wrong and where.
    std::string Check() {
        // The true makes the parser demand that the text ends after the value, and the false keeps
        // comments a syntax error. The result needs no test, since a failure has left its reason
        // in m_Error.
        nlohmann::json::sax_parse(m_Text, this, nlohmann::json::input_format_t::json, true, false);
        return m_Error;
    }

    // The parser calls these methods as it meets each piece, and a false result would stop it. A
    // plain value matters here only as one more element of the list around it.
    bool null() { return Value(); }
    bool boolean(bool) { return Value(); }
    bool number_integer(Json::number_integer_t) { return Value(); }
    bool number_unsigned(Json::number_unsigned_t) { return Value(); }
    bool number_float(Json::number_float_t, const std::string&) { return Value(); }
    bool string(std::string&) { return Value(); }
    bool binary(Json::binary_t&) { return Value(); }
    bool start_object(std::size_t) {
        // Counted before the new frame is pushed, so that the object is an element of the list
        // around it and not of itself.
        Value();
        m_Frames.push_back({true, {}, {}, 0});
        return true;
    }
    bool key(std::string& name) {
        Frame& frame = m_Frames.back();
        // Set before the test for a repeat, so that Path ends in the key at fault: in
        // {"heroes":[{},{"level":1,"level":2}]} it gives "heroes[1].level".
        frame.key = name;
        if (!frame.keys.insert(name).second) {
            m_Error = Path() + ": the key is given twice in one object";
            // False ends the parse at once, so the first repeated key is the one reported.
            return false;
        }
        return true;
    }
    bool end_object() {
        // The enclosing frame is on top again with its keys and count intact, so a key repeated
        // after a nested object is still noticed.
        m_Frames.pop_back();
        return true;
    }
    bool start_array(std::size_t) {
        // The list counts in the frame around it first; its own count then starts at 0.
        Value();
        m_Frames.push_back({false, {}, {}, 0});
        return true;
    }
    bool end_array() {
        m_Frames.pop_back();
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) {
        // The position counts the bytes read, the offending one included.
        const std::size_t at = std::min(position == 0 ? 0 : position - 1, m_Text.size());
        const std::string_view before(m_Text.data(), at);
        // The column is measured from just after the last line break before the fault, or from the
        // start of the text on the first line.
        const std::size_t lineStart =
            before.rfind('\n') == std::string_view::npos ? 0 : before.rfind('\n') + 1;
        const std::size_t line = static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n')) + 1;
        // Counted in code points, not bytes, so an accented or CJK letter earlier in the line
        // moves the column by one.
        const std::size_t column = eng::Utf::CodePointCount(before.substr(lineStart)) + 1;
        m_Error =
            "is not JSON: " +
            std::string(at >= m_Text.size() ? "the text ends before its value does" : "a syntax error") +
            " at line " + std::to_string(line) + ", column " + std::to_string(column);
        return false;
    }

private:
    // One object or list that is still open. An object uses keys (the names seen so far) and key
    // (the latest); a list uses count, the number of elements begun.
    struct Frame {
        bool object;
        std::set<std::string> keys;
        std::string key;
        std::size_t count;
    };
    // A value begins: in a list it is the next element.
    bool Value() {
        // The outermost value has no frame around it, and an object's values are told apart by
        // key, so only lists count.
        if (!m_Frames.empty() && !m_Frames.back().object) {
            ++m_Frames.back().count;
        }
        return true;
    }
    // The key path as the reader's refusals write it ("heroes[1].grade").
    std::string Path() const {
        std::string path;
        for (const Frame& frame : m_Frames) {
            // The count includes the element being read, so its index is one less. It cannot be 0
            // here: Path is called from key, by which time a list on the way down has begun the
            // element that leads to it.
            path += frame.object ? (path.empty() ? "" : ".") + frame.key
                                 : "[" + std::to_string(frame.count - 1) + "]";
        }
        return path;
    }

    const std::string& m_Text;
    // The open objects and lists from the outermost to the innermost, which is the order Path
    // writes them in.
    std::vector<Frame> m_Frames;
    std::string m_Error;
};

}  // namespace

// The checks run from the raw bytes inwards, each relying on the one before. A refusal names the
// option and the file, followed by the fault.
std::optional<StartAccount> StartAccount::Read(const std::string& path, const CardGroups& heroes,
                                               const std::map<std::uint32_t, StageRule>& stages,
                                               const AchievementRules& achievements, const ItemKinds& items,
                                               std::string& error) {
    const std::optional<std::string> text = eng::Files::ReadAll(path);
    if (!text) {
        error = "--start-account " + path + ": cannot be read";
        return std::nullopt;
    }
    // The parser takes a NUL byte for the end of its input: whatever followed the value would pass unseen.
    // JSON text holds no NUL byte, so one anywhere makes the file no JSON.
    if (const std::size_t nul = text->find('\0'); nul != std::string::npos) {
        error = "--start-account " + path + ": is not JSON: a NUL byte at byte " + std::to_string(nul);
        return std::nullopt;
    }
    // Has to look at the text itself, since a repeated key can no longer be seen once the file is
    // parsed into a Json.
    if (const std::string fault = StrictJson(*text).Check(); !fault.empty()) {
        error = "--start-account " + path + ": " + fault;
        return std::nullopt;
    }
    // The null means no callback and the false means no exceptions: a failure comes back as a
    // discarded value, tested next.
    const Json root = Json::parse(*text, nullptr, false);
    if (root.is_discarded()) {
        error = "--start-account " + path + ": is not JSON";
        return std::nullopt;
    }
    StartAccount account;
    StartAccountReader reader(heroes, stages, achievements, items);
    // The partly filled account is dropped on a refusal, so callers get a fully checked account or
    // none.
    if (!reader.Read(root, account)) {
        error = "--start-account " + path + ": " + reader.Error();
        return std::nullopt;
    }
    return account;
}

// The tables live only for this call. That is enough, because the account returned holds plain
// values and no reference to them.
std::optional<StartAccount> StartAccount::ReadWithSamples(const std::string& path, const std::string& samples,
                                                          std::string& error) {
    namespace fs = std::filesystem;
    std::string tableError;
    const std::optional<CardGroups> heroes =
        CardGroups::ReadTable((fs::path(samples) / "bundle/xml/Card.xml").string(), tableError);
    const std::optional<AdventureTables> adventure =
        AdventureTables::Read((fs::path(samples) / "bundle/xml").string(), tableError);
    // Read only if both tables before it were, and the items only after this one, so a later table
    // cannot overwrite the reason in tableError.
    const std::optional<AchievementRules> achievements =
        heroes && adventure ? AchievementRules::ReadTable(
                                  (fs::path(samples) / "bundle/xml/Achievement.xml").string(), tableError)
                            : std::nullopt;
    const std::optional<ItemKinds> items =
        achievements ? ItemKinds::ReadTable((fs::path(samples) / "bundle/xml/Item.xml").string(), tableError)
                     : std::nullopt;
    if (!heroes || !adventure || !achievements || !items) {
        error = "--start-account " + path +
                ": the sample tables it is checked against do not read: " + tableError;
        return std::nullopt;
    }
    return Read(path, *heroes, adventure->stages, *achievements, *items, error);
}

// Writes what the file gave and leaves the rest of the account as it is: an unset optional skips
// its block and an empty list loops zero times. The heroes must be in place before the mercenary
// is registered.
void StartAccount::ApplyTo(NetUserInfo& userInfo, std::int32_t& platform,
                           std::vector<NetCardInfo>& accountHeroes, ModeState& modes,
                           const eng::DateTime& now) const {
    for (const auto& [name, value] : wealth) {
        // The map gives the member to write, so the name from the file picks the field without a
        // branch for each counter.
        userInfo.*StartWealthCounters().at(name) = value;
    }
    if (goldOre) {
        modes.goldOre = *goldOre;
    }
    for (const AccountBuff& buff : accountBuffs) {
        // The seconds left become an end time: 600 seconds at 12:00:00 end at 12:10:00. The buffs
        // are added to those the account has.
        modes.itemBuffs.push_back({buff.item, 1, now.AddSeconds(buff.seconds)});
    }
    if (birthdayUnset) {
        // The date the game reads as "no birthday registered".
        userInfo.birthday = eng::DateTime(1900, 1, 1);
    }
    // The account stores experience rather than a level, so the level is turned into the
    // experience the client's table gives for it.
    if (level) {
        userInfo.user_exp =
            static_cast<std::uint64_t>(NDataManager::GetUserLevelExp(static_cast<int>(*level)));
    }
    for (const auto& [stage, stars] : stages) {
        modes.adventureStars[stage] = stars;
        // The depth is the highest stage index reached, so the order of the stages does not matter
        // and a smaller index cannot lower it.
        modes.adventureDepth = std::max(modes.adventureDepth, stage);
    }
    // Runs even when the file names no stage, and the maximum keeps a higher index that the
    // account has already.
    userInfo.highest_clear_advstage_index =
        std::max(userInfo.highest_clear_advstage_index, modes.adventureDepth);
    for (const auto& cell : fullEpicGauges) {
        modes.adventureEpicCharge[cell] = ModeHandlers::kFullEpicCharge;
    }
    if (heroes) {
        // The given list replaces the account's heroes instead of adding to them, which lets the
        // sequence numbers below start at 1 again.
        accountHeroes.clear();
        // Without a slot named anywhere, the first three heroes stand in troop 1, so that the account can
        // fight at once.
        const bool anySlot =
            std::any_of(heroes->begin(), heroes->end(), [](const Hero& h) { return h.slot != 0; });
        for (std::size_t i = 0; i < heroes->size(); ++i) {
            const Hero& hero = (*heroes)[i];
            NetCardInfo& card = accountHeroes.emplace_back(hero.index);
            // Numbered from 1 in the file's order, so the first hero gets 1 and the numbers do not
            // repeat within the list.
            card.card_seq = i + 1;
            // The card holds experience and enhance points, not levels. Both conversions need the
            // grade, which the reader has made equal to the hero table's.
            card.card_exp = static_cast<std::uint32_t>(
                NDataManager::GetCardLevelExp(static_cast<int>(hero.level), static_cast<int>(hero.grade)));
            card.card_enhance_point = NCardData::Enhance2EnhancePoint(
                static_cast<std::uint16_t>(hero.grade), static_cast<std::uint16_t>(hero.enhance));
            card.card_heir_level = static_cast<std::uint16_t>(hero.successorLevel);
            // Zero hours means a hero without an end date. Otherwise the end is counted from the
            // registration date set here, so 24 hours give exactly one day between the two.
            if (hero.periodHours != 0) {
                card.expire_type = NItemExpireType::PeriodEnable;
                card.reg_date = eng::DateTime::Now();
                card.expire_date = card.reg_date.Add(eng::TimeSpan::FromHours(hero.periodHours));
            }
            // With no slot named and five heroes, the slots are 1, 2, 3, 0 and 0. As soon as one
            // hero names a slot, the others stay out of the troop unless they name theirs.
            const std::uint8_t slot = anySlot ? hero.slot : (i < 3 ? static_cast<std::uint8_t>(i + 1) : 0);
            if (slot != 0) {
                card.SetDeckSlotPos(TroopType::Troop_Base, NTroopsNo::TroopsNo_1, slot);
            }
        }
    }
    if (items) {
        modes.items.clear();
        for (std::size_t i = 0; i < items->size(); ++i) {
            NetItemInfo& item = modes.items.emplace_back();
            // The old items were cleared above, so numbering from 1 again gives no number twice.
            item.item_seq = i + 1;
            item.item_index = (*items)[i].index;
            item.item_count = (*items)[i].count;
            item.item_enhance_point = (*items)[i].enhancePoint;
        }
    }
    for (const Achievement& entry : achievements) {
        // Creates the entry if the account has none and otherwise overwrites its step, state and
        // count.
        AchievementProgress& progress = modes.achievements[entry.id];
        progress.step = entry.step;
        progress.state = entry.state;
        progress.count = entry.count;
        modes.achievementChanges.insert(entry.id);
    }
    // The hero is a place counted from 1 in the list just written, hence the - 1 below. The size
    // test keeps a place beyond the account's heroes from being indexed; the lending is then left
    // out.
    if (mercenary && mercenary->hero <= accountHeroes.size()) {
        mercenary_rules::Register(accountHeroes, modes.mercenary, accountHeroes[mercenary->hero - 1].card_seq,
                                  mercenary->price);
        // Each hire goes through Hired, so that the record changes as it does when the hires
        // happen one by one.
        for (std::uint32_t hire = 0; hire < mercenary->hires; ++hire) {
            mercenary_rules::Hired(modes.mercenary);
        }
    }
    if (deathTempleSeasonReward) {
        // The mark and the row are set together, the row being the number the file gave.
        modes.deathTempleSeasonReward = 1;
        modes.deathTempleSeasonRewardData = *deathTempleSeasonReward;
    }
    if (accountType) {
        // A developer's account logs in as staff, past the content gates a sample account cannot reach.
        const PlatformCode code = *accountType == "guest" ? PlatformCode::Guest
                                  : *accountType == "dev" ? PlatformCode::Dev
                                                          : PlatformCode::Hubkit;
        platform = static_cast<std::int32_t>(code);
    }
}

}  // namespace testing_gameserver
