/*
 * Drives the growth tutorials as small state machines keyed by the element index: BeginTutoElement
 * prepares a step, Update follows the screen frame by frame, and DoNextTutoElement performs the
 * touch and returns false when it could not. NTutoEle_ToDevil sets the road of picking a hero (0),
 * opening a detail tab (1), waiting for that tab (2) and touching the growth control (3). Its
 * subclasses replace the pick, the tab and the final control through virtual methods. The picked
 * card and its list widget are kept in members, so later frames and the touch work on the same
 * hero. NTutoEle_SkillEnhance stands apart and works on the item inventory.
 */
#include "client/tutorial/elements/NTutoEleHeroGrowth.h"

#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NItemType.h"
#include "client/heroes/NHeroDeckInvenGui.h"
#include "client/heroes/NHeroManager.h"
#include "client/heroes/NRtHeroManager.h"
#include "client/heroes/NSceneHeroRootGui.h"
#include "client/heroes/detail/NHeroDetailMenuGui.h"
#include "client/heroes/detail/NSkillInvenGui.h"
#include "client/items/NPanelItemInvenGui.h"
#include "client/items/dialogs/NPanelItemInfoBaseGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/tutorial/NTutoStepGui.h"
#include "client/tutorial/NTutorialManagerGui.h"
#include "client/tutorial/elements/NTutoEleHeroSupport.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiProgressBar.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiToggle.h"
#include "engine/gui/GuiWidget.h"

#include <array>
#include <cmath>

namespace {

int SelectedDetailMenuIndex() {
    NRtHeroManager* manager = NRtHeroManager::sm_RtInstance.Get();
    // Without a manager the result is -1, which matches neither tab the classes here ask for (0
    // and 2), so no step takes the tab for open.
    return manager ? manager->SelectedDetailMenuIndex() : -1;
}

// The list scrolled so that the card widget shows: the top for a widget in the first row.
void ScrollTo(const NUpdateCardInstInfo& card) {
    NHeroDeckInvenGui* list = NHeroDeckInvenGui::sm_Instance.Get();
    const auto* sizing = card.Owner().GetComponent<eng::GuiWidget>();
    eng::GuiScrollView* view = list ? list->mScrollView.Get() : nullptr;
    eng::GuiProgressBar* bar = view ? view->VerticalScrollBar() : nullptr;
    if (!sizing || !bar) {
        return;
    }
    // The signs are dropped so that the row's distance from the top can be compared with the
    // widget's height, whichever way the list's y axis runs.
    const float y = std::fabs(card.Owner().LocalPosition().y);
    const float h = std::fabs(static_cast<float>(sizing->Height()));
    const float contentHeight = view->ContentBounds().Size().y;
    if (y < h) {
        bar->SetValue(0.0f);
    } else if (contentHeight > 0.0f) {
        // One row of space is left above the widget: y 300, height 100 and content 1000 give 0.3 -
        // 0.1 = 0.2. Since y is at least h here, the value cannot fall below 0; a content height
        // of 0 leaves the bar alone and avoids the division.
        bar->SetValue(y / contentHeight - h / contentHeight);
    }
}

}  // namespace

// --- NTutoEle_ToDevil -------------------------------------------------------------------------------------

NUpdateCardInstInfo* NTutoEle_ToDevil::CandidateCard() const {
    NHeroDeckInvenGui* list = NHeroDeckInvenGui::sm_Instance.Get();
    return list ? list->FindCharCardGuiByArrayIndex(0) : nullptr;
}

