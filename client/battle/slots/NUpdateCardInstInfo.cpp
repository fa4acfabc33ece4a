/*
 * Redraws a hero card from an owned hero or from a bare table row. Each refresh first blanks the
 * layout through InitCardInfo, then takes the row from the hero if there is one, and fills in
 * portrait, names, attribute, experience, badges and covers. Stage, session, inventories and the
 * static screen queries are read during the refresh, so a change in them shows only after another
 * redraw. Order matters: the reset must come before the steps that only switch elements on, and
 * UpdateExp settles the leader flag before SetLeader draws it.
 */
#include "client/battle/slots/NUpdateCardInstInfo.h"

#include "client/base/NConfigManager.h"
#include "client/app/NDeckStages.h"
#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NCostumeData.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/model/guild/NGuildWarInstance.h"
#include "client/model/modes/NInfiniteInven.h"
#include "client/model/modes/NRoadTrialInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiDragDropItem.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiProgressBar.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/AsciiCase.h"
#include "engine/text/EnumTable.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

using S = NSceneStage;

constexpr const char* kSilhouetteAtlas = "bundle/gui/gui_atlas/atlas_card/pfAtlas_Card000";
constexpr const char* kSilhouetteSprite = "spSilhouetteMan";
// The owner's name before a guild member's hero (guild castle editing and watching): "{0}" the owner's
// nickname, "{1}" the hero's name.
constexpr const char* kOwnerCardNameFormat = "Format_OwnerCardName";
const eng::Color kEmphasisColor{1, 0.66f, 0, 1};

// Falls back to the none stage without a session, so callers can compare stages without a null
// check of their own.
NSceneStage CurrentStage() {
    const NSession* session = NSession::Existing();
    return session ? session->CurrentStage() : S::SceneStage_None;
}

void ShowCardPart(eng::SceneObject* object, bool show) {
    if (object) {
        object->SetActive(show);
    }
}

// For a component reference the switch acts on the scene object that owns the component, not on
// the component itself.
template <class T>
void ShowCardPart(const eng::Ref<T>& ref, bool show) {
    if (T* element = ref.Get()) {
        element->Owner().SetActive(show);
    }
}

// A scene object reference is itself the thing to switch. As a non-template overload this wins
// over the template above, which would ask the object for an owner.
void ShowCardPart(const eng::Ref<eng::SceneObject>& ref, bool show) {
    ShowCardPart(ref.Get(), show);
}

// The text arrives ready made, so the caller pays for it even when the label is absent; SetTextOf
// suits texts that cost a lookup.
void SetCardText(const eng::Ref<eng::GuiLabel>& ref, std::string text) {
    if (eng::GuiLabel* label = ref.Get()) {
        label->SetText(std::move(text));
    }
}

// The reset blanks many labels a card layout mostly lacks: no text is made for a label that is not there.
void ClearCardText(const eng::Ref<eng::GuiLabel>& ref) {
    if (eng::GuiLabel* label = ref.Get()) {
        label->SetText(std::string());
    }
}

// A text looked up (terms, descriptions) only for a label the card has: most card layouts show a few of them.
template <class MakeText>
void SetTextOf(const eng::Ref<eng::GuiLabel>& ref, MakeText&& makeText) {
    // The callable runs here at once or not at all, so callers may capture their locals by
    // reference.
    if (eng::GuiLabel* label = ref.Get()) {
        label->SetText(makeText());
    }
}

std::string AtlasPath(const std::shared_ptr<const NObjectTemplate>& atlas) {
    // A missing atlas becomes an empty path, so callers need not test for null.
    return atlas ? atlas->path : std::string();
}

// The stages where heroes are dragged into troops; everywhere else a card's drag item is switched off.
bool IsDeckEditingStage(NSceneStage stage) {
    return stage == S::SceneStage_Hero || IsModeDeckStage(stage);
}

// The assignment text of a hero: each later match replaces the earlier one; empty when none matched.
std::string AssignmentTerm(const NCardInstance& hero) {
    std::string term;
    if (hero.BaseInfo().InTroopCheck()) {
        term = "SendingDeck";
    }
    if (static_cast<int>(hero.GetTroopNo(TroopType::Troop_GuildGate)) >= 1) {
        term = "SendingTroopsDisposition";
    }
    // In the invade stage the two send states are left out, so such a hero shows only a deck or
    // guild gate term there, or none. Elsewhere a hero that is both in a deck and in training ends
    // with "SendingTraining".
    if (CurrentStage() != S::SceneStage_Invade) {
        if (hero.IsSendTroop()) {
            term = "SendingToop";
        }
        if (hero.IsSendTraining()) {
            term = "SendingTraining";
        }
    }
    return term;
}

