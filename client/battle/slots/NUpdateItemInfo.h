#pragma once

#include "client/data/NItemType.h"
#include "client/data/WealthType.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/text/TimeSpan.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class NItemInstance;
class NItemOptDescGui;
struct NItemData;
namespace eng {
class GuiGrid;
class GuiLabel;
class GuiScrollView;
class GuiSprite;
class GuiTable;
class SceneObject;
}  // namespace eng

// An item slot: draws an owned item or a bare item row in whatever parts its template wires, counts a
// period down, and throttles the clicks that open the item dialogs.
class NUpdateItemInfo : public eng::Component {
    ENG_CLASS(NUpdateItemInfo, eng::Component)
public:
    enum class NamePrintType : std::int32_t {
        NameOnly = 0,
        NameCount = 1,
        Count = 2,
        GradeName = 3,
        GradeNameCount = 4,
        NameCountMultiLine = 5
    };
    enum class CountPrintType : std::int32_t { MoreOne = 0, Prefix = 1, Always = 2 };
    // How a reward slot names its row: lotteries by name alone, gold, rubies and crystals by count alone,
    // the rest by both.
    static NamePrintType RewardNameTypeOf(NItemType type);

    // What the slot asks of the item and hero screens above it (set by client/content; unset, the answer
    // without them): the slot sits on a crafting recipe node (not a recipe list row), so a material is named
    // with its grade; the enhance screen is open (a row that boosts enhancing shows its boost); the potential
    // screen is open (an item suited to the selected hero is marked).
    static inline std::function<bool(const NUpdateItemInfo& slot)> sm_RecipeNodeQuery;
    static inline std::function<bool()> sm_EnhanceOpenQuery;
    static inline std::function<bool()> sm_PotentialOpenQuery;

    eng::Ref<eng::SceneObject> spEquip;
    eng::Ref<eng::GuiSprite> SpIcon;
    NItemType m_EquipType = NItemType::None;
    NamePrintType m_NameType = NamePrintType::NameOnly;
    eng::Ref<eng::GuiLabel> m_TxName;
    eng::Ref<eng::GuiLabel> TxLevel;
    eng::Ref<eng::GuiLabel> TxEnchant;
    eng::Ref<eng::GuiLabel> TxSummonName;
    CountPrintType m_CountType = CountPrintType::MoreOne;
    bool m_IsXmark = true;
    eng::Ref<eng::GuiLabel> TxCount;
    eng::Ref<eng::GuiGrid> GrGrad;
    eng::Ref<eng::GuiLabel> TxGrad;
    eng::Ref<eng::GuiTable> m_TableOption;
    eng::Ref<eng::GuiScrollView> m_ScrollViewOption;
    std::optional<NObjectTemplate> m_PrefabOption;
    eng::Ref<eng::GuiSprite> SpEquipParts;
    eng::Ref<eng::SceneObject> m_objSelect;
    eng::Ref<eng::GuiLabel> m_TxJob;
    eng::Ref<eng::GuiSprite> m_spJobIcon;
    eng::Ref<eng::GuiLabel> m_TxItemSkillDesc;
    eng::Ref<eng::GuiLabel> m_TxSellPrice;
    eng::Ref<eng::GuiSprite> SpItemLock;
    eng::Ref<eng::GuiSprite> m_SpItemUnLock;
    eng::Ref<eng::SceneObject> SpNew;
    eng::Ref<eng::GuiLabel> m_ItemDesc;
    eng::Ref<eng::SceneObject> m_objEnhanceAmp;
    eng::Ref<eng::GuiLabel> m_lbEnhanceAmp;
    eng::Ref<eng::SceneObject> m_objHero;
    eng::Ref<eng::GuiLabel> m_lbHeroName;
    eng::Ref<eng::GuiSprite> m_SpCharmApply;
    bool m_UseWealthOverride = false;
    int m_WealthAtalsIndex = 0;
    eng::Ref<eng::SceneObject> m_PeriodCover;
    eng::Ref<eng::GuiLabel> m_lbPeriodTime;
    double m_PeriodTime = 0.0;
    bool m_bPeriod = false;
    eng::Ref<eng::GuiSprite> m_spItemGrade;
    bool m_PeriodShow = true;
    eng::Ref<eng::SceneObject> m_objLock;
    // Reward slots show their text values.
    bool m_bTextValue = false;
    eng::Ref<eng::SceneObject> m_spForum;

