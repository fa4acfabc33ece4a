#pragma once

#include "client/gui/NGuiBase.h"

#include <cstdint>
#include <memory>
#include <vector>

class NCardInstance;
class NItemInstance;
class NUpdateCardInstInfo;
class NUpdateItemInfo;

// The special-compose material picker: the owned heroes or items one material slot of a recipe may take,
// and the ones chosen for it, oldest first. The entries' lists and the recipe's slot widget come with the
// special compose screen's own work; until then the chosen numbers and the slot's need are held here.
class NSpecialComposeUseMaterialGui : public NGuiBase {
    ENG_CLASS(NSpecialComposeUseMaterialGui, NGuiBase)
public:
    static inline eng::Ref<NSpecialComposeUseMaterialGui> sm_Instance;

    // The listed entries.
    std::vector<eng::Ref<NUpdateItemInfo>> m_itemInfoList;
    std::vector<eng::Ref<NUpdateCardInstInfo>> m_cardInfoList;
    // The item entry whose unlock question is open.
    eng::Ref<NUpdateItemInfo> m_selectUpdteItemInfo;
    // The slot's choice (sequence numbers, no repeats, at most m_matCount) and its need.
    std::vector<std::uint64_t> m_SelectMaterial;
    int m_matCount = 0;

    void Awake() override;
    void OnDestroy() override;

    // Every entry redraws (locks, troops and periods show at once).
    void UpdateGui();
    // The first entry of that hero or item takes the new instance.
    void UpdateMatInfo(const std::shared_ptr<NCardInstance>& card);
    void UpdateMatInfo(const std::shared_ptr<NItemInstance>& item);
    // True when the entry's item may be used now; a locked item asks to be unlocked and is not used.
    bool MaterialCheck(NUpdateItemInfo* info);
    // Chooses the entry's item; false when there is none, it is chosen already or the slot is full.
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
};

ENG_OPERATIONS(NSpecialComposeUseMaterialGui, ENG_OP(Event_ItmeUnLock))
