#pragma once

#include "client/wire/NAttribute.h"
#include "client/model/NCardInstance.h"
#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "engine/math/Color.h"

#include <functional>
#include <memory>
#include <optional>

struct NCardData;
struct NInvadeDefenceToolData;
namespace eng {
class GuiGrid;
class GuiLabel;
class GuiProgressBar;
class GuiSprite;
class SceneObject;
}  // namespace eng

// The hero card widget every screen shows a hero through: an owned hero, or a bare table row (monsters,
// rewards). Templates of very different looks carry it, so every display element is optional and a missing
// one skips its step. What it shows follows the hero or row, the owner's flags below and the context it
// finds at refresh time (scene stage, session action, which screens are alive).
class NUpdateCardInstInfo : public eng::Component {
    ENG_CLASS(NUpdateCardInstInfo, eng::Component)
public:
    // Which screens of the rooms above are open, as the card's refresh reads them (set by client/content;
    // unset, closed): the tutorial's mail hero choice (the recommended mark shows), a guild war formation
    // (the banned nation's mark shows), the guild's sent-troop list (the owner's name shows).
    static inline std::function<bool()> sm_TutorialPostChoiceQuery;
    static inline std::function<bool()> sm_GuildWarDeckQuery;
    static inline std::function<bool()> sm_GuildSendTroopListQuery;
    // The hero growth screen open, as the amplification badge reads it (set by client/content; unset, none):
    // the enhance screen, the level-up screen with the target it resolved (none yet), the potential screen.
    static inline std::function<bool()> sm_EnhanceOpenQuery;
    static inline std::function<std::optional<const NCardInstance*>()> sm_LevelUpTargetQuery;
    static inline std::function<bool()> sm_PotentialOpenQuery;

    // The hero shown, or none.
    const std::shared_ptr<NCardInstance>& Card_Inst() const { return m_CardInst; }
    // A hero redraws the card at once; none forgets the hero and the row and redraws nothing.
    void SetCard_Inst(std::shared_ptr<NCardInstance> card);
    // The row shown; with a hero it is the hero's row. Setting one redraws an active card (a card still
    // holding a hero redraws that hero).
    const std::shared_ptr<const NCardData>& Card_Data() const { return m_CardData; }
    void SetCard_Data(std::shared_ptr<const NCardData> card);
    // Forgets hero and row; redraws nothing.
    void ResetCardInfo();
    // The layout reset: every optional element back to blank (hero and row are kept).
    virtual void InitCardInfo();
    // The full refresh from the hero or the row; without a row the card stays blank after the reset.
    virtual void UpdateByCardInst();
    // Redraws within this frame, through a task when the card is active; an inactive card waits.
    void StartUpdateByCardInstCo();

    void Start() override;
    // The per-frame step: the period countdown and the road-trial restore. A card with neither leaves the
    // frame list until a refresh gives it one.
    void Update() override;

    // Display elements (set by the object template; any may be absent).
    eng::Ref<eng::GuiSprite> SpIcon;
    eng::Ref<eng::GuiSprite> SpIllust;
    eng::Ref<eng::GuiLabel> TxDesignation;
    eng::Ref<eng::GuiLabel> TxName;
    eng::Ref<eng::GuiLabel> m_TxFullName;
    eng::Ref<eng::GuiLabel> TxLevel;
    eng::Ref<eng::GuiLabel> TxMaxLevel;
    eng::Ref<eng::GuiLabel> m_lbCount;
    eng::Ref<eng::GuiLabel> TxEnchant;
    eng::Ref<eng::GuiProgressBar> m_SliderEnhance;
    eng::Ref<eng::SceneObject> m_icSuccessor;
    eng::Ref<eng::GuiLabel> TxDesc;
    eng::Ref<eng::GuiLabel> TxAttribute;
    eng::Ref<eng::GuiLabel> TxJob;
    eng::Ref<eng::GuiLabel> TxOwnerName;
    eng::Ref<eng::GuiSprite> SpJob;
    eng::Ref<eng::GuiSprite> SpAttributeFlag;
    eng::Ref<eng::GuiSprite> SpAttributeIcon;
    eng::Ref<eng::GuiSprite> SpAttribute;
    eng::Ref<eng::GuiSprite> m_spJobSmall;
    eng::Ref<eng::GuiSprite> m_spJobMark;
    eng::Ref<eng::GuiSprite> SpJobFrame;
    eng::Ref<eng::GuiSprite> SpLeader;
    eng::Ref<eng::GuiSprite> SpCardLock;
    eng::Ref<eng::GuiSprite> SpNew;
    eng::Ref<eng::GuiSprite> SpMaxLevel;
    eng::Ref<eng::GuiSprite> spTeamMark;
    eng::Ref<eng::GuiLabel> TxTeam;
    eng::Ref<eng::GuiGrid> GrGrad;
    eng::Ref<eng::GuiLabel> m_lbGrade;
    eng::Ref<eng::GuiProgressBar> m_SliderExp;
    eng::Ref<eng::GuiLabel> m_txExpPercent;
    eng::Ref<eng::SceneObject> m_Check;
    eng::Ref<eng::SceneObject> m_CardClassObj;
    eng::Ref<eng::GuiLabel> m_txCardClass;
    eng::Ref<eng::SceneObject> m_PeriodCover;
    eng::Ref<eng::GuiLabel> m_lbPeriodTime;
    eng::Ref<eng::GuiSprite> m_spNotExistCard;
    eng::Ref<eng::SceneObject> m_objEnhanceAmp;
    eng::Ref<eng::GuiLabel> m_lbEnhanceAmp;
    eng::Ref<eng::SceneObject> m_objCheck;
    eng::Ref<eng::SceneObject> m_DisableObj;
    eng::Ref<eng::GuiSprite> m_HpBar;
    eng::Ref<eng::GuiSprite> m_ManaBar;
    eng::Ref<eng::SceneObject> m_GuildWarBan;
    eng::Ref<eng::GuiLabel> m_OwnerName;
    eng::Ref<eng::SceneObject> m_Emphasis;
    eng::Ref<eng::SceneObject> m_RecommandHero;

