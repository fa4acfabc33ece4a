#pragma once

#include "client/base/NSceneStage.h"
#include "client/gui/NGuiBase.h"

namespace eng {
class SceneObject;
}

// The lobby's book button: the hero, item and special books and the collection dialog, with a mark on the
// collection choice while a set's reward waits. A book choice comes back when the player returns to the
// lobby.
class NBookChoiceDlg : public NGuiBase {
    ENG_CLASS(NBookChoiceDlg, NGuiBase)
public:
    static inline eng::Ref<NBookChoiceDlg> sm_Instance;
    static constexpr const char* kPath = "bundle/gui/book/NBookChoiceDlg";
    static constexpr const char* kCollectionPath = "bundle/gui/collection/NCollectionDlgPrefab";

    eng::Ref<eng::SceneObject> m_NewCollection;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Closes an open choice dialog and opens a new one.
    static void OpenBookChoice();
    // Shows the collection mark exactly when a set's reward can be taken.
    void UpdateGui();
    bool ShowsNewReward() const { return m_NewReward; }

    void OnClick_HeroBook() { ChooseBook(NSceneStage::SceneStage_Books); }
    void OnClick_ItemBook() { ChooseBook(NSceneStage::SceneStage_ItemBook); }
    void OnClick_SpecialBook() { ChooseBook(NSceneStage::SceneStage_SpecialBooks); }
    // Opens the collection dialog over this one, which stays.
    void OnClick_Collection();

    static void RegisterTemplate();

private:
    // Changes to the book's scene (with a session and a scene manager), queues this dialog for the next
    // lobby and closes it.
    void ChooseBook(NSceneStage stage);

    bool m_NewReward = false;
};

ENG_OPERATIONS(NBookChoiceDlg, ENG_OP(OnClick_HeroBook), ENG_OP(OnClick_ItemBook),
               ENG_OP(OnClick_SpecialBook), ENG_OP(OnClick_Collection))
