#pragma once

#include "client/data/NItemType.h"
#include "client/gui/NGuiBase.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Task.h"

#include <array>
#include <memory>
#include <optional>

class NCardInstance;
class NItemInstance;
class NUpdateCardInstInfo;
class NPanelEquipSelectGui;
class NUpdateItemInfo;
namespace eng {
class GuiLabel;
}

// A hero's equipment panel on the detail screens: the hero's name and level above one slot per equipment
// type (weapon to necklace).
class NItemInvenGui : public NGuiBase {
    ENG_CLASS(NItemInvenGui, NGuiBase)
public:
    static constexpr std::size_t kEquipTypes = 6;

    // Slot i shows the worn item of type i + 1; unwired slots are skipped.
    std::array<eng::Ref<NUpdateItemInfo>, kEquipTypes> mItemInfo;
    // The hero widget; a tap on it in the item scene opens the hero (or picks it for a devil crystal).
    eng::Ref<NUpdateCardInstInfo> mCardInfo;
    eng::Ref<eng::GuiLabel> m_lbHeroName;
    eng::Ref<eng::GuiLabel> m_lbHeroLevel;
    // The ring or necklace slot's unlock effect, played once when the hero's level opened the slot.
    std::optional<NObjectTemplate> m_UnLockEffect;

    // The hero part is drawn before the first frame, the slots each time the panel is shown.
    void Start() override;
    void OnEnable() override;

    const std::shared_ptr<NCardInstance>& CardInst() const { return m_CardInst; }
    // The hero shown; nothing is redrawn until the caller asks. Another hero clears the drawn flag.
    void SetCardInst(std::shared_ptr<NCardInstance> cardInst);
    bool UpdateFlag() const { return m_UpdateFlag; }

    // Redraws the slots from the hero's worn items (all empty without a hero).
    void ReflashItemInven();
    // Redraws the hero part: the hero widget, its name and level (empty without a hero).
    void ReflashHeroInfo();
    // The item the first slot shows of that type; null when none does.
    std::shared_ptr<NItemInstance> FindItemInfoByItemType(NItemType itemType) const;
    // The hero widget's selection mark.
    void HeroSelected(bool select);
    // The hero screen on this panel's hero.
    void OnClick_OpenDetail();
    // A tap on the hero widget in the item scene: with the devil-crystal dialog open the hero takes the
    // crystal (the devil-crystal scene), otherwise the hero's detail opens.
    void OnClick_Hero();
    // A candidate row for the item under the slot it would occupy, locked when that slot is; null without an
    // item, a row or a slot of its type.
    NPanelEquipSelectGui* AddPanelEquipSelectGui(const std::shared_ptr<NItemInstance>& itemInst);

private:
    // Clears the hero's pending unlock flag of a ring or necklace slot and, when it was set, plays the
    // effect.
    void PlayUnLockEffect(NUpdateItemInfo& slot, NItemType type);
    // The slots of the hero set, when one is, then one frame.
    eng::Task ReflashItemInvenOnShow();

    std::shared_ptr<NCardInstance> m_CardInst;
    bool m_UpdateFlag = false;
};

ENG_OPERATIONS(NItemInvenGui, ENG_OP(ReflashItemInven), ENG_OP(ReflashHeroInfo), ENG_OP(OnClick_OpenDetail),
               ENG_OP(OnClick_Hero))
