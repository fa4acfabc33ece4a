/*
 * Draws one floor's gate and answers its taps. UpdateGui fills in the floor name, sprite names and
 * reward from the tower store and the player's progress, while OpenGate separately decides which
 * gate objects are visible. Both ask LockedDragonFloor, so a locked dragon floor hides its reward
 * and stays closed whatever the caller wants. Tower kind and floor are the state they share:
 * SetFloor redraws but SetIsAngelTower does not, so the tower kind has to be set first.
 */
#include "client/modes/towers/NTowerEnterGui.h"

#include "client/base/NUtil.h"
#include "client/model/NUserInstance.h"
#include "client/model/modes/NInfiniteInven.h"
#include "client/modes/towers/NInfiniteRewardBlock.h"
#include "client/modes/towers/NInfiniteSelectManager.h"
#include "client/modes/towers/NSceneInfiniteSelectRootGui.h"
#include "client/modes/towers/NTowerRewardInfoDlg.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTweener.h"
#include "engine/text/TextFormat.h"

namespace {
// Widgets that are not bound are skipped, here and in SetGateShown, so a gate may lack some of its
// parts.
void SetGateSprite(const eng::Ref<eng::GuiSprite>& sprite, const std::string& name) {
    if (eng::GuiSprite* target = sprite.Get()) {
        target->SetSpriteName(name);
    }
}
void SetGateShown(eng::Component* widget, bool shown) {
    if (widget) {
        widget->Owner().SetActive(shown);
    }
}
}  // namespace

// The dragon tower has one fixed set and ignores the attribute. The angel tower starts from a gold
// or silver set and then adds the portal of the attribute: Water gives the silver gates,
// "spWaterPotal" and the dragon tower's floor and reward frames.
NTowerEnterGui::GateSprites NTowerEnterGui::SpritesOf(bool isAngelTower, NAttribute attribute) {
    if (!isAngelTower) {
        return {"spDragonTowerOpen", "spDragonPotal", "spDragonTowerLock", "spDragonFloor",
                "spDragonTowerReward"};
    }
    const GateSprites gold{"spAngelTowerOpen", "", "spAngelTowerLock", "spAngelFloor", "spAngelTowerReward"};
    const GateSprites silver{"spAngelTowerSilverOpen", "", "spAngelTowerSilverLock", "spDragonFloor",
                             "spDragonTowerReward"};
    GateSprites sprites;
    switch (attribute) {
        case NAttribute::Fire:
            sprites = gold;
            sprites.openPotal = "spFirePotal";
            break;
        case NAttribute::Water:
            sprites = silver;
            sprites.openPotal = "spWaterPotal";
            break;
        case NAttribute::Wind:
            sprites = gold;
            sprites.openPotal = "spWindPotal";
            break;
        case NAttribute::Earth:
            sprites = gold;
            sprites.openPotal = "spEarthPotal";
            break;
        case NAttribute::Dark:
            sprites = silver;
            sprites.openPotal = "spDarkPotal";
            break;
        case NAttribute::Light:
            sprites = gold;
            sprites.openPotal = "spLightPotal";
            break;
        // An attribute without a case, such as None, leaves all five names empty, and UpdateGui
        // passes them on like that.
        default:
            break;
    }
    return sprites;
}

// Floors count from 0, so 5 is the floor shown as 6.
bool NTowerEnterGui::LockedDragonFloor() const {
    return !m_IsAngelTower && m_Floor >= 5 &&
           NUserInstance::IsLockContent(NPolicyLockContent::DragonTower_Over_6, false);
}

void NTowerEnterGui::UpdateGui() {
    const NInfiniteInven* towers = NInfiniteInven::sm_Instance.Get();
    if (!towers || !towers->TowerData()) {
        return;
    }
    if (eng::GuiLabel* name = m_FloorName.Get()) {
        name->SetText(eng::TextFormat::Format(NUtil::Localize("Fomat_Infi_Floor"), m_Floor + 1));
    }
    const GateSprites sprites = SpritesOf(m_IsAngelTower, towers->TowerData()->m_Attribute);
    SetGateSprite(m_OpenGate, sprites.openGate);
    SetGateSprite(m_OpenPotal, sprites.openPotal);
    SetGateSprite(m_CloseGate, sprites.closeGate);
    SetGateSprite(m_FloorFrame, sprites.floorFrame);
    SetGateSprite(m_RewardFrame, sprites.rewardFrame);
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    // The depth counts cleared floors: at depth 3, floors 0 to 2 are cleared and floor 3 is not.
    // Without a user nothing counts as cleared.
    const bool cleared =
        user && m_Floor < user->GetStageDepth(m_IsAngelTower ? NStageDepth::Infinity : NStageDepth::Dragon);
    if (NInfiniteRewardBlock* reward = m_RewardBlock.Get()) {
        const bool shown = !LockedDragonFloor();
        if (reward->Owner().ActiveSelf() != shown) {
            reward->Owner().SetActive(shown);
        }
        // A hidden block gets no stage data; it is filled by the first redraw after the lock is
        // gone.
        if (shown) {
            reward->SetStageData(NInfiniteSelectManager::FloorStageData(m_IsAngelTower, m_Floor), cleared);
        }
    }
}

