#pragma once

#include "client/wire/NAttribute.h"
#include "client/gui/NSceneRootGuiBase.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Task.h"
#include "engine/math/Vector.h"
#include "engine/text/DateTime.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

class NAngelTowerInfoDlg;
class NTowerEnterGui;
namespace eng {
class GuiLabel;
class GuiSprite;
class GuiToggle;
class SceneObject;
}  // namespace eng

// The tower select scene's root screen: the gates along the tower in front, the tower switch (remembered
// under "N_LAST_TOWER"), the pattern's attribute and countdown, the floor information panel and the help.
class NSceneInfiniteSelectRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NSceneInfiniteSelectRootGui, NSceneRootGuiBase)
public:
    static inline eng::Ref<NSceneInfiniteSelectRootGui> sm_Instance;

    std::optional<NObjectTemplate> m_TowerEnterPrefab;
    std::optional<NObjectTemplate> m_AngelTowerInfoPrefab;
    std::optional<NObjectTemplate> m_DragonTowerInfoPrefab;
    eng::Ref<eng::GuiLabel> m_RemainTime;
    std::vector<eng::Ref<eng::GuiSprite>> m_Attribute;
    eng::Ref<eng::GuiSprite> m_AttributeFlag;
    eng::Ref<eng::GuiSprite> m_SelectAttribute;
    eng::Ref<eng::GuiSprite> m_UnSelectAttribute;
    // On: the dragon tower in front.
    eng::Ref<eng::GuiToggle> m_tgSwitchTower;
    eng::Ref<eng::SceneObject> m_AngelTowerFlag;
    eng::Ref<eng::SceneObject> m_DragonTowerFlag;
    eng::Ref<eng::GuiLabel> m_lbAttrJoin;
    // The panel last asked for (tower, floor) and the open one.
    bool m_TowerInfoAngel = false;
    int m_TowerInfoFloor = -1;
    eng::Ref<NAngelTowerInfoDlg> m_TowerInfoDlg;

    const std::vector<eng::Ref<NTowerEnterGui>>& TowerEnterObjList() const { return m_TowerEnterObjList; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Starts the pattern's countdown unless one runs or the time has passed.
    void SetUpdateTime(const eng::DateTime& update_time);
    // Rebuilds the screen from the tower state: models, gates, the tower in front, the attribute.
    virtual void UpdateTowerGui();
    virtual void ClearTowerEnterObjList();
    virtual void UpdateSceneInfiniteGateGui();
    void UpdateSwitchTower();
    void UpdateAttribute();
    void OnToggle_SwitchTower();
    void OpenTowerInfo(bool isAngelTower, int floor);
    void CloseTowerInfo();
    void OnClick_ChangeToPreSceneStage();
    void OnClick_OpenHelp();
    // Where the tower tutorial points: the first gate.
    eng::Vector3 GetTutoTowerPosition() const;
    // The dragon tower's attribute line for a pattern attribute: the attribute's name in its colour within
    // "DragonTower_Desc"; empty for None.
    static std::string AttrJoinText(NAttribute attribute);
    // The attribute's name opening its colour, "[rrggbb]Name", as the dragon tower's texts show it (they close
    // the colour themselves).
    static std::string AttributeName(NAttribute attribute);
    // The gates as a screen built elsewhere holds them (the tower tutorial's tests).
    void SetTowerEnterObjList(std::vector<eng::Ref<NTowerEnterGui>> gates) {
        m_TowerEnterObjList = std::move(gates);
    }

private:
    eng::Task OpenTowerInfoCo(float waitTime, bool isAngelTower, int floor);
    eng::Task UpdateRemainder();

    std::vector<eng::Ref<NTowerEnterGui>> m_TowerEnterObjList;
    bool m_CountdownRuns = false;
};

ENG_OPERATIONS(NSceneInfiniteSelectRootGui, ENG_OP(OnToggle_SwitchTower),
               ENG_OP(OnClick_ChangeToPreSceneStage), ENG_OP(OnClick_OpenHelp))
