#pragma once

#include "client/gui/NGuiBase.h"
#include "client/model/items/NCombineEnums.h"
#include "client/wire/NetRewardData.h"
#include "client/wire/NetUseMaterial.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Task.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct NItemCombineData;
class NItemCombineListGui;
class NItemCombineFrame;
class NItemCombineObject;
namespace eng {
class CutScene;
class GuiButton;
class GuiGrid;
class GuiLabel;
class GuiPopupList;
class GuiToggle;
class SceneObject;
}  // namespace eng

// The make screen: recipes by tab, filter and grade, the shown recipe with its materials and price, the
// recipes visited, and the make road (single or by count) with its presentation and result. One make is in
// flight at a time: m_SendDirty is cleared when a make goes out and set again by a refused make or the end
// of the presentation.
class NSceneItemMakeRootGuiV3 : public NGuiBase {
    ENG_CLASS(NSceneItemMakeRootGuiV3, NGuiBase)
public:
    static inline eng::Ref<NSceneItemMakeRootGuiV3> sm_Instance;
    static constexpr const char* kPath = "bundle/gui/itemmake/NSceneItemMakeRootGuiV3.prefab";
    static constexpr const char* kResultDlgPath = "bundle/gui/itemmake/NItemCombineResultDlg.prefab";
    // Without a cut-scene the presentation ends at once.
    enum class DirectStep : std::int32_t { None = 0, Start = 1, End = 2 };

    std::vector<MakeItemSort> WeapoinSort{MakeItemSort::Grade, MakeItemSort::Attack, MakeItemSort::Magic,
                                          MakeItemSort::Critical};
    std::vector<MakeItemSort> AmorSort{MakeItemSort::Grade, MakeItemSort::Defence, MakeItemSort::Regist,
                                       MakeItemSort::Life};
    std::vector<MakeItemSort> AccessoriesSort{
        MakeItemSort::Grade,  MakeItemSort::Attack, MakeItemSort::Magic, MakeItemSort::Defence,
        MakeItemSort::Regist, MakeItemSort::Life,   MakeItemSort::Mana,  MakeItemSort::Critical};
    std::vector<MakeItemSort> CharmSort{MakeItemSort::Grade};
    std::vector<MakeItemSort> PotentialSort{MakeItemSort::Grade};
    std::vector<MakeItemSort> EtcSort{MakeItemSort::Grade, MakeItemSort::DevilCristal,
                                      MakeItemSort::HeroItem};
    std::vector<NCombineGrade> GradeSort{NCombineGrade::All, NCombineGrade::Rare, NCombineGrade::Hero,
                                         NCombineGrade::Legend, NCombineGrade::Myth};
    // The grade popup's texts, in popup order, and the grade each stands for.
    std::vector<std::string> m_SortName;
    // The sort entry texts by tab, made empty with the screen; nothing fills or reads them.
    std::vector<std::string> m_WeapoinSortName, m_AmorSortName, m_AccessoriesSortName, m_CharmSortName,
        m_PotentialSortName, m_EtcSortName;
    bool m_bGuiUpdate = false;
    std::vector<NCombineGrade> m_SortGrade;
    std::vector<eng::Ref<eng::SceneObject>> m_NewMarks;
    std::vector<eng::Ref<eng::GuiToggle>> m_tgCategory;
    std::vector<eng::Ref<eng::GuiToggle>> m_tgFilter;
    std::vector<eng::Ref<eng::GuiToggle>> m_tgGrade;
    eng::Ref<eng::GuiPopupList> m_Sort;
    eng::Ref<NItemCombineListGui> m_ListGui;
    eng::Ref<NItemCombineObject> m_Detail;
    // The selected recipe as a tree, shown instead of the detail in tree view.
    eng::Ref<NItemCombineFrame> m_TreeView;
    eng::Ref<eng::SceneObject> m_NoneData;
    eng::Ref<eng::GuiButton> m_CombineButton;
    eng::Ref<eng::GuiLabel> m_CombineGold;
    eng::Ref<eng::GuiButton> m_PrepButton;
    eng::Ref<eng::CutScene> m_DirectCutscene;
    eng::Ref<eng::SceneObject> m_DirectObj;
    // The result dialog of a single make, pushed anew for each make.
    std::optional<NObjectTemplate> m_ResultDlg;
    std::vector<int> m_History;
    std::vector<std::shared_ptr<const NItemCombineData>> Datas;
    bool isTreeVeiw = false;
    std::vector<NetRewardData> CombinedResultRewards;
    DirectStep Step = DirectStep::None;
    float DirectDuration = 0.0f;
    std::vector<eng::Ref<eng::SceneObject>> gradeNewMark;
    bool m_SendDirty = true;
    bool IsCountCombine = false;
    eng::Ref<eng::SceneObject> m_ResultObj;
    std::vector<NetUseMaterial> m_LastSelectNetUseMat;
    eng::Ref<eng::SceneObject> m_TabPotentail;
    eng::Ref<eng::SceneObject> m_TabCharm;
    eng::Ref<eng::SceneObject> m_TabCoreMake;
    eng::Ref<eng::GuiGrid> m_TabGrid;

