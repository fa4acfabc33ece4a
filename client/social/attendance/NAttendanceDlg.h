#pragma once

#include "client/data/NAttendanceData.h"
#include "client/gui/NGuiBase.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace eng {
class AudioClip;
class GuiButton;
class GuiLabel;
class SceneObject;
}  // namespace eng

class NAttendanceObject;
struct NCardData;
struct NItemData;

// The attendance board: one row per day of the account's board of its kind (the daily board), today's
// reward claimed through the server. The board never
// decides a reward: the claim's answer marks the day.
class NAttendanceDlg : public NGuiBase {
    ENG_CLASS(NAttendanceDlg, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/achievement/NAttendanceDlgPrefab.prefab";

    static inline eng::Ref<NAttendanceDlg> sm_Instance;

    // Which of the account's boards this one shows (set by its template).
    NAttendanceData::NAttendanceType m_AttendanceType = NAttendanceData::NAttendanceType::Default;
    eng::Ref<eng::GuiLabel> m_TxTitle;
    eng::Ref<eng::SceneObject> m_DayList;
    eng::Ref<eng::GuiButton> m_BtnCheck;
    std::shared_ptr<eng::AudioClip> m_ClearSound;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The board's attendance index; 0 while the account holds no board of its kind.
    std::uint32_t AttendenceIndex() const { return m_AttendenceIndex; }
    // A claim is on its way: a second one waits for its answer.
    bool WaitForServer() const { return m_WaitForServer; }
    void SetWaitForServer(bool wait);

    // Claims today's reward of the board.
    void AttendenceCheck();
    void OnClick_Check() { AttendenceCheck(); }
    // The claim's answer arrived: the taken day is marked and the clear sound plays.
    void RecvReward();
    // The board's rows afresh from the account's board.
    void RefreshGui();
    void RefreshChild();
    // Closes the board after a short pause (a failed claim).
    eng::Task CloseCo();

    const std::vector<eng::Ref<NAttendanceObject>>& Days() const { return m_Days; }

    // The milestones shown with their goods: every `ATTENDANCE_PAGE_COUNT`-th day of the account's daily
    // board, four of them.
    static constexpr int kMilestoneCount = 4;
    // Draws, once for each milestone of the account's daily board, the hero or item shown for its reward:
    // of a chance table, one of its entries at random; otherwise the reward's first hero, else its first
    // item. Loading draws them so that the hero's model can be fetched before the board opens.
    static void ReprefixReward();
    // The hero row or item row drawn for milestone `index` (0 to 3); false, both null, when nothing was
    // drawn for it.
    static bool GetRepresentativeGoods(int index, std::shared_ptr<const NCardData>& card,
                                       std::shared_ptr<const NItemData>& item);

    static void RegisterTemplate();

private:
    struct Goods {
        std::shared_ptr<const NCardData> card;
        std::shared_ptr<const NItemData> item;
    };
    static inline std::array<Goods, kMilestoneCount> sm_Representatives{};

    std::uint32_t m_AttendenceIndex = 0;
    bool m_WaitForServer = false;
    std::vector<eng::Ref<NAttendanceObject>> m_Days;
};

ENG_OPERATIONS(NAttendanceDlg, ENG_OP(OnClick_Check))
