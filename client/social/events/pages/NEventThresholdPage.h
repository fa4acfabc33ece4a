#pragma once

#include "client/social/events/NEventPage.h"

#include <string>
#include <vector>

namespace eng {
class GuiGrid;
class GuiLabel;
class SceneObject;
}  // namespace eng

class NEventThresholdItem;

// The spending event pages: up to ten thresholds of the record, one row each, taken once reached. A page
// says which event it shows, where its thresholds sit in the record and which row template it uses.
class NEventThresholdPage : public NEventPage {
    ENG_CLASS(NEventThresholdPage, NEventPage)
public:
    eng::Ref<eng::GuiGrid> m_GridItem;
    eng::Ref<eng::SceneObject> m_ItemPrefab;
    eng::Ref<eng::GuiLabel> m_TxEventTime;
    std::vector<eng::Ref<NEventThresholdItem>> m_ItemList;

    void Start() override;
    void Init();
    void CreateItem(int index, const NetEventInfo& eventInfo, int needCount, int rewardItem);
    void UpdateGui() override;

protected:
    virtual NEventType Kind() const = 0;
    // The record's field of the first threshold; its reward id follows, then the next threshold.
    virtual int FirstField() const = 0;
    virtual const char* RowPath() const = 0;
    // Runs after the rows are filled or refreshed (with or without a record).
    virtual void AfterRefresh(bool hasRecord) { (void)hasRecord; }
};

ENG_OPERATIONS(NEventThresholdPage, ENG_OP(UpdateGui))

// The total of real money spent during the event.
class NEventShopTotalCash : public NEventThresholdPage {
    ENG_CLASS(NEventShopTotalCash, NEventThresholdPage)
public:
    static constexpr const char* kPath = "bundle/gui/event/NEventShopTotalCash.prefab";
    static constexpr const char* kRowPath = "Resources/gui/event/NEventShopTotalCashItem";

    eng::Ref<eng::GuiLabel> m_lbBillingAmount;

    void UpdateBillingAmount();
    static std::string GetMonetaryUnitString() { return "JPY"; }

    static void RegisterTemplate();

protected:
    NEventType Kind() const override { return NEventType::ShopTotalCash; }
    int FirstField() const override { return 1; }
    const char* RowPath() const override { return kRowPath; }
    void AfterRefresh(bool) override { UpdateBillingAmount(); }
};

ENG_OPERATIONS(NEventShopTotalCash, ENG_OP(UpdateGui))

// The rubies charged during the event.
class NEventChargeBonus : public NEventThresholdPage {
    ENG_CLASS(NEventChargeBonus, NEventThresholdPage)
public:
    static constexpr const char* kPath = "bundle/gui/event/NEventChargeBonus.prefab";
    static constexpr const char* kRowPath = "Resources/gui/event/NEventChargeBonusItem";

    static void RegisterTemplate();

protected:
    NEventType Kind() const override { return NEventType::RubyChargeBonus; }
    int FirstField() const override { return 11; }
    const char* RowPath() const override { return kRowPath; }
};

ENG_OPERATIONS(NEventChargeBonus, ENG_OP(UpdateGui))