void NTowerEnterGui::OpenGate(bool open, bool curGate) {
    eng::SceneObject* current = m_CurGate.Get();
    // The lock wins over the caller's open flag. This branch also switches off the current-gate
    // object, but leaves its children in place until the gate is next opened.
    if (!open || LockedDragonFloor()) {
        SetGateShown(m_CloseGate.Get(), true);
        SetGateShown(m_OpenGate.Get(), false);
        if (current) {
            current->SetActive(false);
        }
        return;
    }
    SetGateShown(m_OpenGate.Get(), true);
    SetGateShown(m_CloseGate.Get(), false);
    // The portal back belongs to open gates other than the current one, which shows the effect
    // instead.
    SetGateShown(m_OpenPotalBack.Get(), !curGate);
    if (!current) {
        return;
    }
    current->SetActive(true);
    // Old effects go before the curGate test below, so a gate that stops being current loses its
    // effect too. Counting down keeps the remaining indices valid even if a child leaves the list
    // at once.
    for (int i = current->ChildCount() - 1; i >= 0; --i) {
        eng::World::Destroy(current->GetChild(i));
    }
    NInfiniteSelectManager* manager = NInfiniteSelectManager::sm_Instance.Get();
    const NInfiniteInven* towers = NInfiniteInven::sm_Instance.Get();
    if (!curGate || !manager) {
        return;
    }
    // The scene has one portal effect, made anew for the current gate, which carries it.
    const NAttribute attribute =
        towers && towers->TowerData() ? towers->TowerData()->m_Attribute : NAttribute::None;
    if (eng::SceneObject* effect = manager->CreateOpenPotalEffect(m_IsAngelTower, attribute)) {
        effect->SetParent(current, false);
    }
}

void NTowerEnterGui::OnClick_OpenTowerInfo() {
    // The lock is asked again at the tap, with the last argument true where LockedDragonFloor
    // passes false, so the two calls are not interchangeable.
    if (!m_IsAngelTower && m_Floor >= 5 &&
        NUserInstance::IsLockContent(NPolicyLockContent::DragonTower_Over_6, true)) {
        return;
    }
    if (NSceneInfiniteSelectRootGui* screen = NSceneInfiniteSelectRootGui::sm_Instance.Get()) {
        screen->OpenTowerInfo(m_IsAngelTower, m_Floor);
    }
}

void NTowerEnterGui::OnClick_OpenTowerReward() {
    NInfiniteSelectManager* manager = NInfiniteSelectManager::sm_Instance.Get();
    eng::SceneObject* made =
        manager ? manager->PushDialog(NTowerRewardInfoDlg::kPath, GameLoad::CachingType::Mortality_LoadStep)
                : nullptr;
    if (NTowerRewardInfoDlg* dialog = made ? made->GetComponent<NTowerRewardInfoDlg>() : nullptr) {
        // SetData only stores the floor and marks the dialog for drawing; the dialog draws itself
        // in its Start or next Update.
        dialog->SetData(m_Floor, NInfiniteSelectManager::FloorStageData(m_IsAngelTower, m_Floor));
    }
}

// Without a fade tweener the gate is destroyed at once; otherwise the fade is rewound, played, and
// destroys the gate when it ends.
void NTowerEnterGui::OnClick_Close() {
    eng::GuiTweener* fade = m_TwClose.Get();
    if (!fade) {
        OnNotify_Close();
        return;
    }
    fade->ResetToBeginning();
    // The callback keeps a Ref and tests it instead of using this, because the gate may already be
    // gone when the fade finishes.
    const eng::Ref<NTowerEnterGui> self(this);
    fade->onFinishedOnce.emplace_back([self] {
        if (NTowerEnterGui* gate = self.Get()) {
            gate->OnNotify_Close();
        }
    });
    fade->PlayForward();
}

void NTowerEnterGui::OnNotify_Close() {
    // Destroys the whole scene object, not just this component.
    eng::World::Destroy(&Owner());
}
