#pragma once

#include "client/gui/NSceneRootGuiBase.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Task.h"
#include "engine/math/Vector.h"

#include <optional>
#include <string>
#include <vector>

class NBookCardListGui;

namespace eng {
class GuiPopupList;
class GuiProgressBar;
class GuiScrollView;
class GuiTable;
class GuiToggle;
}  // namespace eng

// A title of the second hero book screen: the category it belongs to, its id and its caption key.
struct NBookTitleIndexValue {
    int m_PopupIndex = 0;
    int m_TitleID = 0;
    std::string m_TitleNSKey;
};

// The second hero book screen: category tabs, each a column of titled hero lists sorted by a chosen key.
// The category, sort and scroll outlive the scene; the back button forgets them.
class NGameBooksRootGuiV2 : public NSceneRootGuiBase {
    ENG_CLASS(NGameBooksRootGuiV2, NSceneRootGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/book/NGameBooksRootGuiV2";
    static inline eng::Ref<NGameBooksRootGuiV2> sm_Instance;
    static inline int sm_SelectIndex = 1;
    static inline float sm_LastSelectVertical = 0.0f;

    std::vector<eng::Vector2> m_SelectIndexMinMax;
    std::vector<NBookTitleIndexValue> m_IndexTitle;
    std::optional<NObjectTemplate> m_CardGroupPrefab;
    eng::Ref<eng::GuiScrollView> m_ScrollView;
    eng::Ref<eng::GuiProgressBar> m_ScrollBar;
    eng::Ref<eng::GuiTable> m_Table;
    eng::Ref<eng::SceneObject> m_btnEpicCategory;
    eng::Ref<eng::GuiPopupList> m_PopupSort;
    eng::Ref<eng::GuiToggle> m_ToggleHighLow;
    std::vector<eng::Ref<eng::GuiToggle>> m_ToggleHeroCategory;
    std::vector<eng::Ref<NBookCardListGui>> m_CardGroupList;
    int m_LastSelectIndex = -1;
    bool m_ExistBooks = false;

    bool UpdateFalg() const { return m_UpdateFlag; }
    void SetUpdateFalg(bool value) { m_UpdateFlag = value; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    eng::Task UpdateHeroCategory();
    void OnClick_Category(int typeTab);
    void UpdateGui();
    eng::Task UpdateGuiCo();
    void UpdateExistCard();
    // Title ids in the category's range: 0 without a range entry, else at least 1.
    int GetIdxCount(int nSelect) const;
    void OnClick_PrepStage();

    // The template of the screen (NGameBooksV2Scene.cpp).
    static void RegisterTemplates();

private:
    bool m_UpdateFlag = false;
};

ENG_OPERATIONS(NGameBooksRootGuiV2, ENG_OP(UpdateGui), ENG_OP(UpdateExistCard), ENG_OP(OnClick_PrepStage))
