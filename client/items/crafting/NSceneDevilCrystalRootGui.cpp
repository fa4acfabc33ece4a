/*
 * Shows the selected card's equipped crystal and plays the timed contract and cancel
 * presentations. Start fixes the card, filters the grid and draws; later redraws read the crystal
 * from that same card. StartPresent launches PresentCo, which hides the surroundings, places an
 * effect under the slot, redraws, waits and brings everything back before the notice.
 * SetEquipmentEffect closes the sequence by matching the loop effect to whether a crystal is
 * equipped.
 */
#include "client/items/crafting/NSceneDevilCrystalRootGui.h"

#include "client/battle/screen/NUpdateSkillInfo.h"
#include "client/battle/screen/NYSPriceDlg.h"
#include "client/gui/NManagerBase.h"
#include "client/base/NSceneStage.h"
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NItemType.h"
#include "client/gui/NNotice.h"
#include "client/items/NPanelItemInvenGui.h"
#include "client/items/crafting/NDevilCrystalManager.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/shop/NShopInven.h"
#include "client/resources/AssetLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/gui/GuiWidget.h"

void NSceneDevilCrystalRootGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneDevilCrystalRootGui>(this);
}

void NSceneDevilCrystalRootGui::Start() {
    NSceneRootGuiBase::Start();
    if (NUpdateSkillInfo* skill = m_DevilCrystalSkillInfo.Get()) {
        skill->InitSkillInfo();
    }
    m_OwnerCardInst = NCardTroopInven::FindSelectCardInst();
    if (eng::GuiWidget* frame = m_ScrollWidget.Get()) {
        frame->ClearAnchors();
    }
    if (NPanelItemInvenGui* grid = m_ItemInvenGui.Get()) {
        // Set before UpdateGui, whose grid refresh then already works with the crystal filter.
        grid->SetFilter(DevilFilter, false);
    }
    UpdateGui();
    StartTask(SetEquipmentEffect());
}

