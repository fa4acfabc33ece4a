#pragma once

#include "client/gui/NManagerBase.h"
#include "engine/core/Task.h"

#include <functional>
#include <optional>
#include <string_view>

class NMainCamera;

// The adventure world map scene's manager: it enters the scene into the session's history, leaves it for
// the lobby (or the screen the player came from) and other features, and opens a stage's start dialog or
// the crystal dungeon only when the stage may be played.
class NAdventureManager : public NManagerBase {
    ENG_CLASS(NAdventureManager, NManagerBase)
public:
    static constexpr std::string_view kScenePath = "bundle/scene/inlobby/sceneAdventure";
    static inline eng::Ref<NAdventureManager> sm_Instance;
    // A tutorial is on the screen (set by client/content; unset, none): its crystal dungeon opens without
    // the stage being playable yet.
    static inline std::function<bool()> sm_TutorialOpenQuery;

    std::optional<NObjectTemplate> m_StartAdventureGamePrefab;
    std::optional<NObjectTemplate> m_CrystalDungeonGuiPrefab;
    eng::Ref<NMainCamera> m_MainCamera;
    // The camera takes the height and depth of the first marker while a chapter change covers the map and
    // moves to those of the second when the chapter opens.
    eng::Ref<eng::SceneObject> m_CamFrom;
    eng::Ref<eng::SceneObject> m_CamTo;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Back to the screen the player came from; to the lobby after a battle. Nothing while a fade runs.
    void ChangeToLobby();
    void ChangeToShop();
    void ChangeToHero() override;
    void ChangeToItem();
    void ChangeToItemMake();
    void ChangeToRune();
    void ChangeToTemple();
    void ChangeToDetail();
    void ChangeToInfiniteSelect();
    void ChangeToInfinity();
    void ChangeToSurvivalSelect();

    // The stage's start dialog, when the stage is at most one past the player's progress.
    virtual void OpenStartAdventureGameDlg(int chpater, int slot);
    // The crystal dungeon of the chapter (slot 9); difficulty is the step to preselect, -1 for none.
    virtual void OpenCrystalDungeonDlg(int chpater, int slot, int difficulty);
    void OpenStartCrystalDungeonDlg(int /*selectedStep*/) {}

    // The two openers after a short wait (the map's moves end first).
    eng::Task OpenStartAdventureGameCo(float waitTime, int chapter, int slotId);
    eng::Task OpenCrystalDungeonCo(float waitTime, int chapter, int diff);

    // The scene under kScenePath: the GUI root and this manager.
    static void RegisterScene();

    // Whether the stage may be played: its index is at most the player's highest cleared stage plus one.
    static bool IsPlayableStage(int stageIndex);

private:
    void ChangeTo(NSceneStage stage);
};

ENG_OPERATIONS(NAdventureManager, ENG_OP(ChangeToLobby), ENG_OP(ChangeToShop), ENG_OP(ChangeToHero),
               ENG_OP(ChangeToItem), ENG_OP(ChangeToItemMake), ENG_OP(ChangeToRune), ENG_OP(ChangeToTemple),
               ENG_OP(ChangeToDetail), ENG_OP(ChangeToInfiniteSelect), ENG_OP(ChangeToInfinity),
               ENG_OP(ChangeToSurvivalSelect))
