/*
 * Tracks an unattended series of battles as a selected mode plus a list of stop conditions, each
 * with a count and a target. SetRepeatGame or StartRepeatGame begins a run, CountRound moves the
 * counts after each battle, and GetRepeatDoneOption and IsRepeatDoneMessage tell whether a
 * condition has been reached and with what text. Rewards and league results gather alongside.
 * Stopping drops the conditions and league results but leaves the rewards, so an end text has to
 * be fetched before StopRepeatGame.
 */
#include "client/model/modes/NRepeatGameInven.h"

#include "client/base/NUtil.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/modes/NInvadeInven.h"
#include "client/model/NSessionStores.h"

#include "engine/text/EnumTable.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <cstdint>

bool NRepeatGameInven::RepeatStopOption::IsDone() const {
    // Without this check an unlimited run, with target 0 and count 0, would be done before its
    // first battle, since 0 >= 0.
    if (m_StopOption == StopOption::RepeatCount && m_Target < 1) {
        return false;
    }
    return m_Current >= m_Target;
}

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

void NRepeatGameInven::SetRepeatGame(NGameMode mode) {
    // The stop resets the mode and switches Vibration and BatteryMode off, so the new mode is set
    // after it, and the two switches must be set after this call as well.
    StopRepeatGame();
    ClearRewards();
    m_SeleteGameMode = mode;
}

void NRepeatGameInven::StartRepeatGame(NGameMode mode, std::vector<RepeatStopOption> options) {
    SetRepeatGame(mode);
    if (options.empty()) {
        // CountRound does not touch this kind, so the count stays at 0 against a target of 1 and
        // the default condition is not met by playing.
        options.push_back({StopOption::RepeatCancle, 1, 0, {}});
    }
    for (RepeatStopOption& option : options) {
        AddStopOption(std::move(option));
    }
}

void NRepeatGameInven::AddStopOption(RepeatStopOption option) {
    // The range test relies on the declaration order of the enum. None and Max fall outside it,
    // and a new kind has to be declared between the two bounds to be accepted.
    if (option.m_StopOption < StopOption::FullEpicGauge || option.m_StopOption > StopOption::RepeatCancle) {
        return;
    }
    m_StopOption.push_back(std::move(option));
}

void NRepeatGameInven::StopRepeatGame() {
    m_SeleteGameMode = NGameMode::None;
    Vibration = false;
    BatteryMode = false;
    m_StopOption.clear();
    m_PvpResults.clear();
}

void NRepeatGameInven::Clear() {
    StopRepeatGame();
    ClearRewards();
    // StopRepeatGame leaves this switch alone; only the full reset brings back its default.
    EnableSkipWealthDlg = true;
}

bool NRepeatGameInven::IsStopOptionSatisfaction() const {
    // Every condition has to be done here, whereas GetRepeatDoneOption is content with one. An
    // empty list also gives true, and an unlimited round count keeps the result false.
    return std::ranges::all_of(m_StopOption, &RepeatStopOption::IsDone);
}

// The result points into m_StopOption, so adding a condition or stopping the repeat can leave it
// dangling. The mode is only tested for None and is not compared with the selected one.
const NRepeatGameInven::RepeatStopOption* NRepeatGameInven::GetRepeatDoneOption(NGameMode mode) const {
    if ((mode == NGameMode::None && m_SeleteGameMode != NGameMode::None) || m_StopOption.empty()) {
        return nullptr;
    }
    const RepeatStopOption* reached = nullptr;
    for (const RepeatStopOption& option : m_StopOption) {
        // The strict comparison keeps the earlier entry among equal kinds. If Defeat and
        // RepeatCount are both reached, Defeat is returned whatever their order in the list,
        // because it is declared first.
        if (option.IsDone() && (!reached || option.m_StopOption < reached->m_StopOption)) {
            reached = &option;
        }
    }
    return reached;
}

bool NRepeatGameInven::IsRepeatDoneMessage(NGameMode mode, std::string& message) const {
    message.clear();
    if ((mode == NGameMode::None && m_SeleteGameMode != NGameMode::None) || m_StopOption.empty()) {
        return false;
    }
    const RepeatStopOption* reached = GetRepeatDoneOption(mode);
    message = OptionMessage(reached);
    // Go by the return value, not the text: a reached condition without a text of its own, such as
    // RepeatCancle before any counted round, gives false with an empty message.
    return reached == nullptr;
}