// Gives the part of the current enhance step already covered. With the step starting at 100 points
// and the next at 300, a hero with 150 points gets 50 / 200 = 0.25.
float EnhanceProgress(const NCardInstance& hero, const NCardData& row) {
    const int enhance = hero.GetCardEnhance();
    // At the cap there is no next threshold to measure against, so the bar is simply full.
    if (enhance >= NConstantsCS::CardEnhanceDefine::MAX_CARD_ENHANCE_LEVEL) {
        return 1.0f;
    }
    // Widened to signed 64 bits so that the differences below can go negative instead of wrapping
    // when the points lie under the step's start. A negative enhance level is read as 0.
    const auto low = static_cast<std::int64_t>(
        NItemData::Enhance2EnhancePoint(row.m_InitGrade, static_cast<std::uint32_t>(std::max(enhance, 0))));
    const auto high = static_cast<std::int64_t>(NItemData::Enhance2EnhancePoint(
        row.m_InitGrade, static_cast<std::uint32_t>(std::max(enhance, 0) + 1)));
    const auto points = static_cast<std::int64_t>(hero.EnhancePoint());
    // Catches an empty or reversed step, which would divide by zero or flip the sign, and points
    // at or below the step's start.
    if (high - low < 1 || points - low < 1) {
        return 0.0f;
    }
    return static_cast<float>(points - low) / static_cast<float>(high - low);
}

// The experience a hero level starts at, by grade: every card's bar reads two of these and the curve costs
// two powers a point, so they are kept as cards ask (the curve is fixed). Grades and levels past the table
// are worked out each time.
int LevelStartExp(int level, int grade) {
    constexpr int kGrades = 16;
    constexpr int kLevels = 128;
    // Marks a cell not worked out yet. It has to be a value the curve does not return, or that
    // cell would be computed again on each call.
    static constexpr int kUnknown = std::numeric_limits<int>::min();
    // The range test must come before the indexing below. Level 127 is the last one kept; 128 and
    // negative levels go straight to the curve.
    if (level < 0 || level >= kLevels || grade < 0 || grade >= kGrades) {
        return NDataManager::GetCardLevelExp(level, grade);
    }
    // Filled with the marker once, on the first call that gets this far. Later writes to the cells
    // take no lock, so calls must stay on one thread.
    static std::array<std::array<int, kLevels>, kGrades> table = [] {
        std::array<std::array<int, kLevels>, kGrades> unknown{};
        for (auto& levels : unknown) {
            levels.fill(kUnknown);
        }
        return unknown;
    }();
    // Held by reference, so the assignment below stores the result for later calls.
    int& exp = table[static_cast<std::size_t>(grade)][static_cast<std::size_t>(level)];
    if (exp == kUnknown) {
        exp = NDataManager::GetCardLevelExp(level, grade);
    }
    return exp;
}

}  // namespace

void NUpdateCardInstInfo::SetCard_Inst(std::shared_ptr<NCardInstance> card) {
    m_CardInst = std::move(card);
    if (m_CardInst) {
        // Calls the redraw directly instead of through StartUpdateByCardInstCo, so an inactive
        // card is filled as well.
        UpdateByCardInst();
    } else {
        m_CardData.reset();
    }
}

// While a hero is held, the redraw replaces the row stored here with the hero's own. To show a
// bare row on a card that had a hero, drop the hero first, for instance with ResetCardInfo.
void NUpdateCardInstInfo::SetCard_Data(std::shared_ptr<const NCardData> card) {
    m_CardData = std::move(card);
    StartUpdateByCardInstCo();
}

void NUpdateCardInstInfo::ResetCardInfo() {
    m_CardInst.reset();
    m_CardData.reset();
}

void NUpdateCardInstInfo::StartUpdateByCardInstCo() {
    // The redraw never waits, so it runs in place: a task made and ended for each card cost a list of cards
    // (the hero books redraw hundreds) more than the drawing itself.
    if (Owner().ActiveInHierarchy()) {
        UpdateByCardInst();
    }
}

