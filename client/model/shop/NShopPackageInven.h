#pragma once

#include "client/data/NAchieveType.h"
#include "client/base/NSceneStage.h"
#include "client/data/NAttendanceData.h"
#include "client/data/NCRMProductData.h"
#include "client/wire/NGameMode.h"
#include "client/data/WealthType.h"
#include "engine/text/DateTime.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

struct NItemData;
struct NProductData;
class NItemInstance;
class NProductInstance;
class NSession;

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
    // Forgets the offers' state and asks again for both seven-day check lists, for the next account.
    void Clear() {
        ClearCRM();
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

    // ---- Targeted offers (NShopPackageInvenCrm.cpp) ----
    // Screens and replies fire triggers; the offers of the offer table that pass one wait on the open stack
    // until the offer popup shows them. The offer table's index and the day's marks are kept.
    // One offer waiting for the offer popup: its row and the index of the product entry the popup chose.
    struct NCRMInstance {
        std::shared_ptr<const NCRMProductData> data;
        int step = 0;
        // The chosen entry: data's entry at step, or null.
        const NCRMProductData::NCRMProductDetail* Detail() const;
    };
    using CONDITION_TYPE = NCRMProductData::CONDITION_TYPE;
    using OfferList = std::vector<std::shared_ptr<const NCRMProductData>>;
    // The offer popup's template.
    static constexpr const char* kPackageDlgPath = "bundle/gui/shopPackage/NPackageDlg.prefab";
    // What the store asks of the rooms above it: whether a tutorial plays, whether the offer popup is open.
    // Unset, no tutorial plays and no popup is open.
    static inline std::function<bool()> sm_TutorialPlayingQuery;
    static inline std::function<bool()> sm_PackageDlgOpenQuery;

    // Offers may pop up at all: the display answer's switch.
    bool EnablePopup() const { return m_EnablePopup; }
    void SetEnablePopup(bool enable) { m_EnablePopup = enable; }
    // The offers waiting to be shown, oldest first; the popup works on the first and removes it itself.
    std::vector<NCRMInstance>& OpenDataStack() { return m_OpenDataStack; }
    // Listens to the session's scene-stage event (once per session): every stage write runs the plain
    // trigger.
    void RegistNotifyChangeSceneStage(NSession& session);
    bool IsRegistNotifyChangeSceneStage() const { return m_RegistNotifyChangeSceneStage; }
    void OnNotifyChangeSceneStage();

    // The triggers: each stacks the offers that pass it (once each) and opens the offer popup when none is
    // open. The last trigger other than a scene change and the last short wealth are kept for the screens
    // that ask.
    struct CRMTrigger {
        CONDITION_TYPE kind = CONDITION_TYPE::None;
        std::vector<std::string> params;
    };
    void Show_CRM(CONDITION_TYPE sct, std::vector<std::string> ctparams = {});
    const std::optional<CRMTrigger>& LastCRMTrigger() const { return m_LastCRMTrigger; }
    // [owned flag "1"/"0", item type name]: from the instance when there is one, else from the row ("0").
    void Show_CRM_Touch_Item(const NItemInstance* inst, const NItemData* data);
    // [where the summon started]; nothing while it is None.
    void Show_CRM_From_Lottery();
    void Show_CRM_ShortOfWealth(WealthType shortage_wealth);
    WealthType ShortOfWealth() const { return m_ShortOfWealth; }
    void Show_CRM_Enter_Game(NGameMode mode);

    // The offers that pass the trigger on that stage with an eligible product entry, in table order; none
    // (nullopt) while offers are off: no stage, popups switched off, a tutorial playing, the tables not
    // loaded, no catalogue or a catalogue refresh pending.
    std::optional<OfferList> Effective_CRMDatas(NSceneStage stage, CONDITION_TYPE sct,
                                                const std::vector<std::string>& ctparams);
    // Whether one offer passes the trigger on that stage.
    bool CheckCondition(const NCRMProductData* data, NSceneStage stage, CONDITION_TYPE sct,
                        const std::vector<std::string>& ctparams) const;
    // The entry at detail_index when it is in range; otherwise the chance draw over the entries that are
    // not marked for today and can be bought, the first eligible one when every draw fails; null when none.
    std::shared_ptr<const NCRMProductData::NCRMProductDetail> GetDetail(const NCRMProductData* data,
                                                                        int detail_index);
    // The entry's product has reached its buy limit: the real-money record's, else the row's.
    static bool IsDetailSoldOut(const NCRMProductData::NCRMProductDetail& detail);
    // The catalogue's instance of the product, else a fresh one of its row while that is on sale; null.
    static std::shared_ptr<NProductInstance> FindProduct(int productIndex);
    // The offer's first entry names a product that belongs to a package chain.
    static bool IsLinkProductCRM(const NCRMProductData* data);
    // The offers that have a product entry, read once from the offer table (again when the table changes).
    const OfferList& EnableProductDatas();
    // IsNotWatchToday of the offer table, with each mark read once per local day.
    bool IsNotWatchToday(const NCRMProductData& data, const NCRMProductData::NCRMProductDetail* detail);
    // The popup widget's close: marks the group and the entry for today (on), or clears both marks (off).
    void WriteWatchTodayMarks(const NCRMProductData& data, const NCRMProductData::NCRMProductDetail* detail,
                              bool on);
    // Forgets the offers' cache, marks, stack and last trigger (the session's reset).
    void ClearCRM();

private:
    // The offers of the table that a trigger of each kind can pass; for None the offers without conditions
    // or with a scene-change condition.
    void IndexOffers();
    // GetDetail and IsNotWatchToday on the marks of the day already rolled.
    const NCRMProductData::NCRMProductDetail* PickDetail(const NCRMProductData* data, int detail_index);
    bool NotWatchedToday(const NCRMProductData& data, const NCRMProductData::NCRMProductDetail& detail);
    bool MarkedToday(bool group, int id, const NCRMProductData& data,
                     const NCRMProductData::NCRMProductDetail* detail);
    void RollMarksDay();
    bool EntryCanBeBought(const NCRMProductData::NCRMProductDetail& entry) const;

    WealthType m_ShortOfWealth = WealthType::None;
    std::optional<CRMTrigger> m_LastCRMTrigger;
    bool m_EnablePopup = true;
    OfferList m_EnableProductDatas;
    bool m_ReadEnableData = false;
    std::uint64_t m_EnableDataRevision = 0;
    std::array<OfferList, static_cast<std::size_t>(CONDITION_TYPE::Max)> m_OffersByCondition;
    std::vector<NCRMInstance> m_OpenDataStack;
    bool m_RegistNotifyChangeSceneStage = false;
    // The marks of the local day from m_MarksDayStartUtc to m_MarksDayEndUtc, by group id and by product id.
    eng::DateTime m_MarksDayStartUtc;
    eng::DateTime m_MarksDayEndUtc;
    std::unordered_map<int, bool> m_GroupMarks;
    std::unordered_map<int, bool> m_ProductMarks;
};
