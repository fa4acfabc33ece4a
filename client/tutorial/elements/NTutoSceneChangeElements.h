#pragma once

#include "client/tutorial/NTutoElementGui.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace eng {
class SceneObject;
}

// The scene changes that the lobby and adventure tutorials end with, done as the player's touch would. The
// screens live in rooms beside this one; the composition root fills the hooks, and an unfilled hook (or a
// screen that is not open) leaves the action undone.
enum class NTutoSceneAction {
    ToAdventure,        // the lobby's adventure button: checks the last deck first
    ToAdventureForced,  // the adventure map even with an empty last deck
    ToHero,
    ToItem,
    ToItemMake,
    ToStory,
    AdventureToLobby,
    OpenLobbyFolder,    // the lobby's left menu folder
    CloseLobbyDialogs,  // the post box and the battle-mode selection, when open
};

enum class NTutoScenePointer { ItemCombine, Story };

struct NTutoSceneChangeHooks {
    static inline std::function<void(NTutoSceneAction)> sm_Perform;
    static inline std::function<eng::SceneObject*(NTutoScenePointer)> sm_PointerTarget;
};

// Shared road of the scene-change elements: on given elements' next, an action; optionally a pointer kept
// on a lobby button while an element is current. The elements never refuse to move on.
class NTutoEle_SceneChange : public NTutoElementGui {
    ENG_CLASS(NTutoEle_SceneChange, NTutoElementGui)
public:
    // How much of the campaign position an adventure change writes first.
    enum class CampaignWrite { None, WorldChapter, Full };

    void Update() override;
    void BeginTutoElement(NTutoStepGui* prentTutoStepGui) override;
    bool DoNextTutoElement() override;

protected:
    struct Road {
        int element;
        NTutoSceneAction action;
    };
    std::vector<Road> m_Roads;
    std::optional<std::pair<int, NTutoScenePointer>> m_Pointer;
    CampaignWrite m_CampaignWrite = CampaignWrite::None;
    bool m_CloseDialogsOnBegin = false;

    static void Perform(NTutoSceneAction action);
};

ENG_OPERATIONS(NTutoEle_SceneChange)

// Element 0 moves on by itself after a second of unscaled time (as a touch: voices and the click lock apply).
class NTutoEle_ToAdv15 : public NTutoEle_SceneChange {
    ENG_CLASS(NTutoEle_ToAdv15, NTutoEle_SceneChange)
public:
    static constexpr float kAutoNextWait = 1.0f;
    float m_WaitTime = 0.0f;

    NTutoEle_ToAdv15();
    void Update() override;
    void BeginTutoElement(NTutoStepGui* prentTutoStepGui) override;
};
ENG_OPERATIONS(NTutoEle_ToAdv15)

#define N_TUTO_SCENE_CHANGE_CLASS(Name)                  \
    class Name : public NTutoEle_SceneChange {           \
        ENG_CLASS(Name, NTutoEle_SceneChange)            \
    public:                                              \
        Name();                                          \
    };                                                   \
    ENG_OPERATIONS(Name)

N_TUTO_SCENE_CHANGE_CLASS(NTutoEle_ToAdv20)
N_TUTO_SCENE_CHANGE_CLASS(NTutoEle_ToAdv25)
N_TUTO_SCENE_CHANGE_CLASS(NTutoEle_ToAdv30)
N_TUTO_SCENE_CHANGE_CLASS(NTutoEle_ToAdv35)
N_TUTO_SCENE_CHANGE_CLASS(NTutoEle_ToGame15)
N_TUTO_SCENE_CHANGE_CLASS(NTutoEle_ToHero20)
N_TUTO_SCENE_CHANGE_CLASS(NTutoEle_ToHero25)
N_TUTO_SCENE_CHANGE_CLASS(NTutoEle_ToItem30)
N_TUTO_SCENE_CHANGE_CLASS(NTutoEle_ToItemCombine)
N_TUTO_SCENE_CHANGE_CLASS(NTutoEle_ToStory)
N_TUTO_SCENE_CHANGE_CLASS(NTutoEle_ToLobby20)
N_TUTO_SCENE_CHANGE_CLASS(NTutoEle_ToLobby25)

#undef N_TUTO_SCENE_CHANGE_CLASS
