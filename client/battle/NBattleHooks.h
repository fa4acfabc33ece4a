#pragma once

#include "client/base/NSceneStage.h"
#include "client/wire/NGameMode.h"
#include "client/data/NVitalDealType.h"
#include "client/model/guild/NGuildGate.h"
#include "engine/core/Hooks.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class NCardInstance;
class NPlayer;
class NSkillInstance;
struct NCutSceneData;
struct NSkillData;
struct NStageData;

// What the battle and its unit models tell and ask the rooms above them: the tutorial overlay and its
// cut-scene director, the modes' screens, the hero and lobby scenes that show the same unit models, and the
// developer console. Each runs where the battle called up before, so the order of a battle's steps stays
// the same; each query answers as though that room were absent while it is unset.
struct NBattleHooks {
    // ---- The tutorial overlay and the cut-scene director ----
    static inline std::function<bool()> sm_TutorialPlayingQuery;
    // The scene has a cut-scene director (the battle's wave cut-scenes need one), and whether it plays.
    static inline std::function<bool()> sm_CutSceneDirectorQuery;
    static inline std::function<bool()> sm_CutScenePlayingQuery;
    // A wave or wave-clear cut-scene plays on the field through the scene's director.
    static inline eng::Hooks<std::shared_ptr<const NCutSceneData>> OnPlayCutScene;
    // The battle scene is built: its director of the wave cut-scenes is added.
    static inline eng::Hooks<> OnBattleSceneDirector;
    // A unit starts a skill (a tutorial element may wait for it).
    static inline eng::Hooks<NPlayer*, const NSkillData*> OnSkillStarted;
    // The battle is won or lost: a running tutorial is finished.
    static inline eng::Hooks<> OnBattleOver;

    static bool TutorialPlaying() { return sm_TutorialPlayingQuery && sm_TutorialPlayingQuery(); }
    static bool CutSceneDirector() { return sm_CutSceneDirectorQuery && sm_CutSceneDirectorQuery(); }
    static bool CutScenePlaying() { return sm_CutScenePlayingQuery && sm_CutScenePlayingQuery(); }

    // ---- The modes ----
    // The survival run's interval panel between waves: open (the clocks hold), and made for the stage.
    static inline std::function<bool()> sm_SurvivalIntervalOpenQuery;
    static inline std::function<bool(std::shared_ptr<const NStageData>)> sm_OpenSurvivalIntervalQuery;
    // The practice screen's enemy deck; none without the practice screen.
    static inline std::function<std::optional<std::vector<std::shared_ptr<NCardInstance>>>()>
        sm_PracticeEnemyDeckQuery;
    // The daily dungeon screen's chosen day of the week (0: none) and its ruby price of a start again.
    static inline std::function<int()> sm_DailyDayOfWeekQuery;
    static inline std::function<int()> sm_DailyRubyPriceQuery;
    // The adventure start dialog waits for the server's answer, or stops waiting.
    static inline eng::Hooks<bool> OnStartWaitForServer;
    // The raid's attacks are spent: the free ticket entry dialog opens for the mode.
    static inline eng::Hooks<NGameMode> OnOpenFreeTicketEntry;
    // An invasion without a deck: the invasion screen opens its troop mode.
    static inline eng::Hooks<> OnNoDeckInvade;

    static bool SurvivalIntervalOpen() {
        return sm_SurvivalIntervalOpenQuery && sm_SurvivalIntervalOpenQuery();
    }
    static bool OpenSurvivalInterval(std::shared_ptr<const NStageData> stage) {
        return sm_OpenSurvivalIntervalQuery && sm_OpenSurvivalIntervalQuery(std::move(stage));
    }
    static std::optional<std::vector<std::shared_ptr<NCardInstance>>> PracticeEnemyDeck() {
        return sm_PracticeEnemyDeckQuery ? sm_PracticeEnemyDeckQuery() : std::nullopt;
    }
    static int DailyDayOfWeek() { return sm_DailyDayOfWeekQuery ? sm_DailyDayOfWeekQuery() : 0; }
    static int DailyRubyPrice() { return sm_DailyRubyPriceQuery ? sm_DailyRubyPriceQuery() : 0; }

