#pragma once

#include "client/base/NSceneStage.h"
#include "client/data/NDailyDungeonData.h"
#include "client/wire/NLevelOfDifficulty.h"
#include "client/data/NStageData.h"
#include "client/model/social/NPostInstance.h"
#include "engine/core/Component.h"
#include "engine/core/Hooks.h"
#include "engine/core/Task.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The dialogs that greet the player on reaching a screen: entries queued for a scene stage, opened one at a
// time when a manager of that stage pumps the queue, each after its own wait and only once the previous one
// is gone. The queue outlives scene changes, so it lives on a persistent object.
class NPopupManager : public eng::Component {
    ENG_CLASS(NPopupManager, eng::Component)
public:
    // One queued dialog.
    class NPopupInfo {
    public:
        NPopupInfo(std::string path, NSceneStage stage, float waitTime)
            : m_path(std::move(path)), m_stage(stage), fWaitTime(waitTime) {}
        virtual ~NPopupInfo() = default;

        float WaitTime() const { return fWaitTime; }

        // Opens the dialog on the current manager's stack; nothing without a manager or a path.
        virtual eng::SceneObject* Push();
        virtual bool IsPopupScene(NSceneStage current) const { return current == m_stage; }
        // Whether the entry stays queued while a tutorial plays.
        virtual bool WaitsForTutorial() const { return false; }
        // Whether info duplicates this entry.
        virtual bool IsEqual(const NPopupInfo* info) const;

        std::string m_path;
        NSceneStage m_stage;
        float fWaitTime;
    };

    class AttendancePopup : public NPopupInfo {
    public:
        AttendancePopup(std::string path, int attendenceIndex, float waitTime)
            : NPopupInfo(std::move(path), NSceneStage::SceneStage_Lobby, waitTime),
              m_AttendenceIndex(attendenceIndex) {}
        bool IsEqual(const NPopupInfo* info) const override;
        // An attendance board would stand over the tutorial's screens; it opens once the tutorial is over.
        bool WaitsForTutorial() const override { return true; }

        int m_AttendenceIndex;
    };

    class AdventurePopup : public NPopupInfo {
    public:
        AdventurePopup(std::string path, int chpater, int slot, NLevelOfDifficulty lod, bool epic,
                       float waitTime)
            : NPopupInfo(std::move(path), NSceneStage::SceneStage_Aventure, waitTime),
              m_chpater(chpater),
              m_slot(slot),
              m_lod(lod),
              m_epic(epic) {}
        // Sets the attempt's stage and opens the start dialog; a stage that is missing or not yet open is
        // told with a message box instead.
        eng::SceneObject* Push() override;

        int m_chpater;
        int m_slot;
        NLevelOfDifficulty m_lod;
        bool m_epic;
    };

    class InfinitePopup : public NPopupInfo {
    public:
        InfinitePopup(std::string path, bool isAngelTower, int floor, float waitTime)
            : NPopupInfo(std::move(path), NSceneStage::SceneStage_InfiniteSelect, waitTime),
              m_IsAngelTower(isAngelTower),
              m_Floor(floor) {}
        // Hands the floor's stage to the tower start dialog, then opens it.
        eng::SceneObject* Push() override;

        bool m_IsAngelTower;
        int m_Floor;
    };

    class DailyPopup : public NPopupInfo {
    public:
        DailyPopup(std::string path, std::shared_ptr<const NDailyDungeonData> data,
                   NLevelOfDifficulty difficulty, float waitTime)
            : NPopupInfo(std::move(path), NSceneStage::SceneStage_Daily, waitTime),
              m_dailyDungeondata(std::move(data)),
              m_Difficulty(difficulty) {}
        // Selects the dungeon on the daily screen and hands its stage to the start dialog, then opens it.
        eng::SceneObject* Push() override;

        std::shared_ptr<const NDailyDungeonData> m_dailyDungeondata;
        NLevelOfDifficulty m_Difficulty;
    };

