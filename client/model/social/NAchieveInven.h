#pragma once

#include "client/data/NAchieveDetailType.h"
#include "client/data/NAchieveType.h"
#include "client/model/social/AchieveTab.h"
#include "client/model/social/AchievementParser.h"
#include "engine/core/Component.h"
#include "engine/core/Hooks.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct NAchieveData;

// The achievement store: the account's achievements with their progress, and whether the server reported
// rewards waiting.
class NAchieveInven : public eng::Component {
    ENG_CLASS(NAchieveInven, eng::Component)
public:
    // One achievement as the store holds it: its row and the server's progress record, when there is one.
    struct AchieveInstance {
        std::shared_ptr<const NAchieveData> m_Data;
        std::optional<AchievementParser::Achievement::Unit> Unit;

        // The number of conditions still open; 0 without a record.
        int ListCount() const { return Unit ? static_cast<int>(Unit->conditionList.size()) : 0; }
        // The steps completed and the progress in the current step; 0 without a record.
        std::uint16_t Step() const { return Unit ? Unit->step : 0; }
        std::uint32_t Count() const { return Unit ? Unit->count : 0; }
        // The server's state of the current step; None without a record.
        NAchieveState State() const { return Unit ? Unit->state : NAchieveState::None; }
        // At its last step with a state of its own.
        bool IsCompleteAll() const;
        // The achievement's id and its row's kind (None without a row).
        std::uint32_t Data_ID() const;
        NAchieveType AchieveType() const;
    };

    // One reported piece of progress: the condition value (a hero kind, a stage, ...) and how much.
    struct AchieveCondition {
        std::uint32_t condition = 0;
        std::uint32_t count = 0;
    };

    static inline eng::Ref<NAchieveInven> sm_Instance;

    // Rewards wait in the achievement list and in the adventure-school list (the login reply tells).
    bool NewAchievementFromServer = false;
    bool NewAchievementSchoolFromServer = false;

    void Awake() override;
    void OnDestroy() override;
    // Forgets every achievement's progress and both reward marks, for the next account, whose list must be
    // fetched.
    void Clear();

    // Asks the server for the whole achievement state when the list is marked stale or was last fetched on
    // an earlier server day; true when the request went out. With bForeTuto the answer sets the lobby up
    // again, which waited for it.
    bool Request_AchieveList(bool bForeTuto);
    // The claim guard: a claim is sent only while it is set, and clears it; the claim's answer (or failure)
    // sets it again, so that one claim is outstanding at a time.
    bool Dirty_Reward = true;
    // Claims the completed ones of those achievements whose reward goes by post, or fits its storage (the
    // others are held back, and the reward dialog says so). True when a claim was sent.
    bool Request_TakeAchievementReward(const std::vector<const AchieveInstance*>& array);
    // Asks the server to complete an achievement whose current step it cannot count (a survey, the deck's
    // strength). True when the request was sent.
    bool TrySend_AchievementForceComplete(const AchieveInstance& instance);
    // The list is to be fetched again.
    bool m_Dirty = true;

    // An achievement of the ordinary kinds, or an adventure-school mission, is complete and waits for its
    // reward: the held records tell once a list has arrived, the login reply's marks before.
    bool IsRemainAchieveComplete() const;
    // The kinds the achievement dialog lists: not the school's missions (their own dialog) nor the packages'
    // achievements (taken in the package shop).
    static bool IsOrdinaryKind(NAchieveType type) {
        return type != NAchieveType::School && type != NAchieveType::AdventurePackage &&
               type != NAchieveType::LevelPackage;
    }
    bool IsRemainAdvSchoolComplete() const;
    // A completed achievement of an event's missions waits for its reward.
    bool IsRemainEventMissionComplete() const;
    bool IsRemainBingGoComplete() const;
    bool IsRemainAppointTargetComplete() const;
    bool IsEventReturnMissionComplete() const;

    // An achievement whose row has a step of that detail type stands at its last step, done.
    bool IsArchiveComplete(NAchieveDetailType detailType) const;

