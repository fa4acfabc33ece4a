#pragma once

#include "client/model/items/NItemInfo.h"
#include "client/wire/NetCardInfo.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <optional>
#include <vector>

// One skill entry of a hero: the same three values the server sends.
using NCardSkillInfo = NetCardSkillInfo;

// The client's record of one hero: the server's record with the client's own conversion and copy rules.
// A copied record (battle, preview) owns copies of its equipment, troop and skill entries and never changes
// the hero it was copied from. The troop and skill entry lookups are the server record's own.
class NCardInfo : public NetCardInfo {
public:
    NCardInfo() = default;
    explicit NCardInfo(std::uint32_t cardIndex) : NetCardInfo(cardIndex) {}
    explicit NCardInfo(std::int32_t cardIndex) : NetCardInfo(cardIndex) {}
    // A reply's record converted (ConverToNCardInfo); implicit so that a reply's record can be assigned.
    NCardInfo(const NetCardInfo& record) { DeepCopy(record); }  // NOLINT(google-explicit-constructor)
    NCardInfo(const NCardInfo& source);
    NCardInfo& operator=(const NCardInfo& source);
    NCardInfo(NCardInfo&&) = default;
    NCardInfo& operator=(NCardInfo&&) = default;
    ~NCardInfo() = default;

    // The worn items' records, shared with the hero's worn instances; absent until the server sends a list
    // or an item is worn. It stands in for the server record's list of the same name, which stays empty.
    std::optional<NItemInfoList> equip_items;

    // The date of the road trial the hero last took part in, when this client knows it: the server's record
    // carries only its day of the year (road_trial_enter_day), which comes round again every year.
    std::optional<eng::DateTime> road_trial_enter_date;
    // Whether the hero already took part in the road trial of that date: by the date when it is known, else
    // by the server's day of the year (the record tells no year).
    bool IsRoadTrialEnteredOn(eng::DateTime roadTrialDate) const;
    // Notes the road trial of that date as the hero's last one, by day of the year and by date.
    void SetRoadTrialEntered(eng::DateTime roadTrialDate);
    // No road trial noted (a new run).
    void ClearRoadTrialEntered();

    static NCardInfo ConverToNCardInfo(const NetCardInfo* record);
    static NCardInfo ConverToNCardInfo(const NetCardInfo& record) { return ConverToNCardInfo(&record); }
    // Fills this record from the reply's record: every value is overwritten, a list only when the reply
    // carries it; the road-trial states stay.
    void DeepCopy(const NetCardInfo& record);

    static std::vector<NCardSkillInfo> ConvertToList(
        const std::optional<std::vector<NetCardSkillInfo>>& skills);
};