// Chooses the hero once and remembers the card rather than its place in the list. The widget is
// then searched by the card's sequence number, so a list in another order still leads to the same
// hero.
void NTutoEle_ToDevil::UpdatePick() {
    NHeroDeckInvenGui* list = NHeroDeckInvenGui::sm_Instance.Get();
    if (!m_AttCardInst) {
        NUpdateCardInstInfo* candidate = CandidateCard();
        if (!candidate || !candidate->Card_Inst()) {
            // Without a candidate the frame ends here, so an opened detail does not move the
            // lesson on before a hero has been chosen.
            return;
        }
        m_AttCardInst = candidate->Card_Inst();
    }
    if (!m_CardInstInfo && list) {
        tutoele::KeepCard(*this, m_CardInstInfo, list->FindCharCardGui(m_AttCardInst->CardSeq()));
    }
    // Runs in each frame of element 0 while the widget is held, so a list scrolled away by hand is
    // brought back to the hero.
    if (NUpdateCardInstInfo* widget = m_CardInstInfo.Get()) {
        ScrollTo(*widget);
        tutoele::PlacePointer(*this, widget);
    }
    NSceneHeroRootGui* root = NSceneHeroRootGui::sm_Instance.Get();
    // The details may have been opened without this element's touch; element 1 takes over in that
    // case too.
    if (root && root->HeroDetailMode() == NHeroDetailMode::Detail) {
        tutoele::Jump(*this, 1);
    }
}

void NTutoEle_ToDevil::MoveToGrowthButton() {
    // While the menu or its button is missing the pointer keeps its last target, and the next
    // frame tries again.
    if (NHeroDetailMenuGui* menu = tutoele::OpenDetailMenu(); menu && menu->m_BtnDevil) {
        PointAt(&menu->m_BtnDevil->Owner());
    }
}

bool NTutoEle_ToDevil::TouchGrowthButton() {
    NHeroDetailMenuGui* menu = tutoele::OpenDetailMenu();
    if (!menu) {
        return false;
    }
    menu->OnClick_DevilCrystal();
    return true;
}

bool NTutoEle_ToDevil::TouchCard() {
    NUpdateCardInstInfo* widget = m_CardInstInfo.Get();
    // The touch is refused while the presentation cut scene plays or before UpdatePick has found
    // the widget.
    if (tutoele::PresentationPlaying(NHeroManager::sm_Instance.Get()) || !widget) {
        return false;
    }
    widget->OnClick_Pic();
    return true;
}

void NTutoEle_ToDevil::Update() {
    switch (GetTutorElementIndex()) {
    case 0:
        UpdatePick();
        break;
    case 1: {
        NHeroDetailMenuGui* menu = tutoele::OpenDetailMenu();
        const int tab = DetailTab();
        // A tab needs a toggle at its own index, so tab 2 asks for a list of at least three. Only
        // the upper bound is tested because the DetailTab overrides return 0 or 2.
        if (menu && tab < static_cast<int>(menu->m_TgMenuList.size()) && menu->m_TgMenuList[tab]) {
            PointAt(&menu->m_TgMenuList[tab]->Owner());
        }
        break;
    }
    case 2:
        // This step has nothing to touch: it polls until the tab switched at element 1 is reported
        // as selected, and only then is the growth button pointed at.
        if (SelectedDetailMenuIndex() == DetailTab()) {
            tutoele::Jump(*this, 3);
        }
        break;
    case 3:
        MoveToGrowthButton();
        break;
    default:
        break;
    }
}

void NTutoEle_ToDevil::BeginTutoElement(NTutoStepGui* prentTutoStepGui) {
    NTutoElementGui::BeginTutoElement(prentTutoStepGui);
    // With the tab open already, both the touch of element 1 and the wait of element 2 are
    // skipped.
    if (GetTutorElementIndex() == 1 && SelectedDetailMenuIndex() == DetailTab()) {
        tutoele::Jump(*this, 3);
    }
}

bool NTutoEle_ToDevil::DoNextTutoElement() {
    switch (GetTutorElementIndex()) {
    case 0:
        return TouchCard();
    case 1:
        return tutoele::SwitchDetailTab(DetailTab());
    case 3:
        return TouchGrowthButton();
    default:
        return true;
    }
}

void NTutoEle_ToDevil::OnFinishTutorial() {
    tutoele::BackToPreStage();
}

