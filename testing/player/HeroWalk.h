#pragma once

#include "testing/player/CommandPlayer.h"
#include "testing/player/QuietTime.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class SceneObject;
}  // namespace eng
class NCardInstance;
class NUpdateCardInstInfo;

namespace testing_player {

// Plays the player's part from the lobby into the hero scene and back: the lobby's hero button, the deck's
// dump once the screen stands in Deck mode, then for each placement its hero opened in detail, the detail
// pane's troop-in button (its swap button for a hero of the troop) and the marker of the placement's slot (a
// yes to a front-line question), the troop change's round trip as the client saw it, and at the end the back
// button to the lobby. The default moves troop 1's first hero into slot 2; a placement of a spare hero into a
// slot that is taken already is passed by. Each step goes to the report; a walk that sees nothing new for a
// bound of frames is stuck.
class HeroWalk {
public:
    static constexpr double kStepBound = 30.0;
    // The slot the walk moves troop 1's first hero into: its neighbour trades places with it, every run.
    static constexpr int kTargetSlot = 2;
    // Frames the markers stand before the tap, so that they have moved over their stands.
    static constexpr int kMarkerSettle = 3;

    // A hero put into a slot of troop 1: the one standing in `fromSlot`, or with `fromSlot` 0 the spare hero
    // (in no slot of troop 1) of the lowest card number.
    struct Placement {
        int fromSlot = 1;
        int toSlot = kTargetSlot;
    };

    // Troop 1's first hero into slot kTargetSlot.
    explicit HeroWalk(std::function<void(const std::string&)> report);
    HeroWalk(std::function<void(const std::string&)> report, std::vector<Placement> placements);

    // Called once a frame, after the frame's updates, once the lobby stands.
    void OnFrame();

    bool Done() const { return m_Leg == Leg::Done && m_Player.Idle(); }
    bool Stuck() const { return !m_StuckAt.empty() || m_Player.Stuck(); }
    std::string StuckAt() const { return m_StuckAt.empty() ? m_Player.StuckIn(m_LastStep) : m_StuckAt; }
    const std::string& LastStep() const { return m_LastStep; }

    // Troop 1 of the base troops by slot: "troop 1: 1 hero H (NAME), 2 ...".
    static std::string TroopLine();
    // Every hero the account holds, each once.
    static std::vector<std::shared_ptr<NCardInstance>> HeldHeroes();
    // The hero's card in the live hero list, once it is shown within the screen (a tap reaches no card
    // below its edge); none otherwise.
    static const NUpdateCardInstInfo* CardOnScreen(const NCardInstance& hero);

private:
    enum class Leg { Enter, Deck, Detail, Markers, Reply, Back, Done };

    void Step(const std::string& text);
    void Play(const std::vector<std::string>& commands);
    void OpenDetail();
    void PressTroopIn();
    void TapMarker();
    void ReadReply();
    // The next placement that has something to do, or the back button once none has.
    void NextPlacement();
    // A tap at the widget's screen point, as a finger's; false when the widget shows nowhere.
    bool TapAt(const eng::SceneObject* object, const std::string& what);

    std::function<void(const std::string&)> m_Report;
    CommandPlayer m_Player;
    Leg m_Leg = Leg::Enter;
    std::vector<Placement> m_Placements;
    std::size_t m_Placing = 0;
    bool m_Started = false;
    int m_Lines = 0;
    std::uint64_t m_Hero = 0;
    bool m_Answered = false;
    int m_MarkerFrames = 0;
    QuietTime m_Quiet{kStepBound};
    std::string m_LastStep = "the lobby";
    std::string m_StuckAt;
};

}  // namespace testing_player
