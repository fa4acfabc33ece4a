#include "client/modes/towers/NTowerEnterGui.h"

#include "client/app/NUtil.h"
#include "client/model/NUserInstance.h"
#include "client/model/modes/NInfiniteInven.h"
#include "client/modes/towers/NInfiniteSelectManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/TextFormat.h"

namespace {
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

NTowerEnterGui::GateSprites NTowerEnterGui::SpritesOf(bool isAngelTower, NAttribute attribute) {
    if (!isAngelTower) {
        return {"spDragonTowerOpen", "spDragonPotal", "spDragonTowerLock", "spDragonFloor", "spDragonTowerReward"};
    }
    const GateSprites gold{"spAngelTowerOpen", "", "spAngelTowerLock", "spAngelFloor", "spAngelTowerReward"};
    const GateSprites silver{"spAngelTowerSilverOpen", "", "spAngelTowerSilverLock", "spDragonFloor",
                             "spDragonTowerReward"};
    GateSprites sprites;
    switch (attribute) {
        case NAttribute::Fire: sprites = gold; sprites.openPotal = "spFirePotal"; break;
        case NAttribute::Water: sprites = silver; sprites.openPotal = "spWaterPotal"; break;
        case NAttribute::Wind: sprites = gold; sprites.openPotal = "spWindPotal"; break;
        case NAttribute::Earth: sprites = gold; sprites.openPotal = "spEarthPotal"; break;
        case NAttribute::Dark: sprites = silver; sprites.openPotal = "spDarkPotal"; break;
        case NAttribute::Light: sprites = gold; sprites.openPotal = "spLightPotal"; break;
        default: break;
    }
    return sprites;
}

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
}

void NTowerEnterGui::OpenGate(bool open, bool curGate) {
    eng::SceneObject* current = m_CurGate.Get();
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
    SetGateShown(m_OpenPotalBack.Get(), !curGate);
    if (current) {
        current->SetActive(curGate);
    }
}

void NTowerEnterGui::OnClick_OpenTowerInfo() {
    if (!m_IsAngelTower && m_Floor >= 5 &&
        NUserInstance::IsLockContent(NPolicyLockContent::DragonTower_Over_6, true)) {
        return;
    }
}
