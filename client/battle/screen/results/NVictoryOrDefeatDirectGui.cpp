/*
 * Chooses a hero, loads the model that fits the battle's result and poses it on the panel's
 * display unit. Each activation goes through SetPlayer, which picks the hero and starts
 * BuildPlayer as a named task; that task waits for the model and then sets the animation states.
 * Meanwhile Update polls the unit and adjusts its rendering once the first model objects exist.
 * The helpers at the top read the battle mode, the session's scene and the stage result, and they
 * also work when there is no battle.
 */
#include "client/battle/screen/results/NVictoryOrDefeatDirectGui.h"

#include "client/app/NRenderQueue.h"
#include "client/battle/NGameManager.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/model/NCardInfo.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/net/session/NSession.h"
#include "client/base/TroopType.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"

#include <functional>
#include <optional>

namespace {

// The death temple's own scene shows its result outside a battle.
bool InSurvivalScene() {
    const NSession* session = NSession::sm_Session();
    return session && session->CurrentStage() == NSceneStage::SceneStage_Survival;
}

// The troop whose first hero stands in for a missing master hero; none when this battle shows no hero.
std::optional<TroopType> FallbackTroop() {
    const NGameManager* battle = NGameManager::sm_GameManager.Get();
    if (!battle) {
        return InSurvivalScene() ? std::optional(TroopType::Troop_DeathTemple) : std::nullopt;
    }
    // The death temple fought as a battle falls back to the invade troop like the other modes
    // here. Its own troop is used only in the scene without a battle, handled above.
    switch (battle->GetGameMode()) {
        case NGameMode::CrystalDungeon:
        case NGameMode::Invade:
        case NGameMode::GuildWar:
        case NGameMode::DeathTemple:
        case NGameMode::Challenge:
        case NGameMode::Raid:
        case NGameMode::PvPFriend:
        case NGameMode::RoadTrial:
            return TroopType::Troop_Invade;
        default:
            return std::nullopt;
    }
}

// Raid, the death temple and its scene always show the winning pose; elsewhere the result decides.
bool IsVictory() {
    const NGameManager* battle = NGameManager::sm_GameManager.Get();
    if (!battle) {
        if (InSurvivalScene()) {
            return true;
        }
    } else if (battle->GetGameMode() == NGameMode::Raid || battle->GetGameMode() == NGameMode::DeathTemple) {
        return true;
    }
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    // With no stage instance there is no result to read, and the hero is shown as a winner.
    return !stage || stage->ResultGameData().Success();
}

}  // namespace

void NVictoryOrDefeatDirectGui::OnEnable() {
    SetPlayer();
}

void NVictoryOrDefeatDirectGui::SetPlayer() {
    // The fallback troop doubles as the switch for the whole presentation: without one nothing is
    // built, even when the user has a master hero.
    const std::optional<TroopType> fallback = FallbackTroop();
    if (!fallback) {
        return;
    }
    std::shared_ptr<NCardInstance> hero;
    if (const NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        hero = user->MasterCardInst;
    }
    if (!hero) {
        const NTroopDic::CardList deck = NCardTroopInven::TroopDic().GetDeckCardArray(*fallback);
        // Only the first slot counts. If it is empty no figure appears, even when later slots hold
        // heroes.
        if (deck.empty() || !deck.front()) {
            return;
        }
        hero = deck.front();
    }
    // Each activation builds the figure again; a build still loading gives way to the new one.
    StopTask("BuildPlayer");
    StartTask(BuildPlayer(std::move(hero)), "BuildPlayer");
}

eng::Task NVictoryOrDefeatDirectGui::BuildPlayer(std::shared_ptr<NCardInstance> card_instance) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    const NRowRef<NCardData> row =
        card_instance && data ? data->FindCardData(card_instance->CardIndex()) : NRowRef<NCardData>();
    if (!row || !m_GuiPlayer) {
        co_return;
    }
    // The result is read once, before the wait, so that the model path and the pose chosen after
    // loading always agree.
    const bool victory = IsVictory();
    const std::string modelPath = row->GetModelPath(!victory, card_instance->IsSuccessor());
    std::shared_ptr<const NObjectTemplate> model;
    if (AssetLoader* loader = AssetLoader::sm_Instance.Get()) {
        // The callback stores the model in a local of this coroutine, so it relies on the
        // coroutine's frame still existing when it runs.
        std::function<void(std::shared_ptr<const NObjectTemplate>)> keep =
            [&model](std::shared_ptr<const NObjectTemplate> loaded) { model = std::move(loaded); };
        co_await loader->Load_Asset<NObjectTemplate>(modelPath, keep, false, true,
                                                     GameLoad::CachingType::Mortality_LoadStep);
    }
    // The unit is looked up again because the panel may have gone while the model was loading.
    NPlayer* unit = m_GuiPlayer.Get();
    if (!unit) {
        co_return;
    }
    // A fresh record of the same hero: the panel shows the hero's look, not the player's level or gear.
    auto display = std::make_shared<NCardInstance>(NCardInfo(card_instance->CardIndex()));
    unit->BuildPlayer(display, false, model, false);
    // The model's level-of-detail switch stays on its first level: the figure is seen close up.
    unit->SetUseLOD(false);
    for (const eng::Ref<eng::SceneObject>& modelObj : unit->ModelObjList()) {
        if (eng::SceneObject* live = modelObj.Get()) {
            live->SetLocalScale({1.0f, 1.0f, 1.0f});
            live->SetLocalPosition({0.0f, 0.0f, 0.0f});
        }
    }
    NAiBase* ai = unit->m_Ai.Get();
    if (!ai) {
        co_return;
    }
    // Damage, skill and social states are cleared before the pose is set, so that nothing left
    // from an earlier activation on the same unit plays over it.
    ai->AniState_Damage(0);
    ai->AniState_Skill(0);
    ai->AniState_Social(0);
    if (victory) {
        ai->AniState_Stand(1);
        const NConstants* constants = NConstants::sm_Instance.Get();
        // Without the constants the social state just stays at the 0 set above, and the hero only
        // stands.
        ai->AniState_Social(constants ? constants->Social_Intro : 0);
    } else {
        unit->Owner().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
        ai->AniState_Stun(true);
    }
}

void NVictoryOrDefeatDirectGui::Update() {
    NPlayer* unit = m_GuiPlayer.Get();
    // The model arrives some frames after activation, so this test repeats every frame until the
    // unit has model objects. The flag must not be set earlier, or the adjustment would be spent
    // on an empty unit.
    if (m_MyModelRenderer || !unit || unit->ModelObjList().empty()) {
        return;
    }
    m_MyModelRenderer = true;
    if (auto* queue = unit->Owner().GetComponent<NRenderQueue>()) {
        queue->ReflashRenderQueue();
    }
    unit->SetRimColor(eng::Color{0.0f, 0.0f, 0.0f, 1.0f}, false);
}

NVictoryOrDefeatDirectGui* NVictoryOrDefeatDirectGui::AddTo(eng::SceneObject& panel) {
    eng::SceneObject* object = eng::SceneObject::Create("VictoryOrDefeatDirect", &panel);
    eng::SceneObject* figure = eng::SceneObject::Create("GuiPlayer", object);
    auto* unit = figure->AddComponent<NPlayer>();
    // The render queue sits on the unit's own object because Update looks for it there.
    figure->AddComponent<NRenderQueue>();
    auto* direct = object->AddComponent<NVictoryOrDefeatDirectGui>();
    direct->m_GuiPlayer = eng::Ref<NPlayer>(unit);
    return direct;
}