    // Completed and not yet announced in the lobby, by id in the order they completed: achievements, and
    // the adventure school's missions. The lobby's notice popup reads and clears them.
    std::vector<int> m_AchieveNotifyList;
    std::vector<int> m_SchoolNotifyList;
    bool IsRemainAchieveNotify() const { return !m_AchieveNotifyList.empty(); }
    bool IsRemainSchoolNotify() const { return !m_SchoolNotifyList.empty(); }
    bool IsRemainNotify() const { return IsRemainAchieveNotify() || IsRemainSchoolNotify(); }
    // The tab the achievement window opens on.
    AchieveTab TryAchievePage = AchieveTab::Normal;
    // Opens the picture page of the first announced completion whose row has one.
    void TryPushCompleteAchieve();
    // A picture page is to open: its number (the row's notice kind less one).
    static inline eng::Hooks<int> sm_OnOpenPicturePage;

    // An achievement entry whose shortcut waits for the post list (its screen needs the posts); the post
    // list's answer runs the entry's "OnClick_ShortCut" once.
    eng::Ref<eng::Component> AchieveObjectGuiForShortCut;
    // Runs the waiting shortcut and forgets it; false when none waits (or its entry is gone).
    bool RunShortCutAfterPostList();

    // The achievement of that id, or null.
    AchieveInstance* FindAchieveInstances(int id);
    // Every achievement held, by id.
    const std::map<int, AchieveInstance>& AchieveInstances() const { return m_Achieves; }
    // Files the server's progress records, each with its table row (a record without a row is kept rowless).
    void Recv_AchieveList(const std::vector<AchievementParser::Achievement::Unit>& units);
    // Forgets the progress of those achievements (the server removed them from the player's list).
    void Recv_RemoveAchievement(const std::vector<std::uint32_t>& ids);
    // The achievement changes of a reply header: the removed ids first, then the progress text's records.
    void ApplyReplyAchievement(const std::vector<std::uint32_t>& deleteList,
                               const std::string& updateRawData);

    // Reports progress to every running achievement whose current step counts that detail type: a counting
    // step takes the count when it lists no conditions or lists this one; a condition step closes the
    // condition. A step that reaches its goal becomes complete.
    void UpdateAchieveCondition(NAchieveDetailType type, const std::vector<AchieveCondition>& conditions);
    void UpdateAchieveCondition(NAchieveDetailType type, std::uint32_t condition, std::uint32_t count);
    // A progress report advanced at least one achievement.
    static inline eng::Hooks<> sm_OnAchieveConditionChanged;

    // Where an achievement's progress stands over all its steps: the goals of the steps before the current
    // one, read from the row (none summed without it; steps the row lacks are skipped), and the current
    // count.
    static std::uint64_t ProgressTotal(const AchieveInstance& instance, const NAchieveData* row);
    // Unlocks the platform achievement that the build configuration names under that key, unless the
    // platform does not know it or has it unlocked already.
    static void UnlockPlatformAchievement(std::string_view key);
    // Unlocks the platform achievements "key + threshold" in order while the total reaches threshold +
    // margin.
    static void UnlockPlatformAchievements(std::uint64_t total,
                                           std::initializer_list<std::uint64_t> thresholds,
                                           std::uint64_t margin, const std::string& key);
    // The make-count achievement mirrored onto the platform's: "achievement.makeCount" + 1, 5, 15, 30, 50,
    // each once the made total over all steps reaches it. Nothing without the store or the achievement.
    static void UnlockMakeCountAchievements();

private:
    bool IsRemainCompleteOf(NAchieveType type) const;
    // Queues a newly completed achievement for the lobby's announcement, once.
    void PushComplete(int id, const AchieveInstance& instance);

    std::map<int, AchieveInstance> m_Achieves;
    // The server day of the last list asked for.
    eng::DateTime m_LastListDate = eng::DateTime::MinValue();
};

ENG_OPERATIONS(NAchieveInven)