// --- NTutoEle_ToEnhance25 ---------------------------------------------------------------------------------

void NTutoEle_ToEnhance25::UpdatePick() {
    NHeroDeckInvenGui* list = NHeroDeckInvenGui::sm_Instance.Get();
    if (!m_CardInstInfo && list) {
        // The hero is given by the card group, so this pick needs no candidate. Unlike the base
        // version it neither scrolls the list nor follows an opened detail.
        tutoele::KeepCard(*this, m_CardInstInfo, list->FindCharCardGuiByGroup(m_CardGroup));
    }
    tutoele::PlacePointer(*this, m_CardInstInfo.Get());
}

void NTutoEle_ToEnhance25::BeginTutoElement(NTutoStepGui* prentTutoStepGui) {
    // Calls the root class on purpose of order: going through NTutoEle_ToDevil would make its own
    // jump to 3 before the test below could choose 2.
    NTutoElementGui::BeginTutoElement(prentTutoStepGui);
    // Tab 0 open already: element 2 sees it in its first frame and moves on to 3.
    if (GetTutorElementIndex() == 1 && SelectedDetailMenuIndex() == DetailTab()) {
        tutoele::Jump(*this, 2);
    }
}

void NTutoEle_ToEnhance25::MoveToGrowthButton() {
    if (NHeroDetailMenuGui* menu = tutoele::OpenDetailMenu(); menu && menu->m_BtnEnhance) {
        PointAt(&menu->m_BtnEnhance->Owner());
    }
}

bool NTutoEle_ToEnhance25::TouchGrowthButton() {
    NHeroDetailMenuGui* menu = tutoele::OpenDetailMenu();
    if (!menu) {
        return false;
    }
    menu->OnClick_Enhance();
    return true;
}

// --- NTutoEle_ToSkillEnhance ------------------------------------------------------------------------------

NUpdateCardInstInfo* NTutoEle_ToSkillEnhance::CandidateCard() const {
    NHeroDeckInvenGui* list = NHeroDeckInvenGui::sm_Instance.Get();
    if (!list) {
        return nullptr;
    }
    // The loop has no count to run to; it ends at the first widget that fits or at the first index
    // without a widget.
    for (int i = 0;; ++i) {
        NUpdateCardInstInfo* widget = list->FindCharCardGuiByArrayIndex(i);
        if (!widget) {
            return nullptr;
        }
        // A card without data counts as group 0 and is therefore taken. Both bounds belong to the
        // skipped range: 9001 and 9071 are passed over, 9000 and 9072 are picked.
        const int group = widget->Card_Data() ? widget->Card_Data()->m_CardGroup : 0;
        if (group < kSkipGroupFirst || group > kSkipGroupLast) {
            return widget;
        }
    }
}

void NTutoEle_ToSkillEnhance::BeginTutoElement(NTutoStepGui* prentTutoStepGui) {
    NTutoEle_ToDevil::BeginTutoElement(prentTutoStepGui);
    // Element 1 may have jumped on to 3 as it began: element 3's own object has begun by now, not this one.
    if (const NTutoStepGui* step = TutoStepGui(); step && step->GetCurrentTutoElement() != this) {
        return;
    }
    switch (GetTutorElementIndex()) {
    case 0: {
        static constexpr std::array kMaterials{NItemType::MatSkillWater, NItemType::MatSkillFire,
                                               NItemType::MatSkillWind,  NItemType::MatSkillEarth,
                                               NItemType::MatSkillDark,  NItemType::MatSkillLight};
        // Emptied first, so that an item from an earlier start cannot pass for a find in the test
        // below.
        m_SkillEnhanceItemInst.reset();
        // The order of the array decides: with both water and fire material in the inventory,
        // water is taken.
        for (NItemType type : kMaterials) {
            if (auto item = NItemInven::Instance().FindItemInstByType(type)) {
                m_SkillEnhanceItemInst = std::move(item);
                break;
            }
        }
        // With none of the six materials there is nothing to enhance with, so the lesson asks the
        // overlay to finish.
        if (!m_SkillEnhanceItemInst) {
            if (NTutorialManagerGui* overlay = NTutorialManagerGui::sm_Instance.Get()) {
                overlay->TryFinishTutorial();
            }
        }
        break;
    }
    case 3:
        if (eng::SceneObject* pointer = m_BtnNextObj.Get()) {
            // The panel touched here sits under the pointer object. It is remembered for
            // TouchGrowthButton, and gets its player before the update so that it is filled for
            // that hero.
            if (auto* panel = pointer->GetComponentInChildren<NSkillInvenGui>(true)) {
                m_SkillInvenGui = eng::Ref<NSkillInvenGui>(panel);
                NHeroManager* manager = NHeroManager::sm_Instance.Get();
                panel->SetPlayer(manager ? manager->PlayerDetail() : nullptr);
                panel->UpdateSkillInvenGui();
            }
        }
        break;
    default:
        break;
    }
}

