#pragma once

#include "client/data/NAttendanceData.h"
#include "client/gui/NGuiBase.h"
#include "client/wire/NetAttendenceInfo.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Task.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace eng {
class SceneObject;
}  // namespace eng

class NEventAttendanceGui;
class NPlayer;
class NUpdateItemInfo;
struct NCardData;
struct NItemData;

// The attendance event's popup: the event's page placed inside it, and beside it the board's representative
// reward (the last day of its first week) as a 3D hero or an item. The lobby queues it when the seven-day
// event board needs a check; the page sends the check.
class NEventAttendanceDlg : public NGuiBase {
    ENG_CLASS(NEventAttendanceDlg, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/achievement/NEventAttendanceDlgPrefab.prefab";

    static inline eng::Ref<NEventAttendanceDlg> sm_Instance;

    // The attendance id of the board whose row gives the representative reward.
    std::uint8_t m_CheckType = 3;
    eng::Ref<NPlayer> m_RewardPlayer;
    eng::Ref<NUpdateItemInfo> m_RewardItem;
    eng::Ref<eng::SceneObject> m_EventAttendanceParent;
    std::optional<NObjectTemplate> m_EventAttendanceObj;
    eng::Ref<NEventAttendanceGui> m_NEventAttendanceGui;
    std::shared_ptr<NetAttendenceInfo> _net;
    std::shared_ptr<const NAttendanceData> _data;

    bool BuilReward() const { return m_BuilReward; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnClick_Close() override;
    void UpdateGui();
    void RecvReward();
    // Closes once no model is loading (a refused check).
    eng::Task CloseCo();
    void RefreshReward();
    // The goods of the step on day (index + 1) x a week of the dialog's row: of a chance table of heroes or
    // items, one of its entries at random (any of them); otherwise the first hero, else the first item.
    // False, both none, when nothing is found.
    bool GetRepresentativeGoods(int index, std::shared_ptr<const NCardData>& hero,
                                std::shared_ptr<const NItemData>& item) const;

    static void RegisterTemplate();

private:
    eng::Task RefreshRewardCo();

    bool m_BuilReward = false;
    bool m_LoadModel = false;
};

ENG_OPERATIONS(NEventAttendanceDlg, ENG_OP(UpdateGui), ENG_OP(RecvReward))
