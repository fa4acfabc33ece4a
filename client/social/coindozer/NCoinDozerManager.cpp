/*
 * Runs the coin dozer scene: it counts coins, spawns and scores them, spins the slot, plays out
 * its rewards and keeps the server informed. Counts live in the event record that EventInfo finds;
 * AddCoin changes them and registers the delta, and Update_EventCoindozer sends the registered
 * deltas, which OnSyncAnswered drops or gives back. A spin goes from BeginRolling to
 * PlayRollingReward, then Update sees the reels stop and calls EndRolling, which queues the reward
 * for ServeRollReward. Start finds the event number, lays out the board and only then allows
 * spawning; OnDestroy restores the physics step.
 */
#include "client/social/coindozer/NCoinDozerManager.h"

#include "client/app/NAudioManager.h"
#include "client/app/NMainCamera.h"
#include "client/base/NUtil.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NRewardData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NNotice.h"
#include "client/model/social/NEventInven.h"
#include "client/net/session/NSession.h"
#include "client/social/coindozer/NCoinPushDozer.h"
#include "client/social/coindozer/NCoinRoller.h"
#include "client/social/coindozer/NCoinScoreGui.h"
#include "client/social/coindozer/NRollingRewardScrollGui.h"
#include "client/social/coindozer/NSceneCoinDozerRootGui.h"
#include "engine/cinema/CutScene.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/gui/GuiCamera.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiTweenRotation.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene3d/Camera.h"

#include <algorithm>
#include <cstdlib>

namespace {

using EventGame = NConstantsCS::EventGame;
using NCoinType = NCoinDozerManager::NCoinType;

// The record field that holds a kind's count, or null for a kind without one.
std::int32_t* CountField(NetEventInfo* info, NCoinType type) {
    if (!info) {
        return nullptr;
    }
    switch (type) {
        case NCoinType::NormalCoin:
            return &info->UserData1;
        case NCoinType::StarCoin:
            return &info->UserData2;
        case NCoinType::BoxCoin:
            return &info->UserData5;
        case NCoinType::RubyCoin:
            return &info->UserData6;
        case NCoinType::GoldCoin:
            return &info->UserData7;
        case NCoinType::WallCoin:
            break;
    }
    return nullptr;
}

// Relies on the enum's order: each value from NormalCoin to BoxCoin passes, so a kind added
// outside that span would be refused by AddCoin and not spawned.
bool IsCoinType(NCoinType type) {
    const auto value = static_cast<std::int32_t>(type);
    return value >= static_cast<std::int32_t>(NCoinType::NormalCoin) &&
           value <= static_cast<std::int32_t>(NCoinType::BoxCoin);
}

void SpawnWithBody(eng::SceneObject& coin, eng::SceneObject* platform, const eng::Vector3& at) {
    auto* body = coin.GetComponent<eng::Rigidbody>();
    if (!body) {
        body = coin.AddComponent<eng::Rigidbody>();
    }
    body->SetMass(2.0f);
    body->SetUseGravity(true);
    if (platform) {
        coin.SetParent(platform, true);
    }
    coin.SetPosition(at);
}

}  // namespace

// Returns a pointer into the event inventory's own list, so a write through it changes the shared
// record. Callers look it up again for each use instead of keeping it. Null when m_EventNum is not
// set or the list has no CoinDozer event with that number.
NetEventInfo* NCoinDozerManager::EventInfo() const {
    NEventInven* events = NEventInven::sm_Instance.Get();
    if (!events || !m_EventNum) {
        return nullptr;
    }
    for (NetEventInfo& info : events->m_EventInfoList) {
        if (info.eventType == NEventType::CoinDozer && info.eventNum == *m_EventNum) {
            return &info;
        }
    }
    return nullptr;
}

int NCoinDozerManager::Count(NCoinType coinType) const {
    const std::int32_t* field = CountField(EventInfo(), coinType);
    return field ? *field : 0;
}
// Writes the value as given, with no cap and no delta for the server. AddCoin is the way to make a
// change that must be sent.
void NCoinDozerManager::SetCount(NCoinType coinType, int value) {
    if (std::int32_t* field = CountField(EventInfo(), coinType)) {
        *field = value;
    }
}

