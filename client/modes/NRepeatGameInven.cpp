/*
 * Tracks one repeated game mode through a list of stop options, each a current value measured
 * against a target. StartRepeatGame sets the mode and the options, CountRound moves the counters
 * on after a round, and IsRepeatDoneMessage tells whether to go on. Rewards and PvP results gather
 * alongside. An empty option list stands for no repeat.
 */
#include "client/modes/NRepeatGameInven.h"

#include "client/data/NConstantsCS.h"
#include "client/model/NUserInstance.h"
#include "client/modes/NInvadeInven.h"
#include "client/net/NSessionStores.h"

#include <algorithm>

void NRepeatGameInven::Awake() {
    sm_Instance = eng::Ref<NRepeatGameInven>(this);
}

void NRepeatGameInven::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

bool NRepeatGameInven::IsRepeatGame(NGameMode mode) const {
    return mode != NGameMode::None && mode == m_SeleteGameMode && !m_StopOption.empty();
}

void NRepeatGameInven::StartRepeatGame(NGameMode mode, std::vector<RepeatStopOption> options) {
    // IsRepeatGame takes an empty list for no repeat, so a single RepeatCancle entry stands in;
    // CountRound does not advance it.
    if (options.empty()) {
        options.push_back({StopOption::RepeatCancle, 1, 0, {}});
    }
    m_SeleteGameMode = mode;
    m_StopOption = std::move(options);
    m_PvpResults.clear();
}

// m_Rewards is left alone here, so what the repeat earned can still be read after it stops; Clear
// also calls ClearRewards.
void NRepeatGameInven::StopRepeatGame() {
    m_SeleteGameMode = NGameMode::None;
    Vibration = false;
    BatterySaving = false;
    m_StopOption.clear();
    m_PvpResults.clear();
}

void NRepeatGameInven::Clear() {
    StopRepeatGame();
    ClearRewards();
    EnableSkipWealthDlg = true;
}

// Asks for every option to sit exactly on its target, and so holds for an empty list too.
bool NRepeatGameInven::IsStopOptionSatisfaction() const {
    return std::ranges::none_of(m_StopOption,
                                [](const RepeatStopOption& o) { return o.m_Current != o.m_Target; });
}

// True means the repeat goes on: there are options and none is reached. False comes with an empty
// message when there are no options, otherwise with the m_Seq of a reached one. With RepeatCount
// at 5 of 5 and Defeat at 1 of 3, the answer is false with RepeatCount's m_Seq.
bool NRepeatGameInven::IsRepeatDoneMessage(NGameMode /*mode*/, std::string& message) const {
    message.clear();
    if (m_StopOption.empty()) {
        return false;
    }
    const RepeatStopOption* reached = nullptr;
    for (const RepeatStopOption& option : m_StopOption) {
        // When several options are reached at once, the lowest StopOption value gives the message,
        // whatever their order in the list.
        if (option.m_Current >= option.m_Target &&
            (!reached || option.m_StopOption < reached->m_StopOption)) {
            reached = &option;
        }
    }
    if (reached) {
        message = reached->m_Seq;
        return false;
    }
    return true;
}

// Reads the first entry of that kind, whatever its m_Seq; 0 can also mean that the option is not
// in the list.
int NRepeatGameInven::GetStopOptionCurrent(StopOption option) const {
    auto found = std::ranges::find(m_StopOption, option, &RepeatStopOption::m_StopOption);
    return found == m_StopOption.end() ? 0 : found->m_Current;
}

int NRepeatGameInven::GetStopOptionTarget(StopOption option) const {
    auto found = std::ranges::find(m_StopOption, option, &RepeatStopOption::m_StopOption);
    return found == m_StopOption.end() ? 0 : found->m_Target;
}

void NRepeatGameInven::Update_RepeatGame(StopOption option, int add_value, const std::string& seq) {
    if (!Running()) {
        return;
    }
    auto found = std::ranges::find_if(
        m_StopOption, [&](const RepeatStopOption& o) { return o.m_StopOption == option && o.m_Seq == seq; });
    if (found != m_StopOption.end()) {
        // A negative add_value counts back, but not below 0: 1 with -3 gives 0. Nothing caps the
        // top, so 4 with 3 becomes 7 even for a target of 5.
        found->m_Current = std::max(found->m_Current + add_value, 0);
    }
}

void NRepeatGameInven::Update_WealthRepeatGame() {
    if (!Running()) {
        return;
    }
    const NInvadeInven* invade = NInvadeInven::sm_Instance.Get();
    for (RepeatStopOption& option : m_StopOption) {
        // For WealthMax the target holds a WealthType, not an amount, so there is nothing to count
        // up. Current is set equal to it once CheckItemData returns a non-empty text, which marks
        // the option as reached.
        if (option.m_StopOption == StopOption::WealthMax) {
            const auto wealth = static_cast<WealthType>(option.m_Target);
            if ((wealth == WealthType::Trophy || wealth == WealthType::Honor) &&
                !NUserInstance::CheckItemData(wealth, m_SeleteGameMode, 0).empty()) {
                option.m_Current = option.m_Target;
            }
        } else if (option.m_StopOption == StopOption::GoldOreMax && invade &&
                   static_cast<std::int64_t>(invade->m_Gold_Ore) >=
                       NConstantsCS::InvadeDefine::GoldOreStorageMax(invade->m_MineEnhance)) {
            option.m_Current = option.m_Target;
        }
    }
}

// Merges by reposit and index, so the list keeps one entry per reward. Two item rewards of 3 and 2
// end as 5, while a repeated hero adds 1 whatever its RewardCount.
void NRepeatGameInven::AddRepeatRewards(const std::vector<NetRewardData>& rewards) {
    if (!Running()) {
        return;
    }
    for (const NetRewardData& reward : rewards) {
        auto held = std::ranges::find_if(m_Rewards, [&](const NetRewardData& r) {
            return r.RewardReposit == reward.RewardReposit && r.RewardIndex == reward.RewardIndex;
        });
        if (held == m_Rewards.end()) {
            m_Rewards.push_back(reward);
            continue;
        }
        const bool hero = reward.RewardReposit == NRewardReposit::CardInven ||
                          reward.RewardReposit == NRewardReposit::Card_Post;
        held->RewardCount += hero ? 1u : reward.RewardCount;
    }
}

void NRepeatGameInven::Add_RepeatPvpResults(int card_index, const std::string& nick_name,
                                            NGameResult result) {
    m_PvpResults.push_back({card_index, nick_name, result});
}

// Call once per finished round. Options missing from the list are passed over, and a negative
// defeatChange lowers the defeat counter.
void NRepeatGameInven::CountRound(int defeatChange) {
    Update_RepeatGame(StopOption::RepeatCount, 1);
    Update_RepeatGame(StopOption::Defeat, defeatChange);
    Update_WealthRepeatGame();
}

// The session reset ends the previous account's repeat.
static const NSessionStores::Join kSessionStore{31, "NRepeatGameInven",
                                                &NSessionStores::ClearInstance<NRepeatGameInven>};
