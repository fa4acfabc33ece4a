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
#include "client/model/battle/NStageInstance.h"
#include "client/net/wire/NetGameResultInfo.h"
#include "engine/crypto/Digest.h"
#include "engine/text/EnumTable.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace testing_player {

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
    if (state == S::NGameState_GameBegin) {
        m_FramesSinceBegin = 0;
        m_BattleFrames = 0;
        m_Told = false;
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
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    const std::shared_ptr<const NStageData> row = stage ? stage->TryGameData().TryStageData() : nullptr;
    // The stars are those the clear request reported, worked out from the same end of the battle.
    const int stars =
        won && stage && row ? stage->CalculationGameClear(row->m_GameMode, row->m_LevelOfDifficulty) : 0;
    const NetGameResultInfo* result = won && stage && stage->ResultGameData().baseInfo()
                                          ? stage->ResultGameData().baseInfo().get()
                                          : nullptr;
    std::string line = Line(row ? row->m_StageIndex : 0, won, stars, m_BattleFrames, RewardsText(result),
                            Digest(FieldUnits()));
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

std::string BattleWatch::RewardsText(const NetGameResultInfo* result) {
    if (!result) {
        return "none";
    }
    std::uint64_t gold = static_cast<std::uint64_t>(result->reward_clear_gold) + result->reward_drop_gold;
    std::vector<std::string> parts;
    for (const NetRewardData& reward : result->reward_data_list) {
        const std::string counted =
            std::to_string(reward.RewardIndex) + "x" + std::to_string(reward.RewardCount);
        switch (reward.RewardReposit) {
            case NRewardReposit::GoldInven:
                gold += reward.RewardCount;
                break;
            case NRewardReposit::ItemInven:
                parts.push_back("item " + counted);
                break;
            case NRewardReposit::AccountExpInven:
                parts.push_back("userexp " + std::to_string(reward.RewardCount));
                break;
            case NRewardReposit::CardInven:
                parts.push_back("hero " + std::to_string(reward.RewardIndex));
                break;
            default:
                parts.push_back(std::string(eng::EnumName(reward.RewardReposit)) + " " + counted);
                break;
        }
    }
    std::string text;
    if (gold > 0) {
        text = "gold " + std::to_string(gold);
    }
    if (result->card_exp > 0) {
        text += (text.empty() ? "" : " ") + std::string("exp ") + std::to_string(result->card_exp);
    }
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
