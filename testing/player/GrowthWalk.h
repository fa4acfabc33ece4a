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
// the steps it lacks, and the gold of both. Begun as a catch-up (once the troop is filled), it first levels
// each hero that stands more than a clear's experience behind the troop's leader (slot 1) on the level-up
// screen, with the spare copy that brings it closest to the leader (past it by a clear at most): heroes that
// joined late would otherwise reach each cap on clears of their own. The walk only looks; every action is a
// command line.
class GrowthWalk {
public:
    static constexpr double kStepBound = 30.0;

    // What one hero's growth takes: the owner, the enhance material (none at step 5) and the Core; or, for a
    // catch-up, the level-up material alone.
    struct Plan {
        std::shared_ptr<NCardInstance> owner;
        std::shared_ptr<NCardInstance> enhance;
        std::shared_ptr<NCardInstance> core;
        std::shared_ptr<NCardInstance> levelUp;
    };
    // The first hero of troop 1 (by slot) that can grow now, with its materials.
    static std::optional<Plan> Next();
    // The first hero of troop 1 (by slot) more than a clear's experience (the next campaign stage's) behind
    // the leader that a spare copy brings closer to it.
    static std::optional<Plan> CatchUp();
    static std::optional<Plan> CatchUp(std::int64_t clearExp);

    explicit GrowthWalk(std::function<void(const std::string&)> report);

    // Begins again from the lobby; a catch-up levels the troop's late heroes before it promotes.
    void Start(bool catchUp = false);
    // Called once a frame while the walk runs.
    void OnFrame();

    bool Done() const { return m_Leg == Leg::Done && m_Player.Idle(); }
    bool Stuck() const { return !m_StuckAt.empty() || m_Player.Stuck(); }
    const std::string& StuckAt() const { return m_StuckAt.empty() ? m_Player.StuckAt() : m_StuckAt; }
    const std::string& LastStep() const { return m_LastStep; }
    // Heroes promoted since the play began.
    int Promoted() const { return m_Promoted; }

private:
    enum class Leg { Lobby, Enter, Detail, Seek, Enhance, Enhanced, Promote, LevelUp, Back, Done };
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
    void LevelUp();

    std::function<void(const std::string&)> m_Report;
    CommandPlayer m_Player;
    Leg m_Leg = Leg::Done;
    std::optional<Plan> m_Plan;
    int m_Lines = 0;
    int m_Promoted = 0;
    bool m_CatchUp = false;
    int m_Settle = 0;
    // Taps spent bringing the detail to the owner.
    int m_Seeks = 0;
    QuietTime m_Quiet{kStepBound};
    std::string m_LastStep = "the lobby";
    std::string m_StuckAt;
};

}  // namespace testing_player
