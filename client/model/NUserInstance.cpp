/*
 * Keeps the signed-in account: its base record, auto-charging wealth, day change, chapter
 * requests, formation levels and tutorial progress. An auto-charging count can live twice, in the
 * base record and in a state object for its wealth type; the setters write both and the getters
 * move to the object once it is ready. Update does nothing until StartWealthSync, then checks the
 * charge at most once a second until ClearWealth. Clear drops the account's data between logins,
 * and other code reaches the component through the static instance that Awake sets.
 */
#include "client/model/NUserInstance.h"
#include "client/base/NUtil.h"

#include "client/base/NConfigManager.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NTutoData.h"
#include "client/model/shop/CrystalInfo.h"
#include "client/model/shop/DaggerInfo.h"
#include "client/model/shop/NShopInven.h"
#include "client/model/shop/NShopPackageInven.h"
#include "client/model/shop/SkullInfo.h"
#include "client/model/social/NEventInven.h"
#include "client/model/NSessionStores.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>

using WealthDefine = NConstantsCS::WealthDefine;

void NUserInstance::Awake() {
    sm_Instance = eng::Ref<NUserInstance>(this);
}

void NUserInstance::Start() {
    MarkChapterInfoDirty();
}

void NUserInstance::MarkChapterInfoDirty() {
    // Only cells already asked for are stored, so an empty set makes every chapter in range due
    // again.
    m_AskedChapterInfo.clear();
}

bool NUserInstance::IsChapterInRange(int chapter, NLevelOfDifficulty difficulty) {
    const int level = static_cast<int>(difficulty);
    if (chapter < 0 || level < 0 || level >= kDifficultyCount) {
        return false;
    }
    // The grid follows the chapter table, so chapters added by the data are asked for too.
    int count = 0;
    if (NDataManager* data = NDataManager::sm_Instance.Get()) {
        for (const auto& entry : data->GetChapterDataMap()) {
            // Takes the highest id plus one, not the number of rows: ids 0, 1 and 24 give 25, so
            // chapter 24 is in range, and so are the gaps below it.
            count = std::max(count, entry.first + 1);
        }
    }
    return chapter < (count > 0 ? count : kChapterCount);
}

void NUserInstance::Update() {
    if (!m_UpdateWealthSync) {
        return;
    }
    m_ProcTime += eng::Time::UnscaledDeltaTime();
    if (m_ProcTime < 1.0f) {
        return;
    }
    // Time beyond the second is dropped, so a long frame gives one check, not a burst of them.
    m_ProcTime = 0.0f;
    RunWealthCheck();
}

eng::DateTime NUserInstance::GetNow() {
    return NUtil::ServerNow();
}

void NUserInstance::SetGold(std::int64_t value) {
    // A counter is never negative; a larger total than 32 bits hold is kept as it stands.
    m_BaseInfo.gold = std::max<std::int64_t>(value, 0);
}

void NUserInstance::SetCrystal(std::uint32_t value) {
    SetCharged(m_BaseInfo.crystal, WealthType::Crystal, value);
}

void NUserInstance::SetDagger(std::uint32_t value) {
    SetCharged(m_BaseInfo.dagger, WealthType::Dagger, value);
}

void NUserInstance::SetSkulStamina(std::uint32_t value) {
    SetCharged(m_BaseInfo.skull, WealthType::Skull, value);
}

void NUserInstance::SetTowerKey(std::uint32_t value) {
    SetCharged(m_BaseInfo.light_key, WealthType::LightKey, value);
}

void NUserInstance::SetCharged(std::uint32_t& field, WealthType type, std::uint32_t value) {
    // The record is written even when a state object exists, because ChargedCount falls back to it
    // while the object is missing or not ready.
    field = value;
    UpdateWealthCount(type, value);
}

std::uint32_t NUserInstance::ChargedCount(WealthType type, std::uint32_t field) const {
    const WealthInfo* info = GetWealthInfo(type);
    // An object that exists but is not ready is passed over, so its unsynchronised count never
    // hides the record's value.
    return info && info->IsReady() ? info->Count() : field;
}

std::uint32_t NUserInstance::GetWealthCount(WealthType type) const {
    const WealthInfo* info = GetWealthInfo(type);
    return info ? info->Count() : 0;
}

void NUserInstance::UpdateWealthCount(WealthType type, std::uint32_t count) {
    if (WealthInfo* info = GetWealthInfo(type)) {
        info->SetCount(count);
    }
}

void NUserInstance::SetWealthInfo(WealthType type, std::unique_ptr<WealthInfo> info) {
    m_WealthInfoMap[type] = std::move(info);
}

