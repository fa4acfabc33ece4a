/*
 * Shows one hero with its skill buttons and passes taps on them to the macro dialog. Button index
 * and skill order are tied by order = index + 1: two actives, then the ultimate, then the
 * successor skill. No field holds the selection; the active marker is the selection, written by
 * SetSelectSkill and read back by GetSelectSkill and GetSelectSkillDataId. A tap doesn't set the
 * marker itself: OnClick_SkillMacro asks the dialog, which calls SetSelectSkill on the hero
 * widgets.
 */
#include "client/battle/units/macro/NSkillMacroCardGui.h"

#include "client/battle/screen/NInGameSkillInfoPopup.h"
#include "client/battle/screen/NOnPressSkillGui.h"
#include "client/battle/units/macro/NPanelSkillMacroDlg.h"
#include "client/data/NCardData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/data/NSkillData.h"
#include "client/model/NCardInstance.h"
#include "client/model/NSkillInstance.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiSprite.h"

namespace {

void Show(eng::SceneObject* object, bool show) {
    if (object != nullptr) {
        object->SetActive(show);
    }
}

void ShowSprite(eng::GuiSprite* sprite, const std::shared_ptr<const NObjectTemplate>& atlas,
                const std::string& spriteName) {
    if (sprite == nullptr) {
        return;
    }
    sprite->Owner().SetActive(true);
    if (atlas) {
        sprite->SetAtlasName(atlas->path);
    }
    sprite->SetSpriteName(spriteName);
}

}  // namespace

// Drops the hero and the selection, so the dialog skips this widget when picking until
// UpdateMacroCardGui gives it a hero again.
void NSkillMacroCardGui::InitDeckInfoGui(NPlayer* /*deckPlayer*/) {
    m_CardInst.reset();
    SetSelectSkill(0);
    Show(m_objSkillLock.Get(), false);
    Show(m_spAttribute ? &m_spAttribute->Owner() : nullptr, false);
    Show(m_spPic ? &m_spPic->Owner() : nullptr, false);
    NMessageBoxSlots::WriteLabel(m_TxCardName, "");
}

void NSkillMacroCardGui::UpdateMacroCardGui(std::shared_ptr<const NCardInstance> cardInst) {
    m_CardInst = std::move(cardInst);
    if (m_CardInst) {
        ShowCard();
    }
}

void NSkillMacroCardGui::ShowSkill(std::size_t position, const NSkillData* skill) {
    eng::SceneObject* icon = position < m_IconSkillList.size() ? m_IconSkillList[position].Get() : nullptr;
    if (icon == nullptr) {
        return;
    }
    // In the dialog's layout the parent is the button itself, so hiding it also removes the
    // caption, the marker and the place to tap.
    eng::SceneObject* frame = icon->Parent() != nullptr ? icon->Parent() : icon;
    if (skill == nullptr) {
        frame->SetActive(false);
        return;
    }
    frame->SetActive(true);
    if (position < m_TxSkillNameList.size()) {
        NMessageBoxSlots::WriteLabel(m_TxSkillNameList[position], skill->GetSkillName());
    }
    ShowSprite(icon->GetComponent<eng::GuiSprite>(), skill->GetSkillAtlas(), skill->GetSkillSpriteName());
    if (position < m_OnPorcessSkillList.size()) {
        if (NOnPressSkillGui* press = m_OnPorcessSkillList[position].Get()) {
            press->m_SkillIndex = skill->m_SkillIndex;
        }
    }
}

