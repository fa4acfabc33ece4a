#pragma once

#include "testing/player/CommandPlayer.h"
#include "testing/player/QuietTime.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace testing_player {

// Visits, from the lobby, each screen whose own lesson waits once the forced chain is over, as a player who
// looks around does: the make screen, the item screen once a charm is held, a hero's skill enhance screen,
// the potential screen of a hero that can awaken it, and the devil crystal screen once a crystal is held.
// A charm is made on the make screen first when the charms' lesson waits and the account holds its recipe's
// materials and gold. The lesson that starts there is the tutorial walk's to answer (the play waits while it stands); once it is
// cleared, the screen's back button leads home to the lobby and the next visit begins. Each screen is
// visited once a play; the walk ends in the lobby when no visit is due. It only looks; every action is a
// command line.
class TutorialVisits {
public:
    static constexpr double kStepBound = 30.0;

    // A screen to visit: its lesson, the step that tells it and the commands from the lobby.
    struct Visit {
        int tutorial = 0;
        std::string step;
        std::vector<std::string> commands;
        // The make screen's charm recipe is made there (the charms' lesson waits for a charm held).
        bool makeCharm = false;
    };
    // The first visit due now that this walk has not made yet: the forced chain is over, the screen's lesson
    // is not cleared and the account holds what the lesson's rule asks.
    std::optional<Visit> Next() const;
    bool Due() const { return Next().has_value(); }

    explicit TutorialVisits(std::function<void(const std::string&)> report);

    // Begins again from the lobby.
    void Start();
    // Called once a frame while the walk runs and no tutorial stands.
    void OnFrame();

    bool Done() const { return m_Leg == Leg::Done && m_Player.Idle(); }
    bool Stuck() const { return !m_StuckAt.empty() || m_Player.Stuck(); }
    std::string StuckAt() const { return m_StuckAt.empty() ? m_Player.StuckIn(m_LastStep) : m_StuckAt; }
    const std::string& LastStep() const { return m_LastStep; }

private:
    enum class Leg { Lobby, Visiting, Home, Done };
    // Frames a screen stands before the walk acts on it, so that its openers (and a lesson's start) have run.
    static constexpr int kSettle = 30;
    // Back-button taps from a visited screen to the lobby, at most.
    static constexpr int kMostBacks = 4;

    void Step(const std::string& text);
    void Play(const std::vector<std::string>& commands);
    void FromLobby();
    void Visiting();
    void Home();
    void MakeCharm();

    std::function<void(const std::string&)> m_Report;
    CommandPlayer m_Player;
    Leg m_Leg = Leg::Done;
    // The lessons whose screen this play has visited.
    std::set<int> m_Visited;
    int m_Visiting = 0;
    // The charm's make went out (once a play), and its steps on the make screen.
    bool m_CharmTried = false;
    bool m_MakingCharm = false;
    int m_Lines = 0;
    int m_Settle = 0;
    int m_Backs = 0;
    QuietTime m_Quiet{kStepBound};
    std::string m_LastStep = "the lobby";
    std::string m_StuckAt;
};

}  // namespace testing_player