int NCoinDozerManager::CoinCap(NCoinType coinType) {
    switch (coinType) {
        case NCoinType::NormalCoin:
            return EventGame::EVENT_GAME_DOZER_COIN_MAX;
        case NCoinType::StarCoin:
            return EventGame::EVENT_GAME_DOZER_STAR_MAX;
        case NCoinType::BoxCoin:
            return EventGame::EVENT_GAME_DOZER_ADD_BOX_MAX;
        case NCoinType::RubyCoin:
            return EventGame::EVENT_GAME_DOZER_ADD_RUBY_MAX;
        case NCoinType::GoldCoin:
            return EventGame::EVENT_GAME_DOZER_ADD_GOLD_BAR_MAX;
        case NCoinType::WallCoin:
            break;
    }
    return 0;
}

// Sums the least amounts of the reward's ruby lines and keeps the sum, so the table need not be
// read again. Lines of 10 and 5 give 15. A sum of 0 counts as not yet known, so the lookup repeats
// on the next call until the event and the data are there.
int NCoinDozerManager::GetRubyRewardCount() {
    const NetEventInfo* info = EventInfo();
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (m_RubyRewardCount == 0 && info && info->Data3 > 0 && data) {
        if (auto reward = data->FindRewardData(info->Data3)) {
            for (const NRewardData::RewardInfo& line : reward->GetRewardAll()) {
                if (line.reposit == NRewardReposit::RubyInven) {
                    m_RubyRewardCount += line.min;
                }
            }
        }
    }
    return m_RubyRewardCount;
}

int NCoinDozerManager::GetGoldRewardCount() {
    const NetEventInfo* info = EventInfo();
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (m_GoldRewardCount == 0 && info && info->Data4 > 0 && data) {
        if (auto reward = data->FindRewardData(info->Data4)) {
            for (const NRewardData::RewardInfo& line : reward->GetRewardAll()) {
                // Gold comes as an item, so the reposit alone is not enough: the line's item must
                // also be found and be of type MoneyMaterial.
                if (line.reposit != NRewardReposit::ItemInven) {
                    continue;
                }
                const auto item = data->FindItemData(line.index);
                if (item && item->m_ItemType == NItemType::MoneyMaterial) {
                    m_GoldRewardCount += line.min;
                }
            }
        }
    }
    return m_GoldRewardCount;
}

// Applies a gain or a spend to the record and registers what really changed. With a cap of 10 and
// a count of 9, adding 3 sets 10 and registers 1; at 10 it returns false. Spending 2 of 5 sets 3
// and registers -2, while spending 6 of 5 is refused before anything changes.
bool NCoinDozerManager::AddCoin(NCoinType coinType, int addCount) {
    if (addCount == 0 || coinType == NCoinType::WallCoin) {
        return true;
    }
    if (!IsCoinType(coinType)) {
        return false;
    }
    NetEventInfo* info = EventInfo();
    std::int32_t* field = CountField(info, coinType);
    const int count = field ? *field : 0;
    if (addCount < 0 && -addCount > count) {
        return false;
    }
    const int next = std::clamp(count + addCount, 0, CoinCap(coinType));
    // Only what fitted under the cap is a change: the server caps the same way, and a gain that found the
    // count full changed nothing to tell it of.
    const int change = next - count;
    if (addCount > 0 && change <= 0) {
        return false;
    }
    if (field) {
        *field = next;
    }
    RegistCoinSend(coinType, field ? change : addCount);
    // Normal coins wait for the sync timer, so a run of drops can go out as one request; the other
    // kinds are sent at once.
    if (coinType != NCoinType::NormalCoin) {
        Update_EventCoindozer(true);
    }
    return true;
}

// The enum value is the index into m_CoinPrefabList, so the list must hold its prefabs in the
// enum's order. The sign is checked on the signed value, because a negative one turned to size_t
// would be huge.
std::optional<NObjectTemplate> NCoinDozerManager::GetCoinPrefab(NCoinType coinType) const {
    const auto at = static_cast<std::size_t>(static_cast<std::int32_t>(coinType));
    if (static_cast<std::int32_t>(coinType) < 0 || at >= m_CoinPrefabList.size()) {
        return std::nullopt;
    }
    return m_CoinPrefabList[at];
}

