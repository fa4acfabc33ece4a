/*
 * Draws the state of the coin pusher's manager and passes the player's presses on to it. The
 * counts, the mode and the spin step are read from the manager on every redraw, so the screen
 * keeps no copy that could go stale. The click handlers check the manager's state first and do
 * nothing when a press does not fit it. Nothing here redraws after a click, so UpdateGui has to be
 * called again once the state has changed.
 */
#include "client/social/coindozer/NSceneCoinDozerRootGui.h"

#include "client/app/NMainCamera.h"
#include "client/data/NConstantsCS.h"
#include "client/social/coindozer/NCoinDozerManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiCamera.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/math/Color.h"
#include "engine/physics/Physics.h"

#include <string>

namespace {

using EventGame = NConstantsCS::EventGame;

void SetCoinLabel(const eng::Ref<eng::GuiLabel>& label, std::string text) {
    if (eng::GuiLabel* shown = label.Get()) {
        shown->SetText(std::move(text));
    }
}

std::string CoinCountOfCap(int count, int cap) {
    return "x " + std::to_string(count) + "/" + std::to_string(cap);
}

void ShowCoinPart(const eng::Ref<eng::SceneObject>& object, bool shown) {
    if (eng::SceneObject* target = object.Get()) {
        target->SetActive(shown);
    }
}

// Switches the sprite's whole object, so anything placed under the sign goes with it.
void ShowCoinSprite(const eng::Ref<eng::GuiSprite>& sprite, bool shown) {
    if (eng::GuiSprite* target = sprite.Get()) {
        target->Owner().SetActive(shown);
    }
}

void TintCoinSprite(const eng::Ref<eng::GuiSprite>& sprite, const eng::Color& color) {
    if (eng::GuiSprite* target = sprite.Get()) {
        target->SetColor(color);
    }
}

}  // namespace

void NSceneCoinDozerRootGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneCoinDozerRootGui>(this);
}

void NSceneCoinDozerRootGui::Start() {
    NSceneRootGuiBase::Start();
    // The first redraw replaces whatever text the template left in the labels.
    UpdateGui();
}