    bool SendDirty() const { return m_SendDirty; }
    void SetSendDirty(bool dirty) { m_SendDirty = dirty; }
    // The recipe of the last history entry, or none.
    std::shared_ptr<const NItemCombineData> LastCombineData() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SetCombineData(std::shared_ptr<const NItemCombineData> combine, bool isFirst);
    // A recipe by index (the tree's material button); 0 or an unknown index is ignored.
    void SetCombineData(int CombineDataindex);
    void PushHistory(std::shared_ptr<const NItemCombineData> combine);
    void PopHistory();
    void ClearHistory() { m_History.clear(); }
    void ReselectAfterListChange();
    virtual void RefreshLastCombineData();
    void UpdateCombineDetail(std::shared_ptr<const NItemCombineData> combine, bool refresh);
    void SetTreeView(bool tree_view);

    void OnChange_Category(int index);
    void OnChage_Filter(int index);
    void OnChange_Grade(int index);
    // The toggles call these with their index.
    void OnChange_CategoryToggle();
    void OnChage_FilterToggle();
    void OnChange_GradeToggle();
    // The grade popup's change: the list follows the new grade.
    void OnChange_Sort() { UpdateCombineDataSort(true); }
    void OnClick_PrepStage();
    void OnClick_PrevHistory() { PopHistory(); }
    void OnClick_Combine();

    void SendCombine1();
    void TrySendCombine();
    void SendCombine2();

    // Lists the recipes of the tab that pass the filter (a dirty inventory is fetched first; its answer
    // comes back here).
    virtual void UpdateCombineDataSort(bool refresh);
    // Marks the tabs that hold a makeable recipe.
    virtual void UpdatePossibleCombineCategory();
    void UpdateTab();
    void InitPoupList();
    void SetPopupList(NCombineCategory category);
    void SetSortAbility(const std::string& sortAbility);
    void SetSortAbility(MakeItemSort sort);

    virtual void OnStart_Direct(const std::vector<NetRewardData>& rewards);
    void Start_Direct();
    void OnProcess_Direct();
    void OnEnd_Direct();
    void Open_ItemCombineResult();
    eng::Task CheckResultDlgCo();
    virtual void ClearNetUserMat();
    NItemCombineObject* FindItemCombineObject(int combineId) const;
    bool IsPresentCut() const;

    // The grade popup's label of a grade choice.
    static const char* GradeLabel(NCombineGrade grade);

    static void RegisterTemplate();

private:
    // The item the make screen asks about before paying with it: enhanced or amplified.
    static bool AsksBeforeUse(const std::vector<NetUseMaterial>& materials);
    static int ToggleIndex(const std::vector<eng::Ref<eng::GuiToggle>>& toggles);
};

ENG_OPERATIONS(NSceneItemMakeRootGuiV3, ENG_OP(OnClick_PrepStage), ENG_OP(OnClick_PrevHistory),
               ENG_OP(OnClick_Combine), ENG_OP(TrySendCombine), ENG_OP(SendCombine2),
               ENG_OP(OnChange_CategoryToggle), ENG_OP(OnChange_Sort), ENG_OP(OnChage_FilterToggle),
               ENG_OP(OnChange_GradeToggle))
