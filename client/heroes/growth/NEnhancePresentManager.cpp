/*
 * Stages a finished enhance with figures in a scene of its own. Start records the stage and plays
 * the first cut-scene; BuildPlayers then sets up the figures and SetNextEffect plays one material
 * at a time. All of them read the session's chosen list in place, and one index picks both a
 * material and its figure, so the list must keep its order until the scene is left.
 * ChangeToPreStage finally takes the materials out of the collection and goes back.
 */
#include "client/heroes/growth/NEnhancePresentManager.h"

#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/realtime/input/NCinemaHandle.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/net/session/NSession.h"
#include "engine/cinema/CutScene.h"
#include "engine/core/SceneObject.h"

namespace {

// The flash a material figure gives as its effect starts, and its fade.
const eng::Color kPresentFlash{5.0f, 2.5f, 2.5f, 1.0f};
constexpr float kPresentFlashSeconds = 0.2f;
constexpr float kPresentFadeSeconds = 0.5f;
// The shortest wait per material, which holds even when the hero has no effect to play.
constexpr float kPresentOwnerDelay = 0.1f;

void BuildPresentFigure(NPlayer& figure, const std::shared_ptr<NCardInstance>& card) {
    figure.BuildPlayer(card, false, nullptr, false);
    // Life and mana are filled after BuildPlayer, because the maxima are read from the built
    // figure's own ability.
    if (NAbilityBase* ability = figure.m_Ability.Get()) {
        ability->SetHp(ability->GetTotalLifeMax());
        ability->SetMana(ability->GetTotalManaMax());
    }
    if (NAiBase* ai = figure.m_Ai.Get()) {
        ai->AniState_Stand(1);
        ai->PlayAniState("idlestand", 0, 0.0f);
    }
}

// Plays a copy of the effect on the figure, lifted from the figure's feet to its view point; the played
// copy, or null when the figure has no effect player or nothing was spawned.
eng::SceneObject* PlayPresentEffect(NPlayer& figure, const std::optional<NObjectTemplate>& effect) {
    NCinemaHandle* cine = figure.m_CineHandle.Get();
    if (!cine || !effect) {
        return nullptr;
    }
    // Each call instantiates a new copy, so the same template can serve every material in turn.
    eng::SceneObject* played =
        cine->PlayCine(effect->Instantiate(), eng::Vector3{1.0f, 1.0f, 1.0f}, 1.0f, true, false);
    if (played) {
        // The offset is added to the effect's own position rather than replacing it. With the feet
        // at height 0 and the view point at 1.5, an effect spawned at 0.2 ends at 1.7.
        played->SetPosition(played->Position() + (figure.GetViewPosition() - figure.Owner().Position()));
    }
    return played;
}

// Hands out the session's own list, not a copy, or null without a session. SetNextEffect is done
// with the pointer before it suspends, so a list changed during the wait does no harm there.
const std::vector<std::shared_ptr<NCardInstance>>* PresentChosen() {
    const NSession* session = NSession::sm_Session();
    return session ? &session->m_SelectCardInstList : nullptr;
}

}  // namespace

void NEnhancePresentManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NEnhancePresentManager>(this);
}

void NEnhancePresentManager::Start() {
    NManagerBase::Start();
    if (NSession* session = NSession::sm_Session()) {
        session->SetCurrentStage(NSceneStage::SceneStage_EnhancePresent);
        // The entry pushed here is the counterpart of PopSceneStage in ChangeToPreStage.
        session->PushSceneStage(NSceneStage::SceneStage_EnhancePresent);
    }
    PlayCinema(0);
}

void NEnhancePresentManager::OnDestroy() {
    NManagerBase::OnDestroy();
    // The reference is cleared only while it still points here, so a manager that has already
    // taken over keeps its place.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NEnhancePresentManager::PlayCinema(int index) {
    // An index outside the list is ignored, so Start may ask for cut-scene 0 in a scene that has
    // none.
    if (index < 0 || index >= static_cast<int>(m_CutScenes.size())) {
        return;
    }
    if (eng::CutScene* cutScene = m_CutScenes[static_cast<std::size_t>(index)].Get()) {
        cutScene->Play();
    }
}

bool NEnhancePresentManager::BuildPlayers() {
    // The hero is built before the material slots are checked, so it stands ready even when the
    // result is false.
    if (NPlayer* figure = m_MainPlayer.Get()) {
        if (const auto hero = NCardTroopInven::FindSelectCardInst()) {
            BuildPresentFigure(*figure, hero);
        }
    }
    if (m_MatPlayers.empty()) {
        return false;
    }
    const auto* chosen = PresentChosen();
    const std::size_t count = chosen ? chosen->size() : 0;
    for (std::size_t i = 0; i < m_MatPlayers.size(); ++i) {
        NPlayer* figure = m_MatPlayers[i].Get();
        if (!figure) {
            continue;
        }
        // With five slots and three chosen materials, figures 0 to 2 are switched on and 3 and 4
        // off. Slots left over from the selection are hidden, not left standing empty.
        figure->Owner().SetActive(i < count);
        if (i < count && (*chosen)[i]) {
            BuildPresentFigure(*figure, (*chosen)[i]);
        }
    }
    return true;
}

eng::Task NEnhancePresentManager::SetNextEffect(int index) {
    const auto* chosen = PresentChosen();
    // An index outside the selection ends the task at once, without the usual wait.
    if (!chosen || index < 0 || index >= static_cast<int>(chosen->size())) {
        co_return;
    }
    // A material past the figure slots gets no effect of its own; the hero still answers it.
    NPlayer* material = index < static_cast<int>(m_MatPlayers.size())
                            ? m_MatPlayers[static_cast<std::size_t>(index)].Get()
                            : nullptr;
    // The flash and the fade depend on the effect: without a template or an effect player the
    // material figure stays as it is.
    if (material && material->m_CineHandle && m_DirectMat) {
        PlayPresentEffect(*material, m_DirectMat);
        material->SetFlash(kPresentFlash, kPresentFlashSeconds);
        material->SetFadeModel(true, kPresentFadeSeconds, false);
    }
    // Only the hero's cut-scene lengthens the wait: one of 2 seconds gives 2.1, an effect without
    // a cut-scene leaves 0.1. The material's own effect is not waited for.
    float wait = kPresentOwnerDelay;
    if (NPlayer* owner = m_MainPlayer.Get()) {
        if (eng::SceneObject* effect = PlayPresentEffect(*owner, m_DirectOwner)) {
            if (const eng::CutScene* cutScene = effect->GetComponent<eng::CutScene>()) {
                wait += cutScene->Duration();
            }
        }
    }
    co_await eng::Seconds(wait);
}

void NEnhancePresentManager::Process_RemoveMatCard() {
    const auto* chosen = PresentChosen();
    if (!chosen) {
        return;
    }
    for (const std::shared_ptr<NCardInstance>& material : *chosen) {
        if (material) {
            // Heroes are withdrawn by their guid; the chosen list itself is left unchanged.
            NCardTroopInven::TroopDic().Withdraw(std::string_view(material->CardGuid()));
        }
    }
}

void NEnhancePresentManager::ChangeToPreStage() {
    // Leaving during a fade is ignored, so a second press while the fade runs cannot withdraw the
    // materials or pop the stage history again.
    if (IsScreenFadePresent()) {
        return;
    }
    if (NSession* session = NSession::sm_Session()) {
        Process_RemoveMatCard();
        // The popped stage becomes the destination, which has to be set before LoadToSceneStage
        // uses it.
        session->SetToSceneStage(session->PopSceneStage());
    }
    LoadToSceneStage();
}
