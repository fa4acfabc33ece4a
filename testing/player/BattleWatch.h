#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace testing_player {

// Watches the battles the client plays, whoever drives it (a walk, a script, a replay), and tells one line
// per battle once its result is known: "battle STAGE RESULT stars N frames F rewards R digest D".
class BattleWatch {
public:
    using Report = std::function<void(const std::string&)>;

    // A unit as the battle ends: its side (0 the player's, 1 the enemy's), its deck slot and hero, its hit
    // points and the buffs it carries, each as "KIND:STACK:MS" (the kind's name, the overlap count, the
    // time the buff has run in milliseconds).
    struct UnitEnd {
        int side = 0;
        int slot = 0;
        std::uint32_t hero = 0;
        std::int64_t hp = 0;
        std::vector<std::string> buffs;
    };

    explicit BattleWatch(Report report);
    ~BattleWatch();
    BattleWatch(const BattleWatch&) = delete;
    BattleWatch& operator=(const BattleWatch&) = delete;

    void OnFrame();                                 // once a frame, after the frame's updates
    const std::vector<std::string>& Lines() const;  // the battle lines told so far, in order

    // The frames from the battle's GameBegin to the frame its result went out: 0 before that, kept until the
    // next battle begins.
    std::int64_t BattleFrames() const { return m_BattleFrames; }

    // What the account holds as the client's model has it, in the parts a battle's answer pays into: the
    // wealth counters a clear grants (not the stamina counters, which refill by the clock), the account's
    // experience, the item stacks by item index and the heroes by card number with their experience.
    struct Holdings {
        std::map<std::string, std::int64_t> counters;
        std::int64_t userExp = 0;
        std::map<int, std::int64_t> items;
        struct Hero {
            std::uint32_t index = 0;
            std::int64_t exp = 0;
        };
        std::map<std::uint64_t, Hero> heroes;
    };
    static Holdings AccountNow();
    // What the account gained from one holding to the next, in one fixed form: "gold G", "exp E" (the heroes'
    // experience), the other counters by name ("ruby N", "honor N", ...), "userexp N", "item INDEXxCOUNT" by
    // item index, "hero INDEX" for each new hero by card number; "none" when nothing. A counter that fell is
    // no gain and is left out.
    static std::string Gains(const Holdings& before, const Holdings& after);
    // 16 hex digits over the units sorted by side, slot and hero (never by address), each buff list sorted.
    static std::string Digest(std::vector<UnitEnd> units);
    // The units on the field now.
    static std::vector<UnitEnd> FieldUnits();
    static std::string Line(int stage, bool won, int stars, std::int64_t frames, const std::string& rewards,
                            const std::string& digest);

private:
    void Tell(bool won);

    Report m_Report;
    std::vector<std::string> m_Lines;
    bool m_InBattle = false;
    int m_State = -1;
    bool m_Told = false;
    // The battle told was a loss: a paid continue may bring it back to its fight.
    bool m_ToldLost = false;
    std::int64_t m_FramesSinceBegin = -1;
    std::int64_t m_BattleFrames = 0;
    Holdings m_Before;
};

// Whether the running battle's clock moved since the last look: a battle whose clock runs is fighting,
// however quiet its transcript (units that cannot hurt one another fight on to the stage's time limit), so
// the walks' stuck bounds watch it rather than their lines alone.
class BattleClock {
public:
    bool Moved();

private:
    bool m_Seen = false;
    float m_Last = 0.0f;
};

}  // namespace testing_player
