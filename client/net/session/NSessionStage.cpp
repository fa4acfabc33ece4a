// The session's scene-stage stack and the deck type that belongs to each screen.
#include "client/model/modes/NInfiniteInven.h"
#include "client/model/battle/NBattleStartHooks.h"
#include "client/net/session/NSession.h"
#include "client/model/NSessionHooks.h"

#include <algorithm>

namespace {

// Keeps the stack of scene stages and derives from it which deck type the current screen works
// with. The end of the vector is the top, and depth counts downwards from there. GetStageTroopType
// decides for the present moment, from the hero screen, the running battle or the current stage,
// and turns to GetPreStageTroopType when a replay needs the screen beneath it. Both share this
// helper, which picks between the two tower decks.
TroopType TowerTroop() {
    NInfiniteInven* towers = NInfiniteInven::sm_Instance.Get();
    // A missing tower model counts as the angel tower; the dragon deck needs a model whose
    // IsAngelTower is false.
    return !towers || towers->IsAngelTower ? TroopType::Troop_Tower : TroopType::Troop_Dragon;
}

}  // namespace

// Erases only the entry nearest the bottom. With A, B, A on the stack, removing A leaves B, A. A
// stage that is not there changes nothing.
void NSession::RemoveSceneStage(NSceneStage remove) {
    auto found = std::find(m_StageStack.begin(), m_StageStack.end(), remove);
    if (found != m_StageStack.end()) {
        m_StageStack.erase(found);
    }
}

NSceneStage NSession::GetSceneStage(int depth) const {
    // Must come first: with an empty stack top would be -1, and std::clamp is undefined when its
    // upper limit is below the lower one.
    if (m_StageStack.empty()) {
        return NSceneStage::SceneStage_None;
    }
    int top = static_cast<int>(m_StageStack.size()) - 1;
    // Depth 0 is the top. With three entries top is 2, so depth 1 reads index 1, while depth 5
    // gives -3 and is clamped to the bottom entry.
    return m_StageStack[static_cast<std::size_t>(std::clamp(top - depth, 0, top))];
}

// Searches the whole stack, so a stage covered by others still counts.
bool NSession::ExistSceneStage(NSceneStage sceneStage) const {
    return std::find(m_StageStack.begin(), m_StageStack.end(), sceneStage) != m_StageStack.end();
}

bool NSession::IsLoadingScene() const {
    using S = NSceneStage;
    switch (CurrentStage()) {
        case S::SceneStage_LobbyLoading:
        case S::SceneStage_AventureLoading:
        case S::SceneStage_GameLoading:
        case S::SceneStage_CutSceneLoading:
        case S::SceneStage_GameViewLoading:
        case S::SceneStage_RegistLoading:
            return true;
        default:
            return false;
    }
}

TroopType NSession::GetStageTroopType() const {
    using S = NSceneStage;
    using T = TroopType;
    // An unset hook and a hook that answers nullopt both fall through to the battle and stage
    // checks. Any other answer wins, even while a battle runs.
    if (auto heroes = NSessionHooks::HeroScreenTroopTypeQuery ? NSessionHooks::HeroScreenTroopTypeQuery()
                                                              : std::nullopt) {
        return *heroes;
    }
    // While a battle runs its game mode decides, and the current stage is not consulted.
    if (NBattleStartHooks::BattleRunning()) {
        switch (NBattleStartHooks::GameMode()) {
            case NGameMode::Invade:
                return T::Troop_Invade;
            case NGameMode::Infinity:
                return T::Troop_Tower;
            case NGameMode::Dragon:
                return T::Troop_Dragon;
            case NGameMode::GuildWar:
                return T::Troop_GuildWar;
            case NGameMode::DeathTemple:
                return T::Troop_DeathTemple;
            case NGameMode::Challenge:
            case NGameMode::PvPFriend:
                return T::Troop_Pvp;
            case NGameMode::Raid:
                return T::Troop_Raid;
            case NGameMode::RoadTrial:
                return T::Troop_RoadTrial;
            case NGameMode::Arena:
                return T::Troop_Arena;
            // Depth 1 is the entry below the top. With a single entry the clamp returns that entry
            // itself.
            case NGameMode::GameView:
                // A replay uses the deck of the screen that started it.
                return GetPreStageTroopType(1);
            default:
                return T::Troop_Base;
        }
    }
    switch (CurrentStage()) {
        case S::SceneStage_InfiniteSelect:
            return TowerTroop();
        case S::SceneStage_Survival:
            return T::Troop_DeathTemple;
        case S::SceneStage_Challenge:
        case S::SceneStage_LobbyVisit:
        case S::SceneStage_Friend:
            return T::Troop_Pvp;
        case S::SceneStage_RoadTrial:
            return T::Troop_RoadTrial;
        case S::SceneStage_Arena:
            return T::Troop_Arena;
        case S::SceneStage_Guild:
            return T::Troop_GuildWar;
        case S::SceneStage_Invade:
            return T::Troop_Invade;
        case S::SceneStage_Raid:
            return T::Troop_Raid;
        // These hero screens yield None, which callers must tell apart from the Troop_Base that
        // unlisted stages get.
        case S::SceneStage_Promote:
        case S::SceneStage_Enhance:
        case S::SceneStage_Compose:
        case S::SceneStage_SpecialCompose:
        case S::SceneStage_Transcend:
        case S::SceneStage_VisitHero:
        case S::SceneStage_HeroPotential:
        case S::SceneStage_HeroLevelUp:
            return T::None;
        default:
            return T::Troop_Base;
    }
}

TroopType NSession::GetPreStageTroopType(int depth) const {
    using S = NSceneStage;
    using T = TroopType;
    // Deck stages are listed beside their parent screens, so a replay opened over ArenaDeck gives
    // Troop_Arena. An empty stack yields SceneStage_None and so ends in Troop_Base.
    switch (GetSceneStage(depth)) {
        case S::SceneStage_Survival:
        case S::SceneStage_SurvivalDeck:
            return T::Troop_DeathTemple;
        case S::SceneStage_Challenge:
        case S::SceneStage_ChallengeDeck:
            return T::Troop_Pvp;
        case S::SceneStage_InfinityDeck:
            return TowerTroop();
        case S::SceneStage_Arena:
        case S::SceneStage_ArenaDeck:
            return T::Troop_Arena;
        case S::SceneStage_Guild:
        case S::SceneStage_GuildDeck:
            return T::Troop_GuildWar;
        case S::SceneStage_Raid:
        case S::SceneStage_RaidDeck:
            return T::Troop_Raid;
        case S::SceneStage_RoadTrial:
        case S::SceneStage_RoadTrialDeck:
            return T::Troop_RoadTrial;
        case S::SceneStage_Invade:
            return T::Troop_Invade;
        case S::SceneStage_GameView:
            return T::None;
        default:
            return T::Troop_Base;
    }
}