void NSkillMacroCardGui::ShowCard() {
    const NCardData* data = m_CardInst->CardData().get();
    if (data == nullptr) {
        return;
    }
    const int element = static_cast<int>(data->m_Attribute);
    // An element without a matching colour leaves the element sprite as it was, which is hidden
    // after InitDeckInfoGui.
    if (eng::GuiSprite* attribute = m_spAttribute.Get();
        attribute != nullptr && element >= 0 && element < static_cast<int>(m_ColorAttributeList.size())) {
        attribute->Owner().SetActive(true);
        attribute->SetColor(m_ColorAttributeList[static_cast<std::size_t>(element)]);
    }
    ShowSprite(m_spPic.Get(), m_CardInst->GetCardAtlas(), m_CardInst->GetCardSpriteName());
    NMessageBoxSlots::WriteLabel(m_TxCardName, data->GetCardNameNS());

    // Actives fill the icons from 0 up. Icon 2 is written again afterwards for the ultimate, so a
    // third active would not stay visible.
    const auto actives = data->m_ActiveSkillDatas();
    for (std::size_t j = 0; j < actives.size(); ++j) {
        if (j >= m_IconSkillList.size() || j >= m_OnPorcessSkillList.size()) {
            break;
        }
        ShowSkill(j, actives[j].get());
    }
    // Icons 2 and 3 belong to the ultimate and the successor skill.
    ShowSkill(2, data->m_UltimateSkillData().get());
    std::shared_ptr<const NSkillData> successor =
        m_CardInst->IsSuccessor() ? data->m_SuccessorSkill() : nullptr;
    if (successor) {
        m_SuccessorSkillData = successor;
    }
    // A null successor still has to reach ShowSkill, which then hides a fourth button left over
    // from another hero.
    ShowSkill(3, successor.get());
    // An initial grade of 3 turns the lock on, 4 turns it off. The lock leaves the ultimate's icon
    // alone and takes effect in OnClick_SkillMacro, which refuses the tap.
    Show(m_objSkillLock.Get(), data->m_InitGrade < kUltimateGrade);
}

void NSkillMacroCardGui::SetSelectSkill(int skillOrder) {
    for (std::size_t i = 0; i < m_SkillSelectObjList.size(); ++i) {
        // Order 0 compares against -1, which no index equals, so every marker goes off.
        Show(m_SkillSelectObjList[i].Get(), static_cast<int>(i) == skillOrder - 1);
    }
}

int NSkillMacroCardGui::GetSelectSkill() const {
    for (std::size_t i = 0; i < m_SkillSelectObjList.size(); ++i) {
        const eng::SceneObject* marker = m_SkillSelectObjList[i].Get();
        if (marker != nullptr && marker->ActiveSelf()) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

// Turns the marked order into the card's data id. The cases must follow the icon order of
// ShowCard, or a position would store another skill than the one tapped; no card data or no marker
// gives 0.
int NSkillMacroCardGui::GetSelectSkillDataId() const {
    const NCardData* data = m_CardInst ? m_CardInst->CardData().get() : nullptr;
    if (data == nullptr) {
        return 0;
    }
    switch (GetSelectSkill()) {
        case 1:
            return data->m_ActiveSkillDataId0;
        case 2:
            return data->m_ActiveSkillDataId1;
        case 3:
            return data->m_UltimateSkillDataId;
        case 4:
            return data->m_SuccessorSkillDataId();
        default:
            return 0;
    }
}

void NSkillMacroCardGui::OnClick_SkillMacro(int skillOrder) {
    NPanelSkillMacroDlg* dialog = NPanelSkillMacroDlg::sm_Instance.Get();
    if (!m_CardInst || dialog == nullptr) {
        return;
    }
    // The ultimate needs the lock to be off and the successor skill needs an instance on the card;
    // the two actives go through without such a check.
    if (skillOrder == 3 && m_objSkillLock && m_objSkillLock->ActiveSelf()) {
        return;
    }
    if (skillOrder == 4 && !m_CardInst->GetSkillInst(NSKillInstType::Skill_Successor)) {
        return;
    }
    dialog->SetSelectCardSkill(m_CardInst->CardData().get(), skillOrder);
}

// Releasing closes the skill info popup; the press itself has no effect here.
void NSkillMacroCardGui::OnPress(bool isPressed) {
    if (!isPressed) {
        NInGameSkillInfoPopup::CloseInGameSkillInfoPopup();
    }
}