void NUserInstance::CreateWealthInfo() {
    // Objects already registered stay, so a repeated StartWealthSync keeps their charge state.
    if (!m_WealthInfoMap.contains(WealthType::Crystal)) {
        m_WealthInfoMap[WealthType::Crystal] = std::make_unique<CrystalInfo>();
    }
    if (!m_WealthInfoMap.contains(WealthType::Dagger)) {
        m_WealthInfoMap[WealthType::Dagger] = std::make_unique<DaggerInfo>();
    }
    if (!m_WealthInfoMap.contains(WealthType::Skull)) {
        m_WealthInfoMap[WealthType::Skull] = std::make_unique<SkullInfo>();
    }
}

void NUserInstance::ClearWealth() {
    m_UpdateWealthSync = false;
    m_WealthInfoMap.clear();
}

void NUserInstance::StartWealthSync() {
    CreateWealthInfo();
    m_UpdateWealthSync = true;
    // Starts at the one-second threshold, so the next Update runs the check instead of waiting a
    // second first.
    m_ProcTime = 1.0f;
}

std::uint32_t NUserInstance::CrystalAutoChargeCountOf(const NUserInstance* user) {
    if (!user) {
        // Without an account there is no level to grow from, so the constant maximum is returned.
        return WealthDefine::GCRYSTAL_AUTO_CHARGE_CNT_MAX;
    }
    const float grown = static_cast<float>(user->UserLevel()) * WealthDefine::GCRYSTAL_AUTO_CHARGE_MUL_FACTOR;
    // The grown part loses its fraction before the sum: a product of 3.5 adds 3.
    return WealthDefine::GCRYSTAL_AUTO_CHARGE_SUM_FACTOR + static_cast<std::uint32_t>(std::trunc(grown));
}

std::uint32_t NUserInstance::CrystalAutoChargeCount() const {
    return CrystalAutoChargeCountOf(this);
}

int NUserInstance::UserLevel() const {
    // Experience is 64 bits but the level lookup takes an int, so it is capped at 2147483647
    // first; a plain cast of 3000000000 would come out negative where int has 32 bits.
    return NDataManager::GetUserLevel(
        static_cast<int>(std::min<std::uint64_t>(m_BaseInfo.user_exp, 0x7fffffff)));
}

void NUserInstance::UpdateChangeLoginTime() {
    // Compares calendar dates, not elapsed time: 23:59 followed by 00:01 is a new day, while 00:01
    // to 23:59 on one date is not.
    if (GetNow().Date() != LastLoginTime.Date()) {
        OnChangeLoginTime();
    }
}

void NUserInstance::OnChangeLoginTime() {
    // Stamped first, so the next UpdateChangeLoginTime on the same date finds equal dates and does
    // not run this again.
    LastLoginTime = GetNow();
    NShopPackageInven& packages = NShopPackageInven::Instance();
    packages.DirtyDay_7DayEvent = true;
    packages.DirtyDay_7DayRuby = true;
    NShopInven& shop = NShopInven::Instance();
    shop.DirtyFlag = true;
    shop.DirtyDay = true;
    packages.DirtyDay = true;
    if (NEventInven* events = NEventInven::sm_Instance.Get()) {
        events->OnChangeLoginTime();
    }
    sm_OnChangeLoginTime.Run();
}

bool NUserInstance::IsMasterCard(std::string_view cardGuid) const {
    // The empty guid is refused before the comparison, since it would otherwise match a master
    // hero whose own guid is empty.
    return !cardGuid.empty() && MasterCardInst && MasterCardInst->m_CardGuid == cardGuid;
}

bool NUserInstance::IsCommander() {
    const NUserInstance* user = sm_Instance.Get();
    // Relies on the numeric order of UserTypeCode: a new kind of account with a value above 3
    // would count as a commander.
    return user && static_cast<int>(user->m_UserType) > 3;
}

bool NUserInstance::IsChapterInfoDirty(int chapter, NLevelOfDifficulty difficulty) const {
    // A chapter out of range is reported as not dirty, so it is never due for a request.
    return IsChapterInRange(chapter, difficulty) &&
           !m_AskedChapterInfo.contains({chapter, static_cast<int>(difficulty)});
}

void NUserInstance::RearmChapterInfo(int chapter, NLevelOfDifficulty difficulty) {
    m_AskedChapterInfo.erase({chapter, static_cast<int>(difficulty)});
}

