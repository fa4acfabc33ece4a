#pragma once

#include "client/social/events/NEventPage.h"

#include <vector>

namespace eng {
class GuiGrid;
class GuiLabel;
class GuiSprite;
class SceneObject;
}  // namespace eng

class NEventCollectionItem;
class NEventCollectionPlace;

// The exchange event's page: the event items held, up to six exchanges and up to five places where the
// items are collected.
class NEventCollection : public NEventPage {
    ENG_CLASS(NEventCollection, NEventPage)
public:
    static constexpr const char* kPath = "bundle/gui/event/NEventCollection.prefab";

    eng::Ref<eng::GuiSprite> m_SpEventItem;
    eng::Ref<eng::GuiLabel> m_TxEventItemName;
    eng::Ref<eng::GuiLabel> m_TxEventItemCount;
    eng::Ref<eng::GuiLabel> m_TxEventTime;
    eng::Ref<eng::SceneObject> m_CollectionItemPrefab;
    eng::Ref<eng::GuiGrid> m_GridItem;
    eng::Ref<eng::SceneObject> m_CollectionPlacePrefab;
    eng::Ref<eng::GuiGrid> m_GridPlace;
    std::vector<eng::Ref<NEventCollectionItem>> m_ItemList;
    std::vector<eng::Ref<NEventCollectionPlace>> m_PlaceList;

    void Start() override;
    void Init();
    void CreateItem(int index, const NetEventInfo& eventInfo, int needCount, int rewardItem);
    void CreatePlace(int index, const NetEventInfo& eventInfo, int rewardCount);
    void UpdateGui() override;
    void Update() override;

    // The page and its two row templates.
    static void RegisterTemplates();
    // The period "{0} {1}\n ~ {2} {3}" of the exchange and special merit pages.
    static std::string TwoLinePeriod(const NetEventInfo& info);
};

ENG_OPERATIONS(NEventCollection, ENG_OP(UpdateGui))