    class PostPopup : public NPopupInfo {
    public:
        PostPopup(std::string path, std::shared_ptr<const NPostInstance> inst, std::uint8_t selectIdx,
                  float waitTime)
            : NPopupInfo(std::move(path), NSceneStage::SceneStage_Lobby, waitTime),
              postInst(std::move(inst)),
              m_SelectIdx(selectIdx) {}
        eng::SceneObject* Push() override;

        std::shared_ptr<const NPostInstance> postInst;
        std::uint8_t m_SelectIdx;
    };

    // Shown on any stage that allows it; one per path whatever the stage.
    class AdvSchoolPopup : public NPopupInfo {
    public:
        AdvSchoolPopup(std::string path, float waitTime)
            : NPopupInfo(std::move(path), NSceneStage::SceneStage_None, waitTime) {}
        bool IsPopupScene(NSceneStage current) const override;
        bool IsEqual(const NPopupInfo* info) const override;
    };

    static inline eng::Ref<NPopupManager> sm_Instance;

    // The mode rooms own the start dialogs these entries open; they hear of each entry as it opens.
    // A tower entry's floor stage (null when none), the tower and the floor, before its dialog opens.
    static inline eng::Hooks<const std::shared_ptr<const NStageData>&, bool, int> sm_OnInfiniteEntryOpening;
    // A daily entry's dungeon and difficulty, before its dialog opens.
    static inline eng::Hooks<const std::shared_ptr<const NDailyDungeonData>&, NLevelOfDifficulty>
        sm_OnDailyEntryOpening;
    // The first stage of the tower's current pattern; 0 when unset.
    static inline std::function<int(bool isAngelTower)> sm_InfinitePatternStageQuery;
    // Whether the adventure school dialog is open; not when unset.
    static inline std::function<bool()> sm_AdvSchoolOpenQuery;
    // Whether a tutorial plays; none when unset.
    static inline std::function<bool()> sm_TutorialPlayingQuery;

    // The running show task.
    eng::TaskHandle m_UpdateOper;
    std::vector<std::shared_ptr<NPopupInfo>> m_PopupList;

    void Awake() override;
    void OnDestroy() override;

    void Add_Popup(std::string_view popup_path, NSceneStage popup_stage, float fWait);
    void Add_Attendance(std::string_view popup_path, int attendenceIndex, float fWait);
    void Add_Adventure(std::string_view popup_path, int chpater, int slot, bool epic, float fWait);
    void Add_Adventure(std::string_view popup_path, const std::shared_ptr<const NStageData>& stageData,
                       float fWait);
    void Add_Infinite(std::string_view popup_path, bool isAngelTower, int floor, float fWait);
    void Add_Daily(std::string_view popup_path, std::shared_ptr<const NDailyDungeonData> dailyDungeondata,
                   NLevelOfDifficulty difficulty, float fWait);
    void Add_Post(std::string_view popup_path, std::shared_ptr<const NPostInstance> inst,
                  std::uint8_t selectIdx, float fWait);
    void Add_AdvSchool(std::string_view popup_path, float fWait);

    // Queues the entry unless a queued entry already duplicates it (by the queued entry's own rule).
    void RegistPopup(std::shared_ptr<NPopupInfo> info);
    // Starts showing the current stage's entries when the stage allows popups and none is being shown.
    void PushPopup();
    // Whether the current stage lets popups open.
    static bool IsPossiblePushStage();
    // Marks a popup the queue opened, so that the next one waits until it is gone.
    static void SetAttach(eng::SceneObject* target);
    NPopupInfo* FindPopInfo(std::string_view popup_path, NSceneStage sceneStage) const;
    void RemovePopInfo(std::string_view popup_path, NSceneStage sceneStage);
    void ClearPopup();

private:
    eng::Task UpdatePopupCo(NSceneStage lastscene);
    eng::Task PushPopupCo(std::shared_ptr<NPopupInfo> info);
    bool Holds(const NPopupInfo* info) const;
    // Whether the entry must wait in the queue for now.
    static bool Waits(const NPopupInfo& info);
};

ENG_OPERATIONS(NPopupManager, ENG_OP(PushPopup), ENG_OP(ClearPopup))
