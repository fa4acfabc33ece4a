#pragma once

#include "client/data/NItemType.h"
#include "client/gui/NGuiBase.h"
#include "client/wire/NetUseMaterial.h"

#include "engine/core/SceneObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

class NItemInstance;
class NSession;
struct NItemData;
struct NPrice;
namespace eng {
class GuiButton;
class GuiLabel;
class GuiSprite;
}  // namespace eng

// The base of the dialogs that show one item: it checks every item action, asks what must be asked and
// starts the request. At most one such dialog is open; replies and the small popups reach it through
// sm_Instance.
class NPanelItemInfoBaseGui : public NGuiBase {
    ENG_CLASS(NPanelItemInfoBaseGui, NGuiBase)
public:
    static inline eng::Ref<NPanelItemInfoBaseGui> sm_Instance;

    std::shared_ptr<NItemInstance> m_SelItemInst;
    std::uint32_t m_SellCount = 0;

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void OnNotify_Close() override;

    virtual void Close();
    virtual void UpdateItemLock() {}
    virtual void UpdatePriodTime() {}
    virtual void SendUnEquipByFreeTicket();
    virtual void SendUnEquip();
    virtual void SendSellItem();
    virtual void SendSellCountItem();
    virtual void SendUseBox();
    virtual void SendUseBuff();
    virtual void Try_ItemSwap(std::shared_ptr<NItemInstance> item_inst);
    virtual void SendItemSwap();

    void Try_Equip(std::shared_ptr<NItemInstance> item_inst);
    void Try_UnEquip(std::shared_ptr<NItemInstance> item_inst);
    void Try_Sell(std::shared_ptr<NItemInstance> item_inst);
    void OnTrySell();
    // The gold the sale of m_SelItemInst can still bring before the gold store is full.
    int GetTotalSellPrice() const;
    // The most gold the player may hold (the gold row's stack maximum); -1 when no row tells.
    static std::int64_t GoldCap();
    void Try_SellCount(std::shared_ptr<NItemInstance> item_inst, std::uint32_t count);
    void OnTrySellCount();
    void Try_ItemUse(std::shared_ptr<NItemInstance> item_inst);
    void Try_ItemLock(const std::shared_ptr<NItemInstance>& item_inst);
    // Crafting: enhancing (a crystal's skill on the devil crystal screen), awakening and making the item.
    void Try_Enhance(std::shared_ptr<NItemInstance> item_inst);
    void Try_Awaken(std::shared_ptr<NItemInstance> item_inst);
    void Try_Combine(std::shared_ptr<NItemInstance> item_inst);
    void Try_CombineData(std::shared_ptr<const NItemData> itemData);
    // Where to get the item's row, or the item row itself: the where-to-get dialog, or why there is none.
    void Try_Collect_Inst(const std::shared_ptr<NItemInstance>& item_inst);
    void Try_Collect_Data(const NItemData* item_data);
    // The period removal popup for the item, filled by a task of this dialog.
    void Try_PeriodUnLock(const std::shared_ptr<NItemInstance>& item_inst);
    // The forum page of the item's row; nothing without one.
    static void Try_OpenForum_Inst(const std::shared_ptr<NItemInstance>& item_inst);
    static void Try_OpenForum_Data(const std::shared_ptr<const NItemData>& data);

    // The materials that take `count` pieces from the stacks, smallest stack first; locked stacks are
    // never offered, since the server refuses the whole sale for one of them.
    // Whether the item may be offered for sale; a locked or worn one says why it may not.
    static bool CanSell(const NItemInstance* item);
    static std::vector<NetUseMaterial> PickFromSmallest(std::vector<std::shared_ptr<NItemInstance>> stacks,
                                                        std::uint32_t count, bool skipLocked);
    // The unequip price of the item's grade (the set price for set items); none without a row.
    static const NPrice* UnEquipPrice(const NItemInstance& item);

    // The equip and unequip labels and marks both dialogs show, for an item or for a devil crystal.
    eng::Ref<eng::GuiLabel> m_TxEquipLabel, m_TxUnEquipLabel;
    eng::Ref<eng::GuiSprite> m_SpEquip, m_SpUnEquip, m_SpDevil, m_SpUnDevil;

protected:
    // Words the equip and unequip buttons for a devil crystal's contract or a worn item, with their marks.
    void ShowEquipKind(bool devil);
    static void Notice(std::string_view key);
    // The period timer's two lines: its heading and the time left.
    static std::string PeriodTimerText(const NItemInstance& item);
    // Parts a dialog's template may leave unwired: a missing one is skipped.
    template <class T>
    static void ShowPart(const eng::Ref<T>& part, bool shown) {
        if (part) {
            if constexpr (std::is_same_v<T, eng::SceneObject>) {
                part->SetActive(shown);
            } else {
                part->Owner().SetActive(shown);
            }
        }
    }
    static void EnablePart(const eng::Ref<eng::GuiButton>& button, bool enabled);
    // Inventory and formation boxes, reborn tickets and account experience items: used, never worn or made.
    static bool IsBoxLike(NItemType type);
    // The replace question for the selected hero, or why the hero cannot wear the item.
    void AskItemSwap(NSession& session, const NItemInstance& item);
};

ENG_OPERATIONS(NPanelItemInfoBaseGui, ENG_OP(SendUnEquipByFreeTicket), ENG_OP(SendUnEquip), ENG_OP(OnTrySell),
               ENG_OP(SendSellItem), ENG_OP(OnTrySellCount), ENG_OP(SendSellCountItem), ENG_OP(SendUseBox),
               ENG_OP(SendUseBuff), ENG_OP(SendItemSwap))
