#pragma once

#include "client/gui/NGuiBase.h"
#include "engine/core/Task.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {
class GuiLabel;
}
class NCardInstance;
class NUpdateCardInstInfo;

// A simpler enhance panel: the target hero, the material heroes chosen through their card widgets, and three
// figures of the choice (a gold price, an enhance chance and the level step). It keeps its own list of chosen
// widgets, apart from the session's chosen heroes and the enhance request.
class NPanelEnhanceInfoGui : public NGuiBase {
    ENG_CLASS(NPanelEnhanceInfoGui, NGuiBase)
public:
    static inline eng::Ref<NPanelEnhanceInfoGui> sm_Instance;

    std::shared_ptr<NCardInstance> m_CardInst;
    eng::Ref<NUpdateCardInstInfo> m_CharCardGuiBase;
    std::vector<eng::Ref<NUpdateCardInstInfo>> m_CharCardGuiMaterialList;
    eng::Ref<eng::GuiLabel> m_txAddArmor;
    eng::Ref<eng::GuiLabel> m_txAddDamage;
    eng::Ref<eng::GuiLabel> m_txAddEnhanceChance;
    eng::Ref<eng::GuiLabel> m_txAddLife;
    eng::Ref<eng::GuiLabel> m_txEnhace;
    eng::Ref<eng::GuiLabel> m_txEnhaceChance;
    eng::Ref<eng::GuiLabel> m_txGoldPrice;
    // The chosen material widgets, in choice order.
    std::vector<eng::Ref<NUpdateCardInstInfo>> m_SelectedCardGuiList;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Shows the target and has the hero list leave it out; nothing for no hero.
    void UpdatePanelEnhanceInfoGui(std::shared_ptr<NCardInstance> cardInst);
    // The same after the end of the frame.
    eng::Task UpdatePanelEnhanceInfoGuiCo(std::shared_ptr<NCardInstance> cardInst);

    // The choice, by the shown hero's card guid: Add appends up to the constants' material count, Set
    // replaces the whole choice, Remove drops it; the target itself is never chosen.
    bool AddSelectCardGui(NUpdateCardInstInfo* cardGui);
    bool SetSelectCardGui(NUpdateCardInstInfo* cardGui);
    bool RemoveSelectCardGui(NUpdateCardInstInfo* cardGui);
    bool ExistSelectCardGui(const NUpdateCardInstInfo* cardGui) const;

    // Over the chosen widgets that show a hero: level × 1200 + enhance × 2400 gold; level × 1% + enhance ×
    // 1.5% chance, at most 60%; and one level while the target is below the top enhance level.
    int GetNeedGold() const;
    float GetChance() const;
    int GetEnhance() const;

    // The material icons and the figures of the choice.
    void UpdateMaterialCharCardGui();

private:
    eng::Task SetExceptCardGuidCo(std::string cardGuid);
    // The target itself (that very instance) is not a material.
    bool IsTarget(const NUpdateCardInstInfo& cardGui) const;
};

ENG_OPERATIONS(NPanelEnhanceInfoGui, ENG_OP(UpdateMaterialCharCardGui))
