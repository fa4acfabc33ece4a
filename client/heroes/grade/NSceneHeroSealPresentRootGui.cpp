/*
 * Plays the end of a seal presentation in two timed stages. UpdateResultGui waits, swaps the
 * effect for the white splash, fills the item slot and tells the manager that the effect is over;
 * ViewResult shows the result, holds back the Next button and writes the sentence. The item has to
 * be in the slot before ViewResultCo writes its name, which is read from there, while the hero's
 * name comes from the manager's player.
 */
#include "client/heroes/grade/NSceneHeroSealPresentRootGui.h"

#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NItemData.h"
#include "client/heroes/grade/NHeroSealPresentManager.h"
#include "client/model/NCardInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiLabel.h"

namespace {

void ShowPart(const eng::Ref<eng::SceneObject>& object, bool show) {
    if (eng::SceneObject* target = object.Get()) {
        target->SetActive(show);
    }
}

// A wait of that many real seconds at any game speed.
eng::Seconds RealWait(float seconds) {
    // At time scale 4, a wait of 2 becomes 8 game seconds, which last 2 real ones. The scale is
    // read once here, so a change of speed during the wait alters its real length.
    return eng::Seconds(seconds * eng::Time::TimeScale());
}

}  // namespace

void NSceneHeroSealPresentRootGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneHeroSealPresentRootGui>(this);
}

void NSceneHeroSealPresentRootGui::Start() {
    NSceneRootGuiBase::Start();
    ShowPart(m_UIDirection, true);
    ShowPart(m_UIResult, false);
    ShowPart(m_UIWhiteSplash, false);
    // The sentence labels stay disabled until ViewResultCo enables them after its wait, so no
    // earlier text shows.
    for (const eng::Ref<eng::GuiLabel>* label :
         {&m_txtbeginCardName, &m_txtbegin, &m_txtendItemName, &m_txtend}) {
        if (eng::GuiLabel* text = label->Get()) {
            text->SetEnabled(false);
        }
    }
}

void NSceneHeroSealPresentRootGui::OnDestroy() {
    NSceneRootGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

eng::Task NSceneHeroSealPresentRootGui::UpdateResultGui(std::shared_ptr<NItemInstance> itemInst) {
    co_await RealWait(2.0f);
    ShowPart(m_UIDirection, false);
    ShowPart(m_UIWhiteSplash, true);
    if (NUpdateItemInfo* slot = m_ItemInfo.Get()) {
        slot->SetItem_Inst(std::move(itemInst));
    }
    if (NHeroSealPresentManager* manager = NHeroSealPresentManager::sm_Instance.Get()) {
        manager->SealPresentEnd();
    }
}

void NSceneHeroSealPresentRootGui::ViewResult() {
    // Stopping the task of the same name first makes a repeated call restart the sequence instead
    // of running two at once.
    StopTask("ViewResultCo");
    StartTask(ViewResultCo(), "ViewResultCo");
}

eng::Task NSceneHeroSealPresentRootGui::ViewResultCo() {
    ShowPart(m_UIResult, true);
    if (NUpdateItemInfo* slot = m_ItemInfo.Get()) {
        slot->ReflashItem();
    }
    ShowPart(m_BtnNext, false);
    // A time of zero or less skips the wait, and the button comes back at once.
    if (m_ViewNextBtnTime > 0.0f) {
        co_await RealWait(m_ViewNextBtnTime);
    }
    ShowPart(m_BtnNext, true);
    for (const eng::Ref<eng::GuiLabel>* label :
         {&m_txtbeginCardName, &m_txtbegin, &m_txtendItemName, &m_txtend}) {
        if (eng::GuiLabel* text = label->Get()) {
            text->SetEnabled(true);
        }
    }
    const NHeroSealPresentManager* manager = NHeroSealPresentManager::sm_Instance.Get();
    const NPlayer* player = manager ? manager->m_Player.Get() : nullptr;
    if (eng::GuiLabel* name = m_txtbeginCardName.Get(); name && player && player->CardInst()) {
        name->SetText(player->CardInst()->GetCardName());
    }
    if (eng::GuiLabel* begin = m_txtbegin.Get()) {
        begin->SetText(NUtil::Localize("봉인메세지"));
    }
    const NUpdateItemInfo* slot = m_ItemInfo.Get();
    if (eng::GuiLabel* item = m_txtendItemName.Get(); item && slot && slot->Item_Data()) {
        item->SetText(slot->Item_Data()->GetItemNameNS());
    }
    if (eng::GuiLabel* end = m_txtend.Get()) {
        end->SetText(NUtil::Localize("획득메세지"));
    }
    // Runs after the texts are set, because the positions are computed from the labels' widths.
    LayoutSentence();
}

void NSceneHeroSealPresentRootGui::LayoutSentence() {
    eng::GuiLabel* name = m_txtbeginCardName.Get();
    eng::GuiLabel* begin = m_txtbegin.Get();
    eng::GuiLabel* item = m_txtendItemName.Get();
    eng::GuiLabel* end = m_txtend.Get();
    eng::SceneObject* parent = name ? name->Owner().Parent() : nullptr;
    const eng::GuiWidget* frame = parent ? parent->GetComponent<eng::GuiWidget>() : nullptr;
    // Each position adds up the widths of the labels before it, so one missing label or frame
    // leaves all four where they are.
    if (!name || !begin || !item || !end || !frame) {
        return;
    }
    const int w = frame->Width();
    const int c = name->Width();
    const int b = begin->Width();
    const int i = item->Width();
    const int e = end->Width();
    const auto place = [](eng::GuiLabel* label, int x) {
        label->Owner().SetLocalPosition({static_cast<float>(x), 0.0f, 0.0f});
    };
    // The x values are label centres measured from the frame's centre. With w 400, c 100, b 60, i
    // 80 and e 40, the labels land at -150, -70, 0 and 60, covering -200 to 80 without gaps.
    if (w - c > 0) {
        place(name, -((w - c) / 2));
    }
    place(begin, c + b / 2 - w / 2);
    place(item, (c + b) + i / 2 - w / 2);
    place(end, (c + b + i) + e / 2 - w / 2);
}

void NSceneHeroSealPresentRootGui::OnClick_ResultOk() {
    if (NHeroSealPresentManager* manager = NHeroSealPresentManager::sm_Instance.Get()) {
        manager->ChangeToHero();
    }
}