std::string NRepeatGameInven::OptionMessage(const RepeatStopOption* option) const {
    if (!option) {
        return {};
    }
    std::string text;
    switch (option->m_StopOption) {
        case StopOption::FullEpicGauge:
        case StopOption::PromotionPvp:
        case StopOption::DemotionPvp:
        case StopOption::GoldOreMax:
            // The text key is built from the enumerator's name, so renaming one of these four
            // kinds also changes the key that is looked up.
            text = NUtil::Localize("Message_EndlessBattle_StopOption_" +
                                   std::string(eng::EnumToString(option->m_StopOption)));
            break;
        case StopOption::Defeat:
            text = eng::TextFormat::Format(NUtil::Localize("Message_EndlessBattle_StopOption_Defeat"),
                                           option->m_Target);
            break;
        case StopOption::HeroMaxLevel:
            if (const auto hero = NCardTroopInven::TroopDic().FindCardInst(std::string_view(option->m_Seq))) {
                text = eng::TextFormat::Format(
                    NUtil::Localize("Message_EndlessBattle_StopOption_HeroMaxLevel"), hero->GetCardName());
            }
            break;
        case StopOption::WealthMax:
            // For this kind the target is not an amount but the wealth type itself, which is why
            // it is cast and turned into a name.
            text =
                eng::TextFormat::Format(NUtil::Localize("Message_EndlessBattle_StopOption_WealthMax"),
                                        NDataManager::GetWealthNs(static_cast<WealthType>(option->m_Target)));
            break;
        case StopOption::RepeatCount:
            // Returns at once, because the rounds line added below would state a round count a
            // second time.
            return eng::TextFormat::Format(NUtil::Localize("Message_EndlessBattle_StopOption_RepeatCount"),
                                           option->m_Target);
        default:
            break;
    }
    // Rounds are only known through a RepeatCount condition. A run without one reads 0 here and
    // shows the bare reason.
    const int rounds = GetStopOptionCurrent(StopOption::RepeatCount);
    if (rounds < 1) {
        return text;
    }
    return eng::TextFormat::Format(
        "{0}\n{1}", eng::TextFormat::Format(NUtil::Localize("Message_EndlessBattle_RepeatCount"), rounds),
        text);
}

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
    // Kind and text must both match. A caller that leaves seq empty only reaches a condition whose
    // m_Seq is empty, so a hero's level cap needs that hero's sequence.
    auto found = std::ranges::find_if(
        m_StopOption, [&](const RepeatStopOption& o) { return o.m_StopOption == option && o.m_Seq == seq; });
    if (found != m_StopOption.end()) {
        // Summed wide: a long run's experience gains must not overflow the count.
        const std::int64_t sum = std::int64_t{found->m_Current} + add_value;
        // The lower bound lets a large negative change act as a reset: a count of 2 with -3 added
        // becomes 0, not -1.
        found->m_Current = static_cast<int>(std::clamp<std::int64_t>(sum, 0, INT32_MAX));
    }
}

void NRepeatGameInven::Update_WealthRepeatGame() {
    if (!Running()) {
        return;
    }
    const NInvadeInven* invade = NInvadeInven::sm_Instance.Get();
    for (RepeatStopOption& option : m_StopOption) {
        if (option.m_StopOption == StopOption::WealthMax) {
            const auto wealth = static_cast<WealthType>(option.m_Target);
            // Only these two wealth types are checked here; a WealthMax condition for another type
            // is left as it is. A non-empty answer from CheckItemData is taken as the cap being
            // reached.
            if ((wealth == WealthType::Trophy || wealth == WealthType::Honor) &&
                !NUserInstance::CheckItemData(wealth, m_SeleteGameMode, 0).empty()) {
                // Setting the count to the target makes IsDone true. Nothing in this method lowers
                // it again, so the condition stays met even if the wealth is spent afterwards.
                option.m_Current = option.m_Target;
            }
        } else if (option.m_StopOption == StopOption::GoldOreMax && invade &&
                   static_cast<std::int64_t>(invade->m_Gold_Ore) >=
                       NConstantsCS::InvadeDefine::GoldOreStorageMax(invade->m_MineEnhance)) {
            // The limit depends on the mine's current enhancement, so it is asked for on each
            // check. Without an invasion store the condition is left unchanged.
            option.m_Current = option.m_Target;
        }
    }
}

void NRepeatGameInven::AddRepeatRewards(const std::vector<NetRewardData>& rewards) {
    // Only the mode is required here, not a stop condition, so this is a weaker test than Running.
    if (m_SeleteGameMode == NGameMode::None) {
        return;
    }
    for (const NetRewardData& reward : rewards) {
        // The search covers entries added earlier in the same call, so repeats within one answer
        // merge too: 100 and then 50 of the same reward are kept as one entry of 150.
        auto held = std::ranges::find_if(m_Rewards, [&](const NetRewardData& r) {
            return r.RewardReposit == reward.RewardReposit && r.RewardIndex == reward.RewardIndex;
        });
        if (held == m_Rewards.end()) {
            NetRewardData& kept = m_Rewards.emplace_back(reward);
            kept.RewardCount = std::max(kept.RewardCount, 1u);
            continue;
        }
        const bool hero = reward.RewardReposit == NRewardReposit::CardInven ||
                          reward.RewardReposit == NRewardReposit::Card_Post;
        // For a hero already held, the entry itself counts as one card, whatever its RewardCount
        // says.
        held->RewardCount += hero ? 1u : reward.RewardCount;
    }
}

void NRepeatGameInven::Add_RepeatPvpResults(int card_index, const std::string& nick_name,
                                            NGameResult result) {
    // Appended without checking that a repeat runs. StopRepeatGame empties this list, so the
    // results must be read before it.
    m_PvpResults.push_back({card_index, nick_name, result});
}

void NRepeatGameInven::CountRound(int defeatChange) {
    // The round is counted for unlimited runs as well, which gives OptionMessage its number of
    // rounds. With a defeat limit of 3, two losses bring the Defeat count to 2, and a win passing
    // -3 takes it back to 0.
    Update_RepeatGame(StopOption::RepeatCount, 1);
    Update_RepeatGame(StopOption::Defeat, defeatChange);
    Update_WealthRepeatGame();
}

// The session reset ends the previous account's repeat.
static const NSessionStores::Join kRepeatGameInvenStore{31, "NRepeatGameInven",
                                                        &NSessionStores::ClearInstance<NRepeatGameInven>};
