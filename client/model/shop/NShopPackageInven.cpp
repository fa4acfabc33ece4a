/*
 * Decides whether the daily, seven-day and achievement packages are on offer, may be bought, or
 * have a reward waiting to be marked. A question usually starts at a product row of a shop page,
 * takes the purchase count from the shop inventory, and then compares the player's attendance
 * progress with the steps of the attendance row. The event board is judged by its own counters,
 * while the ruby board also needs the player's check records, so its answers are only as current
 * as that list. The broader questions are built from narrower ones: the marks rest on the purchase
 * and cycle tests, and those rest on the small lookup helpers at the top.
 */
#include "client/model/shop/NShopPackageInven.h"
#include "client/base/NUtil.h"

#include "client/data/NAchieveData.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NPolicyData.h"
#include "client/data/NProductData.h"
#include "client/data/NRewardData.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/model/shop/NProductInstance.h"
#include "client/model/shop/NShopInven.h"
#include "client/model/social/NAchieveInven.h"
#include "client/model/social/NEventInven.h"
#include "client/model/NSessionStores.h"
#include "client/wire/NEventType.h"

#include <algorithm>
#include <set>

namespace {

using NAttendanceType = NAttendanceData::NAttendanceType;

// The fallback is a static empty list, so the returned reference outlives the call and callers can
// loop over the result without testing for a missing data manager.
const std::vector<std::shared_ptr<const NProductData>>& PageRows(NShopPage page) {
    static const std::vector<std::shared_ptr<const NProductData>> kNone;
    NDataManager* data = NDataManager::sm_Instance.Get();
    return data ? data->FindProductDataList(page) : kNone;
}

std::shared_ptr<const NAttendanceData> AttendanceRow(std::uint32_t index) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    return data ? data->FindAttendanceDataMap(index) : nullptr;
}

bool Bought(const NProductData* product) {
    return product && NShopPackageInven::IsBought(product->m_ProductIndex);
}

NetAttendenceInfo* Board(std::uint32_t index) {
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    return user ? user->FindAttendenceInfo(index) : nullptr;
}

// The running stage-clear attendance event: the held record of that kind whose period holds now.
const NetEventInfo* StageClearAttendenceEvent() {
    const NEventInven* events = NEventInven::sm_Instance.Get();
    if (!events) {
        return nullptr;
    }
    // The time is read once so that both ends of a period, and all records, are compared with the
    // same moment. The begin is inclusive and the end exclusive, so two periods that touch never
    // both run.
    const eng::DateTime now = NUtil::ServerNow();
    for (const NetEventInfo& info : events->m_EventInfoList) {
        if (info.eventType == NEventType::StageClearAttendence && info.beginDate <= now &&
            now < info.endDate) {
            return &info;
        }
    }
    return nullptr;
}

// The seven-day event runs and the player has gone deep enough into the adventure for it.
bool StageClearAttendenceOpen() {
    const NetEventInfo* event = StageClearAttendenceEvent();
    if (!event) {
        return false;
    }
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    // Without a player the depth counts as 0, so the event is open only when it asks for a depth
    // of 0 or less.
    return user ? user->GetStageDepth(NStageDepth::Adventure) >= event->Data1 : event->Data1 <= 0;
}

// The check record of the seven-day ruby board's last day, when that day was claimed.
const NetAttendenceCheckInfo* FinalRubyCheck(const NUserInstance& user, const NAttendanceData& row) {
    // The last day is taken to be the number of steps, so with seven steps the record for day 7 is
    // sought; this relies on days being numbered from 1 without gaps. The result points into the
    // player's own list and must not be kept across a change to that list, such as
    // RemoveAttendenceList.
    for (const NetAttendenceCheckInfo& check : user.m_AttendenceCheckList) {
        if (check.AttendenceIndex == NShopPackageInven::SEVEN_DAY_RUBY_ATTEN_INDEX &&
            check.Day == row.m_Step.size()) {
            return &check;
        }
    }
    return nullptr;
}

// The player has claimed that day of the seven-day ruby board.
bool RubyDayClaimed(const NUserInstance& user, std::uint16_t day) {
    return std::any_of(user.m_AttendenceCheckList.begin(), user.m_AttendenceCheckList.end(),
                       [day](const NetAttendenceCheckInfo& check) {
                           return check.AttendenceIndex == NShopPackageInven::SEVEN_DAY_RUBY_ATTEN_INDEX &&
                                  check.Day == day;
                       });
}