// The same redraw in task form; it finishes without suspending.
eng::Task NUpdateCardInstInfo::UpdateByCardInstCo() {
    UpdateByCardInst();
    co_return;
}

void NUpdateCardInstInfo::Start() {
    // Runs even when there is nothing to show, so whatever the template had in these elements does
    // not stay visible.
    InitCardInfo();
    // Draws a hero or row that was handed over before the card started, when
    // StartUpdateByCardInstCo may have skipped it as inactive.
    if (m_CardInst || m_CardData) {
        StartUpdateByCardInstCo();
    }
}

NAttribute NUpdateCardInstInfo::GetAttribute() const {
    // The override wins over a held hero's attribute too, not just over a bare row's.
    if (m_OverrideAttribute != NAttribute::None) {
        return m_OverrideAttribute;
    }
    // The hero's row is read directly, so the answer does not depend on a refresh having copied it
    // into m_CardData.
    const std::shared_ptr<const NCardData>& row = m_CardInst ? m_CardInst->CardData() : m_CardData;
    return row ? row->m_Attribute : NAttribute::None;
}

// Clears what the refresh may leave untouched. Cards are reused, and steps such as the class badge
// only ever switch an element on, so anything not hidden here would carry over from the previous
// hero.
void NUpdateCardInstInfo::InitCardInfo() {
    if (eng::GuiSprite* icon = SpIcon.Get()) {
        icon->SetAtlasName("");
        icon->SetSpriteName("");
    }
    ShowCardPart(m_lbCount, false);
    if (eng::GuiSprite* illust = SpIllust.Get()) {
        illust->SetAtlasName("");
    }
    for (const eng::Ref<eng::GuiLabel>* label :
         {&TxName, &TxLevel, &TxMaxLevel, &TxEnchant, &TxDesc, &TxAttribute, &TxJob, &TxOwnerName,
          &m_TxFullName, &TxDesignation}) {
        ClearCardText(*label);
    }
    // Hidden as well as blanked, because the refresh switches this label back on only for a
    // successor or enhance level of 1 or more.
    ShowCardPart(TxEnchant, false);
    for (const eng::Ref<eng::GuiSprite>* sprite : {&SpJobFrame, &SpJob, &SpAttributeFlag, &SpAttributeIcon}) {
        ShowCardPart(*sprite, false);
    }
    // Unlike the icons above, the backing stays on and turns white; UpdateAttributeAndJob tints it
    // once a row is known.
    if (eng::GuiSprite* attribute = SpAttribute.Get()) {
        attribute->Owner().SetActive(true);
        attribute->SetColor(eng::Color::White());
    }
    ShowCardPart(m_PeriodCover, false);
    ShowCardPart(m_lbPeriodTime, false);
    ShowCardPart(spTeamMark, false);
    ShowCardPart(m_CardClassObj, false);
    ShowCardPart(SpLeader, false);
    ShowCardPart(m_Check, false);
    ShowCardPart(SpCardLock, false);
    ShowCardPart(SpNew, false);
    if (eng::GuiLabel* team = TxTeam.Get()) {
        team->SetText(std::string());
        team->SetColor(eng::Color::White());
    }
    ShowCardPart(m_objEnhanceAmp, false);
    ShowCardPart(m_spJobMark, false);
    ShowCardPart(SpMaxLevel, false);
    // Switches off all grade marks; the refresh lights as many as the row's grade asks for.
    if (eng::GuiGrid* grid = GrGrad.Get()) {
        for (int i = 0; i < grid->Owner().ChildCount(); ++i) {
            grid->Owner().GetChild(i)->SetActive(false);
        }
    }
    ClearCardText(m_lbGrade);
    ShowCardPart(m_spNotExistCard, false);
    ShowCardPart(m_DisableObj, false);
    ShowCardPart(m_Emphasis, false);
    ShowCardPart(m_RecommandHero, false);
    ShowCardPart(m_GuildWarBan, false);
    ClearCardText(m_OwnerName);
    // Hands the stored flag back in, so a reset keeps the owner's choice about the bars.
    SetShowHpMana(m_ShowHpMana);
    // Cards are dragged only where troops are edited; nothing switches the drag back on.
    if (NSession::Existing() && !IsDeckEditingStage(CurrentStage())) {
        if (auto* drag = Owner().GetComponent<eng::GuiDragDropItem>()) {
            drag->SetEnabled(false);
        }
    }
}

