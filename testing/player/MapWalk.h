#pragma once

#include "testing/player/CommandPlayer.h"
#include "testing/player/QuietTime.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class NStageData;

namespace testing_player {

// Plays the player's part from the lobby onto the adventure map: the lobby's adventure button, the map once
// its screen stands (with the screen's dump), then the selector over the next stage to play and the start
// dialog it opens, whose power line goes to the report. The next stage is the first campaign stage past the
// progress in the stage table (stages are numbered in the order of play); when the map shows another place,
// the walk brings it there as a player does: the world's dialog from the world buttons for another world, the
// difficulty dialog's toggle for another difficulty, the chapter arrows for another chapter. On an account
// that has cleared every stage it taps the map's last stage. Each step goes to the report; a walk that sees
// nothing new for a bound of frames is stuck.
class MapWalk {
public:
    static constexpr double kStepBound = 30.0;
    // Frames the start dialog stands before its power line is read.
    static constexpr int kDialogSettle = 30;

    explicit MapWalk(std::function<void(const std::string&)> report);

    // Called once a frame, after the frame's updates, once the lobby stands.
    void OnFrame();

    bool Done() const { return m_Leg == Leg::Done && m_Player.Idle(); }
    bool Stuck() const { return !m_StuckAt.empty() || m_Player.Stuck(); }
    std::string StuckAt() const { return m_StuckAt.empty() ? m_Player.StuckIn(m_LastStep) : m_StuckAt; }
    const std::string& LastStep() const { return m_LastStep; }

    // Back on the map after the walk's end: the next stage's selector is tapped again and its dialog read.
    void SelectAgain();
    // Back in the lobby: the whole walk again, from the lobby's adventure button.
    void Restart();

    // The start dialog's power line: "start dialog: stage S, troop T power P against the enemy's E (TEXT)".
    static std::string PowerLine();
    // The start dialog's estimate of the battle ("Very easy" ... "Very hard"); empty without the dialog.
    static std::string Estimate();
    // The first entry popup the lobby shows on being entered again (the attendance boards, a package offer,
    // the notification board) that stands over the lobby with its close button up, as the step that tells
    // its closing ("the attendance board over the lobby: closed") and the tap that closes it; none when the
    // lobby is clear.
    struct Popup {
        std::string step;
        std::string close;
    };
    static std::optional<Popup> LobbyPopup();

    // Where the player stands once the login walk is done: the lobby, the adventure map that a new guest's
    // forced chain leads onto (the skills' lesson's lobby step, its lesson waiting in the next stage), or
    // neither yet while a scene comes in.
    enum class Standing { Lobby, Map, Changing };
    static Standing Where();
    // The next stage to play for the account as it stands; none without the account or once every one is
    // cleared.
    static std::shared_ptr<const NStageData> NextStageOfAccount();

    // A campaign stage: an adventure row of a chapter in a campaign world.
    static bool IsCampaignStage(const NStageData& row);
    // The first campaign stage past the progress (the next to play), none once every one is cleared.
    static std::shared_ptr<const NStageData> NextStage(int progress);
    // The campaign's stages, by id (the order of play).
    static std::vector<std::shared_ptr<const NStageData>> CampaignStages();

    // Moves the map towards the next stage take at most this many steps (a world, a difficulty, chapters).
    static constexpr int kMostMoves = 12;

    // One step of the map towards the stage's place, as the screen offers it: the open world dialog's
    // chapter, the open difficulty dialog's toggle, else a world button, the difficulty button or a chapter
    // arrow. The step's words for the report and its commands; none when the screen offers no step.
    struct Move {
        std::string step;
        std::vector<std::string> commands;
    };
    static std::optional<Move> MoveTowards(const NStageData& stage);
    // The map shows the stage's chapter at its difficulty.
    static bool Shows(const NStageData& stage);

private:
    enum class Leg { Enter, Select, Dialog, Done };

    void Step(const std::string& text);
    void Play(const std::vector<std::string>& commands);
    void SelectNextStage();

    std::function<void(const std::string&)> m_Report;
    CommandPlayer m_Player;
    Leg m_Leg = Leg::Enter;
    bool m_Started = false;
    int m_Lines = 0;
    int m_DialogFrames = 0;
    int m_Moves = 0;
    QuietTime m_Quiet{kStepBound};
    std::string m_LastStep = "the lobby";
    std::string m_StuckAt;
};

}  // namespace testing_player
