#include "testing/player/BattleWatch.h"

#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/NPlayerStateInfo.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/ability/NBuffInstance.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NStageData.h"
#include "client/model/NCardInstance.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/model/modes/NInvadeInven.h"
#include "engine/crypto/Digest.h"
#include "engine/text/EnumTable.h"
#include "testing/player/AccountLine.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace testing_player {

bool BattleClock::Moved() {
    const NGameManager* battle = NGameManager::sm_GameManager.Get();
    if (!battle) {
        m_Seen = false;
        return false;
    }
    const float now = battle->PlayTime();
    const bool moved = m_Seen && now != m_Last && battle->m_GameState < NGameState::NGameState_GameOverWait;
    m_Seen = true;
    m_Last = now;
    return moved;
}

BattleWatch::BattleWatch(Report report) : m_Report(std::move(report)) {}

BattleWatch::~BattleWatch() = default;

const std::vector<std::string>& BattleWatch::Lines() const {
    return m_Lines;
}

void BattleWatch::OnFrame() {
    NGameManager* battle = NGameManager::sm_GameManager.Get();
    if (!battle) {
        m_InBattle = false;
        m_State = -1;
        m_FramesSinceBegin = -1;
        return;
    }
    if (!m_InBattle) {
        // A new battle: one whose begin passed within a frame (the league's intro takes it over at once)
        // is told all the same.
        m_Told = false;
        m_BattleFrames = 0;
        m_Before = AccountNow();
    }
    m_InBattle = true;
    if (m_FramesSinceBegin >= 0) {
        ++m_FramesSinceBegin;
    }
    using S = NGameState;
    const S state = battle->m_GameState;
    if (static_cast<int>(state) == m_State) {
        return;
    }
    m_State = static_cast<int>(state);
    // The count starts in the frame the battle began: one seen at its begin, or one already past it in the
    // first frame it stands (the intros of the league, the invasion and the temple leave the begin within
    // the frame that entered it).
    const bool running = state > S::NGameState_GameBegin && state < S::NGameState_GameOverWait;
    if (state == S::NGameState_GameBegin || (running && m_FramesSinceBegin < 0)) {
        m_FramesSinceBegin = 0;
        m_BattleFrames = 0;
        m_Told = false;
        m_Before = AccountNow();
    }
    // A lost battle that a paid continue raised fights on: its next end is told too, counted from the begin.
    if (m_Told && m_ToldLost && running) {
        m_Told = false;
        m_ToldLost = false;
        m_BattleFrames = 0;
    }
    const bool resultGoesOut = state == S::NGameState_GameClearWait || state == S::NGameState_GameOver ||
                               state == S::NGameState_GameItemReward;
    if (resultGoesOut && m_BattleFrames == 0 && m_FramesSinceBegin >= 0) {
        m_BattleFrames = m_FramesSinceBegin;
    }
    // A win is known once the clear answer is in (its rewards with it); a loss as the battle says so.
    if (!m_Told && state == S::NGameState_GameClear) {
        Tell(true);
    } else if (!m_Told && (state == S::NGameState_GameOver || state == S::NGameState_GameFail)) {
        Tell(false);
    }
}

void BattleWatch::Tell(bool won) {
    m_Told = true;
    m_ToldLost = !won;
    // A mode whose result goes out while the battle stands in its fight (the friendly match, the temple's
    // last wave) is counted to the frame its result is known.
    if (m_BattleFrames == 0 && m_FramesSinceBegin >= 0) {
        m_BattleFrames = m_FramesSinceBegin;
    }
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    const std::shared_ptr<const NStageData> row = stage ? stage->TryGameData().TryStageData() : nullptr;
    // The stars are those the clear request reported, worked out from the same end of the battle.
    const int stars =
        won && stage && row ? stage->CalculationGameClear(row->m_GameMode, row->m_LevelOfDifficulty) : 0;
    // The rewards are what the account gained since the battle began: the answer's grants as the client
    // filed them, each once, whatever form the mode's answer gives them in.
    std::string line = Line(row ? row->m_StageIndex : 0, won, stars, m_BattleFrames,
                            Gains(m_Before, AccountNow()), Digest(FieldUnits()));
    m_Lines.push_back(line);
    if (m_Report) {
        m_Report(line);
    }
}

std::string BattleWatch::Line(int stage, bool won, int stars, std::int64_t frames, const std::string& rewards,
                              const std::string& digest) {
    return "battle " + std::to_string(stage) + (won ? " won" : " lost") + " stars " + std::to_string(stars) +
           " frames " + std::to_string(frames) + " rewards " + rewards + " digest " + digest;
}

