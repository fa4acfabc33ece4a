#pragma once

#include "client/data/NAttendanceData.h"
#include "client/wire/NetAttendenceInfo.h"
#include "client/social/events/NEventPage.h"

#include <functional>
#include <memory>
#include <vector>

namespace eng {
class AudioClip;
class GuiLabel;
class SceneObject;
}  // namespace eng

class NAttendanceObject;

// The attendance event's page: the account's seven-day event board as daily stamps, the days left, the
// full-attendance reward and today's notice. The page itself sends the board's check when it is due, so
// opening it on a new day stamps the day; the server answers and the reward goes to the post box.
class NEventAttendanceGui : public NEventPage {
    ENG_CLASS(NEventAttendanceGui, NEventPage)
public:
    static constexpr const char* kPath = "bundle/gui/event/NEventAttendanceGui.prefab";
    static constexpr NAttendanceData::NAttendanceType kBoard = NAttendanceData::NAttendanceType::Day7Event;
    // A tutorial is playing (set by client/content; unset, none): the board waits with its check.
    static inline std::function<bool()> sm_TutorialPlayingQuery;

    std::vector<eng::Ref<NAttendanceObject>> m_attendanceObject;
    eng::Ref<eng::GuiLabel> m_RemaindDayMonth;
    eng::Ref<eng::GuiLabel> m_RemaindDayWeek;
    eng::Ref<eng::GuiLabel> m_AttendType;
    eng::Ref<eng::GuiLabel> m_AttendanceSubject;
    eng::Ref<eng::GuiLabel> m_ClearAllRewardDesc;
    eng::Ref<eng::GuiLabel> m_RewardDayDesc;
    eng::Ref<eng::GuiLabel> m_RemaindTime;
    eng::Ref<eng::SceneObject> m_NextRewardEffect;
    std::shared_ptr<eng::AudioClip> m_ClearAudio;
    // The page's copy of the board, taken at its start, and the board's table row.
    std::shared_ptr<NetAttendenceInfo> _net;
    std::shared_ptr<const NAttendanceData> _data;

    bool WaitForServer() const { return m_WaitForServer; }

    void Start() override;
    void UpdateGui() override;
    void Update() override;
    // The check's answer: the copy's day is stamped.
    void RecvReward();
    // Sends the board's check when it is due and none is on its way.
    void AttendenceCheck();

    // Copies the account's board of that kind (`Day` bounded by the row's days; 0 without a row) and its row.
    static void CopyBoard(NetAttendenceInfo& copy, std::shared_ptr<const NAttendanceData>& data,
                          const NetAttendenceInfo* board);

    static void RegisterTemplate();

private:
    bool m_WaitForServer = false;
};

ENG_OPERATIONS(NEventAttendanceGui, ENG_OP(UpdateGui), ENG_OP(RecvReward))