bool NTutoEle_ToSkillEnhance::TouchGrowthButton() {
    // The reference is set when element 3 begins. Without a panel the click is dropped but the
    // step still counts as done, whereas the other growth buttons return false without their menu.
    if (NSkillInvenGui* panel = m_SkillInvenGui.Get()) {
        panel->OnClick_Skill(1);
    }
    return true;
}

// --- NTutoEle_SkillEnhance --------------------------------------------------------------------------------

void NTutoEle_SkillEnhance::BeginTutoElement(NTutoStepGui* prentTutoStepGui) {
    NTutoElementGui::BeginTutoElement(prentTutoStepGui);
    if (GetTutorElementIndex() != 0) {
        return;
    }
    eng::SceneObject* pointer = m_BtnNextObj.Get();
    auto* slot = pointer ? pointer->GetComponentInChildren<NUpdateItemInfo>(true) : nullptr;
    m_UpdateItemInfo = eng::Ref<NUpdateItemInfo>(slot);
    // When the player owns no such item this stays null, and both Update and the touch of element
    // 0 then leave the inventory alone.
    m_ItemInst = NItemInven::Instance().FindItemInstByType(NItemType::DevilCrystal);
    if (slot && m_ItemInst) {
        // The highlighted copy only shows the item; its own touches lead nowhere.
        slot->SetItem_Inst(m_ItemInst);
    }
}

void NTutoEle_SkillEnhance::Update() {
    if (GetTutorElementIndex() != 0 || !m_ItemInst) {
        return;
    }
    NPanelItemInvenGui* panel = NPanelItemInvenGui::sm_Instance.Get();
    // The real slot is searched again by the item's id in each frame, and the copy is laid over
    // it, so the copy follows when the inventory moves.
    NUpdateItemInfo* real = panel ? panel->FindItemInfo(m_ItemInst->ItemGuid()) : nullptr;
    NUpdateItemInfo* copy = m_UpdateItemInfo.Get();
    if (real && copy) {
        copy->Owner().SetPosition(real->Owner().Position());
    }
}

bool NTutoEle_SkillEnhance::DoNextTutoElement() {
    switch (GetTutorElementIndex()) {
    case 0:
        if (NPanelItemInvenGui* panel = NPanelItemInvenGui::sm_Instance.Get(); panel && m_ItemInst) {
            // The click goes to the inventory's own slot, found by the same id, because that is
            // the one that opens the detail.
            if (NUpdateItemInfo* real = panel->FindItemInfo(m_ItemInst->ItemGuid())) {
                real->OnClick_ItemDetail();
            }
        }
        break;
    case 1:
        if (NPanelItemInfoBaseGui* info = NPanelItemInfoBaseGui::sm_Instance.Get()) {
            info->OnClick_Close();
        }
        break;
    case 2:
        NTutorialManagerGui::RewardOrClear();
        break;
    default:
        break;
    }
    // Every element reports success, even when its panel was absent and nothing was clicked.
    return true;
}