// Today is at least the calendar day after the given moment.
bool DayAfter(eng::DateTime moment) {
    // Calendar dates are compared, not a span of 24 hours: a claim made on Monday at 23:50 already
    // passes on Tuesday at 00:00, and one made on Monday at 00:10 passes no earlier.
    return NUtil::ServerNow().Date() >= moment.AddDays(1).Date();
}

}  // namespace

NShopPackageInven& NShopPackageInven::Instance() {
    static NShopPackageInven instance;
    return instance;
}

bool NShopPackageInven::IsBought(int productIndex) {
    // The catalogue lists products never bought too: bought means counted at least once.
    const auto held = NShopInven::Instance().FindProductInst(productIndex);
    return held && held->BaseInfo().BuyCount > 0;
}

int NShopPackageInven::BuyCount(int productIndex) {
    const auto held = NShopInven::Instance().FindProductInst(productIndex);
    return held ? held->BaseInfo().BuyCount : 0;
}

// The ruby cycle tests read this same list, so once the ruby board's records are dropped, its days
// count as unclaimed and its cycle as unfinished. Without a player nothing happens.
void NShopPackageInven::RemoveAttendenceList(std::uint32_t attendenceIndex) {
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        std::erase_if(user->m_AttendenceCheckList, [attendenceIndex](const NetAttendenceCheckInfo& check) {
            return check.AttendenceIndex == attendenceIndex;
        });
    }
}

NAttendanceType NShopPackageInven::GetAttenceTypeFromProduct(const NProductData* productData) {
    // Default covers a null product, one without a board, one not on sale and one whose row is not
    // found. Callers that compare the result with a specific kind therefore skip products taken
    // off sale without testing for it themselves.
    if (!productData || productData->m_Attendence <= 0 ||
        productData->m_SellingState != NSellingState::Selling) {
        return NAttendanceType::Default;
    }
    const auto row = AttendanceRow(static_cast<std::uint32_t>(productData->m_Attendence));
    return row ? row->m_AttendanceType : NAttendanceType::Default;
}