// Only puts a coin on the board: no count changes here, so a caller that spends a coin must call
// AddCoin itself. Nothing spawns while m_ActiveDozer is false, as it is once leaving has begun.
void NCoinDozerManager::SpawnCoin(NCoinType coinType, const eng::Vector3& spawnPos) {
    if (!m_ActiveDozer) {
        return;
    }
    if (IsCoinType(coinType)) {
        if (const std::optional<NObjectTemplate> prefab = GetCoinPrefab(coinType)) {
            if (eng::SceneObject* coin = prefab->Instantiate()) {
                SpawnWithBody(*coin, m_CoinPlatform.Get(), spawnPos);
            }
        }
    }
    if (coinType == NCoinType::NormalCoin || coinType == NCoinType::StarCoin) {
        RefreshScreen();
    }
}

// Lays 15 starting coins, 3 rows of 5, 0.11 apart. Columns run from -0.22 to 0.22 in x and rows
// from -0.22 to 0 in z. It does not go through SpawnCoin, which tests m_ActiveDozer, because Start
// sets that flag only after this call.
void NCoinDozerManager::InitCoinPlatform() {
    eng::SceneObject* platform = m_CoinPlatform.Get();
    const std::optional<NObjectTemplate> prefab = GetCoinPrefab(NCoinType::NormalCoin);
    if (!platform || !prefab) {
        return;
    }
    const eng::Vector3 origin = platform->Position();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 5; ++column) {
            if (eng::SceneObject* coin = prefab->Instantiate()) {
                SpawnWithBody(*coin, platform,
                              origin + eng::Vector3(0.11f * static_cast<float>(column) - 0.22f, 0.0f,
                                                    0.11f * static_cast<float>(row) - 0.22f));
            }
        }
    }
}

// Lights at most one lamp per call, the first dark one whose index is below the coin count, so the
// row fills step by step. With 3 coins and lamps 0 and 1 lit, it lights 2. It puts out none.
void NCoinDozerManager::UpdateCoinLight() {
    const int coins = NorCoin();
    for (std::size_t i = 0; i < m_CoinLightList.size() && static_cast<int>(i) < coins; ++i) {
        eng::SceneObject* light = m_CoinLightList[i].Get();
        if (light && !light->ActiveSelf()) {
            light->SetActive(true);
            return;
        }
    }
}

// Puts out the last lit lamp and tells whether there was one. A lamp put out while the coin count
// still covers it comes on again through UpdateCoinLight.
bool NCoinDozerManager::UseCoinLight() {
    for (std::size_t i = m_CoinLightList.size(); i-- > 0;) {
        eng::SceneObject* light = m_CoinLightList[i].Get();
        if (light && light->ActiveSelf()) {
            light->SetActive(false);
            return true;
        }
    }
    return false;
}

void NCoinDozerManager::CoinScore(NCoinType coinType, const eng::Vector3& scorePos) {
    NCoinScoreGui* popup = nullptr;
    if (eng::SceneObject* shown = PushDialog(m_CoinScoreGuiPrefab)) {
        popup = shown->GetComponent<NCoinScoreGui>();
        eng::Camera* camera = m_MainCamera ? m_MainCamera->m_Camera.Get() : nullptr;
        eng::GuiCamera* guiCamera = eng::GuiCamera::FindForLayer(shown->Layer());
        eng::Camera* uiCamera = guiCamera ? guiCamera->GetCamera() : nullptr;
        if (popup && camera && uiCamera) {
            // The board and the GUI have separate cameras, so the point goes from the board's
            // world into viewport coordinates and from there into the GUI's world. Setting z to 0
            // keeps the popup on one plane.
            const eng::Vector3 viewport = camera->WorldToViewportPoint(scorePos + popup->m_Offset);
            eng::Vector3 at = uiCamera->ViewportToWorldPoint(viewport);
            at.z = 0.0f;
            shown->SetPosition(at);
        }
    }
    switch (coinType) {
        case NCoinType::NormalCoin:
            // A normal coin that scores adds nothing to the player's count; it only lengthens the
            // chain. The fifth shows 5, resets the chain to 0 and drops a star coin, which is
            // counted only when it scores itself.
            ++m_CoinChain;
            if (popup) {
                popup->SetCoinInfo(coinType, m_CoinChain);
            }
            if (m_CoinChain >= 5) {
                m_CoinChain = 0;
                SpawnCoin(NCoinType::StarCoin, {eng::Random::Range(-0.2f, 0.2f), 2.4f, 0.1f});
            }
            break;
        case NCoinType::StarCoin:
            AddCoin(coinType, 1);
            if (popup) {
                popup->SetCoinInfo(coinType, StarCoin());
            }
            break;
        case NCoinType::WallCoin:
            if (popup) {
                popup->SetCoinInfo(coinType, 0);
            }
            break;
        case NCoinType::GoldCoin:
        case NCoinType::RubyCoin:
        case NCoinType::BoxCoin: {
            if (AddCoin(coinType, 1)) {
                NNotice::OpenNotice(NUtil::Localize(eng::EnumToString(coinType)));
            }
            const int shown = coinType == NCoinType::GoldCoin   ? AddGold()
                              : coinType == NCoinType::RubyCoin ? AddRuby()
                                                                : AddBox();
            if (popup) {
                popup->SetCoinInfo(coinType, shown);
            }
            break;
        }
    }
    RefreshScreen();
}

