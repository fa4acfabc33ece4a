#pragma once

#include "client/data/NAttendanceData.h"
#include "client/shop/packages/pages/NPackageRowGui.h"

#include <cstdint>
#include <memory>
#include <optional>

struct NProductData;
struct NetAttendenceInfo;

// One step of the seven-day ruby board: its rewards, claimable on the day it falls due.
class NPackageAttendanceConditionGui : public NPackageRowGui {
    ENG_CLASS(NPackageAttendanceConditionGui, NPackageRowGui)
public:
    static constexpr const char* kPath = "bundle/gui/shopPackage/NPackageAttendanceConditionGui.prefab";

    int m_Index = 0;
    std::uint32_t m_AttendanceIndex = 0;
    std::optional<NAttendanceData::NAttendanceStepData> m_AttendanceStepData;
    // The player's board (shared with the account, which updates it in place).
    std::shared_ptr<NetAttendenceInfo> m_NetAttendenceInfo;
    std::shared_ptr<const NProductData> m_ProductData;

    // Sets the row up for a step of the board and shows its state.
    void UpdateGui(std::uint32_t AttendanceIndex, const NAttendanceData::NAttendanceStepData& stepData,
                   std::shared_ptr<const NProductData> productData);
    // The step's state from the player's board and claimed steps.
    void UpdateRewardRuby(std::uint32_t AttendanceIndex,
                          const NAttendanceData::NAttendanceStepData& stepData);
    void OnClick_Get();

    static void RegisterTemplate();
};

ENG_OPERATIONS(NPackageAttendanceConditionGui, ENG_OP(OnClick_Get))