void NUpdateCardInstInfo::UpdateByCardInst() {
    InitCardInfo();
    // The hero's row replaces any stored one before drawing, so the steps below and Card_Data
    // agree on what is shown.
    if (m_CardInst) {
        m_CardData = m_CardInst->CardData();
    }
    if (!m_CardData) {
        return;
    }
    // The row reference and the hero pointer borrow from m_CardData and m_CardInst, so no step
    // below may replace either member.
    const NCardData& row = *m_CardData;
    NCardInstance* hero = m_CardInst.get();
    if (hero) {
        UpdateHeroMarks(*hero, row);
    }
    UpdatePortrait(row);
    UpdateNames(row);
    // Fixed texts around one value are joined directly rather than formatted: screens redraw many cards at
    // once (a troop change, five).
    if (hero) {
        SetTextOf(TxLevel, [hero] { return "Lv." + std::to_string(hero->Level()); });
    }
    UpdateCardCount();
    if (hero) {
        SetTextOf(TxMaxLevel, [hero] { return "/" + std::to_string(hero->MaxLevel()); });
    }
    UpdateAttributeAndJob(row);
    if (hero) {
        eng::GuiLabel* enchant = TxEnchant.Get();
        const std::uint32_t successor = hero->SuccessorLevel();
        const int enhance = hero->GetCardEnhance();
        // Successor and enhance levels share one label, and the successor level goes first:
        // successor 2 with enhance 5 reads "+2" in m_SuccessorColor. With both below 1 the label
        // stays hidden from the reset.
        if (enchant && successor >= 1) {
            enchant->Owner().SetActive(true);
            enchant->SetText(eng::TextFormat::Format("+{0}", successor));
            enchant->SetColor(m_SuccessorColor);
        } else if (enchant && enhance >= 1) {
            enchant->Owner().SetActive(true);
            enchant->SetText(eng::TextFormat::Format("+{0}", enhance));
            enchant->SetColor(m_EnchantColor);
        }
    }
    // Written on each refresh because InitCardInfo does not touch this icon; a bare row hides it.
    ShowCardPart(m_icSuccessor, hero && hero->SuccessorLevel() >= 1);
    // With m_InitGrade 3 and six children, children 0 to 2 are shown and 3 to 5 hidden. The grid
    // is laid out again afterwards because the set of visible children has changed.
    if (eng::GuiGrid* grid = GrGrad.Get()) {
        for (int i = 0; i < grid->Owner().ChildCount(); ++i) {
            grid->Owner().GetChild(i)->SetActive(i < row.m_InitGrade);
        }
        grid->Reposition();
    }
    SetTextOf(m_lbGrade, [&row] { return "X " + std::to_string(row.m_InitGrade); });
    if (hero) {
        UpdateExp(*hero, row);
    } else {
        // A bare row is nobody's leader, whatever hero the card showed before.
        m_Leader = false;
    }
    // Relies on the order of the enum: a class that compares below S leaves the badge hidden by
    // the reset.
    if (row.m_CardClass >= NCardClass::S) {
        ShowCardPart(m_CardClassObj, true);
        if (eng::GuiLabel* cardClass = m_txCardClass.Get()) {
            cardClass->SetText(std::string(eng::EnumName(row.m_CardClass)));
            cardClass->SetColor(NCardData::GetCardClassColor(row.m_CardClass));
        }
    }
    InitPeriod();
    // Passing false shows the stored selection without writing it to the troop inventory, so a
    // redraw changes no selection list.
    SetSelected(m_Selected, false);
    SetLeader(m_Leader);
    UpdateEnhanceAmp(row);
    UpdateContextCovers(row);
    UpdateEmphasis();
    // Comes last because the period and road-trial state evaluated above decide whether the card
    // needs a frame step.
    WakeFrameStepIfNeeded();
}

void NUpdateCardInstInfo::UpdateHeroMarks(NCardInstance& hero, const NCardData& row) {
    if (NCardTroopInven::TroopDic().FindCardInst(hero.Card_Seq())) {
        m_IsMyCard = true;
    }
    const std::string term = AssignmentTerm(hero);
    ShowCardPart(spTeamMark, !term.empty());
    // The empty case is split off so that no term is looked up for a hero without an assignment;
    // the label is then blank.
    SetTextOf(TxTeam, [&term] { return term.empty() ? std::string() : NUtil::Localize(term); });
    if (eng::GuiProgressBar* slider = m_SliderEnhance.Get()) {
        slider->SetValue(EnhanceProgress(hero, row));
    }
    ShowCardPart(SpCardLock, hero.IsLock());
    ShowCardPart(SpNew, hero.newCard);
}

