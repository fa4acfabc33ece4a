#pragma once

#include "client/data/NDailyDungeonData.h"
#include "client/gui/NSceneRootGuiBase.h"
#include "engine/text/DateTime.h"

#include <memory>
#include <vector>

class NDailyChagePresentGui;
class NDailyObjectGui;
class NUpdateCardInstInfo;
class NUpdateItemInfo;
struct NStageData;
namespace eng {
class GuiToggle;
}

// The daily scene's root screen: one slot per weekday dungeon, the difficulty toggles, the boss of every
// difficulty and the representative reward of the chosen one. The choice lives in the manager's SendData.
class NSceneDailyDungeonRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NSceneDailyDungeonRootGui, NSceneRootGuiBase)
public:
    static inline eng::Ref<NSceneDailyDungeonRootGui> sm_Instance;

    eng::Ref<NDailyChagePresentGui> m_WorldChapterChangePresentGu;
    std::vector<eng::Ref<NDailyObjectGui>> m_DailyObjectList;
    std::vector<eng::Ref<eng::GuiToggle>> m_TogglesDifficultySelect;
    eng::Ref<NUpdateCardInstInfo> m_RewardCard;
    eng::Ref<NUpdateItemInfo> m_RewardItem;
    std::vector<eng::Ref<NUpdateCardInstInfo>> m_BossMonster;
    NLevelOfDifficulty m_Difficulty = NLevelOfDifficulty::Easy;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // After every information answer: the marks again and today's dungeon pressed.
    void Init_DailyObject();
    // Locks every slot while today's free run is open; no slot selected.
    void UpdateDailyObject();
    void OnClick_SelectSlot(const std::shared_ptr<const NDailyDungeonData>& data);
    void OnClick_SelectDifficulty(int value);
    // The re-open popup's restore of the slot and the difficulty toggle.
    void UpdateDifficulty(const std::shared_ptr<const NDailyDungeonData>& dailyDungeonData,
                          NLevelOfDifficulty difficulty);
    void Build_RewardInfo();
    void Build_CardInfo();
    static void Build_MonsterInfo(const NStageData* stagedata, NUpdateCardInstInfo* bossMonsterCardInfo);
    void Build_RewardInfo(const NStageData* stagedata, NLevelOfDifficulty difficult);
    void OpenGameStartDlg();
    void OnClick_ToLobby();
    // The chapter buttons start the transition (the number is not used).
    void OnClick_WorldChapter(int chapter);
    void ChangeWorldChapter(int selectedChapter);
    // false: cover; true (the cover has ended): uncover towards the chosen dungeon's weekday, else today's.
    void OnNotify_ChapterChangePresent(bool covering);
    void UpdateSceneDailyDungeonRootGui() { Build_CardInfo(); }
    // Monday-first index of a weekday (Sunday 0 ... Saturday 6 in): Monday 0 ... Sunday 6.
    static int GetDayOfWeakToIndex(int week) { return (week + 6) % 7; }
    static int GetDayOfWeakToIndex(const eng::DateTime& time) { return GetDayOfWeakToIndex(time.DayOfWeek()); }
    // Temple occupation has no part on this screen.
    void UpdateTempleOccupation(int /*temple*/) {}

    // Operations by toggle index, as the template's toggles call them.
    void OnClick_SelectEasy() { OnClick_SelectDifficulty(0); }
    void OnClick_SelectNormal() { OnClick_SelectDifficulty(1); }
    void OnClick_SelectEpic() { OnClick_SelectDifficulty(2); }
    void OnClick_SelectHell() { OnClick_SelectDifficulty(3); }

private:
    // The toggle at a difficulty position (negative clamped to 0), or none.
    eng::GuiToggle* ToggleAt(int value) const;
};

ENG_OPERATIONS(NSceneDailyDungeonRootGui, ENG_OP(OpenGameStartDlg), ENG_OP(OnClick_ToLobby),
               ENG_OP(OnClick_SelectEasy), ENG_OP(OnClick_SelectNormal), ENG_OP(OnClick_SelectEpic),
               ENG_OP(OnClick_SelectHell))
