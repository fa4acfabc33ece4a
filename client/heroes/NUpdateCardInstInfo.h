#pragma once

#include "client/data/NAttribute.h"
#include "client/model/NCardInstance.h"
#include "engine/core/Component.h"

#include <memory>

struct NCardData;
namespace eng {
class GuiLabel;
class GuiSprite;
class SceneObject;
}  // namespace eng

// A hero card widget: the hero it shows.
class NUpdateCardInstInfo : public eng::Component {
    ENG_CLASS(NUpdateCardInstInfo, eng::Component)
public:
    // The hero shown, or none.
    const std::shared_ptr<NCardInstance>& Card_Inst() const { return m_CardInst; }
    // A hero refreshes the card; none clears its hero data.
    void SetCard_Inst(std::shared_ptr<NCardInstance> card);
    // The table row shown without an owned hero (reward and preview slots); refreshes an active card.
    const std::shared_ptr<const NCardData>& Card_Data() const { return m_CardData; }
    void SetCard_Data(std::shared_ptr<const NCardData> card);
    // Redraws the card from its hero: the name, the count and the rental period.
    virtual void UpdateGui();
    // Resets the card: no hero, no selection, no count.
    virtual void InitCardInfo();

    // Parts a template may leave unwired.
    eng::Ref<eng::GuiLabel> TxName;
    eng::Ref<eng::GuiLabel> m_TxCardCnt;
    eng::Ref<eng::SceneObject> m_PeriodCover;
    eng::Ref<eng::GuiLabel> m_TxPeriodTime;
    // The hero's picture, which screens tint (a needed hero not yet in a troop shows red).
    eng::Ref<eng::GuiSprite> SpIcon;

    // The hero list's count, selection and refresh marks; needed by the hero list, owned by the hero card
    // widget behaviour.
    bool m_bShwoCardCnt = false;
    bool m_bFromCardSelector = false;
    int CardCnt() const { return m_CardCnt; }
    void SetCardCnt(int count) { m_CardCnt = count; }
    // The attribute shown instead of the row's (stage monsters, raid bosses); None shows the row's. Setting
    // it redraws nothing.
    NAttribute OverrideAttribute() const { return m_OverrideAttribute; }
    void SetOverrideAttribute(NAttribute attribute) { m_OverrideAttribute = attribute; }
    // The attribute the card shows: the override, else the row's, else None.
    NAttribute GetAttribute() const;
    // Redraws the duplicate count "x{0}" (shown only with m_bShwoCardCnt).
    virtual void UpdateCardCount();
    // The rental period's cover and time left: the cover over an ended period, the time over a running one.
    void InitPeriod();
    // A tap: the hero joins or leaves the open sale or decomposition choice; a folded card opens its
    // family's duplicates.
    void OnClick();
    bool Selected() const { return m_Selected; }
    void SetSelected(bool selected, bool /*updateSelect*/) { m_Selected = selected; }
    // Restarts the redraw from the hero.
    void StartUpdateByCardInstCo() { UpdateGui(); }
    virtual void UpdateEmphasis() {}

private:
    int m_CardCnt = 0;
    NAttribute m_OverrideAttribute = NAttribute::None;
    bool m_Selected = false;
    std::shared_ptr<NCardInstance> m_CardInst;
    std::shared_ptr<const NCardData> m_CardData;

public:
    // Needed by the hero scene's card list (NHeroMakeInvenGui): its cards stand for table rows, not owned
    // heroes.
    bool IsPostCheck() const { return m_IsPostCheck; }
    void SetIsPostCheck(bool post) { m_IsPostCheck = post; }

private:
    bool m_IsPostCheck = false;
};

ENG_OPERATIONS(NUpdateCardInstInfo, ENG_OP(OnClick))
