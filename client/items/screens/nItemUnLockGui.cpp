/*
 * Plays the unlock effect for a hero's necklace or ring and then removes its own object.
 * InitItemUnLockGui supplies the hero, type and message that FadeCo reads, so it has to come
 * first; FadeCo shows the lock, waits, hides it, opens the notice and destroys the object.
 */
#include "client/items/screens/nItemUnLockGui.h"

#include "client/base/NUtil.h"
#include "client/gui/NNotice.h"
#include "client/model/NCardInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/text/TextFormat.h"

void nItemUnLockGui::InitItemUnLockGui(std::shared_ptr<NCardInstance> inst, NItemType type) {
    m_selectCardInst = std::move(inst);
    m_itemType = type;
    // Cleared first, so a missing hero or another item type leaves no notice rather than an old
    // one.
    m_strMessage.clear();
    if (m_selectCardInst && (type == NItemType::Necklace || type == NItemType::Ring)) {
        m_strMessage =
            eng::TextFormat::Format(NUtil::Localize(type == NItemType::Necklace ? "Label_Hero_Equ_NecOpen"
                                                                                : "Label_Hero_Equ_RingOpen"),
                                    m_selectCardInst->GetCardName());
    }
}

void nItemUnLockGui::OnEnable() {
    StartTask(FadeCo(), "FadeCo");
}

void nItemUnLockGui::OnDisable() {
    StopTask("FadeCo");
    eng::World::Destroy(&Owner());
}

eng::Task nItemUnLockGui::FadeCo() {
    if (eng::SceneObject* lock = m_objLock.Get()) {
        lock->SetActive(true);
    }
    // The effect plays once per pending flag.
    if (m_selectCardInst) {
        // The flag goes off before the wait, so closing the window midway still counts as played.
        if (m_itemType == NItemType::Necklace) {
            m_selectCardInst->m_IsNecklaceUnLockEffect = false;
        } else if (m_itemType == NItemType::Ring) {
            m_selectCardInst->m_IsRingUnLockEffect = false;
        }
    }
    co_await eng::Seconds(m_fEffectTime);
    if (eng::SceneObject* lock = m_objLock.Get()) {
        lock->SetActive(false);
    }
    if (!m_strMessage.empty()) {
        NNotice::OpenNotice(m_strMessage);
    }
    eng::World::Destroy(&Owner());
}