    // ---- The modes' roads from the battle's screens ----
    // The battle-ready panel's start on the raid and survival screens (their roots start the battle).
    static inline eng::Hooks<NSceneStage> OnReadyStart;
    // The result's next tower floor: the tower start dialog opens for the row and the floor.
    static inline eng::Hooks<std::shared_ptr<const NStageData>, int> OnOpenTowerStart;
    // The result's repeat of a guild war attack: the attack dialog opens at the gate (unless it is open).
    static inline eng::Hooks<NGuildGate> OnOpenGuildWarAttack;
    // The result's grow-stronger button: the lobby's grow-stronger panel opens.
    static inline eng::Hooks<> OnOpenGrowStrong;
    // The league's match selection is open.
    static inline std::function<bool()> sm_SelectMatchOpenQuery;
    // The adventure's repeat run stopped: its reward panel opens (unless it is open).
    static inline eng::Hooks<> OnOpenRepeatReward;
    // The battle screen's chat button: the chat window opens (or shows again) and redraws.
    static inline eng::Hooks<> OnOpenChat;

    static bool SelectMatchOpen() { return sm_SelectMatchOpenQuery && sm_SelectMatchOpenQuery(); }

    // ---- The hero and lobby scenes that show the unit models ----
    // The hero scene's units; none without the hero scene.
    static inline std::function<const std::vector<eng::Ref<NPlayer>>*()> sm_HeroSceneUnitsQuery;
    // The lobby's spawned units; none without the lobby or before it spawned them.
    static inline std::function<const std::vector<eng::Ref<NPlayer>>*()> sm_LobbyUnitsQuery;
    // The hero scene's manager: none without it, else whether it is the real-time one showing a detail.
    static inline std::function<std::optional<bool>()> sm_HeroManagerDetailQuery;
    // The real-time hero manager shows a hero in detail.
    static inline std::function<bool()> sm_RtHeroDetailQuery;
    // The hero screen's root: none without it, else whether it is in its detail mode.
    static inline std::function<std::optional<bool>()> sm_HeroScreenDetailQuery;
    // The hero scene goes to its detail road (the tapped or picked hero is the session's selected card).
    static inline eng::Hooks<> OnHeroSceneToDetail;
    // An emotion played: the hero scene refreshes its ability panel.
    static inline eng::Hooks<> OnHeroSceneEmotion;
    // A unit model tapped in the lobby; the detail stage's model tapped (true: the detail scene framed it).
    static inline eng::Hooks<NPlayer*> OnLobbyUnitTapped;
    static inline std::function<bool()> sm_DetailUnitTapQuery;

    static const std::vector<eng::Ref<NPlayer>>* HeroSceneUnits() {
        return sm_HeroSceneUnitsQuery ? sm_HeroSceneUnitsQuery() : nullptr;
    }
    static const std::vector<eng::Ref<NPlayer>>* LobbyUnits() {
        return sm_LobbyUnitsQuery ? sm_LobbyUnitsQuery() : nullptr;
    }
    static std::optional<bool> HeroManagerDetail() {
        return sm_HeroManagerDetailQuery ? sm_HeroManagerDetailQuery() : std::nullopt;
    }
    static bool RtHeroDetail() { return sm_RtHeroDetailQuery && sm_RtHeroDetailQuery(); }
    static std::optional<bool> HeroScreenDetail() {
        return sm_HeroScreenDetailQuery ? sm_HeroScreenDetailQuery() : std::nullopt;
    }
    static bool DetailUnitTapped() { return sm_DetailUnitTapQuery && sm_DetailUnitTapQuery(); }

    // ---- The practice deck ability dialog ----
    // Open at all, and shown (open and active).
    static inline std::function<bool()> sm_DeckAbilityOpenQuery;
    static inline std::function<bool()> sm_DeckAbilityShownQuery;
    // A deal to a unit, for the log of the unit's side.
    static inline eng::Hooks<NPlayer*, NVitalDealType, NPlayer*, int, const NSkillInstance*>
        OnDeckAbilityDeal;
    // A unit tapped while the dialog is shown: its unit ability dialog opens.
    static inline eng::Hooks<NPlayer*> OnDeckAbilityUnitTapped;

    static bool DeckAbilityOpen() { return sm_DeckAbilityOpenQuery && sm_DeckAbilityOpenQuery(); }
    static bool DeckAbilityShown() { return sm_DeckAbilityShownQuery && sm_DeckAbilityShownQuery(); }

    // ---- The developer console ----
    // A battle begins: the console's toggled commands run again.
    static inline eng::Hooks<> OnBattleBegins;
    // The console keeps a side's units from falling.
    static inline std::function<bool(bool friendly)> sm_GodQuery;

    static bool God(bool friendly) { return sm_GodQuery && sm_GodQuery(friendly); }
};
