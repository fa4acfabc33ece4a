#pragma once

#include "client/data/NAchieveType.h"
#include "client/data/NAttendanceData.h"
#include "client/data/NCRMProductData.h"
#include "client/model/shop/WealthType.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct NItemData;
struct NProductData;
class NItemInstance;

// The package shop's model as far as other screens steer it: the day marks, the offer for a short
// currency, and the questions the lobby asks of the daily, seven-day and achievement packages. Every
// question is worked out afresh from the product table, the shop's catalogue and the player's attendance
// boards; nothing is cached.
class NShopPackageInven {
public:
    // The attendance indexes of the three daily ruby packages.
    static constexpr int DRUBY_ATTEN_INDEX = 100;
    static constexpr int DRUBY_BIG_ATTEN_INDEX = 101;
    static constexpr int DRUBY_SPECIAL_ATTEN_INDEX = 102;
    // The attendance boards of the seven-day event package and the seven-day ruby package.
    static constexpr std::uint32_t SEVEN_DAY_EVENT_ATTEN_INDEX = 5;
    static constexpr std::uint32_t SEVEN_DAY_RUBY_ATTEN_INDEX = 6;
    static constexpr std::uint32_t ATTENDENCE_7DAY_EVENT = SEVEN_DAY_EVENT_ATTEN_INDEX;
    static constexpr std::uint32_t ATTENDENCE_7DAY_RUBY = SEVEN_DAY_RUBY_ATTEN_INDEX;

    static NShopPackageInven& Instance();
    // Forgets the short-of-wealth offer and asks again for both seven-day check lists, for the next account.
    void Clear() {
        m_ShortOfWealth = WealthType::None;
        m_LastCRMTrigger.reset();
        Dirty7DayEvent = true;
        Dirty7DayRuby = true;
    }

    // A new day began: the day-bound packages must be fetched again.
    bool DirtyDay = false;
    bool DirtyDay_7DayEvent = false;
    bool DirtyDay_7DayRuby = false;
    // The claimed days of the seven-day boards have not arrived yet: their lobby buttons stay hidden.
    bool Dirty7DayEvent = true;
    bool Dirty7DayRuby = true;
    // The product the package shop opens on.
    int LastTabIndex = 0;

    // A balance check found this currency short; the package screens offer what is configured for it.
    void Show_CRM_ShortOfWealth(WealthType wealth);
    WealthType ShortOfWealth() const { return m_ShortOfWealth; }
    // A screen met the condition of the triggered offers of that kind; the offers that apply are chosen
    // from the trigger, the last of which is kept (the offer dialog itself is the package shop's).
    struct CRMTrigger {
        NCRMProductData::CONDITION_TYPE kind = NCRMProductData::CONDITION_TYPE::None;
        std::vector<std::string> params;
    };
    void Show_CRM(NCRMProductData::CONDITION_TYPE kind, std::vector<std::string> params = {});
    const std::optional<CRMTrigger>& LastCRMTrigger() const { return m_LastCRMTrigger; }
    // An item slot was touched: the touched-item offers take whether the player holds the item ("1" or
    // "0") and the name of its type. Nothing without both the item and its row.
    void Show_CRM_Touch_Item(const NItemInstance* item, const NItemData* row);

    // ---- Rules of the packages that pay out over days ----

    // Whether the player bought that product: the catalogue counts it at least once.
    static bool IsBought(int productIndex);
    // How often the player bought that product; 0 while the catalogue holds none.
    static int BuyCount(int productIndex);
    // Drops the player's attendance-check records of that attendance.
    static void RemoveAttendenceList(std::uint32_t attendenceIndex);
    // The attendance kind of a product on sale with an attendance board; Default otherwise.
    static NAttendanceData::NAttendanceType GetAttenceTypeFromProduct(const NProductData* productData);
    // The achievement kind of a product on sale that lists achievements (its first one's); None otherwise.
    static NAchieveType GetArchiveTypeFromProduct(const NProductData* productData);
    // The first product on sale of the daily page whose board is of that kind, or null.
    static std::shared_ptr<const NProductData> GetProductDataFromAttenceType(
        NAttendanceData::NAttendanceType attendanceType);
    // The first product on sale of the daily page with that attendance index and a board row, or null.
    static std::shared_ptr<const NProductData> GetProductDataFromAttenceIndex(int att_index);

    // The seven-day event board still has days to claim, or today's reward to take.
    static bool IsNeedCheck7Day();
    // The seven-day boards whose claimed days the lobby must ask for (the event board while it has days
    // to claim, the ruby board), each only while its list has not arrived.
    std::vector<std::uint32_t> AttendenceCheckListToAsk() const;
    // The seven-day event package: its cycle is complete, it is offered, it may be bought, it deserves a
    // mark.
    static bool IsAllCheck7Day();
    static bool IsEnable7Day();
    static bool IsEnablePurchase7Day();
    static bool IsNotify7Day();
    // The seven-day ruby package: its cycle is complete, it is offered, it deserves a mark.
    static bool IsAllCheck7DayRuby();
    static bool IsEnable7DayRuby();
    static bool IsNotify7DayRuby();
    // Whether the seven-day ruby package of that product index may be bought (again) now: never bought, or
    // under its limit with the last day of its cycle claimed before today.
    static bool IsEnableBuyAttendence7DayRuby(int index);
    // Whether a package of the achievement or daily page has something to take.
    static bool IsNotifyArchivePackage(const NProductData& productData);
    // Whether any achievement package or daily package of the lobby's kinds has something to take.
    static bool IsNotifyArchivePackage();
    // Whether every row of the achievement and daily pages is such a package and bought.
    static bool IsBuyArchivePackage();
    // After a new login day, asks the server once for the account's attendance boards; nothing otherwise.
    void ProcessAttendenceUpdate();
    // Whether more than one hero of the collection could still be transcended: free (no troop, not the
    // master, not sent away, not locked), below the top grade and without a period.
    static bool IsExistTransendence();

private:
    WealthType m_ShortOfWealth = WealthType::None;
    std::optional<CRMTrigger> m_LastCRMTrigger;
};
