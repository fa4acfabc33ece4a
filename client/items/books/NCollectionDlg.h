#pragma once

#include "client/gui/NGuiBase.h"
#include "client/resources/NObjectTemplate.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace eng {
class GuiButton;
class GuiLabel;
class GuiScrollView;
class GuiTable;
class GuiToggle;
class SceneObject;
}  // namespace eng
struct NCollectData;
struct NRewardData;
class NCollectGroupGui;
class NUpdateCardInstInfo;
class NUpdateItemInfo;

// The collection sets of one category at a time, the most advanced first: each set's heroes and jobs, its
// reward and the take button. Book sets are the hero book's and are not listed.
class NCollectionDlg : public NGuiBase {
    ENG_CLASS(NCollectionDlg, NGuiBase)
public:
    static inline eng::Ref<NCollectionDlg> sm_Instance;
    static constexpr const char* kPath = "bundle/gui/collection/NCollectionDlgPrefab";

    struct RewardGO {
        eng::Ref<eng::SceneObject> go;
        eng::Ref<NUpdateItemInfo> item;
        eng::Ref<NUpdateCardInstInfo> card;
    };
    enum class CollectCategory : std::int32_t { None = -1, C1 = 0, C2 = 1, C3 = 2, Max = 3 };

    eng::Ref<eng::GuiScrollView> m_Scroll;
    eng::Ref<eng::GuiTable> m_Table;
    std::optional<NObjectTemplate> m_CollectPrefab;
    eng::Ref<eng::GuiLabel> m_SeleteDesc;
    eng::Ref<eng::GuiButton> m_BtnReward;
    eng::Ref<eng::GuiLabel> m_LbReward;
    std::vector<eng::Ref<eng::SceneObject>> m_NewMarks;
    eng::Ref<eng::GuiTable> m_RewardTable;
    std::vector<eng::Ref<eng::SceneObject>> m_Rewards;
    std::vector<RewardGO> m_RewardGOs;
    CollectCategory m_Category = CollectCategory::None;
    std::vector<eng::Ref<eng::GuiToggle>> m_Toggles;
    int m_SeletedDataKey = -1;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Rebuilds the shown category's sets, most advanced first; with refresh the first becomes the selection.
    // Waits instead while the taken sets are being fetched: their answer redraws.
    void UpdateGui(bool RefeshSeleteData);
    // A set was taken: its row, the selection and the category marks redraw, in the list's order.
    void UpdateGui_Datakey(std::int32_t data_key);
    void UpdateSelete();
    // Each reward slot shows its own reward, or stays hidden when its reward shows nothing.
    void UpdateReward(const NRewardData* rewardData);
    void UpdateTakeButton();
    NCollectGroupGui* FindNCollectGroupGui(int data_key) const;
    void SeleteCollectData(const NCollectData* data);
    void OnChage_Toggle(int index);
    void OnChage_Toggle0() { OnChage_Toggle(0); }
    void OnChage_Toggle1() { OnChage_Toggle(1); }
    void OnChage_Toggle2() { OnChage_Toggle(2); }
    void OnClick_Take();
    CollectCategory CatergoryIndex() const { return m_Category; }

    int Redraws() const { return m_Redraws; }
    // The set the last take redrew; 0 when none.
    std::int32_t FocusedKey() const { return m_FocusedKey; }

    static void RegisterTemplate();

private:
    // Shows the marks of the categories holding a complete set (book sets count).
    void UpdateCategoryMarks();

    int m_Redraws = 0;
    std::int32_t m_FocusedKey = 0;
};

ENG_OPERATIONS(NCollectionDlg, ENG_OP(OnChage_Toggle0), ENG_OP(OnChage_Toggle1), ENG_OP(OnChage_Toggle2),
               ENG_OP(OnClick_Take))
