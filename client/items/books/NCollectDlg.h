#pragma once

#include "client/wire/NLevelOfDifficulty.h"
#include "client/gui/NGuiBase.h"
#include "client/wire/NRewardReposit.h"
#include "client/resources/NObjectTemplate.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {
class GuiGrid;
class GuiLabel;
class GuiScrollView;
}  // namespace eng
struct NCardData;
struct NItemData;
struct NStageData;
class NCollectStageObjGui;

// The where-to-get dialog: the campaign stages whose clear or drop rewards give a hero or an item, the ones
// the player can try first, and the move to the chosen stage's start dialog on the adventure map.
class NCollectDlg : public NGuiBase {
    ENG_CLASS(NCollectDlg, NGuiBase)
public:
    using StageList = std::vector<std::shared_ptr<const NStageData>>;

    static inline eng::Ref<NCollectDlg> sm_Instance;
    static constexpr const char* kPath = "bundle/gui/etc/NCollectDlgPreFab";
    static constexpr const char* kDropItemPath = "bundle/gui/adventure/NAdventureDropItemDlgGuiPrefab";
    // The adventure map already open moves itself to the stage (difficulty and chapter as the move shows
    // them) and opens its start dialog; unset: the map is not there and nothing moves.
    static inline std::function<void(const std::shared_ptr<const NStageData>&, NLevelOfDifficulty, int)>
        sm_MoveOnMapQuery;
    // The stage's drop list filled into a pushed drop-item dialog; unset: the dialog stays empty.
    static inline std::function<void(eng::SceneObject&, const std::shared_ptr<const NStageData>&)>
        sm_FillDropItemQuery;

    eng::Ref<eng::GuiLabel> m_TitleLabel;
    eng::Ref<eng::SceneObject> m_UnActivePool;
    eng::Ref<eng::GuiScrollView> m_ScrollView;
    eng::Ref<eng::GuiGrid> m_Grid;
    std::optional<NObjectTemplate> m_Prefab;
    eng::Ref<eng::SceneObject> m_SelectedMark;
    eng::Ref<NCollectStageObjGui> m_LastSelect;

    void Awake() override;
    void OnDestroy() override;

    // Opens the dialog for the hero row; false with the text to show instead when there is no row or no
    // stage gives the hero.
    static bool OpenColletDlg(const NCardData* card_data, std::string& message);
    // Closes an open dialog, then opens one for the item row; false with the text to show instead.
    static bool OpenColletDlg(const NItemData* item_data, std::string& message);
    // The stages that give `index` into `reposit`, tryable and easier ones first; false with the text to show
    // when none does.
    static bool OpenDlg(int index, NRewardReposit reposit, std::string& message);
    // Opens the dialog with the stages in the order given; false for no stages and when no dialog could be
    // made.
    static bool OpenColletDlg(const StageList& stage_datas, const std::string& caption);
    // Closes the open dialog, if any.
    static void Close();
    // Whether the player may play the stage now: an adventure stage up to one past the depth, a crystal
    // dungeon once its chapter's last epic stage is cleared.
    static bool IsTryStage(const NStageData* data);
    // The stages that give `index` into `reposit`, in the dialog's order.
    static StageList FindStages(int index, NRewardReposit reposit);
    // The dialog's order: a strict weak order over the candidates (tryable first; adventure stages by
    // difficulty, chapter, slot and index; crystal dungeons by chapter, step, slot and index; an adventure
    // Hell stage and a crystal dungeon by chapter, the adventure one first on a tie).
    static bool StageBefore(const NStageData& a, const NStageData& b);

    void UpdateGui(StageList find_stages, std::string caption);
    void SelectedStage(NCollectStageObjGui* gui);
    // The selection mark onto the chosen row (at its origin), shown only while a row is chosen.
    static void PlaceSelectedMark(eng::SceneObject* mark, NCollectStageObjGui* gui);
    void OnClick_Move();
    // Moves the player to the stage's start dialog on the adventure map (the open map moves itself; from
    // elsewhere the map opens on it); a stage the player may not try yet says so instead. True when moved.
    static bool MoveToStage(const std::shared_ptr<const NStageData>& stage);

    const StageList& Stages() const { return m_Stages; }
    const std::string& Caption() const { return m_Caption; }

    static void RegisterTemplate();

private:
    StageList m_Stages;
    std::string m_Caption;
};

ENG_OPERATIONS(NCollectDlg, ENG_OP(OnClick_Move))