void NCoinDozerManager::RegistCoinSend(NCoinType coin, int change) {
    auto [entry, added] = m_SendCoins.try_emplace(coin, SendCoin{coin, change});
    if (!added) {
        entry->second.coin_cnt += change;
    }
}

int NCoinDozerManager::GetCoinCnt(NCoinType coin) const {
    auto found = m_SendCoins.find(coin);
    return found != m_SendCoins.end() ? found->second.coin_cnt : 0;
}

// Sums the deltas of one kind over the syncs still waiting for an answer; two syncs with 3 and 2
// normal coins spent give -5. GetCoinCnt holds the part that has not been sent yet.
int NCoinDozerManager::GetInFlightCoinCnt(NCoinType coin) const {
    int total = 0;
    for (const auto& [sync, coins] : m_InFlight) {
        if (auto found = coins.find(coin); found != coins.end()) {
            total += found->second;
        }
    }
    return total;
}

void NCoinDozerManager::ClearCoinSend() {
    m_SendCoins.clear();
}

// The timer runs only while above 0, and a forced call starts it again, which puts off the next
// timed sync by a full COIN_SYNC_TIME. It is rearmed before the request, so it keeps going even
// when there was nothing to send.
void NCoinDozerManager::Update_EventCoindozer(bool bForce) {
    if (m_fCoinSyncAcc > 0.0f) {
        m_fCoinSyncAcc -= eng::Time::DeltaTime();
        if (m_fCoinSyncAcc <= 0.0f) {
            bForce = true;
        }
    }
    if (bForce) {
        m_fCoinSyncAcc = COIN_SYNC_TIME;
        Req_EventCoindozer();
    }
}

void NCoinDozerManager::Req_EventCoindozer() {
    NSession* session = NSession::sm_Session();
    if (!session) {
        return;
    }
    // Coins come only from the server: the request tells it the coins spent, never a gain.
    const int spent = std::max(0, -GetCoinCnt(NCoinType::NormalCoin));
    const int star = GetCoinCnt(NCoinType::StarCoin);
    const int box = GetCoinCnt(NCoinType::BoxCoin);
    const int ruby = GetCoinCnt(NCoinType::RubyCoin);
    const int gold = GetCoinCnt(NCoinType::GoldCoin);
    // Negative values become 0 before the cast, which would otherwise turn -1 into 4294967295.
    auto unsignedOf = [](int value) { return static_cast<std::uint32_t>(std::max(0, value)); };
    // With nothing to tell, the registry is still cleared, so a pending gain of normal coins is
    // dropped here and not set off against later spending.
    if (spent == 0 && star <= 0 && box <= 0 && ruby <= 0 && gold <= 0) {
        ClearCoinSend();
        return;
    }
    // The deltas stay until the server has answered: a sync that gets no answer gives them back to the
    // registry, so the next sync tells them again.
    const std::uint64_t sync = ++m_SyncCount;
    // The deltas move to m_InFlight under their own number before the task starts, so the answer
    // finds them even if it comes at once, and changes registered meanwhile belong to the next
    // sync.
    std::map<NCoinType, int>& sent = m_InFlight[sync];
    sent[NCoinType::NormalCoin] = -spent;
    sent[NCoinType::StarCoin] = std::max(0, star);
    sent[NCoinType::BoxCoin] = std::max(0, box);
    sent[NCoinType::RubyCoin] = std::max(0, ruby);
    sent[NCoinType::GoldCoin] = std::max(0, gold);
    ClearCoinSend();
    session->StartTask(
        session->Process_EventCoindozer(unsignedOf(spent), unsignedOf(star), unsignedOf(box),
                                        unsignedOf(ruby), unsignedOf(gold),
                                        [self = eng::Ref<NCoinDozerManager>(this), sync](bool answered) {
                                            if (NCoinDozerManager* manager = self.Get()) {
                                                manager->OnSyncAnswered(sync, answered);
                                            }
                                        }),
        "Process_EventCoindozer");
}

