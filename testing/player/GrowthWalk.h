#pragma once

#include "testing/player/CommandPlayer.h"
#include "testing/player/QuietTime.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class NCardInstance;

namespace testing_player {

// Grows the troop past its level cap as a player does, from the lobby: the hero screen, the capped hero's
// detail, its growth menu's enhance (one enhance material that brings it to step 5) when it stands below
// step 5, then its promotion with a Core of its grade, the presentation skipped and closed; then the next
// hero that can grow the same way, and back to the lobby. A hero can grow when it stands in troop 1 at its
// level cap, its row promotes, the account holds a spare Core of its grade (of its element or the Super
// one) and, below step 5, a spare enhance material (a hero whose row's enhance multiplier is above 1) worth
// the steps it lacks, and the gold of both. The walk only looks; every action is a command line.
class GrowthWalk {
public:
    static constexpr double kStepBound = 30.0;

    // What one hero's growth takes: the owner, the enhance material (none at step 5) and the Core.
    struct Plan {
        std::shared_ptr<NCardInstance> owner;
        std::shared_ptr<NCardInstance> enhance;
        std::shared_ptr<NCardInstance> core;
    };
    // The first hero of troop 1 (by slot) that can grow now, with its materials.
    static std::optional<Plan> Next();

    explicit GrowthWalk(std::function<void(const std::string&)> report);

    // Begins again from the lobby.
    void Start();
    // Called once a frame while the walk runs.
    void OnFrame();

    bool Done() const { return m_Leg == Leg::Done && m_Player.Idle(); }
    bool Stuck() const { return !m_StuckAt.empty() || m_Player.Stuck(); }
    const std::string& StuckAt() const { return m_StuckAt.empty() ? m_Player.StuckAt() : m_StuckAt; }
    const std::string& LastStep() const { return m_LastStep; }
    // Heroes promoted since the play began.
    int Promoted() const { return m_Promoted; }

private:
    enum class Leg { Lobby, Enter, Detail, Seek, Enhance, Enhanced, Promote, Back, Done };
    // Frames the lobby stands before the walk acts on it, so that its entry popups have opened.
    static constexpr int kSettle = 30;
    // Back-button taps from the hero screen to the lobby, at most.
    static constexpr int kMostBacks = 3;

    void Step(const std::string& text);
    void Play(const std::vector<std::string>& commands);
    // A tap on the hero's card in the live list, once it shows; false while it does not.
    bool TapCard(const NCardInstance& hero, const std::string& what);
    void OpenDetail();
    void SeekOwner();
    void PickEnhanceMaterial();
    void Enhance();
    void PickCore();

    std::function<void(const std::string&)> m_Report;
    CommandPlayer m_Player;
    Leg m_Leg = Leg::Done;
    std::optional<Plan> m_Plan;
    int m_Lines = 0;
    int m_Promoted = 0;
    int m_Settle = 0;
    // Taps spent bringing the detail to the owner.
    int m_Seeks = 0;
    QuietTime m_Quiet{kStepBound};
    std::string m_LastStep = "the lobby";
    std::string m_StuckAt;
};

}  // namespace testing_player