void NSceneCoinDozerRootGui::OnDestroy() {
    NSceneRootGuiBase::OnDestroy();
    // The reference is cleared only while it still names this screen, so a newer one that
    // registered itself first stays reachable.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// Without a manager the labels still get their caps with zero counts, while the tints and mode
// parts stay as they were.
void NSceneCoinDozerRootGui::UpdateGui() {
    NCoinDozerManager* manager = NCoinDozerManager::sm_CoinDozerManager.Get();
    const int rubyEach = manager ? manager->GetRubyRewardCount() : 0;
    const int goldEach = manager ? manager->GetGoldRewardCount() : 0;
    const int ruby = manager ? manager->AddRuby() : 0;
    const int gold = manager ? manager->AddGold() : 0;
    // Both sides are in rubies, not pickups: 3 pickups worth 5 each read "x15/", followed by 5
    // times the cap.
    SetCoinLabel(m_TxAddRuby, "x" + std::to_string(ruby * rubyEach) + "/" +
                                  std::to_string(rubyEach * EventGame::EVENT_GAME_DOZER_ADD_RUBY_MAX));
    SetCoinLabel(m_TxAddGold, "x" + std::to_string(gold >= 1 ? goldEach * gold : 0) + "/" +
                                  std::to_string(EventGame::EVENT_GAME_DOZER_ADD_GOLD_BAR_MAX));
    SetCoinLabel(m_TxAddBox,
                 CoinCountOfCap(manager ? manager->AddBox() : 0, EventGame::EVENT_GAME_DOZER_ADD_BOX_MAX));
    SetCoinLabel(m_TxNorCoin,
                 CoinCountOfCap(manager ? manager->NorCoin() : 0, EventGame::EVENT_GAME_DOZER_COIN_MAX));
    SetCoinLabel(m_TxStarCoin,
                 CoinCountOfCap(manager ? manager->StarCoin() : 0, EventGame::EVENT_GAME_DOZER_STAR_MAX));
    if (!manager) {
        return;
    }
    const eng::Color white{1.0f, 1.0f, 1.0f, 1.0f};
    // The sprite is dimmed and half transparent during a spin, the time in which OnClick_Rolling
    // ignores presses.
    TintCoinSprite(m_SpRolling, manager->RollingStep() != NCoinDozerManager::NRollingStep::None
                                    ? eng::Color{0.5f, 0.5f, 0.5f, 0.5f}
                                    : white);
    const bool roll = manager->CoinMode() == NCoinDozerManager::NCoinMode::Roll;
    // The two signs and the two frames swap together, so the area that drops coins is off while
    // the slot is in use.
    ShowCoinSprite(m_SpDozerMode, !roll);
    ShowCoinSprite(m_SpRollMode, roll);
    ShowCoinPart(m_TouchFrame, !roll);
    ShowCoinPart(m_RollFrame, roll);
    // The signs turn grey at zero star coins, which is also when OnClick_Switch refuses to enter
    // Roll mode.
    const eng::Color sign = manager->StarCoin() != 0 ? white : eng::Color{0.5f, 0.5f, 0.5f, 1.0f};
    TintCoinSprite(m_SpDozerMode, sign);
    TintCoinSprite(m_SpRollMode, sign);
}

void NSceneCoinDozerRootGui::OnClick_SpawnCoin() {
    NCoinDozerManager* manager = NCoinDozerManager::sm_CoinDozerManager.Get();
    NMainCamera* mainCamera = manager ? manager->m_MainCamera.Get() : nullptr;
    eng::Camera* camera = mainCamera ? mainCamera->m_Camera.Get() : nullptr;
    if (!camera) {
        return;
    }
    m_Ray = camera->ScreenPointToRay(eng::Vector3(eng::GuiCamera::LastEventPosition(), 0.0f));
    // The ray reaches 100 units and hits only layers in the mask. A miss returns before the
    // manager is asked for anything, so it takes no coin.
    if (!eng::Physics::Raycast(m_Ray, m_RaycastHit, 100.0f, m_SpawnMask)) {
        return;
    }
    if (!manager->UseCoinLight()) {
        return;
    }
    // The coin is taken off the count before one is spawned; if that is refused, nothing drops.
    if (!manager->AddCoin(NCoinDozerManager::NCoinType::NormalCoin, -1)) {
        return;
    }
    // The coin starts a little above the touched point, 0.2 up and 0.06 along z, rather than
    // inside the surface.
    manager->SpawnCoin(NCoinDozerManager::NCoinType::NormalCoin,
                       m_RaycastHit.point + eng::Vector3(0.0f, 0.2f, 0.06f));
}

void NSceneCoinDozerRootGui::OnClick_Switch() {
    NCoinDozerManager* manager = NCoinDozerManager::sm_CoinDozerManager.Get();
    if (!manager || manager->IsCutScenePlaying()) {
        return;
    }
    // Leaving Roll mode has to wait for the spin to finish, while entering it takes at least one
    // star coin. Neither happens during a cut scene.
    if (manager->CoinMode() == NCoinDozerManager::NCoinMode::Roll) {
        if (manager->RollingStep() == NCoinDozerManager::NRollingStep::None) {
            manager->SetCoinMode(NCoinDozerManager::NCoinMode::Dozer);
        }
    } else if (manager->StarCoin() >= 1) {
        manager->SetCoinMode(NCoinDozerManager::NCoinMode::Roll);
    }
}

void NSceneCoinDozerRootGui::OnClick_Rolling() {
    NCoinDozerManager* manager = NCoinDozerManager::sm_CoinDozerManager.Get();
    if (manager && manager->RollingStep() == NCoinDozerManager::NRollingStep::None) {
        manager->BeginRolling();
    }
}

void NSceneCoinDozerRootGui::ChangeToPreSceneStage() {
    if (NCoinDozerManager* manager = NCoinDozerManager::sm_CoinDozerManager.Get()) {
        manager->ChangeToPreSceneStage();
    }
}