// An unanswered sync that spent 3 puts -3 back; if 2 more were spent meanwhile, the registry then
// holds -5 for the next request. An unknown number is ignored, so a sync is settled at most once.
void NCoinDozerManager::OnSyncAnswered(std::uint64_t sync, bool answered) {
    auto found = m_InFlight.find(sync);
    if (found == m_InFlight.end()) {
        return;
    }
    // A sync the server judged is done with, taken or refused (its counts come with the next answer); one
    // that got no answer is told again with the next sync.
    if (!answered) {
        for (const auto& [type, count] : found->second) {
            if (count != 0) {
                RegistCoinSend(type, count);
            }
        }
    }
    m_InFlight.erase(found);
}

void NCoinDozerManager::SetCoinMode(NCoinMode coinMode) {
    m_CoinMode = coinMode;
    SetCameraMode(coinMode);
    if (NCoinPushDozer* pusher = m_CoinPushDozer.Get()) {
        pusher->m_Activate = coinMode == NCoinMode::Dozer;
    }
    RefreshScreen();
}

void NCoinDozerManager::SetCameraMode(NCoinMode coinMode) {
    NMainCamera* camera = m_MainCamera.Get();
    if (!camera) {
        return;
    }
    eng::SceneObject* position = coinMode == NCoinMode::Roll ? m_CamRollPos.Get() : m_CamDozerPos.Get();
    eng::SceneObject* target = coinMode == NCoinMode::Roll ? m_CamRollTar.Get() : m_CamDozerTar.Get();
    if (position && target) {
        camera->SetCameraMove(position->Position(), target->Position(), false, 0.0f);
    }
}

bool NCoinDozerManager::IsCutScenePlaying() const {
    const eng::CutScene* cut = m_CutScene.Get();
    return cut && cut->State() == eng::CutSceneState::Playing;
}

// Sends pending changes before the question is put, so they are on their way whichever answer is
// given. Confirming runs ExeChangeToPreSceneStage by its name, so a rename must change the string
// as well.
void NCoinDozerManager::ChangeToPreSceneStage() {
    Update_EventCoindozer(true);
    NMessageBoxYesNo::OpenMessageBoxYesNo(NUtil::Localize("COIN_WILL_RESET"),
                                          NMessageBoxSlots::MakeRecord(this, "ExeChangeToPreSceneStage"),
                                          std::nullopt);
}

// Clearing m_ActiveDozer first makes a second confirm do nothing and stops SpawnCoin from reaching
// for the platform that is destroyed next.
void NCoinDozerManager::ExeChangeToPreSceneStage() {
    if (IsScreenFadePresent() || !m_ActiveDozer) {
        return;
    }
    m_ActiveDozer = false;
    if (eng::SceneObject* platform = m_CoinPlatform.Get()) {
        eng::World::DestroyImmediate(platform);
    }
    StartTask(LeaveCo(), "LeaveCo");
}

// Waits half a second, then drops this scene from the stage stack and sets the lobby, by way of
// its loading stage, as the target. The targets must be set before LoadToSceneStage, which takes
// no argument.
eng::Task NCoinDozerManager::LeaveCo() {
    co_await eng::Seconds(0.5f);
    if (NSession* session = NSession::sm_Session()) {
        session->PopSceneStage();
        session->SetToSceneStage(NSceneStage::SceneStage_LobbyLoading);
        session->SetToSubSceneStage(NSceneStage::SceneStage_Lobby);
    }
    LoadToSceneStage();
}

void NCoinDozerManager::RefreshScreen() const {
    if (NSceneCoinDozerRootGui* screen = NSceneCoinDozerRootGui::sm_Instance.Get()) {
        screen->UpdateGui();
    }
}

// ---- the slot and its effects ----