    // The owner's flags.
    // Whether m_lbCount shows CardCnt.
    bool m_bShwoCardCnt = false;
    // The card already lists single heroes (overlap dialog, guild send list): a tap acts on the hero.
    bool m_bFromCardSelector = false;
    // When false the leader mark is never shown (promote presentation, compose result).
    bool m_bShowLeader = true;
    // Levels read "Lv.{0}" (true) or as the bare number; read by the reward card.
    bool m_LvPrefix = true;
    // The hero is the account's leader.
    bool m_Leader = false;
    bool m_SendTroop = false;
    // The player owns this hero (books); false shows the not-owned cover.
    bool m_IsExist = true;
    // A period hero with time left is shown, and the last remaining seconds seen.
    bool m_bPeriod = false;
    double m_PeriodTime = 0.0;
    eng::Color m_EnchantColor{0, 1, 0, 1};
    eng::Color m_SuccessorColor{1, 0, 0, 1};

    int CardCnt() const { return m_CardCnt; }
    void SetCardCnt(int count) { m_CardCnt = count; }
    bool IsPostCheck() const { return m_IsPostCheck; }
    void SetIsPostCheck(bool value) { m_IsPostCheck = value; }
    bool IsMyCard() const { return m_IsMyCard; }
    bool ShowHpMana() const { return m_ShowHpMana; }
    void SetShowHpManaFlag(bool show) { m_ShowHpMana = show; }
    // The attribute shown instead of the row's (stage monsters, raid bosses); None shows the row's. Setting
    // it redraws nothing.
    NAttribute OverrideAttribute() const { return m_OverrideAttribute; }
    void SetOverrideAttribute(NAttribute attribute) { m_OverrideAttribute = attribute; }
    // The attribute the card shows: the override, else the row's, else None.
    NAttribute GetAttribute() const;

    // Shows "+{0}" with CardCnt on m_lbCount while m_bShwoCardCnt is set, else hides it.
    virtual void UpdateCardCount();
    bool Selected() const { return m_Selected; }
    // Stores the selection and shows the check; with updateSelect, records it in the troop inventory's list.
    void SetSelected(bool selected, bool updateSelect);
    // Stores the leader flag; a card that may not show the leader reports false.
    void SetLeader(bool leader);
    // Stores ownership and shows the not-owned cover when it is false.
    void SetExistCard(bool bExistCard);
    // Recolours TxTeam by membership of the current screen's troop.
    virtual void UpdateEmphasis();

    // Period heroes: evaluates the period and sets cover, label and m_bPeriod.
    void InitPeriod();
    // Writes the time left by its largest unit; run every frame while m_bPeriod is set.
    void UpdatePriodTime();
    // Shows or hides the period cover directly.
    void SetPeriod(bool b);
    // The period cover is shown: the hero's lending has ended.
    bool IsExpire() const;
    // Shows or hides the road-trial bars and fills them; a hero with no HP left is covered.
    void SetShowHpMana(bool show);
    // The road-trial restore: a new road-trial day gives the player's own hero full HP and mana again.
    // True when it restored (and redrew) the card.
    bool RestoreRoadTrialState();

    // A tap: the hero joins or leaves the open sale or decomposition choice; a folded card opens its
    // family's duplicates.
    void OnClick();

protected:
    // Refresh steps.
    void UpdatePortrait(const NCardData& row);
    void UpdateNames(const NCardData& row);
    void UpdateAttributeAndJob(const NCardData& row);
    void UpdateHeroMarks(NCardInstance& hero, const NCardData& row);
    void UpdateExp(NCardInstance& hero, const NCardData& row);
    void UpdateEnhanceAmp(const NCardData& row);
    void UpdateContextCovers(const NCardData& row);

public:
    // ---- Taps (client/guild/taps): what a tap on the card means on the current screen ----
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
    eng::Task UpdateByCardInstCo();
    // Whether the frame step has work: a running period or an own hero short of full road-trial state.
    bool NeedsFrameStep() const;
    // Puts a card that got frame work back in the frame list.
    void WakeFrameStepIfNeeded();

    int m_CardCnt = 0;
    NAttribute m_OverrideAttribute = NAttribute::None;
    bool m_Selected = false;
    bool m_IsPostCheck = false;
    bool m_IsMyCard = false;
    bool m_ShowHpMana = false;
    // The whole seconds last written into the period label, so a steady second is not formatted again.
    std::int64_t m_PeriodShownSeconds = -1;
    std::shared_ptr<NCardInstance> m_CardInst;
    std::shared_ptr<const NCardData> m_CardData;
};

ENG_OPERATIONS(NUpdateCardInstInfo, ENG_OP(OnClick), ENG_OP(OnClick_Pic), ENG_OP(OnClickProcess),
               ENG_OP(PotentialSelect), ENG_OP(EnchantSelect), ENG_OP(LevelUpSelect), ENG_OP(SuccessorSelect),
               ENG_OP(TranscendSelect), ENG_OP(SpecialTranscendSelect), ENG_OP(_GuildSendDeckTroopRemove),
               ENG_OP(SetTraining), ENG_OP(SetTrainingNo), ENG_OP(GotoGuildSendTroopMenu),
               ENG_OP(GotoGuildDungenMenu), ENG_OP(OnClick_PickRaid), ENG_OP(OnClick_Tuto),
               ENG_OP(OnClick_BooksDetail), ENG_OP(OnClick_PeriodUnLock))
