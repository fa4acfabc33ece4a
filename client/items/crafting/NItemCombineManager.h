#pragma once

#include "client/gui/NManagerBase.h"

#include <memory>
#include <optional>

#include "client/resources/NObjectTemplate.h"

class NItemCombineFrame;
class NItemInstance;
struct NItemCombineData;
namespace eng {
class SceneObject;
}

// The older combine scene's manager: recipes shown as trees, made on the make screen. It holds the make
// recipe keys of the charms, which have no item of their own to key a recipe by.
class NItemCombineManager : public NManagerBase {
    ENG_CLASS(NItemCombineManager, NManagerBase)
public:
    static constexpr int COMBINE_CHARM_INDEX_4 = 5697;
    static constexpr int COMBINE_CHARM_INDEX_5 = 5698;
    static constexpr int COMBINE_CHARM_INDEX_6 = 5699;

    static inline eng::Ref<NItemCombineManager> sm_Instance;
    // The sample bundle's combine scene and its presentation scene (NItemCombineScenes.cpp).
    static void RegisterScene();
    // A recipe tree at (x, y) of its parent, scrolling in a clip of that size, its item over the clip and
    // the gold still needed under it: the combine screen's, and the make screen's tree view.
    static NItemCombineFrame* AddTree(eng::SceneObject& parent, const char* name, float x, float y, float width,
                                      float height);

    // The make result dialog's template.
    std::optional<NObjectTemplate> m_ResultDlg;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // A new item list redraws the tree's gold still needed.
    void OnProcess_ItemListAll() override;

    // Goes to the item enhance screen for the item the session selected.
    virtual void ChangeToItemEnhance();
    void ChangeToDevilCrystalEnhance();
    void ChangeToItemCombinePresent();
    void EnterToGame();
    // Back through the stage stack; nothing while a screen fade runs.
    void ChangeToPreSceneStage();
    // This screen sends no make: the player is told that items are made on the make screen, and nothing
    // changes (the confirmation used to end silently, as if something had been made).
    void ItemCombine(const std::shared_ptr<const NItemCombineData>& itemCombineData);
    // To an adventure stage of that chapter and slot at the player's last difficulty, with the last troop;
    // an empty troop stays here and says so.
    void ChangeToAventure(int chapter, int slot);
    // The make result dialog for an item made elsewhere; nothing without its template.
    void OnProcess_ItemCombine(std::shared_ptr<NItemInstance> itemInst);
    // The make recipe key of a charm of that grade; 0 for grades that have none.
    static int CharmCombineIndex(int grade);
};

ENG_OPERATIONS(NItemCombineManager, ENG_OP(ChangeToItemEnhance), ENG_OP(ChangeToDevilCrystalEnhance),
               ENG_OP(ChangeToItemCombinePresent), ENG_OP(EnterToGame), ENG_OP(ChangeToPreSceneStage))