void NCoinDozerManager::BeginRolling() {
    if (!EventInfo() || StarCoin() <= 0) {
        return;
    }
    m_RollingStep = NRollingStep::ReqRolling;
    if (NSession* session = NSession::sm_Session()) {
        // A spin that fails is over: the slot takes a new one (the server's counts come with the next reply).
        session->StartTask(
            session->Process_EventCoindozerRoulette([self = eng::Ref<NCoinDozerManager>(this)](bool success) {
                NCoinDozerManager* manager = self.Get();
                if (!success && manager && manager->m_RollingStep == NRollingStep::ReqRolling) {
                    manager->m_RollingStep = NRollingStep::None;
                    manager->RefreshScreen();
                }
            }),
            "Process_EventCoindozerRoulette");
    }
    RefreshScreen();
}

void NCoinDozerManager::PlayRollingReward(NRollingReward rollingReward) {
    if (m_RollingStep != NRollingStep::ReqRolling) {
        // A reply to a spin this manager never asked for (it was sent before the scene was entered again):
        // nothing is shown and nothing queued.
        m_RollingStep = NRollingStep::None;
        RefreshScreen();
        return;
    }
    m_RollingReward = rollingReward;
    if (m_CoinRollerList.empty()) {
        return;
    }
    constexpr int kSymbolFaces = 5;
    constexpr int kFaces = 20;
    std::vector<int> pool;
    // A losing spin draws its faces from the five symbols without putting them back, so the first
    // five reels all differ, for example 3, 0 and 4 on three reels.
    if (rollingReward == NRollingReward::Nothing) {
        pool = {0, 1, 2, 3, 4};
    }
    for (const eng::Ref<NCoinRoller>& ref : m_CoinRollerList) {
        NCoinRoller* roller = ref.Get();
        eng::GuiTweenRotation* tween = roller ? roller->m_TwRot.Get() : nullptr;
        if (!tween) {
            continue;
        }
        // For a win the reels all stop on the same face, the one numbered by the reward's enum
        // value.
        int face = static_cast<int>(rollingReward);
        if (rollingReward == NRollingReward::Nothing) {
            if (!pool.empty()) {
                const auto at =
                    static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(pool.size())));
                face = pool[at];
                pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
            } else {
                // More reels than symbols: the rest stop on blank faces, so no symbol shows three times.
                face = eng::Random::Range(kSymbolFaces, kFaces);
            }
        }
        // Twenty faces of 18 degrees make a full circle. Face 3 stands at 54 degrees, and 720
        // added for two extra turns makes the tween end at 774, which shows the same face.
        const float target = 18.0f * static_cast<float>(face);
        const eng::Vector3 current = NUtil::ClampAngle(roller->Owner().LocalEulerAngles());
        tween->SetFrom({current.x, 0.0f, 0.0f});
        tween->SetTo({target + 720.0f, 0.0f, 0.0f});
        tween->SetTweenFactor(0.0f);
        tween->SetEnabled(true);
    }
    NAudioManager* audio = NAudioManager::sm_Instance.Get();
    if (m_RollingSound && audio) {
        audio->Play(m_RollingSound, &Owner(), "RollingSound", NAudioManager::AudioKind::oneshot);
    }
    m_RollingStep = NRollingStep::Rolling;
}

// The reward is not paid here: it becomes an entry in the scroll list, which doubles as the queue
// ServeRollReward works off. A losing spin adds no entry.
void NCoinDozerManager::EndRolling() {
    NSceneCoinDozerRootGui* screen = NSceneCoinDozerRootGui::sm_Instance.Get();
    NRollingRewardScrollGui* list = screen ? screen->m_RollingRewardScrollGui.Get() : nullptr;
    if (m_RollingReward != NRollingReward::Nothing && list) {
        if (auto* entry = list->AddItemSelf<NRollingRewardGui>()) {
            entry->SetRollingReward(m_RollingReward);
        }
        list->RePosition(false);
    }
    m_RollingStep = NRollingStep::None;
    RefreshScreen();
}

