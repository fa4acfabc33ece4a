#pragma once

#include "testing/player/CommandPlayer.h"
#include "testing/player/QuietTime.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace testing_player {

// Plays the player's part from the lobby onto the adventure map: the lobby's adventure button, the map once
// its screen stands (with the screen's dump), then the selector over the next stage to play and the start
// dialog it opens, whose power line goes to the report. Each step goes to the report; a walk that sees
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
    const std::string& StuckAt() const { return m_StuckAt.empty() ? m_Player.StuckAt() : m_StuckAt; }
    const std::string& LastStep() const { return m_LastStep; }

    // Back on the map after the walk's end: the next stage's selector is tapped again and its dialog read.
    void SelectAgain();
    // Back in the lobby: the whole walk again, from the lobby's adventure button.
    void Restart();

    // The start dialog's power line: "start dialog: stage S, troop T power P against the enemy's E (TEXT)".
    static std::string PowerLine();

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
    QuietTime m_Quiet{kStepBound};
    std::string m_LastStep = "the lobby";
    std::string m_StuckAt;
};

}  // namespace testing_player