    const std::shared_ptr<NItemInstance>& Item_Inst() const { return m_ItemInst; }
    // Sets the shown item (none also forgets the row) and redraws at once.
    void SetItem_Inst(std::shared_ptr<NItemInstance> item);
    const std::shared_ptr<const NItemData>& Item_Data() const { return m_ItemData; }
    void SetItem_Data(std::shared_ptr<const NItemData> row);
    const std::string& PrefixCount() const { return m_PrefixCount; }
    void SetPrefixCount(std::string text) { m_PrefixCount = std::move(text); }
    bool IsPostCheck() const { return m_IsPostCheck; }
    void SetIsPostCheck(bool post) { m_IsPostCheck = post; }
    bool Selected() const { return m_Selected; }
    void SetSelected(bool selected);

    virtual void ClearItemInfo();
    void InitItemInfo();
    void ReflashItem() { UpdateByItemInst(); }
    virtual void UpdateByItemInst();
    std::string GetItemName();
    void GetItemIconInfo(std::shared_ptr<const NObjectTemplate>& atlas, std::string& spriteName) const;
    static std::string GetWealthSprite(WealthType type);
    // The icon of a row: its own picture, or the wealth picture that `wealthSprite` gives its kind (a
    // wealth without one falls back to the row's); the wealth override skips the row's picture first.
    static void IconOf(const NItemData* row, bool useWealthOverride, std::string (*wealthSprite)(WealthType),
                       std::shared_ptr<const NObjectTemplate>& atlas, std::string& spriteName);
    void InitPeriod();
    void UpdatePriodTime();
    // The remaining period in its largest two units; empty below one second.
    static std::string PeriodText(const eng::TimeSpan& span);
    void ShowPeriodTime(bool isAct) { m_PeriodShow = isAct; }
    int GetItemPriceValue() const;
    void SetItemCount(int itemCount);
    void PlaySelectSound();
    // False while the scene's global click wait runs; otherwise arms it (0.2 s unless told) and lets the
    // click through.
    static bool GetClickAble(float waitTime = 0.0f);
    // Shows the lock mark as the shown item's lock flag stands; the item dialogs call it after a change.
    void UpdateItemLock();

    void LateUpdate() override;

    // Clicks on the slot, dispatched by the scene stage and the open panels.
    void OnClick_ItemDetail();
    void OnClick_ItemDetail_Filter(int filter);
    // Opens the item grid filtered to an equipment type (other types: everything).
    void OpenItemInven(NItemType type);
    // The yes answer of the enhanced-item question: the open sale and decomposition panels take the slot.
    void RegistItem();
    void OnClick_ItemDetailByItemData();
    void OnClick_ItemLock();
    void Try_ItemLockOrUnLock();
    bool PeriodCheckDlg();
    // Crafting: the make screen's material picker takes this slot's item; the enhance screen takes it as a
    // material once the player agreed to spend an enhanced item.
    void OnClick_CombineChange();
    void SetEnhanceRegistItem();
    // Opens the forum page of the slot's row.
    void OnClick_OpenForum();

private:
    // The item screen's selection panels: a click toggles the slot as a candidate.
    void OnClick_ItemSelection();
    // The rune screen: a click chooses or drops the rune as a material, by the screen's tab.
    void OnClick_RuneMaterial();
    // A click on the enhance screen: the slot's item becomes a material or stops being one.
    void EnhanceMaterialClick();
    // The slot's item is locked: asks to unlock it, and the yes unlocks it on the server.
    void AskUnlock();
    // Tells the package offers that the item was touched.
    void TouchReport();
    // The guild storage screen's click: a stored item or one to deposit opens the storage item dialog (or
    // the full-storage notice) and ends the click, false; any other shows the row, true.
    bool OnClick_GuildStorage();
    // Option lines are pooled in the option table: a redraw puts them back and takes them again.
    NItemOptDescGui* TakeOptionLine();
    void BuildOptionLines(const NItemData& row);

    std::shared_ptr<NItemInstance> m_ItemInst;
    std::shared_ptr<const NItemData> m_ItemData;
    std::string m_PrefixCount;
    bool m_Selected = false;
    bool m_IsPostCheck = false;
};

ENG_OPERATIONS(NUpdateItemInfo, ENG_OP(OnClick_ItemDetail), ENG_OP(OnClick_ItemDetailByItemData),
               ENG_OP(OnClick_ItemLock), ENG_OP(Try_ItemLockOrUnLock), ENG_OP(RegistItem),
               ENG_OP(OnClick_CombineChange), ENG_OP(SetEnhanceRegistItem),
               ENG_OP(OnClick_OpenForum))