void NUpdateCardInstInfo::UpdatePortrait(const NCardData& row) {
    eng::GuiSprite* icon = SpIcon.Get();
    if (!icon) {
        return;
    }
    const NCardInstance* hero = m_CardInst.get();
    const bool successor = hero && hero->IsSuccessor();
    // The picture is chosen in rising priority, the row's own art, then a costume, then the
    // silhouette, and written to the icon once at the end.
    std::string atlas = AtlasPath(row.GetCardAtlas(successor));
    std::string sprite = row.GetCardSpriteName(successor);
    NDataManager* data = NDataManager::sm_Instance.Get();
    // Index 0 means no costume. An index the data manager cannot find leaves the row's own
    // portrait in place.
    if (hero && hero->CoustumeIndex() != 0 && data) {
        if (const auto costume = data->FindCostumeData(static_cast<int>(hero->CoustumeIndex()))) {
            atlas = AtlasPath(costume->GetAtlas());
            sprite = costume->GetSpriteName();
        }
    }
    // Heroes not yet released stay hidden in the books from ordinary accounts; the staff see them.
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    // All conditions must hold for the silhouette: outside the books stage, or without a user
    // instance, the portrait chosen above stays.
    if (!row.IsShowCard() && user && user->m_UserType < UserTypeCode::QA &&
        CurrentStage() == S::SceneStage_Books) {
        const auto silhouette = AssetLoader::LoadAsset<NObjectTemplate>(
            kSilhouetteAtlas, true, GameLoad::CachingType::Mortality_LoadStep);
        atlas = AtlasPath(silhouette);
        sprite = kSilhouetteSprite;
    }
    icon->SetAtlasName(std::move(atlas));
    icon->SetSpriteName(std::move(sprite));
}

void NUpdateCardInstInfo::UpdateNames(const NCardData& row) {
    const NCardInstance* hero = m_CardInst.get();
    std::string name = row.GetCardNameNS();
    // The designation is looked up only if one of the two labels that use it exists.
    if (m_TxFullName || TxDesignation) {
        // A successor may carry a different designation; a bare row counts as not being one.
        const std::string designation = row.GetCardDesignationNS(hero && hero->IsSuccessor());
        SetCardText(m_TxFullName, designation + " " + name);
        SetCardText(TxDesignation, designation);
    }
    eng::GuiLabel* label = TxName.Get();
    if (!label) {
        return;
    }
    // The name is moved from here on, so the full-name label has to be filled before this point.
    std::string text = std::move(name);
    const NSession* session = NSession::Existing();
    const NGuildInven* guild = NGuildInven::sm_Instance.Get();
    if (hero && session && guild &&
        (session->SessionAction() == NSessionAction::SessionAction_GuildCastleEdit ||
         session->SessionAction() == NSessionAction::SessionAction_GuildWatch)) {
        // A hero whose owner is not found among the guild members keeps the plain name.
        if (const NetGuildMemberInfo* owner = guild->Find_GuildMember(hero->Owner_Seq())) {
            // The order of owner and hero is the language's, so the whole phrase is a term.
            text = eng::TextFormat::Format(NUtil::Localize(kOwnerCardNameFormat), owner->user_nickname, text);
        }
    }
    label->SetText(std::move(text));
    label->SetColor(row.GetCardGradeColor());
}