// Pays out at most one queued reward per second, and only in Dozer mode with the list present.
// Time goes on adding up in other modes, so the first reward may come at once after a switch back.
void NCoinDozerManager::ServeRollReward() {
    m_ProcRollRewardTime += eng::Time::DeltaTime();
    NSceneCoinDozerRootGui* screen = NSceneCoinDozerRootGui::sm_Instance.Get();
    NRollingRewardScrollGui* list = screen ? screen->m_RollingRewardScrollGui.Get() : nullptr;
    if (m_ProcRollRewardTime < 1.0f || m_CoinMode != NCoinMode::Dozer || !list) {
        return;
    }
    m_ProcRollRewardTime = 0.0f;
    eng::GuiGrid* grid = list->mGrid.Get();
    if (!grid || grid->Owner().ChildCount() == 0) {
        return;
    }
    eng::SceneObject* first = nullptr;
    for (int i = 0; i < grid->Owner().ChildCount() && !first; ++i) {
        eng::SceneObject* child = grid->Owner().GetChild(i);
        if (child && child->ActiveSelf() && !child->IsDestroying()) {
            first = child;
        }
    }
    if (!first) {
        return;
    }
    if (NRollingRewardGui* entry = first->GetComponent<NRollingRewardGui>()) {
        const eng::Vector3 drop{eng::Random::Range(-0.2f, 0.2f), 2.4f, 0.1f};
        switch (entry->RollingReward()) {
            case NRollingReward::Seven:
                ++m_BuffSevenCount;
                break;
            case NRollingReward::Goldbar:
                SpawnCoin(NCoinType::GoldCoin, drop);
                break;
            case NRollingReward::Box:
                SpawnCoin(NCoinType::BoxCoin, drop);
                break;
            case NRollingReward::Ruby:
                SpawnCoin(NCoinType::RubyCoin, drop);
                break;
            case NRollingReward::Wall:
                // A wall reward does two things: it drops a wall coin and queues one raising of
                // the walls.
                SpawnCoin(NCoinType::WallCoin, drop);
                ++m_BuffWallCount;
                break;
            case NRollingReward::Nothing:
                break;
        }
        eng::World::DestroyImmediate(first);
    }
    list->RePosition(false);
}

// Each Seven gives 3 seconds of extra coins, at most about one per 0.1 second and so some 30 in
// all. Several run one after another and do not overlap, since a new one starts only when the time
// is 0.
void NCoinDozerManager::ProcBuffSeven() {
    if (m_BuffSevenTime == 0.0f) {
        if (m_BuffSevenCount < 1) {
            return;
        }
        --m_BuffSevenCount;
        m_BuffSevenTime = 3.0f;
        // Starting at the full interval makes the first coin fall on this very frame.
        m_BuffSevenSpawnTime = 0.1f;
    }
    const float dt = eng::Time::DeltaTime();
    // The clamp gives exactly 0.0, which the equality test at the top depends on.
    m_BuffSevenTime = std::max(0.0f, m_BuffSevenTime - dt);
    m_BuffSevenSpawnTime += dt;
    if (m_BuffSevenSpawnTime >= 0.1f) {
        m_BuffSevenSpawnTime = 0.0f;
        SpawnCoin(NCoinType::NormalCoin,
                  {eng::Random::Range(-0.3f, 0.3f), 2.3f, eng::Random::Range(0.1f, 0.3f)});
    }
}

// Plays one queued raise as a cycle: step 1 lifts the walls by 0.1 in 1 second, step 2 holds them
// for 5, step 3 lowers them in 1, and step 0 waits. Two queued raises thus take about 14 seconds.
void NCoinDozerManager::ProcBuffWall() {
    if (m_WallObjList.empty()) {
        return;
    }
    const float dt = eng::Time::DeltaTime();
    // fromUp is used as a flag: 0 moves from rest to raised, above 0 the other way. Both ends come
    // from m_WallPosList and not from the walls as they stand, so small errors do not add up.
    auto place = [this](float fromUp, float fraction) {
        // A late frame can overshoot, say a time of 1.03; clamped to 1, the wall is sent exactly
        // to its mark before the step changes.
        fraction = std::clamp(fraction, 0.0f, 1.0f);
        for (std::size_t i = 0; i < m_WallObjList.size() && i < m_WallPosList.size(); ++i) {
            eng::SceneObject* wall = m_WallObjList[i].Get();
            eng::Rigidbody* body = wall ? wall->GetComponent<eng::Rigidbody>() : nullptr;
            if (!body) {
                continue;
            }
            const eng::Vector3 down = m_WallPosList[i];
            const eng::Vector3 up = down + eng::Vector3(0.0f, 0.1f, 0.0f);
            const eng::Vector3 from = fromUp > 0.0f ? up : down;
            const eng::Vector3 to = fromUp > 0.0f ? down : up;
            body->MovePosition(from + (to - from) * fraction);
        }
    };
    if (m_BuffWallStep == 0) {
        if (m_BuffWallCount < 1) {
            return;
        }
        --m_BuffWallCount;
        m_BuffWallTime = 0.0f;
        m_BuffWallStep = 1;
    }
    m_BuffWallTime += dt;
    switch (m_BuffWallStep) {
        case 1:
            place(0.0f, m_BuffWallTime);
            if (m_BuffWallTime >= 1.0f) {
                m_BuffWallTime = 0.0f;
                m_BuffWallStep = 2;
            }
            break;
        case 2:
            if (m_BuffWallTime >= 5.0f) {
                m_BuffWallTime = 0.0f;
                m_BuffWallStep = 3;
            }
            break;
        case 3:
            place(1.0f, m_BuffWallTime);
            if (m_BuffWallTime >= 1.0f) {
                m_BuffWallTime = 0.0f;
                m_BuffWallStep = 0;
            }
            break;
        default:
            m_BuffWallStep = 0;
            break;
    }
}

