#pragma once

#include "client/data/NAttribute.h"
#include "client/model/NCardInstance.h"
#include "engine/core/Component.h"
#include "engine/core/Task.h"

#include <memory>
#include <optional>

struct NCardData;
struct NInvadeDefenceToolData;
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

    // ---- Taps (client/heroes/card): what a tap on the card means on the current screen ----
    // The tap handler the templates bind (tutorials call it too): the invasion shortcut, the sale,
    // decomposition and guild preludes, then the dispatch.
    void OnClick_Pic();
    // The dispatch by the current stage and the live screens; also the yes answer of the period warnings.
    void OnClickProcess();
    // True when the tap started the defence-tool hand-over (the tap then does nothing else).
    bool ClickProcessInvade();
    eng::Task SetInvadeDefenceToolDlg(std::shared_ptr<const NInvadeDefenceToolData> defenceData);
    // Selection handlers (NCardSelectHandlers.cpp); the yes boxes of the dispatch call them by name.
    bool AvailableCards();
    bool SetTranscendCheck();
    void PotentialSelect();
    void EnchantSelect();
    void LevelUpSelect();
    void SuccessorSelect();
    void TranscendSelect();
    void SpecialTranscendSelect();
    bool PeriodCheckDlg();
    void _GuildSendDeckTroopRemove();
    void SetTraining();
    void SetTrainingNo();
    void GotoGuildSendTroopMenu();
    void GotoGuildDungenMenu();
    void OnClick_PickRaid();
    void OnClick_Tuto();
    void OnClick_BooksDetail();
    void OnClick_PeriodUnLock();
    void SetMakeCheck(bool bShow);
    void SetSendTroop(bool sendTroop) { m_SendTroop = sendTroop; }
    // The selection flag flips without the check mark or the troop inventory hearing of it.
    void FlipSelectedQuietly();
    // A card of the post box's hero choice; its taps choose instead of acting.
    bool m_IsPostCheck = false;
    eng::Ref<eng::SceneObject> m_objCheck;
    bool m_SendTroop = false;
    // The hero a question was asked about, with the card's selection then and the box that asks: the yes
    // answer acts on that hero even when the card shows another by then (cards are reused while a box is
    // open). Kept only while that box lives.
    struct AskedTap {
        std::shared_ptr<NCardInstance> hero;
        bool selected = false;
        eng::Ref<eng::SceneObject> box;
    };
    std::optional<AskedTap> m_AskedTap;

private:
    int m_CardCnt = 0;
    NAttribute m_OverrideAttribute = NAttribute::None;
    bool m_Selected = false;
    std::shared_ptr<NCardInstance> m_CardInst;
    std::shared_ptr<const NCardData> m_CardData;
};

ENG_OPERATIONS(NUpdateCardInstInfo, ENG_OP(OnClick), ENG_OP(OnClick_Pic), ENG_OP(OnClickProcess),
               ENG_OP(PotentialSelect), ENG_OP(EnchantSelect), ENG_OP(LevelUpSelect), ENG_OP(SuccessorSelect),
               ENG_OP(TranscendSelect), ENG_OP(SpecialTranscendSelect), ENG_OP(_GuildSendDeckTroopRemove),
               ENG_OP(SetTraining), ENG_OP(SetTrainingNo), ENG_OP(GotoGuildSendTroopMenu),
               ENG_OP(GotoGuildDungenMenu), ENG_OP(OnClick_PickRaid), ENG_OP(OnClick_Tuto),
               ENG_OP(OnClick_BooksDetail), ENG_OP(OnClick_PeriodUnLock))
