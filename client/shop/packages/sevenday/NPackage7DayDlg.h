#pragma once

#include "client/gui/NGuiBase.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/math/Vector.h"

#include <cstdint>
#include <optional>
#include <vector>

class NPackage7DayGui;
namespace eng {
class GuiButton;
class GuiGrid;
class GuiLabel;
}  // namespace eng

// The seven-day event package's dialog: sold while a stage-clear attendance event runs, it shows the event
// board's seven days, each claimed on its day.
class NPackage7DayDlg : public NGuiBase {
    ENG_CLASS(NPackage7DayDlg, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/shopPackage/NPackage7DayDlg.prefab";
    static constexpr std::size_t kDays = 7;
    static inline eng::Ref<NPackage7DayDlg> sm_Instance;

    eng::Ref<eng::GuiGrid> m_GridDay;
    eng::Ref<eng::GuiButton> m_BtnBuy;
    eng::Ref<eng::GuiLabel> m_TxPrice, m_TxPolicy;
    std::optional<NObjectTemplate> m_PackageDayGuiPrefab;
    std::vector<eng::Ref<NPackage7DayGui>> m_packageDayList;
    int m_CostValue = 0;
    eng::Ref<eng::SceneObject> m_SelectFx;
    float m_LastUpdateTime = 0.0f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Init();
    void UpdateGui();
    // Fills the day widgets from the board's steps; `isTypeRuby` is not read.
    void InitAttendance(std::uint32_t AttendanceIndex, bool isTypeRuby);
    // The day check: a new server day asks once for the boards.
    void UpdateDay();
    void SetSelectFx(const eng::Vector3& position);
    void OnClick_Buy();

    static void RegisterTemplate();
};

ENG_OPERATIONS(NPackage7DayDlg, ENG_OP(OnClick_Buy))