NAchieveType NShopPackageInven::GetArchiveTypeFromProduct(const NProductData* productData) {
    if (!productData || productData->m_AchieveList.empty() ||
        productData->m_SellingState != NSellingState::Selling) {
        return NAchieveType::None;
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    const auto row = data ? data->FindAchieveDataMap(productData->m_AchieveList.front()) : nullptr;
    return row ? row->m_AchieveType : NAchieveType::None;
}

std::shared_ptr<const NProductData> NShopPackageInven::GetProductDataFromAttenceType(
    NAttendanceType attendanceType) {
    // Table order decides when several products share a kind. Ask for a specific kind: Default
    // would match the first product on sale that has no board at all.
    for (const auto& row : PageRows(NShopPage::ShopPage_Daily)) {
        if (row && row->m_SellingState == NSellingState::Selling &&
            GetAttenceTypeFromProduct(row.get()) == attendanceType) {
            return row;
        }
    }
    return nullptr;
}

std::shared_ptr<const NProductData> NShopPackageInven::GetProductDataFromAttenceIndex(int att_index) {
    if (att_index <= 0) {
        return nullptr;
    }
    for (const auto& row : PageRows(NShopPage::ShopPage_Daily)) {
        if (row && row->m_SellingState == NSellingState::Selling && row->m_Attendence == att_index &&
            AttendanceRow(static_cast<std::uint32_t>(att_index))) {
            return row;
        }
    }
    return nullptr;
}

bool NShopPackageInven::IsNeedCheck7Day() {
    const NetAttendenceInfo* board = Board(SEVEN_DAY_EVENT_ATTEN_INDEX);
    const auto row = AttendanceRow(SEVEN_DAY_EVENT_ATTEN_INDEX);
    // With seven steps, day 3 needs a check whatever was taken today, day 7 needs one only until
    // today's reward is taken, and after that the answer is no.
    return board && row && (board->Day < row->m_Step.size() || !board->TodayRewarded);
}

std::vector<std::uint32_t> NShopPackageInven::AttendenceCheckListToAsk() const {
    std::vector<std::uint32_t> boards;
    // The flags are only read here, so the same boards are returned on each call until other code
    // clears them. The ruby board is asked for without looking at its progress, because its
    // claimed days are known only from the list being requested.
    if (Dirty7DayEvent && IsNeedCheck7Day()) {
        boards.push_back(SEVEN_DAY_EVENT_ATTEN_INDEX);
    }
    if (Dirty7DayRuby) {
        boards.push_back(SEVEN_DAY_RUBY_ATTEN_INDEX);
    }
    return boards;
}

bool NShopPackageInven::IsAllCheck7Day() {
    const NetAttendenceInfo* board = Board(SEVEN_DAY_EVENT_ATTEN_INDEX);
    if (!board) {
        return false;
    }
    const auto row = AttendanceRow(SEVEN_DAY_EVENT_ATTEN_INDEX);
    // The two missing cases differ on purpose for IsEnable7Day: a bought package without a board
    // counts as unfinished and stays enabled, while one without a table row has no days to run and
    // counts as finished.
    if (!row) {
        return true;
    }
    // Reaching the last day is not enough, the rewards must be taken too: with seven steps, day 7
    // with six rewards taken is still an open cycle.
    return board->Day >= row->m_Step.size() && board->GetRewardedCnt >= row->m_Step.size();
}

bool NShopPackageInven::IsEnable7Day() {
    if (!NEventInven::sm_Instance) {
        return false;
    }
    const auto product = GetProductDataFromAttenceType(NAttendanceType::PackageDay7Event);
    // A bought package runs its whole cycle, even after the event has ended.
    if (product && Bought(product.get())) {
        return !IsAllCheck7Day();
    }
    return StageClearAttendenceOpen();
}

bool NShopPackageInven::IsEnablePurchase7Day() {
    // The second test matters for a package already bought, which IsEnable7Day keeps enabled after
    // the event has ended; the package then goes on paying out but can no longer be purchased.
    return IsEnable7Day() && StageClearAttendenceOpen();
}

bool NShopPackageInven::IsNotify7Day() {
    if (!IsEnablePurchase7Day()) {
        return false;
    }
    const auto product = GetProductDataFromAttenceType(NAttendanceType::PackageDay7Event);
    if (!product || !Bought(product.get())) {
        // A package not bought yet is marked as an offer; once bought, the mark depends on the
        // board alone.
        return true;
    }
    const NetAttendenceInfo* board = Board(SEVEN_DAY_EVENT_ATTEN_INDEX);
    if (!board || !AttendanceRow(SEVEN_DAY_EVENT_ATTEN_INDEX)) {
        return false;
    }
    return board->Day >= board->Attendence && !board->TodayRewarded;
}

bool NShopPackageInven::IsAllCheck7DayRuby() {
    const auto row = AttendanceRow(SEVEN_DAY_RUBY_ATTEN_INDEX);
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (!row || !user) {
        return false;
    }
    // Steps are counted, not check records, so two records for the same day count once and cannot
    // make up for a missed day.
    const auto claimed = static_cast<std::size_t>(
        std::count_if(row->m_Step.begin(), row->m_Step.end(),
                      [&](const auto& entry) { return RubyDayClaimed(*user, entry.second.m_Day); }));
    // A cycle ends only on the calendar day after its last day was claimed.
    const NetAttendenceCheckInfo* last = FinalRubyCheck(*user, *row);
    return last && DayAfter(last->reg_dt) && claimed >= row->m_Step.size();
}

bool NShopPackageInven::IsEnable7DayRuby() {
    const auto product = GetProductDataFromAttenceType(NAttendanceType::PackageDay7);
    if (!product) {
        return false;
    }
    if (!Bought(product.get())) {
        return true;
    }
    // Purchases left under the limit keep the package on offer even after its cycle is complete:
    // with a limit of 2 and a count of 1 this returns true. A limit below 1 is no limit here, and
    // the cycle alone decides.
    if (product->m_maxBuy >= 1 && BuyCount(product->m_ProductIndex) < product->m_maxBuy) {
        return true;
    }
    return !IsAllCheck7DayRuby();
}

bool NShopPackageInven::IsEnableBuyAttendence7DayRuby(int index) {
    // The catalogue lists products never bought too: a count of 0 is never bought.
    const auto held = NShopInven::Instance().FindProductInst(index);
    if (!held || held->BaseInfo().BuyCount <= 0) {
        return true;
    }
    const auto row = AttendanceRow(SEVEN_DAY_RUBY_ATTEN_INDEX);
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    const NetAttendenceCheckInfo* last = row && user ? FinalRubyCheck(*user, *row) : nullptr;
    const NProductData* product = held->ProductData().get();
    // A used-up limit refuses the purchase even when the cycle is long finished. Below the limit
    // the running cycle must end first: with a limit of 3 and a count of 1, the answer stays false
    // until the day after the last claim.
    if (product && product->m_maxBuy >= 1 && held->BaseInfo().BuyCount >= product->m_maxBuy) {
        return false;
    }
    // Bought once more only after the cycle's last day, and not on the day that day was claimed.
    return last && DayAfter(last->reg_dt);
}

bool NShopPackageInven::IsNotify7DayRuby() {
    const auto product = GetProductDataFromAttenceType(NAttendanceType::PackageDay7);
    const bool notify = product && IsNotifyArchivePackage(*product);
    if (product && Bought(product.get())) {
        return notify;
    }
    // Not bought yet: offered once the player has come far enough in the adventure.
    int threshold = 13;
    if (NDataManager* data = NDataManager::sm_Instance.Get(); data && data->PolicyData()) {
        threshold = data->PolicyData()->m_NeedStage7DayPackage;
    }
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (!user) {
        return notify;
    }
    return notify || threshold < 0 ||
           static_cast<std::int64_t>(user->BaseInfo().highest_clear_advstage_index) >= threshold;
}

bool NShopPackageInven::IsNotifyArchivePackage(const NProductData& productData) {
    if (productData.m_ShopPage == NShopPage::ShopPage_Achievement) {
        // A real-money package must be bought before its achievements count; for other packages a
        // completed achievement is enough. One achievement in the Complete state settles the
        // answer.
        if (productData.IsCashProduct() && !Bought(&productData)) {
            return false;
        }
        NAchieveInven* achievements = NAchieveInven::sm_Instance.Get();
        NDataManager* data = NDataManager::sm_Instance.Get();
        if (!achievements || !data) {
            return false;
        }
        for (int id : productData.m_AchieveList) {
            const auto row = data->FindAchieveDataMap(id);
            const NAchieveInven::AchieveInstance* mine =
                row ? achievements->FindAchieveInstances(row->m_AchieveDataIndex) : nullptr;
            if (mine && mine->Unit && mine->Unit->state == NAchieveState::Complete) {
                return true;
            }
        }
        return false;
    }
    if (productData.m_ShopPage != NShopPage::ShopPage_Daily) {
        return false;
    }
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    // This kind has to be handled before the general purchase test below, since its answer comes
    // from the board and the check records without asking whether the product was bought.
    if (GetAttenceTypeFromProduct(&productData) == NAttendanceType::PackageDay7) {
        // The seven-day ruby board: a day reached, not claimed, and today's reward still to take.
        const auto row = AttendanceRow(SEVEN_DAY_RUBY_ATTEN_INDEX);
        const NetAttendenceInfo* board = Board(SEVEN_DAY_RUBY_ATTEN_INDEX);
        if (!user || !row || !board) {
            return false;
        }
        for (const auto& [key, step] : row->m_Step) {
            if (step.m_Day > board->Day) {
                continue;
            }
            const bool claimed = RubyDayClaimed(*user, step.m_Day);
            // Example: with Day 3 and Attendence 3, step 3 gives true if it has no check record
            // and today's reward is open. With Attendence 4 no step matches, because step 4 is
            // already skipped as beyond Day.
            if (!claimed && step.m_Day == board->Attendence && !board->TodayRewarded) {
                return true;
            }
        }
        return false;
    }
    if (!productData.IsCashProduct() || !Bought(&productData)) {
        return false;
    }
    // Clamping to 0 keeps a negative index from turning into a huge unsigned one in the cast.
    const NetAttendenceInfo* board = Board(static_cast<std::uint32_t>(std::max(productData.m_Attendence, 0)));
    const NConstants* constants = NConstants::sm_Instance.Get();
    // The day limit is applied only when the constants are loaded; without them a board of any day
    // goes on to the reward tests.
    if (!board || (constants && board->Day > constants->GetAttendenceDayMax(false))) {
        return false;
    }
    if (!board->TodayRewarded) {
        return true;
    }
    // A board whose seventh-day bonus pays diamonds asks to be opened once seven rewards are taken.
    const auto row = AttendanceRow(static_cast<std::uint32_t>(productData.m_Attendence));
    if (!row) {
        return false;
    }
    // Only the first reward of the day 7 bonus is looked at, and each link is tested because the
    // entry, its reward data and the reward list may be absent. With today's reward taken, a
    // diamond bonus gives true at seven rewards and false at six.
    const auto bonus = row->m_Bonus.find(7);
    if (bonus == row->m_Bonus.end() || !bonus->second.m_RewardData ||
        bonus->second.m_RewardData->m_Rewards.empty() || !bonus->second.m_RewardData->m_Rewards.front()) {
        return false;
    }
    return bonus->second.m_RewardData->m_Rewards.front()->Reposit() == NRewardReposit::DiamondInven &&
           board->GetRewardedCnt >= 7;
}

bool NShopPackageInven::IsNotifyArchivePackage() {
    for (const auto& row : PageRows(NShopPage::ShopPage_Achievement)) {
        // The empty test must come before front() is called below, which has no defined result on
        // an empty list. The achievement kind is looked up directly instead of through
        // GetArchiveTypeFromProduct, so rows in selling states other than Selling are considered
        // here too.
        if (!row || row->m_SellingState == NSellingState::None || row->m_AchieveList.empty()) {
            continue;
        }
        NDataManager* data = NDataManager::sm_Instance.Get();
        const auto achieve = data ? data->FindAchieveDataMap(row->m_AchieveList.front()) : nullptr;
        const bool kind = achieve && (achieve->m_AchieveType == NAchieveType::AdventurePackage ||
                                      achieve->m_AchieveType == NAchieveType::LevelPackage);
        if (kind && IsNotifyArchivePackage(*row)) {
            return true;
        }
    }
    for (const auto& row : PageRows(NShopPage::ShopPage_Daily)) {
        if (!row || row->m_SellingState == NSellingState::None) {
            continue;
        }
        const NAttendanceType type = GetAttenceTypeFromProduct(row.get());
        // The seven-day event package is not among these kinds; its mark comes from IsNotify7Day.
        const bool kind = type == NAttendanceType::DailyRuby || type == NAttendanceType::DailyGold ||
                          type == NAttendanceType::PackageDay7;
        if (kind && IsNotifyArchivePackage(*row)) {
            return true;
        }
    }
    return false;
}

bool NShopPackageInven::IsBuyArchivePackage() {
    std::size_t rows = 0;
    std::size_t bought = 0;
    NDataManager* data = NDataManager::sm_Instance.Get();
    for (const auto& row : PageRows(NShopPage::ShopPage_Achievement)) {
        if (!row) {
            continue;
        }
        // Rows of other kinds raise this total but never the bought count, so a single one makes
        // the answer false: five rows with four bought packages give 4 against 5. Two empty pages
        // give 0 against 0, which is true.
        ++rows;
        const auto achieve =
            data && !row->m_AchieveList.empty() && row->m_SellingState == NSellingState::Selling
                ? data->FindAchieveDataMap(row->m_AchieveList.front())
                : nullptr;
        const bool kind = achieve && (achieve->m_AchieveType == NAchieveType::AdventurePackage ||
                                      achieve->m_AchieveType == NAchieveType::LevelPackage);
        bought += kind && Bought(row.get());
    }
    for (const auto& row : PageRows(NShopPage::ShopPage_Daily)) {
        if (!row) {
            continue;
        }
        ++rows;
        const NAttendanceType type = GetAttenceTypeFromProduct(row.get());
        const bool kind = type == NAttendanceType::DailyRuby || type == NAttendanceType::DailyGold;
        bought += kind && Bought(row.get());
    }
    return bought >= rows;
}

bool NShopPackageInven::IsExistTransendence() {
    std::set<std::uint64_t> candidates;
    for (const auto& hero : NCardTroopInven::TroopDic().GetDeckCardList()) {
        if (!hero || !hero->CardData() || hero->BaseInfo().InTroopCheck() || hero->IsMasterCard() ||
            hero->IsSendTroop() || hero->IsSendTraining() || hero->IsLock() ||
            hero->GetCardGrade() >= static_cast<int>(NConstantsCS::Restriction::MaxCardGrade) ||
            hero->GetPeriodCheck() || hero->GetPeriodEndCheck()) {
            continue;
        }
        // Collecting sequence numbers in a set counts a hero listed twice only once, so the final
        // test needs two different heroes.
        candidates.insert(hero->CardSeq());
    }
    return candidates.size() > 1;
}

// The session reset empties this store for the next account.
static const NSessionStores::Join kShopPackageInvenStore{20, "NShopPackageInven",
                                                         [] { NShopPackageInven::Instance().Clear(); }};