void NSceneDevilCrystalRootGui::OnDestroy() {
    NSceneRootGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSceneDevilCrystalRootGui::UpdateGui() {
    const std::shared_ptr<NItemInstance> crystal =
        m_OwnerCardInst ? m_OwnerCardInst->GetEquipItem(NItemType::DevilCrystal) : nullptr;
    if (NUpdateItemInfo* slot = m_EquipItemInfo.Get()) {
        slot->SetItem_Inst(crystal);
    }
    if (NPanelItemInvenGui* grid = m_ItemInvenGui.Get()) {
        grid->UpdateItemInven();
    }
    // The no-crystal mark and the enhance button are opposites: whichever way the slot stands, one
    // is switched on and the other off.
    if (eng::SceneObject* none = m_NoneCrystalObj.Get()) {
        none->SetActive(!crystal);
    }
    if (eng::GuiButton* enhance = m_btnCrystalEnhance.Get()) {
        enhance->Owner().SetActive(static_cast<bool>(crystal));
    }
}

void NSceneDevilCrystalRootGui::StartPresent(bool contract) {
    // The conditional yields one of the two counters itself, so a single counter goes up, before
    // the task begins.
    ++(contract ? m_ContractPresents : m_CancelPresents);
    StartTask(PresentCo(contract ? kContractSeconds : kCancelSeconds, contract));
}

eng::SceneObject* NSceneDevilCrystalRootGui::PlaceEffect(std::size_t index) {
    NUpdateItemInfo* slot = m_EquipItemInfo.Get();
    // Callers must expect null: the slot may be gone, the index may be past the three paths, or
    // the path may be empty.
    if (!slot || index >= m_EffectPaths.size() || m_EffectPaths[index].empty()) {
        return nullptr;
    }
    const auto effect = AssetLoader::LoadAsset<NObjectTemplate>(m_EffectPaths[index], true,
                                                                GameLoad::CachingType::Mortality_LoadStep);
    if (!effect) {
        return nullptr;
    }
    eng::SceneObject* copy = effect->Instantiate(&slot->Owner());
    // The copy takes the slot's layer through all its children, then a zero offset and unit scale,
    // so it sits on the slot whatever its template was saved with.
    copy->SetLayerRecursively(slot->Owner().Layer());
    copy->SetLocalPosition({0.0f, 0.0f, 0.0f});
    copy->SetLocalScale({1.0f, 1.0f, 1.0f});
    copy->SetActive(true);
    return copy;
}

eng::Task NSceneDevilCrystalRootGui::PresentCo(float fWait, bool equip) {
    co_await eng::Seconds(kLeadSeconds);
    HideGui(true);
    // The effect lives on with the slot; the task leaves it there.
    PlaceEffect(equip ? 1 : 2);
    // Redrawn while the effect is up, so the crystal appears in or leaves the slot during the
    // presentation and not before it.
    UpdateGui();
    if (fWait > 0.0f) {
        // The scale is read once, as the wait begins: 1.5 seconds at a time scale of 2 asks for 3.
        // The lead wait above is not scaled.
        co_await eng::Seconds(fWait * eng::Time::TimeScale());
    }
    HideGui(false);
    co_await eng::Seconds(kTailSeconds * eng::Time::TimeScale());
    const std::string text =
        NUtil::Localize(equip ? "Label_DevilContractSuccess" : "Label_DevilContractCancleSuccess");
    // The notice has to come after the hiding, because HideGui(true) destroys an open one.
    if (!text.empty()) {
        NNotice::OpenNotice(text);
    }
    co_await SetEquipmentEffect();
}

eng::Task NSceneDevilCrystalRootGui::SetEquipmentEffect() {
    const bool bound = m_OwnerCardInst && m_OwnerCardInst->GetEquipItem(NItemType::DevilCrystal);
    // The loop effect is made once and then switched on and off. If PlaceEffect gave nothing, the
    // reference stays empty and the next call tries again.
    if (bound && !m_LoopEffectInstance) {
        m_LoopEffectInstance = eng::Ref<eng::SceneObject>(PlaceEffect(0));
    }
    if (eng::SceneObject* loop = m_LoopEffectInstance.Get()) {
        loop->SetActive(bound);
    }
    co_return;
}

void NSceneDevilCrystalRootGui::HideGui(bool isHide) {
    for (const auto& hidden : m_PresentHide) {
        if (eng::SceneObject* object = hidden.Get()) {
            object->SetActive(!isHide);
        }
    }
    if (eng::SceneObject* parent = Owner().Parent()) {
        for (int i = 0; i < parent->ChildCount(); ++i) {
            // This object is passed over, since it is the one running the presentation.
            if (eng::SceneObject* sibling = parent->GetChild(i); sibling != &Owner()) {
                sibling->SetActive(!isHide);
            }
        }
    }
    // A price dialog open among them stays.
    if (NYSPriceDlg* price = NYSPriceDlg::sm_Instance.Get()) {
        price->Owner().SetActive(true);
    }
    if (isHide) {
        if (NNotice* notice = NNotice::sm_Instance.Get()) {
            eng::World::Destroy(&notice->Owner());
        }
    }
}

void NSceneDevilCrystalRootGui::ChangeToPrep() {
    if (NDevilCrystalManager* manager = NDevilCrystalManager::sm_Instance.Get()) {
        manager->ChangeToPrep();
    }
}

void NSceneDevilCrystalRootGui::OnClick_CrystalEnhance() {
    if (NDevilCrystalManager* manager = NDevilCrystalManager::sm_Instance.Get()) {
        manager->ChangeToDevilCrystalEnhance();
    }
}

void NSceneDevilCrystalRootGui::OnClick_GoToShop() {
    // The page is stored before the scene change is requested, so it is in place when the shop
    // opens.
    NShopInven::Instance().TrySummonShopPage = NShopPage::ShopPage_DevilLottery;
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->ChangeSceneNotify(NSceneStage::SceneStage_SummonShop);
    }
}
