#pragma once

#include "client/gui/NManagerBase.h"
#include "client/data/NDailyDungeonData.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <memory>
#include <optional>

struct NStageData;

// The daily-dungeon scene's manager: the dungeon and difficulty chosen on it, today's free run and the price
// of a paid entry, and the scene changes out of it.
class NDailyDungeonManager : public NManagerBase {
    ENG_CLASS(NDailyDungeonManager, NManagerBase)
public:
    // The choice the daily starts and the re-open popup read.
    struct DailyDungeonData {
        std::shared_ptr<const NDailyDungeonData> m_selectDaily;
        NLevelOfDifficulty m_Difficulty = NLevelOfDifficulty::Easy;

        // The chosen dungeon's stage entry at the chosen difficulty, by position; nothing without a dungeon
        // or past the list.
        const NDailyDungeonStageData* GetStageData() const;
    };

    static constexpr const char* kScenePath = "bundle/scene/inlobby/sceneDailyDungeon";
    static constexpr const char* kMainGuiPath = "bundle/gui/daily/NSceneDailyDungeonRootGui.prefab";
    static inline eng::Ref<NDailyDungeonManager> sm_Instance;
    // The scene, its root screen, the start dialog and the daily reward panel.
    static void RegisterScene();

    // The start dialog's template; comes with the scene.
    std::optional<NObjectTemplate> m_StartDailyGamePrefab;
    DailyDungeonData m_SendData;
    // Midnight of the current free-run period: today's while the free run is open, else tomorrow's.
    eng::DateTime m_RemainTimer;
    std::uint8_t m_PlayCount = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    DailyDungeonData& SendData() { return m_SendData; }
    // Today's free run is still open (the account's flag).
    static bool CanFreeStart();
    std::uint8_t PlayCount() const { return m_PlayCount; }
    void SetPlayCount(std::uint8_t count) { m_PlayCount = count; }
    // Whether the chosen dungeon is today's (by the server's clock); false with none chosen.
    bool IsDayOfWeak() const;
    // The ruby price of a paid entry to the chosen dungeon at the chosen difficulty; 0 without the manager.
    static int GetUseRuby();
    // Applies the information answer's free-start flag: the free-run period and the account's flag.
    void RemainTimer(bool value);
    // Opens the start dialog for the stage (once; a notice without a stage).
    virtual void OpenStartDailyGameDlg(const std::shared_ptr<const NStageData>& stage);

    // Scene changes; ChangeToLobby goes back where the player came from, the lobby after a battle.
    void ChangeToLobby();
    void ChangeToInfiniteSelect();
    void ChangeToInfinity();
    void ChangeToSurvivalSelect();
    void ChangeToDetail();
    void ChangeToShop();
    void ChangeToHero() override;
    void ChangeToItem();
    void ChangeToRune();
    void ChangeToItemMake();
    void ChangeToTemple();

private:
    void ChangeTo(NSceneStage stage);
};

ENG_OPERATIONS(NDailyDungeonManager, ENG_OP(ChangeToLobby), ENG_OP(ChangeToInfiniteSelect), ENG_OP(ChangeToShop),
               ENG_OP(ChangeToItem), ENG_OP(ChangeToRune), ENG_OP(ChangeToItemMake), ENG_OP(ChangeToTemple))