void NUpdateCardInstInfo::UpdateAttributeAndJob(const NCardData& row) {
    // Read through GetAttribute so that an override reaches the text, flag, icon and tints alike.
    // The description and job still come from the row.
    const NAttribute attribute = GetAttribute();
    SetTextOf(TxDesc, [&row] { return row.GetCardDescNS(); });
    SetTextOf(TxAttribute, [attribute] { return NCardData::AttributeToStr(attribute); });
    SetTextOf(TxJob, [&row] { return NCardData::JobTypeToStr(row.m_JobType); });
    // Applies to SpJob only, where a Core hero shows the Mage sprite. The job text and the two
    // smaller job sprites below keep the row's real job.
    const NJobType shownJob = row.m_JobType == NJobType::Core ? NJobType::Mage : row.m_JobType;
    if (eng::GuiSprite* job = SpJob.Get()) {
        job->Owner().SetActive(true);
        job->SetSpriteName("JobType_" + std::string(eng::EnumName(shownJob)));
    }
    // The sprite names are made only for the sprites the layout has (the book's cards have none of them).
    const std::string attributeName(SpAttributeFlag || SpAttributeIcon ? eng::EnumName(attribute) : "");
    // The flag's name is lowercased as a whole while the icon's keeps the case of the enum name:
    // an attribute named Fire would give "flag_fire" and "elemental_Fire". None hides both.
    if (eng::GuiSprite* flag = SpAttributeFlag.Get()) {
        flag->SetSpriteName(eng::AsciiLower("flag_" + attributeName));
        flag->Owner().SetActive(attribute != NAttribute::None);
    }
    if (eng::GuiSprite* icon = SpAttributeIcon.Get()) {
        icon->SetSpriteName("elemental_" + attributeName);
        icon->Owner().SetActive(attribute != NAttribute::None);
    }
    if (eng::GuiSprite* backing = SpAttribute.Get()) {
        backing->Owner().SetActive(true);
        backing->SetColor(NCardData::GetAttributeColor(attribute, backing->Alpha()));
    }
    if (eng::GuiSprite* frame = SpJobFrame.Get()) {
        frame->Owner().SetActive(true);
        frame->SetColor(NCardData::GetAttributeColor(attribute, 0.4f));
    }
    // Built once for both sprites, and left empty when the layout has neither.
    const std::string jobName(m_spJobSmall || m_spJobMark ? eng::EnumName(row.m_JobType) : "");
    if (eng::GuiSprite* small = m_spJobSmall.Get()) {
        small->Owner().SetActive(true);
        small->SetSpriteName("JobType_" + jobName + "_Simple");
    }
    if (eng::GuiSprite* mark = m_spJobMark.Get()) {
        // Only these four jobs have a mark. For other jobs the sprite is hidden and its name left
        // alone.
        const bool marked = row.m_JobType == NJobType::Warrior || row.m_JobType == NJobType::Mage ||
                            row.m_JobType == NJobType::Hunter || row.m_JobType == NJobType::Core;
        mark->Owner().SetActive(marked);
        if (marked) {
            mark->SetSpriteName("icon_job_" + jobName);
        }
    }
}

void NUpdateCardInstInfo::UpdateExp(NCardInstance& hero, const NCardData& row) {
    const NCardInfo& record = hero.BaseInfo();
    // The bar goes by RecordLevel, not by the Level that TxLevel shows.
    const int level = hero.RecordLevel();
    // Transcendence raises the cap by a fixed number of levels a step. If the base cap were 60 and
    // a step worth 5, two steps would make it 70.
    const int max =
        static_cast<int>(NConstantsCS::Restriction::MaxCardLevel) +
        hero.m_CardTranscendence() * NConstantsCS::CardTranscendenceDefine::CARD_TRANSCENDENCE_ADD_LEVEL;
    if (level >= max) {
        if (eng::GuiProgressBar* slider = m_SliderExp.Get()) {
            slider->SetValue(1.0f);
        }
        SetCardText(m_txExpPercent, NUtil::Localize("LevelMax"));
    } else {
        // Levels below 2 start at zero without a lookup. For a level starting at 1000 with the
        // next at 1400, 1100 experience gives 100 / 400 = 0.25, written as "25%".
        const std::int64_t low = level >= 2 ? LevelStartExp(level, row.m_InitGrade) : 0;
        const std::int64_t high = LevelStartExp(level + 1, row.m_InitGrade);
        const std::int64_t gained = static_cast<std::int64_t>(record.card_exp) - low;
        // Experience at or below the level's start gives 0, and two equal thresholds are kept out
        // of the division.
        const float ratio = gained >= 1 && high - low != 0
                                ? static_cast<float>(gained) / static_cast<float>(high - low)
                                : 0.0f;
        if (eng::GuiProgressBar* slider = m_SliderExp.Get()) {
            slider->SetValue(ratio);
        }
        // Rounded down, so 99.9 percent reads "99%". A ratio of 1 or more, where the experience
        // already reaches the next level but the level has not risen, is written as "0%" while the
        // bar gets the ratio itself.
        SetCardText(m_txExpPercent,
                    std::to_string(ratio >= 1.0f ? 0 : static_cast<int>(std::floor(ratio * 100.0f))) + "%");
    }
    // Refreshes the leader flag for the hero now held; without a user instance it keeps its
    // earlier value.
    if (const NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        m_Leader = user->IsMasterCard(hero.CardGuid());
    }
}