// ---- the scene's steps ----

void NCoinDozerManager::Awake() {
    NManagerBase::Awake();
    sm_CoinDozerManager = eng::Ref<NCoinDozerManager>(this);
}

void NCoinDozerManager::Start() {
    NManagerBase::Start();
    if (NSession* session = NSession::sm_Session()) {
        // The stage being left is read before the current one is overwritten; swapped, the dozer
        // scene itself would be recorded.
        session->SetToSceneStage(session->CurrentStage());
        session->SetCurrentStage(NSceneStage::SceneStage_CoinDozer);
        session->PushSceneStage(NSceneStage::SceneStage_CoinDozer);
    }
    if (NEventInven* events = NEventInven::sm_Instance.Get()) {
        if (const NetEventInfo* held = events->GetEnableEvent(NEventType::CoinDozer)) {
            m_EventNum = held->eventNum;
        }
    }
    if (eng::CutScene* cut = m_CutScene.Get()) {
        cut->Play();
    }
    // The step in force is kept before it is replaced, because OnDestroy puts it back for the
    // scenes that follow.
    m_PreFixedTimeStep = eng::Time::FixedDeltaTime();
    eng::Time::SetFixedDeltaTime(m_FixedTimeStep);
    for (const eng::Ref<eng::SceneObject>& light : m_CoinLightList) {
        if (light) {
            light->SetActive(false);
        }
        // Each pass darkens one lamp and then lights the first dark one the coin count allows, so
        // with 2 coins lamps 0 and 1 end lit and the rest dark.
        UpdateCoinLight();
    }
    for (const eng::Ref<NCoinRoller>& ref : m_CoinRollerList) {
        if (NCoinRoller* roller = ref.Get()) {
            if (eng::GuiTweenRotation* tween = roller->m_TwRot.Get()) {
                tween->SetEnabled(false);
            }
            roller->Owner().SetLocalEulerAngles(
                {18.0f * static_cast<float>(eng::Random::Range(0, 20)), 0, 0});
        }
    }
    m_WallPosList.clear();
    for (const eng::Ref<eng::SceneObject>& wall : m_WallObjList) {
        // A missing wall still takes a place in the list, so both lists keep the same indexes for
        // ProcBuffWall.
        m_WallPosList.push_back(wall ? wall->Position() : eng::Vector3(0.0f));
    }
    InitCoinPlatform();
    m_ActiveDozer = true;
}

void NCoinDozerManager::Update() {
    NManagerBase::Update();
    SetGlobalClickWaitTime(0.0f);
    m_CoinLightTime += eng::Time::DeltaTime();
    if (m_CoinLightTime >= 0.6f) {
        m_CoinLightTime = 0.0f;
        UpdateCoinLight();
    }
    if (m_RollingStep == NRollingStep::Rolling) {
        std::size_t stopped = 0;
        for (const eng::Ref<NCoinRoller>& ref : m_CoinRollerList) {
            const NCoinRoller* roller = ref.Get();
            stopped += roller && !roller->IsRolling() ? 1 : 0;
        }
        if (stopped == m_CoinRollerList.size()) {
            EndRolling();
        }
    }
    ServeRollReward();
    ProcBuffWall();
    ProcBuffSeven();
    Update_EventCoindozer(false);
}

void NCoinDozerManager::OnDestroy() {
    eng::Time::SetFixedDeltaTime(m_PreFixedTimeStep > 0.0f ? m_PreFixedTimeStep
                                                           : eng::Time::FixedDeltaTime());
    NManagerBase::OnDestroy();
    if (sm_CoinDozerManager.Get() == this) {
        sm_CoinDozerManager.Reset();
    }
}
