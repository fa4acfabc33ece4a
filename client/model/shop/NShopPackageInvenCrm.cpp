// The package store's targeted offers: the triggers, the tests of an offer against a trigger, the chance
// draw of the product entry, the open stack and the do-not-show-today marks.
#include "client/model/shop/NShopPackageInven.h"

#include "client/gui/NManagerBase.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NProductData.h"
#include "client/data/NStageData.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/model/shop/NProductInstance.h"
#include "client/model/shop/NShopInven.h"
#include "client/model/battle/NBattleStartHooks.h"
#include "client/wire/NetCashProductInfo.h"
#include "engine/core/Random.h"
#include "engine/text/EnumTable.h"

#include <algorithm>
#include <charconv>

namespace {

using CONDITION_TYPE = NCRMProductData::CONDITION_TYPE;
using Params = std::vector<std::string>;

// A whole parameter as an integer; a missing or empty one reads as its fallback, text that is no integer as
// nothing (a table error: the condition fails).
std::optional<int> IntParam(const Params& params, std::size_t at, int fallback) {
    // The size test comes first, so a position past the end of the list never reaches the element
    // access.
    if (at >= params.size() || params[at].empty()) {
        return fallback;
    }
    const std::string& text = params[at];
    int value = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // from_chars takes a minus sign but no plus, so a leading plus is stepped over: "+5" reads as
    // 5, while a lone "+" leaves no digits and reads as nothing.
    if (*begin == '+') {
        ++begin;
    }
    auto [stop, error] = std::from_chars(begin, end, value);
    // The whole text has to be used up: "12a" stops at the letter and is refused, and so is a
    // number too large for an int.
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

// value >= minimum (parameter minAt) and, when the maximum (parameter maxAt) is given, at least 1 and above
// the minimum, value <= maximum.
bool RangeTest(int value, const Params& params, std::size_t minAt, std::size_t maxAt) {
    // An empty minimum counts as 0, so a negative value fails even when the condition names no
    // minimum.
    const std::optional<int> minimum = IntParam(params, minAt, 0);
    if (!minimum) {
        return false;
    }
    if (value < *minimum) {
        return false;
    }
    if (maxAt >= params.size() || params[maxAt].empty()) {
        return true;
    }
    const std::optional<int> maximum = IntParam(params, maxAt, 0);
    if (!maximum) {
        return false;
    }
    // Such a maximum sets no upper bound. With "10" and "20" the values 10 to 20 pass, both ends
    // included; with "10" and "10" everything from 10 up passes.
    if (*maximum < 1 || *maximum <= *minimum) {
        return true;
    }
    return value <= *maximum;
}

// Without a user instance the depth is 0: a range that starts at 0 or has no minimum still passes,
// one that starts at 1 fails.
int AdventureDepth() {
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    return user ? user->GetStageDepth(NStageDepth::Adventure) : 0;
}

bool Contains(const Params& params, const std::string& wanted) {
    return std::find(params.begin(), params.end(), wanted) != params.end();
}

// The first trigger parameter is given and named by the condition.
bool FirstParamNamed(const Params& condition, const Params& ctparams) {
    // The empty test matters because a condition list may itself hold an empty string, which an
    // empty trigger parameter would then match.
    return !ctparams.empty() && !ctparams[0].empty() && Contains(condition, ctparams[0]);
}

// A lost battle of the condition's mode; for the adventure and the crystal dungeon also within the range of
// the tried stage's index or chapter.
bool LoseGamePasses(const Params& condition) {
    const NGameMode mode = NBattleStartHooks::GameMode();
    // Parameter 0 is the mode's name, and parameters 1 and 2 are the stage range that only two of
    // the modes use.
    if (condition.empty() || condition[0] != eng::EnumToString(mode)) {
        return false;
    }
    if (mode != NGameMode::Adventure && mode != NGameMode::CrystalDungeon) {
        return true;
    }
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    if (!stage) {
        return false;
    }
    const std::shared_ptr<const NStageData>& row = stage->TryGameData().TryStageData();
    if (!row) {
        return false;
    }
    // With the parameters mode name, "10", "20", a lost stage of index or chapter 15 passes and
    // one of 21 does not.
    return RangeTest(mode == NGameMode::Adventure ? row->m_StageIndex : row->m_Chapter, condition, 1, 2);
}

// The conditions a scene change can decide.
bool DecidesSceneChange(CONDITION_TYPE type) {
    // Both kinds are answered from the present state, without trigger parameters. IndexOffers uses
    // this test to fill the scene-change list and CheckCondition decides the same two kinds under
    // None, so the two places have to change together.
    return type == CONDITION_TYPE::Enter_Game || type == CONDITION_TYPE::StageClearIndex;
}

std::size_t Slot(CONDITION_TYPE type) {
    return static_cast<std::size_t>(type);
}

}  // namespace

// The pointer is borrowed from the offer row and lasts only as long as that row. A step outside
// the list gives null.
const NCRMProductData::NCRMProductDetail* NShopPackageInven::NCRMInstance::Detail() const {
    if (!data || step < 0 || static_cast<std::size_t>(step) >= data->m_Details.size()) {
        return nullptr;
    }
    return data->m_Details[static_cast<std::size_t>(step)].get();
}

// None stands for the scene change and carries no parameters; CheckCondition then looks at the
// battle mode and the adventure depth itself.
void NShopPackageInven::OnNotifyChangeSceneStage() {
    Show_CRM(CONDITION_TYPE::None);
}

// The parameters go out in the order CheckCondition reads them: the owned flag, then the item
// type's name. The instance wins when both arguments are given, and a touch on table data alone
// counts as not owned.
void NShopPackageInven::Show_CRM_Touch_Item(const NItemInstance* inst, const NItemData* data) {
    std::string owned = "0";
    std::string typeName;
    if (inst) {
        typeName = eng::EnumToString(inst->GetItemType());
        // Having an instance is not enough to count as owned: its sequence number must be nonzero
        // and found in the inventory.
        if (inst->ItemSeq() != 0 && NItemInven::Instance().FindItemInst(std::to_string(inst->ItemSeq()))) {
            owned = "1";
        }
    } else if (data) {
        typeName = eng::EnumToString(data->m_ItemType);
    }
    // Without this stop, a condition that has no parameters would pass on a touch that names no
    // item type.
    if (typeName.empty()) {
        return;
    }
    Show_CRM(CONDITION_TYPE::Touch_Item, {std::move(owned), std::move(typeName)});
}

// The source is read from the shop at the moment of the call, so LotteryFrom has to be set before
// this runs.
void NShopPackageInven::Show_CRM_From_Lottery() {
    const InLotteryForm from = NShopInven::Instance().LotteryFrom;
    if (from == InLotteryForm::None) {
        return;
    }
    Show_CRM(CONDITION_TYPE::From_Lottery, {std::string(eng::EnumToString(from))});
}

// The currency is stored before the trigger goes out, and stays stored afterwards until another
// shortage replaces it or ClearCRM resets it. None leaves the earlier one in place.
void NShopPackageInven::Show_CRM_ShortOfWealth(WealthType shortage_wealth) {
    if (shortage_wealth == WealthType::None) {
        return;
    }
    m_ShortOfWealth = shortage_wealth;
    Show_CRM(CONDITION_TYPE::ShortOfWealth, {std::string(eng::EnumToString(shortage_wealth))});
}

// The entered mode travels as the parameter here, whereas the scene-change trigger tests the same
// condition against the current battle's mode.
void NShopPackageInven::Show_CRM_Enter_Game(NGameMode mode) {
    if (mode == NGameMode::None) {
        return;
    }
    Show_CRM(CONDITION_TYPE::Enter_Game, {std::string(eng::EnumToString(mode))});
}

// Nothing means that offers can't be judged at this moment; an empty list means that they were
// judged and none passed. Callers have to keep the two apart.
std::optional<NShopPackageInven::OfferList> NShopPackageInven::Effective_CRMDatas(NSceneStage stage,
                                                                                  CONDITION_TYPE sct,
                                                                                  const Params& ctparams) {
    // The query is optional: while none is set, no tutorial counts as playing.
    const bool tutorialPlaying = sm_TutorialPlayingQuery && sm_TutorialPlayingQuery();
    if (stage == NSceneStage::SceneStage_None || !m_EnablePopup || tutorialPlaying ||
        !NDataManager::sm_Instance || !NDataManager::LoadComplete() || NShopInven::Instance().DirtyFlag) {
        return std::nullopt;
    }
    // This has to run before the lists by condition are read, since it rebuilds them when the
    // offer table has changed.
    EnableProductDatas();
    OfferList effective;
    if (Slot(sct) >= m_OffersByCondition.size()) {
        return effective;
    }
    // PickDetail reads the cached marks without checking the day, so the day is settled once
    // before the loop. Otherwise yesterday's marks could still hide offers.
    RollMarksDay();
    // Only the offers a trigger of this kind can pass are tested, in table order.
    const OfferList& candidates = m_OffersByCondition[Slot(sct)];
    effective.reserve(candidates.size());
    for (const std::shared_ptr<const NCRMProductData>& offer : candidates) {
        // PickDetail serves only as a test that some entry can be shown. Its fallback keeps a
        // failed draw from dropping the offer, and the entry it picked is not kept, so a later
        // pick draws again.
        if (CheckCondition(offer.get(), stage, sct, ctparams) && PickDetail(offer.get(), -1)) {
            effective.push_back(offer);
        }
    }
    return effective;
}

// Has two ways to decide. For a scene change the first condition that can be judged settles the
// answer; for other triggers the conditions of that kind are alternatives, and one that passes is
// enough.
bool NShopPackageInven::CheckCondition(const NCRMProductData* data, NSceneStage stage, CONDITION_TYPE sct,
                                       const Params& ctparams) const {
    if (!data || !data->ShowScene(stage)) {
        return false;
    }
    if (sct == CONDITION_TYPE::None) {
        // An Enter_Game condition is judged only in the game scene; elsewhere it is passed over
        // and the next condition gets its turn.
        for (const std::shared_ptr<NCRMProductData::CRMCondition>& condition : data->m_ShowConditions) {
            if (!condition) {
                continue;
            }
            if (condition->condition == CONDITION_TYPE::Enter_Game) {
                // The stage is the session's current one (Show_CRM asks only with a session).
                if (stage == NSceneStage::SceneStage_Game) {
                    return Contains(condition->condition_param,
                                    std::string(eng::EnumToString(NBattleStartHooks::GameMode())));
                }
            } else if (condition->condition == CONDITION_TYPE::StageClearIndex) {
                // This answer is final, even when it is no: at depth 25 a range of "10" to "20"
                // refuses the offer without trying the conditions after it.
                return RangeTest(AdventureDepth(), condition->condition_param, 0, 1);
            }
        }
        // Reached when no condition could be judged. An offer without conditions shows on any
        // scene change its scene test allows; one that waits for another trigger, such as a
        // touched item, does not.
        return data->m_ShowConditions.empty();
    }
    for (const std::shared_ptr<NCRMProductData::CRMCondition>& condition : data->m_ShowConditions) {
        if (!condition || condition->condition != sct) {
            continue;
        }
        const Params& params = condition->condition_param;
        // A condition without parameters accepts every trigger of its kind.
        if (params.empty()) {
            return true;
        }
        bool passes = false;
        switch (sct) {
            case CONDITION_TYPE::Touch_Item: {
                // An offer for owned items ignores a touch on an item the player does not hold.
                const bool ownedOnly = params[0] == "1";
                // Only a given flag other than "1" blocks the offer; a missing or empty flag does
                // not.
                if (ownedOnly && !ctparams.empty() && !ctparams[0].empty() && ctparams[0] != "1") {
                    break;
                }
                // A condition of "1" and a type name passes for an owned item of that type and not
                // for one the player lacks. With "0" in front, both pass.
                passes = ctparams.size() >= 2 && !ctparams[1].empty() && Contains(params, ctparams[1]);
                break;
            }
            case CONDITION_TYPE::From_Lottery:
            case CONDITION_TYPE::Enter_Game:
            case CONDITION_TYPE::ShortOfWealth:
                passes = FirstParamNamed(params, ctparams);
                break;
            case CONDITION_TYPE::StageClearIndex:
                // The depth is read from the user instance, so the trigger's own parameters play
                // no part here or for a lost game.
                passes = RangeTest(AdventureDepth(), params, 0, 1);
                break;
            case CONDITION_TYPE::Lose_Game:
                passes = LoseGamePasses(params);
                break;
            // A kind without a case here can pass only through the empty parameter list above.
            default:
                break;
        }
        if (passes) {
            return true;
        }
    }
    return false;
}

namespace {

// The catalogue's state of an entry's product: its real-money record, the instance that counts its buys,
// and whether it reached its buy limit (the record's, else the row's).
struct HeldState {
    // Both pointers are borrowed from the shop, so the state is meant for use within one call and
    // not for keeping.
    const NetCashProductInfo* cash = nullptr;
    const NProductInstance* held = nullptr;
    bool soldOut = false;
};

// The catalogue's instance of a product, without taking a share of it.
const NProductInstance* HeldInstance(const NShopInven& shop, int productIndex) {
    const auto& held = shop.ProductInstMap();
    const auto found = held.find(productIndex);
    return found == held.end() ? nullptr : found->second.get();
}

// The real-money record is looked up first. When there is one, its shop index finds the instance;
// otherwise the entry's product id is itself the index.
HeldState HeldStateOf(const NCRMProductData::NCRMProductDetail& entry) {
    const NShopInven& shop = NShopInven::Instance();
    HeldState state;
    state.cash = shop.FindCashProductInfo(entry.m_ProductId);
    if (state.cash) {
        state.held = HeldInstance(shop, static_cast<int>(state.cash->shop_index));
        // Without an instance there is no buy count, so the product isn't sold out. With a limit
        // of 3, a count of 2 can still buy and a count of 3 cannot.
        state.soldOut = state.held && state.cash->sell_restrict != 0 &&
                        state.held->BaseInfo().BuyCount >= state.cash->sell_restrict_cnt;
        return state;
    }
    state.held = HeldInstance(shop, entry.m_ProductId);
    const NProductData* row = state.held ? state.held->ProductData().get() : nullptr;
    // A row limit of 0 or less means no limit.
    state.soldOut = row && row->m_maxBuy > 0 && state.held->BaseInfo().BuyCount >= row->m_maxBuy;
    return state;
}

}  // namespace

// Tells of the buy limit alone; the sale period, the selling state and the needed product are
// tested only by EntryCanBeBought.
bool NShopPackageInven::IsDetailSoldOut(const NCRMProductData::NCRMProductDetail& entry) {
    return HeldStateOf(entry).soldOut;
}

bool NShopPackageInven::EntryCanBeBought(const NCRMProductData::NCRMProductDetail& entry) const {
    const HeldState state = HeldStateOf(entry);
    if (state.soldOut) {
        return false;
    }
    // The sale period is tested before the shortcut for held products, so an instance in the
    // catalogue doesn't get an entry past a closed period.
    if (state.cash) {
        eng::DateTime start;
        eng::DateTime end;
        if (!NProductInstance::GetProductPossibleBuy(state.cash, start, end)) {
            return false;
        }
    }
    // An instance in the catalogue is enough from here on; the table row's selling state and
    // needed product are tested only without one.
    if (state.held) {
        return true;
    }
    NDataManager* manager = NDataManager::sm_Instance.Get();
    const std::shared_ptr<const NProductData> row =
        manager ? manager->FindProductData(entry.m_ProductId) : nullptr;
    if (!row || (row->m_SellingState != NSellingState::Selling &&
                 row->m_SellingState != NSellingState::ApproachingSoldOut)) {
        return false;
    }
    if (row->m_needProduct < 1) {
        return true;
    }
    // The needed product must have been bought at least once. One that the catalogue doesn't hold
    // has no count and blocks this entry too.
    const NProductInstance* needed = HeldInstance(NShopInven::Instance(), row->m_needProduct);
    return needed && needed->BaseInfo().BuyCount != 0;
}

// The entry point for callers outside a trigger test: it settles the day of the marks first, then
// hands out a shared entry in place of PickDetail's borrowed pointer.
std::shared_ptr<const NCRMProductData::NCRMProductDetail> NShopPackageInven::GetDetail(
    const NCRMProductData* data, int detail_index) {
    RollMarksDay();
    const NCRMProductData::NCRMProductDetail* picked = PickDetail(data, detail_index);
    // A pick exists only when the offer does, so the loop below can read data without a null test
    // of its own.
    if (!picked) {
        return nullptr;
    }
    // The entry shared with the offer row that holds it.
    for (const std::shared_ptr<NCRMProductData::NCRMProductDetail>& entry : data->m_Details) {
        if (entry.get() == picked) {
            return entry;
        }
    }
    return nullptr;
}

// An index within the list returns that entry as it is, without the marks, the chance or the buy
// tests. Any other index, such as -1, asks for a draw. The caller must have run RollMarksDay.
const NCRMProductData::NCRMProductDetail* NShopPackageInven::PickDetail(const NCRMProductData* data,
                                                                        int detail_index) {
    if (!data) {
        return nullptr;
    }
    if (detail_index >= 0 && static_cast<std::size_t>(detail_index) < data->m_Details.size()) {
        return data->m_Details[static_cast<std::size_t>(detail_index)].get();
    }
    // A group marked for today hides every entry of the offer.
    if (data->m_ShowGroupId >= 1 && MarkedToday(true, data->m_ShowGroupId, *data, nullptr)) {
        return nullptr;
    }
    // Entries draw one after another in list order. With chances 0.3 and 0.5, draws of 0.6 and 0.4
    // pick the second entry, and draws of 0.6 and 0.9 return the first as the fallback.
    const NCRMProductData::NCRMProductDetail* fallback = nullptr;
    for (const std::shared_ptr<NCRMProductData::NCRMProductDetail>& entry : data->m_Details) {
        // An entry with a chance of 0 or less is left out entirely, so it can't become the
        // fallback either.
        if (!entry || entry->m_ShowChance <= 0.0f ||
            MarkedToday(false, entry->m_ProductId, *data, entry.get()) || !EntryCanBeBought(*entry)) {
            continue;
        }
        // The chances choose among the eligible entries; the first eligible one shows when every draw fails.
        if (eng::Random::Value() > entry->m_ShowChance) {
            if (!fallback) {
                fallback = entry.get();
            }
            continue;
        }
        return entry.get();
    }
    // Null here means that no entry was eligible, not that the draws were unlucky.
    return fallback;
}

// The catalogue's own instance comes first because it carries the buy count. Otherwise each call
// builds a new instance from the table row, and that one is not added to the catalogue here.
std::shared_ptr<NProductInstance> NShopPackageInven::FindProduct(int productIndex) {
    if (std::shared_ptr<NProductInstance> held = NShopInven::Instance().FindProductInst(productIndex)) {
        return held;
    }
    NDataManager* manager = NDataManager::sm_Instance.Get();
    std::shared_ptr<const NProductData> row = manager ? manager->FindProductData(productIndex) : nullptr;
    // A row that carries another index than the one asked for is refused, as is one that is not on
    // sale.
    if (!row || row->m_ProductIndex != productIndex ||
        (row->m_SellingState != NSellingState::Selling &&
         row->m_SellingState != NSellingState::ApproachingSoldOut)) {
        return nullptr;
    }
    return std::make_shared<NProductInstance>(std::move(row));
}

// The first entry alone decides for the whole offer; a missing row or a needed group of 0 or less
// means no.
bool NShopPackageInven::IsLinkProductCRM(const NCRMProductData* data) {
    if (!data || data->m_Details.empty() || !data->m_Details.front()) {
        return false;
    }
    NDataManager* manager = NDataManager::sm_Instance.Get();
    const std::shared_ptr<const NProductData> row =
        manager ? manager->FindProductData(data->m_Details.front()->m_ProductId) : nullptr;
    return row && row->m_needGroup > 0;
}

// Keeps the offers that have entries, in table order, and rereads them only when the table
// changes. Before the data is loaded it returns the list as it stands. The reference shows later
// rebuilds and is emptied by ClearCRM.
const NShopPackageInven::OfferList& NShopPackageInven::EnableProductDatas() {
    NDataManager* manager = NDataManager::sm_Instance.Get();
    if (!manager || !NDataManager::LoadComplete()) {
        return m_EnableProductDatas;
    }
    const auto& table = manager->DATA_CRM_PRODUCT_MAP();
    // The revision alone is not enough: ClearCRM empties the list without touching the revision,
    // and the flag is what forces the next read.
    if (m_ReadEnableData && m_EnableDataRevision == table.Revision()) {
        return m_EnableProductDatas;
    }
    m_EnableProductDatas.clear();
    for (const auto& [id, offer] : table) {
        if (offer && !offer->m_Details.empty()) {
            m_EnableProductDatas.push_back(offer);
        }
    }
    m_ReadEnableData = true;
    m_EnableDataRevision = table.Revision();
    // The index is built from the finished list, so it has to come after the loop.
    IndexOffers();
    return m_EnableProductDatas;
}

// Sorts the offers into one list for each trigger kind, so that a trigger tests only those it
// could pass. An offer may stand in several lists, but once at most in each.
void NShopPackageInven::IndexOffers() {
    for (OfferList& list : m_OffersByCondition) {
        list.clear();
    }
    for (const std::shared_ptr<const NCRMProductData>& offer : m_EnableProductDatas) {
        // Remembers the kinds already filed for this offer: two Touch_Item conditions still list
        // it once, so it can't be offered twice for one touch.
        std::array<bool, static_cast<std::size_t>(CONDITION_TYPE::Max)> listed{};
        // A scene change passes an offer without conditions, or one that a scene-change condition decides.
        bool sceneChange = offer->m_ShowConditions.empty();
        for (const std::shared_ptr<NCRMProductData::CRMCondition>& condition : offer->m_ShowConditions) {
            if (!condition || Slot(condition->condition) >= listed.size()) {
                continue;
            }
            sceneChange = sceneChange || DecidesSceneChange(condition->condition);
            // None is left out because its slot is the scene-change list, filled once after the
            // loop.
            if (condition->condition != CONDITION_TYPE::None && !listed[Slot(condition->condition)]) {
                listed[Slot(condition->condition)] = true;
                m_OffersByCondition[Slot(condition->condition)].push_back(offer);
            }
        }
        if (sceneChange) {
            m_OffersByCondition[Slot(CONDITION_TYPE::None)].push_back(offer);
        }
    }
}

// Reads a saved mark once and answers from the map afterwards. Marks are kept by group or product
// id, so offers that share an id share the answer. The day must be settled first; for a group the
// detail is not used.
bool NShopPackageInven::MarkedToday(bool group, int id, const NCRMProductData& data,
                                    const NCRMProductData::NCRMProductDetail* detail) {
    std::unordered_map<int, bool>& marks = group ? m_GroupMarks : m_ProductMarks;
    const auto known = marks.find(id);
    if (known != marks.end()) {
        return known->second;
    }
    const bool marked =
        NCRMProductData::IsMarkedToday(group ? data.WatchTodayKey() : NCRMProductData::WatchTodayKey(detail));
    marks.emplace(id, marked);
    return marked;
}

void NShopPackageInven::RollMarksDay() {
    // A mark counts for the local day it was set on: a new day (or a clock set back) reads every mark again.
    // The day's bounds are kept in UTC, so that the common case asks the clock alone.
    const eng::DateTime utcNow = eng::DateTime::UtcNow();
    // The end is exclusive, as it is the start of the next day. Equal bounds, as ClearCRM leaves
    // them, hold no time at all, so the next call always works out the day.
    if (m_MarksDayStartUtc <= utcNow && utcNow < m_MarksDayEndUtc) {
        return;
    }
    const eng::DateTime today = utcNow.ToLocalTime().Date();
    // Nine hours ahead of UTC, the local day starts at 15:00 UTC on the day before. The extra day
    // is added to the local date and converted afterwards, so the end is the next local midnight.
    m_MarksDayStartUtc = today.ToUniversalTime();
    m_MarksDayEndUtc = today.AddDays(1).ToUniversalTime();
    m_GroupMarks.clear();
    m_ProductMarks.clear();
}

// True means that the entry may show: neither its group nor its product is marked. It relies on
// the caller for RollMarksDay.
bool NShopPackageInven::NotWatchedToday(const NCRMProductData& data,
                                        const NCRMProductData::NCRMProductDetail& detail) {
    if (data.m_ShowGroupId >= 1 && MarkedToday(true, data.m_ShowGroupId, data, &detail)) {
        return false;
    }
    return !MarkedToday(false, detail.m_ProductId, data, &detail);
}

bool NShopPackageInven::IsNotWatchToday(const NCRMProductData& data,
                                        const NCRMProductData::NCRMProductDetail* detail) {
    // No entry gives the same answer as a marked one.
    if (!detail) {
        return false;
    }
    RollMarksDay();
    return NotWatchedToday(data, *detail);
}

// Writes the saved marks first and then the cached ones. A group's mark is cached even without an
// entry, so switching it off brings back the group's other offers as well.
void NShopPackageInven::WriteWatchTodayMarks(const NCRMProductData& data,
                                             const NCRMProductData::NCRMProductDetail* detail, bool on) {
    if (on) {
        data.SaveNotWatchToday(detail);
    } else {
        data.ClearNotWatchToday(detail);
    }
    // The cache of today follows what was written.
    RollMarksDay();
    // Assignment replaces an answer cached earlier today, which emplace in MarkedToday would leave
    // alone. The day was settled just before, so these entries aren't cleared with yesterday's.
    if (data.m_ShowGroupId >= 1) {
        m_GroupMarks[data.m_ShowGroupId] = on;
    }
    if (detail) {
        m_ProductMarks[detail->m_ProductId] = on;
    }
}

// Returns the offers to their unread state. Only the cached marks go; the saved ones stay and are
// read again on demand.
void NShopPackageInven::ClearCRM() {
    m_ShortOfWealth = WealthType::None;
    m_LastCRMTrigger.reset();
    m_EnableProductDatas.clear();
    m_ReadEnableData = false;
    for (OfferList& list : m_OffersByCondition) {
        list.clear();
    }
    m_OpenDataStack.clear();
    m_GroupMarks.clear();
    m_ProductMarks.clear();
    m_MarksDayStartUtc = eng::DateTime();
    m_MarksDayEndUtc = eng::DateTime();
}