void NUpdateCardInstInfo::UpdateEnhanceAmp(const NCardData& row) {
    eng::SceneObject* badge = m_objEnhanceAmp.Get();
    if (!badge) {
        return;
    }
    // The badge has room for one reason, tested in the order enhance, level-up, potential; the
    // first branch taken decides, even if it ends up showing nothing.
    std::string text;
    bool shown = false;
    // The query is tested before the call because calling an empty std::function throws. An
    // optional that holds a null pointer means the level-up screen is open without a target: the
    // row's own factor still counts, but the same-group one cannot.
    const std::optional<const NCardInstance*> levelUp =
        sm_LevelUpTargetQuery ? sm_LevelUpTargetQuery() : std::nullopt;
    if (sm_EnhanceOpenQuery && sm_EnhanceOpenQuery() && row.m_EnhanceAmp > 1.0f) {
        text = eng::TextFormat::Format(NUtil::Localize("Format_EnhanceAMP"), row.m_EnhanceAmp);
        shown = true;
    } else if (levelUp) {
        float factor = row.m_ExpAmp;
        const NCardInstance* target = *levelUp;
        // The same-group factor is a fallback and does not stack: a row with a factor of 1.5 keeps
        // 1.5 even when it shares the target's group.
        if (factor <= 1.0f && target && target->CardData() &&
            target->CardData()->m_CardGroup == row.m_CardGroup) {
            factor = NConstantsCS::CardLevelUpDefine::SAME_CARD_GROUP_AMP;
        }
        if (factor > 1.0f) {
            text = eng::TextFormat::Format(NUtil::Localize("Format_EnhanceAMP"), factor);
            shown = true;
        }
    } else if (sm_PotentialOpenQuery && sm_PotentialOpenQuery() &&
               row.m_CardGroup ==
                   static_cast<int>(NConstantsCS::CardPotentialDefine::MATERIAL_CARD_GROUP_INDEX)) {
        const NTroopDic::CardPtr selected = NCardTroopInven::FindSelectCardInst();
        // With no hero selected the grade to match is 0. Otherwise the material must have exactly
        // the selected hero's grade for the badge to show.
        const int selectedGrade = selected ? selected->GetCardGrade() : 0;
        if (row.m_InitGrade == selectedGrade) {
            text = NUtil::Localize("Potential_Amp");
            shown = true;
        }
    }
    badge->SetActive(shown);
    if (shown) {
        SetCardText(m_lbEnhanceAmp, std::move(text));
    }
}

void NUpdateCardInstInfo::UpdateContextCovers(const NCardData& row) {
    const NSceneStage stage = CurrentStage();
    NCardInstance* hero = m_CardInst.get();
    bool exist = m_IsExist;
    if (stage == S::SceneStage_RoadTrialDeck && hero) {
        exist = m_IsExist && hero->BaseInfo().road_trial_hp_rate != 0;
    }
    SetExistCard(exist);
    // In these two stages the bars are asked for whatever the owner's flag says.
    if (stage == S::SceneStage_RoadTrial || stage == S::SceneStage_RoadTrialDeck) {
        SetShowHpMana(true);
    }
    const NInfiniteInven* tower = NInfiniteInven::sm_Instance.Get();
    // Applies only to an owned hero in the deck stage of a tower that is not the angel tower. When
    // a condition fails, the cover stays hidden as the reset left it.
    if (tower && !tower->IsAngelTower && stage == S::SceneStage_InfinityDeck && hero && tower->TowerData() &&
        hero->CardData()) {
        const NCardData& heroRow = *hero->CardData();
        // Heroes of these two countries are never covered here. Others must have the tower's
        // attribute, compared with the hero's row, so an attribute override has no say.
        const bool everyTower =
            heroRow.m_Country == NCountry::Nanuki || heroRow.m_Country == NCountry::Collabo;
        ShowCardPart(m_DisableObj, !everyTower && tower->TowerData()->m_Attribute != heroRow.m_Attribute);
    }
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (user && user->ExistedCardData) {
        // The book is keyed by card index, and a card it does not hold counts as not at its
        // maximum level.
        const auto book = user->ExistedCardData->find(static_cast<std::uint32_t>(row.m_CardIndex));
        ShowCardPart(SpMaxLevel, book != user->ExistedCardData->end() && book->second.is_max_level);
    }
    // With the query unset or answering false, the mark stays hidden by the reset.
    if (sm_TutorialPostChoiceQuery && sm_TutorialPostChoiceQuery()) {
        if (NDataManager* data = NDataManager::sm_Instance.Get()) {
            ShowCardPart(m_RecommandHero, data->IsHotCard(row.m_CardGroup));
        }
    }
    // The element is tested first, so layouts without the mark skip the query and the guild
    // lookups.
    if (m_GuildWarBan.Get() && sm_GuildWarDeckQuery && sm_GuildWarDeckQuery()) {
        const NGuildInven* guild = NGuildInven::sm_Instance.Get();
        bool banned = false;
        // Relies on the order of the war states: the ban is read from Ready onwards and only once
        // a war instance exists. Until then no hero is marked.
        if (guild && guild->WarState() >= NGuildWarState::Ready && guild->GuildWarInst()) {
            const NCountry ban = guild->GuildWarInst()->m_NetGuildWarInfo.enemy_guild_ban_country;
            banned = NGuildWarInstance::IsBannedNation(row.m_Country, ban);
        }
        ShowCardPart(m_GuildWarBan, banned);
    }
    if (m_OwnerName.Get() && sm_GuildSendTroopListQuery && sm_GuildSendTroopListQuery()) {
        SetCardText(m_OwnerName, hero ? hero->Owner_NickName : std::string());
    }
}