void NUserInstance::OnDestroy() {
    // Only the registered component clears the static reference; if another one has taken its
    // place in Awake, destroying the old one leaves the new one reachable.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

WealthInfo* NUserInstance::GetWealthInfo(WealthType type) const {
    auto found = m_WealthInfoMap.find(type);
    // The map keeps ownership. The pointer dies when SetWealthInfo replaces that type or
    // ClearWealth empties the map, so it should not be held across either.
    return found != m_WealthInfoMap.end() ? found->second.get() : nullptr;
}

int NUserInstance::CampIndex(NFormationType campType) {
    // Maps FormationType_32 to 0 and the three values after it to 1 to 3, which needs these enum
    // values to stay consecutive.
    const int index = static_cast<int>(campType) - static_cast<int>(NFormationType::FormationType_32);
    return index >= 0 && index < kCampTypeCount ? index : -1;
}

void NUserInstance::SetCampTypeLevel(NFormationType campType, std::uint16_t value) {
    if (const int index = CampIndex(campType); index >= 0) {
        m_CampTypeLevel[index] = value;
    }
}

std::uint16_t NUserInstance::CampTypeLevel(NFormationType campType) const {
    const int index = CampIndex(campType);
    return index >= 0 ? m_CampTypeLevel[index] : std::uint16_t{0};
}

int NUserInstance::LastClearedTutorialIndex(const std::vector<NetTutorialInfo>& list) {
    int last = 0;
    for (const NetTutorialInfo& record : list) {
        const bool cleared = (static_cast<std::int32_t>(record.TutorialState) &
                              static_cast<std::int32_t>(NTutorialState::TutorialClear)) != 0;
        // The order of the records does not matter: with 5 and 12 cleared, 20 not cleared and 9001
        // cleared, the result is 12.
        if (cleared && record.TutorialIndex < 9000 && static_cast<int>(record.TutorialIndex) > last) {
            last = static_cast<int>(record.TutorialIndex);
        }
    }
    return last;
}

NetTutorialInfo& NUserInstance::GetTutorialInfo(std::uint32_t tutorialIndex) {
    if (!m_Tutolist) {
        m_Tutolist.emplace();
    }
    for (NetTutorialInfo& info : *m_Tutolist) {
        if (info.TutorialIndex == tutorialIndex) {
            return info;
        }
    }
    // The reference points into the vector, so a later call that adds another record may move the
    // storage and leave it dangling. Use it before asking for a different tutorial.
    NetTutorialInfo& made = m_Tutolist->emplace_back();
    made.TutorialIndex = tutorialIndex;
    return made;
}

bool NUserInstance::IsTutorialClear(int tutoIdx) const {
    if (!m_Tutolist || tutoIdx < 0) {
        return false;
    }
    for (const NetTutorialInfo& info : *m_Tutolist) {
        if (info.TutorialIndex == static_cast<std::uint32_t>(tutoIdx)) {
            // The first record with this index decides, even if a later duplicate is cleared. The
            // state is tested as a bit, so other bits may be set beside it.
            return (static_cast<std::int32_t>(info.TutorialState) &
                    static_cast<std::int32_t>(NTutorialState::TutorialClear)) != 0;
        }
    }
    return false;
}

int NUserInstance::GetNextTutorialIndex() const {
    const int last = GetLastTutorialIndex();
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        // A result equal to the last cleared index tells the caller that there is no next
        // tutorial, here because the table is not loaded.
        return last;
    }
    for (const auto& [index, row] : data->DATA_TUTODATA_MAP()) {
        if (index > last) {
            return index;
        }
    }
    return last;
}

bool NUserInstance::IsForceTutorial() const {
    // Strictly below: once the last cleared index equals the forced one, the chain counts as done.
    return m_LastTutorialIndex < GetForceTutorial();
}

int NUserInstance::GetForceTutorial() {
    return NConfigManager::ForceTutorialIndex();
}

eng::Task NUserInstance::ProcessTutorialCo() {
    co_await eng::NextFrame{};
    ProcessTutorial();
}

void NUserInstance::Clear() {
    // The next login fills the account kind, the introduction, the login time and the save values again;
    // the hero library is kept but must be fetched before it is trusted.
    MasterCardInst.reset();
    m_BaseInfo = NUserInfo();
    MarkChapterInfoDirty();
    std::fill(std::begin(m_CampTypeLevel), std::end(m_CampTypeLevel), std::uint16_t{0});
    m_LastTutorialIndex = 0;
    m_LastRaid = 0;
    // Also stops the charge check, so Update stays idle until the next StartWealthSync.
    ClearWealth();
    m_Invade_history.reset();
    m_Tutolist.reset();
    // Dropped together with the list, because records made locally by GetTutorialInfo must not
    // pass for the server's list.
    m_TutolistListed = false;
    m_TutoGameKeys.clear();
    LastStageIdx = 0;
    ClearProgress();
    m_AttendenceInstance.clear();
    m_AttendenceCheckList.clear();
    m_Birthday.reset();
    m_Dirty_ExistedCard = true;
    m_SkillMacro.Clear();
    m_ContinueTuto = false;
}

// The session reset empties this store for the next account.
static const NSessionStores::Join kUserInstanceStore{5, "NUserInstance",
                                                     &NSessionStores::ClearInstance<NUserInstance>};
