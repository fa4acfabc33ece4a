#pragma once

#include "client/gui/NGuiBase.h"
#include "client/base/NTroopsNo.h"
#include "client/base/TroopType.h"
#include "engine/math/Vector.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/resources/NObjectTemplate.h"

namespace eng {
class GuiToggle;
class GuiTweenAlpha;
class GuiTweenPosition;
}  // namespace eng

class NHeroTroopInGui;

// The deck panel of the hero screens: the troop-number toggles, the card widgets of the shown troop by deck
// slot and the slot widgets over the formation's 3D positions. Deck panels of other modes derive from it.
class NHeroDeckInfoGui : public NGuiBase {
    ENG_CLASS(NHeroDeckInfoGui, NGuiBase)
public:
    static inline eng::Ref<NHeroDeckInfoGui> sm_Instance;

    // Element 0 holds the card widgets of the shown troop, one per deck slot in slot order.
    std::vector<eng::Ref<eng::SceneObject>> m_CampDeckList;
    // One toggle per troop number (element 0 = troop 1).
    std::vector<eng::Ref<eng::GuiToggle>> m_PartySelectBtnGroup;
    // The deck edit mode's toggle.
    eng::Ref<eng::GuiToggle> m_tgTroopEdit;
    // The template of one slot widget, or its resource path when the field is empty.
    std::optional<NObjectTemplate> m_HeroTroopInGui;
    std::string m_HeroTroopInGuiPath;

    // The panel's slide and fade: the slide's offset, and where the panel stands before its first frame.
    eng::Ref<eng::GuiTweenAlpha> m_twAlpha;
    eng::Ref<eng::GuiTweenPosition> m_twPos;
    eng::Vector3 m_MoveVec{0.0f};
    eng::Vector3 m_BaseLocalPosition{0.0f};

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Slides and fades the panel in (open) or out.
    void OpneHeroDeckInfoGui(bool open);
    // The toggle of a troop number (counted from 1) was switched.
    void OnChange_TroopNo(int troopNo);
    // Redraws the panel, the 3D deck and the list's emphasis for a troop number.
    virtual void UpdateChangeTroopNo(NTroopsNo troopNo);
    // The troop type the hero scene edits; None without the scene's manager.
    virtual TroopType GetTroopType() const;
    // Shows the selected troop's heroes on the card widgets; the slot argument carries nothing.
    virtual void SetDeckInfoGui(NTroopsNo troopNo, std::uint8_t deck_slot_pos);
    // Destroys the slot widgets.
    virtual void ClearTroopInGuiList();
    // Builds the slot widgets again.
    virtual void UpdateTroopIn();
    // Builds them again only while one is shown.
    void ChangeTroopIn();
    // The live deck scene follows the deck edit toggle.
    void OnToggle_TroopEdit();
    // The slot widget standing for that deck slot, or none.
    NHeroTroopInGui* FindHeroTroopInGui(int slot) const;
    const std::vector<eng::Ref<eng::SceneObject>>& TroopInGuiList() const { return m_TroopInGuiList; }

private:
    std::vector<eng::Ref<eng::SceneObject>> m_TroopInGuiList;
};

ENG_OPERATIONS(NHeroDeckInfoGui, ENG_OP(OnToggle_TroopEdit))