BattleWatch::Holdings BattleWatch::AccountNow() {
    Holdings now;
    if (const NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        now.counters = {
            {"gold", user->Gold()},       {"ruby", user->Ruby()},       {"diamond", user->Diamond()},
            {"honor", user->Honor()},     {"flag", user->Flag()},       {"scales", user->Scales()},
            {"scales2", user->Scales2()}, {"scales3", user->Scales3()}, {"seal", user->Seal()},
            {"trophy", user->Trophy()},   {"mileage", user->Mileage()}};
        now.userExp = static_cast<std::int64_t>(user->UserExp());
    }
    // The invasion pays the ore it takes into the invasion's own store.
    if (const NInvadeInven* invade = NInvadeInven::sm_Instance.Get()) {
        now.counters["ore"] = invade->m_Gold_Ore;
    }
    for (const NItemInven::ItemPtr& item : NItemInven::Instance().Items()) {
        if (item) {
            now.items[item->ItemIndex()] += item->ItemCount();
        }
    }
    for (const auto& [seq, hero] : AccountLine::Heroes()) {
        now.heroes[seq] = {hero->CardIndex(), hero->m_CardExp()};
    }
    return now;
}

std::string BattleWatch::Gains(const Holdings& before, const Holdings& after) {
    std::vector<std::string> parts;
    const auto counter = [](const Holdings& holdings, const std::string& name) {
        const auto found = holdings.counters.find(name);
        return found == holdings.counters.end() ? std::int64_t{0} : found->second;
    };
    const auto gained = [&parts](const std::string& name, std::int64_t was, std::int64_t is) {
        if (is > was) {
            parts.push_back(name + " " + std::to_string(is - was));
        }
    };
    gained("gold", counter(before, "gold"), counter(after, "gold"));
    std::int64_t heroExp = 0;
    for (const auto& [seq, hero] : after.heroes) {
        const auto was = before.heroes.find(seq);
        if (was != before.heroes.end() && hero.exp > was->second.exp) {
            heroExp += hero.exp - was->second.exp;
        }
    }
    gained("exp", 0, heroExp);
    for (const auto& [name, count] : after.counters) {
        if (name != "gold") {
            gained(name, counter(before, name), count);
        }
    }
    gained("userexp", before.userExp, after.userExp);
    for (const auto& [index, count] : after.items) {
        const auto was = before.items.find(index);
        const std::int64_t had = was == before.items.end() ? 0 : was->second;
        if (count > had) {
            parts.push_back("item " + std::to_string(index) + "x" + std::to_string(count - had));
        }
    }
    for (const auto& [seq, hero] : after.heroes) {
        if (!before.heroes.contains(seq)) {
            parts.push_back("hero " + std::to_string(hero.index));
        }
    }
    std::string text;
    for (const std::string& part : parts) {
        text += (text.empty() ? "" : " ") + part;
    }
    return text.empty() ? "none" : text;
}

std::vector<BattleWatch::UnitEnd> BattleWatch::FieldUnits() {
    std::vector<UnitEnd> units;
    const NCardManager* sides[] = {NDeckManager::sm_Instance.Get(), NEnemyManager::sm_Instance.Get()};
    for (int side = 0; side < 2; ++side) {
        if (!sides[side]) {
            continue;
        }
        for (const auto& record : sides[side]->m_PlayerList) {
            NPlayer* unit = record ? record->m_Player.Get() : nullptr;
            const NAbilityBase* ability = unit ? unit->m_Ability.Get() : nullptr;
            if (!ability) {
                continue;
            }
            const NCardInstance* hero = unit->CardInst();
            UnitEnd end{side, record->m_DeckSlot, hero ? hero->CardIndex() : 0u, ability->Hp(), {}};
            for (const std::shared_ptr<NBuffInstance>& buff : ability->BuffInstList()) {
                if (buff) {
                    end.buffs.push_back(std::string(eng::EnumName(buff->GetBuffType())) + ":" +
                                        std::to_string(buff->OverlapCount()) + ":" +
                                        std::to_string(std::lround(buff->ProcTime() * 1000.0f)));
                }
            }
            units.push_back(std::move(end));
        }
    }
    return units;
}

std::string BattleWatch::Digest(std::vector<UnitEnd> units) {
    for (UnitEnd& unit : units) {
        std::sort(unit.buffs.begin(), unit.buffs.end());
    }
    std::stable_sort(units.begin(), units.end(), [](const UnitEnd& a, const UnitEnd& b) {
        return std::tie(a.side, a.slot, a.hero, a.hp, a.buffs) <
               std::tie(b.side, b.slot, b.hero, b.hp, b.buffs);
    });
    std::string text;
    for (const UnitEnd& unit : units) {
        text += std::to_string(unit.side) + " " + std::to_string(unit.slot) + " " +
                std::to_string(unit.hero) + " " + std::to_string(unit.hp);
        for (const std::string& buff : unit.buffs) {
            text += " " + buff;
        }
        text += "\n";
    }
    return eng::Digest::Sha256Hex(text).substr(0, 16);
}

}  // namespace testing_player
