#pragma once

#include "client/wire/NGameMode.h"
#include "client/wire/NGameResult.h"
#include "client/wire/NetRewardData.h"
#include "engine/core/Component.h"
#include "engine/text/EnumTable.h"

#include <string>
#include <vector>

// Endless repeat play: the mode being replayed unattended, the conditions that end it, what it gathered and,
// for the league, the matches it played.
class NRepeatGameInven : public eng::Component {
    ENG_CLASS(NRepeatGameInven, eng::Component)
public:
    static inline eng::Ref<NRepeatGameInven> sm_Instance;

    // One condition that ends the repeat once its count reaches its target. m_Seq tells options of one kind
    // apart (a hero's sequence number for the level cap).
    struct RepeatStopOption {
        ENG_ENUM_IN_CLASS(
            StopOption, int,
            (None)(FullEpicGauge)(Defeat)(HeroMaxLevel)(PromotionPvp)(DemotionPvp)(WealthMax)(GoldOreMax)(RepeatCount)(RepeatCancle)(Max))
        StopOption m_StopOption = StopOption::None;
        int m_Target = 0;
        int m_Current = 0;
        std::string m_Seq;

        // Reached or passed: a gain that steps over the target (a hero's experience past its cap, a second
        // full gauge) still ends the run. A round count of 0 or less is the unlimited run and never ends.
        bool IsDone() const;
    };
    using StopOption = RepeatStopOption::StopOption;

    // One league match of the repeat: the opponent's title hero, nickname and the outcome.
    struct RepeatPvpResult {
        int master_card = 0;
        std::string nick_name;
        NGameResult result = NGameResult::NONE;
    };

    void Awake() override;
    void OnDestroy() override;

    // True while endless repeat play of that mode runs with at least one stop condition.
    bool IsRepeatGame(NGameMode mode) const;
    // Selects the mode of a new run: the previous run stops and its gathered rewards are forgotten; the
    // set-up then adds the run's stop conditions.
    void SetRepeatGame(NGameMode mode);
    // SetRepeatGame with those stop conditions; without any the repeat runs until it is cancelled (one
    // RepeatCancle condition, which no battle counts).
    void StartRepeatGame(NGameMode mode, std::vector<RepeatStopOption> options = {});
    // Ends endless repeat play: no mode, vibration and battery saving off, no stop conditions, no league
    // results. The gathered rewards stay for the summary until ClearRewards.
    void StopRepeatGame();
    void ClearRewards() { m_Rewards.clear(); }
    // The session reset: the repeat ends and forgets what it gathered.
    void Clear();

    // No stop condition's count differs from its target.
    bool IsStopOptionSatisfaction() const;
    // The reached condition that ends the run: the lowest kind, the first of equal kinds; null when none is
    // reached, when there are no conditions, or when asked for no mode while one is selected.
    const RepeatStopOption* GetRepeatDoneOption(NGameMode mode) const;
    // False when there are no stop conditions, when asked for no mode while one is selected (message
    // empty), or when a condition is reached (message = its end text); true while the repeat may go on.
    bool IsRepeatDoneMessage(NGameMode mode, std::string& message) const;
    // The end text of a condition, led by the rounds line once a round was counted (except for the round
    // count's own text). Empty for a condition that says nothing or a level-cap hero no longer held.
    std::string OptionMessage(const RepeatStopOption* option) const;
    // The count and the target of the first condition of that kind; 0 when there is none.
    int GetStopOptionCurrent(StopOption option) const;
    int GetStopOptionTarget(StopOption option) const;

    // Adds to the count of the first condition of that kind whose text is seq (never below 0); nothing unless
    // a repeat mode is selected with stop conditions.
    void Update_RepeatGame(StopOption option, int add_value, const std::string& seq = {});
    // One more stop condition (the battle screen's cancel adds a met one, so the series ends after this
    // battle); kinds outside FullEpicGauge..RepeatCancle are ignored.
    void AddStopOption(RepeatStopOption option);
    void AddStopOption(StopOption option, int target, int current, std::string seq) {
        AddStopOption(RepeatStopOption{option, target, current, std::move(seq)});
    }
    // Marks reached the wealth conditions whose wealth (the target, trophy or honour) is at its cap, and the
    // gold-ore condition once the invasion store's ore fills its storage.
    void Update_WealthRepeatGame();
    // While a repeat runs, adds the rewards to the gathered totals: an equal reward (same place and index)
    // already held grows by 1 for a hero, by the reward's count otherwise; a new one is kept as a copy of
    // its own (a count of 0 counts as 1), so the answer's record is never changed by later merges.
    void AddRepeatRewards(const std::vector<NetRewardData>& rewards);
    void Add_RepeatPvpResults(int card_index, const std::string& nick_name, NGameResult result);
    // One battle of the series is over: one more round, the defeat count changed by defeatChange (a win
    // passes minus the mode's defeat limit, which resets it), then the wealth caps checked.
    void CountRound(int defeatChange);
    // The store's instance counts the round when there is one.
    static void CountRoundOf(int defeatChange) {
        if (NRepeatGameInven* repeat = sm_Instance.Get()) {
            repeat->CountRound(defeatChange);
        }
    }
    // True when the store exists and repeats that mode.
    static bool Repeating(NGameMode mode) {
        const NRepeatGameInven* repeat = sm_Instance.Get();
        return repeat && repeat->IsRepeatGame(mode);
    }
    // Ends the repeat of that mode, when it runs (a failed start or search ends the series).
    static void StopRepeatOf(NGameMode mode) {
        if (Repeating(mode)) {
            sm_Instance.Get()->StopRepeatGame();
        }
    }

    NGameMode SeleteGameMode() const { return m_SeleteGameMode; }
    const std::vector<RepeatStopOption>& StopOptions() const { return m_StopOption; }
    const std::vector<NetRewardData>& RepeatRewards() const { return m_Rewards; }
    const std::vector<RepeatPvpResult>& PvpResults() const { return m_PvpResults; }

    // Vibrate when the repeat ends; dim the screen while it runs.
    bool Vibration = false;
    bool BatteryMode = false;
    bool EnableSkipWealthDlg = true;

private:
    bool Running() const { return m_SeleteGameMode != NGameMode::None && !m_StopOption.empty(); }

    NGameMode m_SeleteGameMode = NGameMode::None;
    std::vector<RepeatStopOption> m_StopOption;
    std::vector<NetRewardData> m_Rewards;
    std::vector<RepeatPvpResult> m_PvpResults;
};

ENG_OPERATIONS(NRepeatGameInven, ENG_OP(StopRepeatGame))
