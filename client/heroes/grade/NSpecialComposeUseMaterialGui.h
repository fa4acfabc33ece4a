#pragma once

#include "client/gui/NGuiBase.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Task.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class NCardInstance;
class NItemInstance;
class NUpdateCardInstInfo;
class NUpdateItemInfo;
class NUpdateSpecialComposeInfo;
namespace eng {
class GuiGrid;
class GuiLabel;
class GuiScrollView;
class SceneObject;
}  // namespace eng

// The special-compose material picker: the owned heroes or items one material slot of a recipe may take.
// The choice lives in the slot (oldest first); an item slot is filled in pieces, so one stack may pay the
// whole need.
class NSpecialComposeUseMaterialGui : public NGuiBase {
    ENG_CLASS(NSpecialComposeUseMaterialGui, NGuiBase)
public:
    static inline eng::Ref<NSpecialComposeUseMaterialGui> sm_Instance;

    eng::Ref<eng::SceneObject> m_objFrame;
    // Entry templates for items and heroes.
    std::optional<NObjectTemplate> m_objItem;
    std::optional<NObjectTemplate> m_objCard;
    eng::Ref<eng::GuiScrollView> m_Scroll;
    eng::Ref<eng::GuiGrid> m_Grid;
    eng::Ref<eng::GuiLabel> m_lbNoneMaterial;
    // The listed entries.
    std::vector<eng::Ref<NUpdateItemInfo>> m_itemInfoList;
    std::vector<eng::Ref<NUpdateCardInstInfo>> m_cardInfoList;
    // The item entry whose unlock question is open.
    eng::Ref<NUpdateItemInfo> m_selectUpdteItemInfo;
    // The slot being filled.
    eng::Ref<NUpdateSpecialComposeInfo> m_MatInfo;

    void Awake() override;
    void OnDestroy() override;

    // Lists the slot's owned heroes or items after this frame, its choices marked.
    void Init(NUpdateSpecialComposeInfo* info);
    // Every entry redraws (locks, troops and periods show at once).
    void UpdateGui();
    // The first entry of that hero or item takes the new instance.
    void UpdateMatInfo(const std::shared_ptr<NCardInstance>& card);
    void UpdateMatInfo(const std::shared_ptr<NItemInstance>& item);
    // True when the entry's item may be used now; a locked item asks to be unlocked and is not used.
    bool MaterialCheck(NUpdateItemInfo* info);
    // Chooses the entry's item; false when there is none, it is chosen already or the chosen pieces pay
    // the need already.
    bool SetRegistInfo(NUpdateItemInfo* info);
    // The oldest choice gives way to the entry's item.
    void ChangeSelectMaterial(NUpdateItemInfo* info);
    void RemoveInfo(NUpdateItemInfo* info);
    // The hero forms the card taps use: the hero is chosen unless chosen already or the slot is full; the
    // oldest choice gives way to the hero (the card given is marked chosen); the hero leaves the choice.
    bool SetRegistInfo(const NCardInstance& hero);
    void ChangeSelectMaterial(NUpdateCardInstInfo* card, const NCardInstance& hero);
    void RemoveInfo(const NCardInstance& hero);
    // The yes of the unlock question: unlocks the asked item on the server.
    void Event_ItmeUnLock();

private:
    eng::Task InitCo();
    std::vector<std::uint64_t>* Choice();
    bool Register(std::uint64_t seq, bool full);
};

ENG_OPERATIONS(NSpecialComposeUseMaterialGui, ENG_OP(Event_ItmeUnLock))