// SetCardCnt only stores the number, so an owner that changes it must call this or redraw the card
// to show it.
void NUpdateCardInstInfo::UpdateCardCount() {
    if (eng::GuiLabel* count = m_lbCount.Get()) {
        count->Owner().SetActive(m_bShwoCardCnt);
        if (m_bShwoCardCnt) {
            count->SetText(eng::TextFormat::Format("+{0}", m_CardCnt));
        }
    }
}

void NUpdateCardInstInfo::SetSelected(bool selected, bool updateSelect) {
    m_Selected = selected;
    ShowCardPart(m_Check, selected);
    // The inventory's list is keyed by the hero's sequence number, so a bare row changes only the
    // card's own flag and check.
    if (updateSelect && m_CardInst) {
        NCardTroopInven::SetSelected(m_CardInst->Card_Seq(), selected);
    }
}

void NUpdateCardInstInfo::SetLeader(bool leader) {
    m_Leader = leader;
    if (eng::GuiSprite* mark = SpLeader.Get()) {
        // The flag is lowered before it is drawn, so the mark and m_Leader agree.
        if (!m_bShowLeader) {
            m_Leader = false;
        }
        mark->Owner().SetActive(m_Leader);
    }
}

void NUpdateCardInstInfo::SetExistCard(bool bExistCard) {
    m_IsExist = bExistCard;
    ShowCardPart(m_spNotExistCard, !bExistCard);
}

void NUpdateCardInstInfo::UpdateEmphasis() {
    // A bare row or a missing session leaves this false, which gives the plain white.
    bool emphasised = false;
    const NSession* session = NSession::Existing();
    if (const NCardInstance* hero = m_CardInst.get(); hero && session) {
        const TroopType type = session->GetStageTroopType();
        switch (type) {
            case TroopType::None:
                break;
            // In the road trial, being in the troop is not enough: a hero with no HP left is not
            // emphasised.
            case TroopType::Troop_RoadTrial:
                emphasised = hero->GetTroopNo(type) != NTroopsNo::TroopsNo_None &&
                             hero->BaseInfo().road_trial_hp_rate != 0;
                break;
            // For the base troops only the last used deck counts, and a slot position other than 0
            // means the hero stands in it. A hero placed in another base deck stays white.
            case TroopType::Troop_Base:
                emphasised =
                    hero->GetDeckSlotPos(type, static_cast<NTroopsNo>(NConfigManager::LastDeck())) != 0;
                break;
            // For the remaining troop types, membership of any numbered troop of that type is
            // enough.
            default:
                emphasised = hero->GetTroopNo(type) != NTroopsNo::TroopsNo_None;
                break;
        }
    }
    if (eng::GuiLabel* team = TxTeam.Get()) {
        // Written in both cases, so a reused card loses the emphasis of the hero it showed before.
        team->SetColor(emphasised ? kEmphasisColor : eng::Color::White());
    }
}
