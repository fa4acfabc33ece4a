/*
 * Binds a deck card to a unit: InitDeckInfoGui picks the unit, copies its hero's skills into the
 * members, dresses portrait and buttons and builds the cooldown overlays. Update then refreshes
 * portrait, enable marks and overlays each frame from the unit's ability, brain and skill
 * inventory. TryUseSkill checks a request and reserves the skill with the unit's brain instead of
 * casting it. Buttons, press handlers and overlays share one index, so their lists have to keep
 * the same order. m_CoolPass remembers the last overlay pass, which lets a steady card skip the
 * next.
 */
#include "client/battle/screen/NDeckInfoGui.h"

#include "client/base/NUtil.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/realtime/input/NCinemaHandle.h"
#include "client/battle/screen/NOnPressSkillGui.h"
#include "client/battle/screen/NSkillCoolGui.h"
#include "client/battle/screen/NSkillLockSlot.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/battle/units/NSkillInven.h"
#include "client/data/NApplyType.h"
#include "client/data/NCardData.h"
#include "client/data/NCostumeData.h"
#include "client/data/NDataManager.h"
#include "client/wire/NGameMode.h"
#include "client/data/NSkillData.h"
#include "client/model/NCardInstance.h"
#include "client/model/NSkillInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTweener.h"

#include <algorithm>

namespace {

// The card's buttons: the first two active skills, the ultimate, the successor skill. A hero's further
// active skills have no button; the hero casts them on its own.
constexpr std::size_t kActiveButtons = 2;
// The two indices below are also the slot numbers that GetSkillSlotIdx returns and TryUseSkill
// compares with as plain 2 and 3, so they have to change together.
constexpr std::size_t kUltimateIcon = 2;
constexpr std::size_t kSuccessorIcon = 3;

// In these modes TryUseSkill refuses the player's commands and the lock marks stay hidden.
bool IsDuelMode(NGameMode mode) {
    return mode == NGameMode::Challenge || mode == NGameMode::PvPFriend;
}

NGameMode CurrentMode() {
    // Without a manager the mode is None, which counts as no duel.
    const NGameManager* manager = NGameManager::sm_GameManager.Get();
    return manager ? manager->GetGameMode() : NGameMode::None;
}

void GameLog(const char* key) {
    if (NGameManager* manager = NGameManager::sm_GameManager.Get()) {
        manager->AddGameLog(NUtil::Localize(key));
    }
}

// The battle log line of a skill that found no target; none for the kinds that need none.
const char* NoTargetLog(NApplyType applyType) {
    switch (applyType) {
        case NApplyType::Enemy:
        case NApplyType::EnemyAll:
        case NApplyType::EnemyDeathAny:
            return "GameLog_002";
        case NApplyType::EnemyDeath:
            return "GameLog_003";
        case NApplyType::Team:
        case NApplyType::TeamAll:
        case NApplyType::TeamDeathAny:
        case NApplyType::TeamExcept:
            return "GameLog_004";
        case NApplyType::TeamDeath:
            return "GameLog_005";
        case NApplyType::Self:
            return "GameLog_006";
        default:
            return nullptr;
    }
}

eng::SceneObject* ButtonOf(eng::SceneObject* icon) {
    if (!icon) {
        return nullptr;
    }
    // The parent is what gets shown or hidden, so that whatever else hangs under it goes along
    // with the icon; an icon without a parent stands for itself.
    return icon->Parent() ? icon->Parent() : icon;
}

void SetIcon(eng::GuiSprite* sprite, const NSkillData& skill) {
    if (!sprite) {
        return;
    }
    if (const auto atlas = skill.GetSkillAtlas()) {
        sprite->SetAtlasName(atlas->path);
    }
    sprite->SetSpriteName(skill.GetSkillSpriteName());
}

}  // namespace

eng::GuiSprite* NDeckInfoGui::IconSprite(std::size_t i) const {
    // An index past the list and an empty entry both give null, so callers can pass a slot number
    // without checking it.
    eng::SceneObject* icon = i < m_IconSkillList.size() ? m_IconSkillList[i].Get() : nullptr;
    return icon ? icon->GetComponent<eng::GuiSprite>() : nullptr;
}

// Flattened as the gauge's own step is: a steady card is a run of checks.
[[gnu::flatten]] void NDeckInfoGui::Update() {
    NVitalGauge::Update();
    UpdatePic();
    UpdateShowSkillEnable();
    UpdateCooling();
}

// Can be called again for another unit: marks and selection frame are cleared first, then
// everything taken from the hero is replaced. A null unit falls back to the one the deck manager
// holds for m_DeckSlot, and a card that ends up without a unit hides itself and skips the rest.
void NDeckInfoGui::InitDeckInfoGui(NPlayer* deckPlayer) {
    ShowSkillEnable(NSKillInstType::Skill_None, false);
    ShowSelectFrame(false);
    SetAttachPlayer(deckPlayer);
    UpdateSkillLockList();
    if (!m_AttachPlayer) {
        if (NDeckManager* deck = NDeckManager::sm_Instance.Get()) {
            SetAttachPlayer(deck->FindPlayerByDeckSlot(m_DeckSlot));
        }
    }
    NPlayer* unit = m_AttachPlayer.Get();
    if (!unit) {
        Owner().SetActive(false);
        return;
    }
    // Every caller passes a unit; a card that found its own reads that unit's hero.
    const NCardInstance* hero = unit->CardInst();
    // The row is set only if the hero is, so the later tests of the row alone are enough to use
    // the hero too.
    const std::shared_ptr<const NCardData> row = hero ? hero->CardData() : nullptr;

    // Cleared before the row is tested, so a unit without a card row keeps none of the previous
    // hero's active skills.
    m_ActiveSkillDataList.clear();
    if (row) {
        const auto actives = row->m_ActiveSkillDatas();
        // The list is as long as the hero's active skills, but just the ones with a button are
        // filled in. Four active skills give two rows and two nulls, and TryUseSkill and the
        // overlays skip a null.
        m_ActiveSkillDataList.assign(actives.size(), nullptr);
        // A button without an active skill of its own is hidden, so that no earlier hero's skill stays on it.
        for (std::size_t i = 0; i < kActiveButtons; ++i) {
            eng::SceneObject* icon = i < m_IconSkillList.size() ? m_IconSkillList[i].Get() : nullptr;
            NOnPressSkillGui* press =
                i < m_OnPorcessSkillList.size() ? m_OnPorcessSkillList[i].Get() : nullptr;
            // An entry needs both its icon and its press handler; with one missing, the skill
            // stays null and cannot be used from this card.
            if (!icon || !press) {
                continue;
            }
            const std::shared_ptr<const NSkillData> skill = i < actives.size() ? actives[i] : nullptr;
            ButtonOf(icon)->SetActive(skill != nullptr);
            if (skill) {
                m_ActiveSkillDataList[i] = skill;
                SetIcon(icon->GetComponent<eng::GuiSprite>(), *skill);
                press->m_SkillIndex = skill->m_SkillIndex;
            }
        }
    }

    bool lockMarker = false;
    m_UltimateSkillData = row ? row->m_UltimateSkillData() : nullptr;
    if (eng::SceneObject* icon =
            kUltimateIcon < m_IconSkillList.size() ? m_IconSkillList[kUltimateIcon].Get() : nullptr) {
        ButtonOf(icon)->SetActive(m_UltimateSkillData != nullptr);
        if (m_UltimateSkillData) {
            SetIcon(icon->GetComponent<eng::GuiSprite>(), *m_UltimateSkillData);
            // The marker shows for a hero with an ultimate whose initial grade is below 4: grade 3
            // shows it, grade 4 does not.
            lockMarker = row->m_InitGrade < 4;
        }
    }
    if (NOnPressSkillGui* press =
            kUltimateIcon < m_OnPorcessSkillList.size() ? m_OnPorcessSkillList[kUltimateIcon].Get() : nullptr;
        press && m_UltimateSkillData) {
        press->m_SkillIndex = m_UltimateSkillData->m_SkillIndex;
    }
    if (eng::SceneObject* marker = m_objSkillLock.Get()) {
        marker->SetActive(lockMarker);
    }

    // Without a successor skill the button has nothing to cast: it is hidden, so that no earlier hero's
    // skill stays on it.
    m_SuccessorSkillData = row && hero->IsSuccessor() ? row->m_SuccessorSkill() : nullptr;
    if (eng::SceneObject* icon =
            kSuccessorIcon < m_IconSkillList.size() ? m_IconSkillList[kSuccessorIcon].Get() : nullptr) {
        ButtonOf(icon)->SetActive(m_SuccessorSkillData != nullptr);
        if (m_SuccessorSkillData) {
            SetIcon(icon->GetComponent<eng::GuiSprite>(), *m_SuccessorSkillData);
        }
    }
    if (NOnPressSkillGui* press =
            kSuccessorIcon < m_OnPorcessSkillList.size() ? m_OnPorcessSkillList[kSuccessorIcon].Get() : nullptr) {
        // The 0 overwrites the index an earlier hero's successor skill left on the handler.
        press->m_SkillIndex = m_SuccessorSkillData ? m_SuccessorSkillData->m_SkillIndex : 0;
    }

    if (eng::GuiSprite* frame = m_spAttribute.Get(); frame && row) {
        const int element = static_cast<int>(row->m_Attribute);
        // The attribute's number indexes the colour list; one outside it leaves the frame's colour
        // as it was.
        if (element >= 0 && element < static_cast<int>(m_ColorAttributeList.size())) {
            frame->SetColor(m_ColorAttributeList[static_cast<std::size_t>(element)]);
        }
    }
    if (eng::GuiSprite* pic = m_spPic.Get(); pic && hero) {
        std::shared_ptr<const NObjectTemplate> atlas = hero->GetCardAtlas();
        std::string sprite = hero->GetCardSpriteName();
        // A worn costume replaces atlas and sprite name together, as the name has to exist in its
        // atlas. If the index has no costume row, the card's own picture stays.
        if (hero->CoustumeIndex() != 0 && NDataManager::sm_Instance) {
            if (const auto costume =
                    NDataManager::sm_Instance->FindCostumeData(static_cast<int>(hero->CoustumeIndex()))) {
                atlas = costume->GetAtlas();
                sprite = costume->GetSpriteName();
            }
        }
        if (atlas) {
            pic->SetAtlasName(atlas->path);
        }
        pic->SetSpriteName(sprite);
    }
    EnableSkillGui(deckPlayer && deckPlayer->m_PlayerState == NPlayer::NPlayerState::Enable);
    // Comes after all skill members are set, because the overlays are built from them.
    BuildSkillCoolGuis();
}

// Replaces the overlays with new ones for the current skills. Without a prefab or icons it returns
// before touching the old ones.
void NDeckInfoGui::BuildSkillCoolGuis() {
    if (!m_SkillCoolGuiPrefab || m_IconSkillList.empty()) {
        return;
    }
    for (const eng::Ref<NSkillCoolGui>& old : m_SkillCoolGuiList) {
        if (NSkillCoolGui* overlay = old.Get()) {
            // Taken off the icon first, so the icon no longer carries the old overlay when the new
            // one is added, whenever the destruction takes effect.
            overlay->Owner().SetParent(nullptr);
            eng::World::Destroy(&overlay->Owner());
        }
    }
    // Keeps one entry per icon, so that overlay i belongs to icon i; entries without an icon, a
    // skill or a usable prefab object stay empty.
    m_SkillCoolGuiList.assign(m_IconSkillList.size(), eng::Ref<NSkillCoolGui>());
    for (std::size_t i = 0; i < m_IconSkillList.size(); ++i) {
        eng::SceneObject* icon = m_IconSkillList[i].Get();
        // Follows the button order: 0 and 1 come from the active list, 2 is the ultimate and 3 the
        // successor skill. The fixed slots are tested first, so a longer active list cannot claim
        // them.
        const std::shared_ptr<const NSkillData> skill = i == kUltimateIcon    ? m_UltimateSkillData
                                                        : i == kSuccessorIcon ? m_SuccessorSkillData
                                                        : i < m_ActiveSkillDataList.size()
                                                            ? m_ActiveSkillDataList[i]
                                                            : nullptr;
        if (!icon || !skill) {
            continue;
        }
        eng::SceneObject* object = m_SkillCoolGuiPrefab->Instantiate(icon);
        NSkillCoolGui* overlay = object ? object->GetComponent<NSkillCoolGui>() : nullptr;
        if (!overlay) {
            continue;
        }
        overlay->m_SkillData = skill;
        // Both faces of the overlay get the card and the skill index, so a press on either one
        // carries the same skill back to this card.
        for (const eng::Ref<NOnPressSkillGui>& handler : {overlay->m_SkillCool, overlay->m_SkillReserve}) {
            if (NOnPressSkillGui* press = handler.Get()) {
                press->m_ParentDeckInfoGui = eng::Ref<NDeckInfoGui>(this);
                press->m_SkillIndex = skill->m_SkillIndex;
            }
        }
        m_SkillCoolGuiList[i] = eng::Ref<NSkillCoolGui>(overlay);
    }
    // Gives the new overlays their state at once instead of leaving them as the prefab has them
    // until the next frame.
    UpdateCooling();
}

void NDeckInfoGui::ShowSelectFrame(bool show) {
    if (eng::SceneObject* frame = m_SelectFrame.Get()) {
        frame->SetActive(show);
    }
}

// Skill_None stands for all marks at once, which is how InitDeckInfoGui clears them; other kinds
// switch their own mark, if there is one.
void NDeckInfoGui::ShowSkillEnable(NSKillInstType sKillInstType, bool show) {
    if (sKillInstType == NSKillInstType::Skill_None) {
        for (const eng::Ref<eng::GuiSprite>& mark : m_SpSkillEnableList) {
            if (eng::GuiSprite* shown = mark.Get()) {
                shown->Owner().SetActive(show);
            }
        }
        return;
    }
    if (eng::GuiSprite* shown = SkillEnableMark(sKillInstType)) {
        shown->Owner().SetActive(show);
    }
}

eng::GuiSprite* NDeckInfoGui::SkillEnableMark(NSKillInstType sKillInstType) const {
    // The kind's number is one above its place in the list: 1 is the first mark, while 0 becomes
    // -1 and has none.
    const int at = static_cast<int>(sKillInstType) - 1;
    if (at < 0 || at >= static_cast<int>(m_SpSkillEnableList.size())) {
        return nullptr;
    }
    return m_SpSkillEnableList[static_cast<std::size_t>(at)].Get();
}

void NDeckInfoGui::UpdateSkillLockList() {
    const NPlayer* unit = m_AttachPlayer.Get();
    if (m_SkillLockList.empty() || !unit) {
        return;
    }
    const bool duel = IsDuelMode(CurrentMode());
    for (std::size_t i = 0; i < m_SkillLockList.size(); ++i) {
        eng::SceneObject* mark = m_SkillLockList[i].Get();
        if (!mark) {
            continue;
        }
        const std::optional<NSkillLockSlot> slot = NSkillLockSlot::Of(unit, static_cast<int>(i));
        // Outside duels a mark shows just when its slot exists and reports itself set; an index
        // without a slot hides it.
        mark->SetActive(!duel && slot && slot->Get());
    }
}

void NDeckInfoGui::EnableSkillGui(bool enableFalg) {
    // Halves the brightness of the skill icons; the portrait is left to UpdatePic.
    const eng::Color tint = enableFalg ? eng::Color::White() : eng::Color{0.5f, 0.5f, 0.5f, 1.0f};
    for (std::size_t i = 0; i < m_IconSkillList.size(); ++i) {
        if (eng::GuiSprite* icon = IconSprite(i)) {
            icon->SetColor(tint);
        }
    }
}

void NDeckInfoGui::TryUseSkill(const NSkillData* skillData) {
    if (skillData) {
        TryUseSkill(GetSkillSlotIdx(skillData));
    }
}

// Turns a press into a reservation. The checks run from the card's own state to the unit's brain,
// and the first that fails ends the attempt, in some cases with a battle log line telling the
// player why.
void NDeckInfoGui::TryUseSkill(int skillSlotIdx) {
    // The flag swallows one call and clears itself. It is tested before everything else, so the
    // skipped call uses it up even in a duel or with no unit.
    if (m_SkipSkillUse) {
        m_SkipSkillUse = false;
        return;
    }
    if (IsDuelMode(CurrentMode())) {
        GameLog("GameLog_001");
        return;
    }
    NPlayer* unit = m_AttachPlayer.Get();
    if (!unit || unit->m_PlayerState != NPlayer::NPlayerState::Enable) {
        return;
    }
    std::shared_ptr<const NSkillData> skill;
    // Slots 3 and 2 are compared before the active list, so slot 2 means the ultimate even for a
    // hero with three or more active skills.
    if (skillSlotIdx == 3) {
        skill = m_SuccessorSkillData;
    } else if (skillSlotIdx == 2) {
        skill = m_UltimateSkillData;
    } else if (skillSlotIdx >= 0 && skillSlotIdx < static_cast<int>(m_ActiveSkillDataList.size())) {
        skill = m_ActiveSkillDataList[static_cast<std::size_t>(skillSlotIdx)];
    }
    if (!skill) {
        return;
    }
    if (skill->m_SkillType != NSkillType::Use) {
        GameLog("Label_PassiveSkill");
        return;
    }
    // A unit without an ability object passes this test; the brain still has its say below.
    if (const NAbilityBase* ability = unit->m_Ability.Get();
        ability && !ability->GetCommandEnableState(skill.get())) {
        GameLog("Format_Tactical_CantCommnad");
        return;
    }
    NAiBase* ai = unit->m_Ai.Get();
    if (!ai) {
        return;
    }
    const NSkillPermission permission = ai->SkillPermission(*skill, false);
    // A refusal for the unit's state does not end the attempt, since what follows reserves the
    // skill and does not cast it. Other refusals are reported to the player and stop here.
    if (permission != NSkillPermission::SkillPermission_Success &&
        permission != NSkillPermission::SkillPermission_State) {
        NGameManager::PrintSkillPermission(permission);
        return;
    }
    NPlayer* target = nullptr;
    // Starts as the unit's own place, so the reservation has a usable position even when the
    // target search sets none.
    eng::Vector3 position = unit->Owner().Position();
    bool move = false;
    if (!ai->FindRationalSkillTarget(skill, true, target, position, move)) {
        if (const char* key = NoTargetLog(skill->m_ApplyType)) {
            GameLog(key);
        }
        return;
    }
    // Skills on a whole side are reserved without a target of their own.
    if (skill->m_ApplyType == NApplyType::EnemyAll || skill->m_ApplyType == NApplyType::TeamAll) {
        target = nullptr;
    }
    // The unit is focused just for a reservation the brain accepted.
    if (ai->ReserveSkill(skill, target, move, position, unit->Owner().Rotation())) {
        unit->m_FocusForSkill = true;
    }
    // Shows the reservation now and not a frame later. The filled reservation list keeps
    // CoolingAtRest from skipping this pass.
    UpdateCooling();
}

// Compares row addresses and not skill indices, so it finds a skill only through the very row the
// card holds. Null entries never match, because a null argument has already returned.
NSKillInstType NDeckInfoGui::FindSkillSlot(const NSkillData* skillData) const {
    if (!skillData) {
        return NSKillInstType::Skill_None;
    }
    for (std::size_t i = 0; i < m_ActiveSkillDataList.size(); ++i) {
        if (m_ActiveSkillDataList[i].get() == skillData) {
            // Place 0 is Skill_Active1 and place 1 is Skill_Active2, which relies on the active
            // kinds being numbered in a row.
            return static_cast<NSKillInstType>(static_cast<int>(NSKillInstType::Skill_Active1) +
                                               static_cast<int>(i));
        }
    }
    if (m_UltimateSkillData.get() == skillData) {
        return NSKillInstType::Skill_Ultimate;
    }
    if (m_SuccessorSkillData.get() == skillData) {
        return NSKillInstType::Skill_Successor;
    }
    return NSKillInstType::Skill_None;
}

int NDeckInfoGui::GetSkillSlotIdx(NSKillInstType slot) {
    switch (slot) {
        case NSKillInstType::Skill_Successor:
            return 3;
        case NSKillInstType::Skill_Ultimate:
            return 2;
        case NSKillInstType::Skill_Active1:
        case NSKillInstType::Skill_Active2:
        case NSKillInstType::Skill_Active3:
        case NSKillInstType::Skill_Active4:
        case NSKillInstType::Skill_Active5:
            // Undoes the sum in FindSkillSlot: Skill_Active2 gives 1.
            return static_cast<int>(slot) - static_cast<int>(NSKillInstType::Skill_Active1);
        default:
            // Skill_None ends here; callers take a negative slot as no slot.
            return -1;
    }
}

void NDeckInfoGui::ShowUltimateSkill(bool show) {
    // Three entries are needed for the ultimate's place, index 2, to exist.
    if (m_IconSkillList.size() < 3) {
        return;
    }
    if (eng::SceneObject* button = ButtonOf(m_IconSkillList[kUltimateIcon].Get())) {
        // A hero without an ultimate keeps the button hidden even when asked to show it.
        button->SetActive(show && m_UltimateSkillData);
    }
}

eng::GuiSprite* NDeckInfoGui::FindSkillSprite(const NSkillData* skillData) const {
    const int at = GetSkillSlotIdx(skillData);
    return at < 0 ? nullptr : IconSprite(static_cast<std::size_t>(at));
}

// Refreshes what the portrait tells: faded while the unit is down, a warning tween at low HP and a
// shake when HP drops.
void NDeckInfoGui::UpdatePic() {
    const NPlayer* unit = m_AttachPlayer.Get();
    if (!unit) {
        return;
    }
    const bool fallen = unit->m_PlayerState == NPlayer::NPlayerState::Disable;
    // Nothing else writes the portrait's colour: it is drawn again only when the unit falls or rises.
    if (!m_PicDrawn || fallen != m_PicFallen) {
        if (eng::GuiSprite* pic = m_spPic.Get()) {
            pic->SetColor(fallen ? eng::Color{1.0f, 1.0f, 1.0f, 0.5f} : eng::Color::White());
            // Noted just when there was a sprite to colour, so a portrait set later still gets its
            // first draw.
            m_PicDrawn = true;
            m_PicFallen = fallen;
        }
    }
    eng::GuiTweener* warning = m_TwWarnningColor.Get();
    if (fallen) {
        if (warning) {
            // A fallen unit has no HP left to warn about, so the tween is stopped before the HP is
            // even read.
            warning->SetEnabled(false);
        }
        return;
    }
    eng::GuiTweener* shake = m_TwOnHitPos.Get();
    // Without either tween the card shows nothing of the HP here.
    if (!warning && !shake) {
        return;
    }
    const NAbilityBase* ability = unit->m_Ability.Get();
    const std::int64_t hp = ability ? ability->Hp() : 0;
    if (warning) {
        // The limit itself does not warn: with a ratio of 0.25, 25 of 100 HP stays calm and 24
        // warns.
        warning->SetEnabled(HpRatio() < static_cast<double>(m_HpWarnRatio));
    }
    if (shake) {
        // Compares with the HP of the last pass: going from 100 to 80 shakes, healing to 90 does
        // not, and falling to 85 shakes again. The reset restarts a shake that is still running.
        if (hp < m_LastHp) {
            shake->ResetToBeginning();
            shake->PlayForward();
        }
        m_LastHp = hp;
    }
}

void NDeckInfoGui::UpdateShowSkillEnable() {
    NPlayer* unit = m_AttachPlayer.Get();
    if (!unit) {
        return;
    }
    NAiBase* ai = unit->m_Ai.Get();
    // The permission folds the unit's costs and states: it is asked only for a slot that has a mark to show.
    const auto show = [this, ai](NSKillInstType slot, const NSkillData* skill) {
        if (eng::GuiSprite* mark = skill ? SkillEnableMark(slot) : nullptr) {
            // Asks for full success, which is stricter than TryUseSkill: a skill refused just for
            // the unit's state can be reserved while its mark is off. A unit without a brain shows
            // no mark.
            mark->Owner().SetActive(ai && ai->SkillPermission(*skill, false) ==
                                              NSkillPermission::SkillPermission_Success);
        }
    };
    show(NSKillInstType::Skill_Ultimate, m_UltimateSkillData.get());
    show(NSKillInstType::Skill_Successor, m_SuccessorSkillData.get());
}

// Redraws the overlays of the unit's skills and records what it saw. When a pass found nothing
// cooling, reserved or under way, later calls compare against that record and return while it
// still holds.
void NDeckInfoGui::UpdateCooling() {
    const NPlayer* unit = m_AttachPlayer.Get();
    // Without a brain or overlays no skill's overlay can be drawn: skip the walk over the skills (the
    // card's own list and the unit's brain are read before the skill inventory).
    if (m_SkillCoolGuiList.empty() || !unit || !unit->m_Ai) {
        return;
    }
    const NSkillInven* inven = unit->m_SkillInven.Get();
    if (!inven) {
        return;
    }
    const NAiBase& ai = *unit->m_Ai;
    if (CoolingAtRest(*inven, ai)) {
        return;
    }
    // The record keeps bare addresses that CoolingAtRest compares but never reads through, so it
    // does no harm if a skill or overlay has been freed since.
    m_CoolPass.skills.clear();
    m_CoolPass.overlays.clear();
    m_CoolPass.underWay = ai.m_ActiveSkillData.get();
    // A pending reservation rules out rest from the start, even if its skill has no overlay on
    // this card.
    bool atRest = ai.SkillReserveInfoList().empty();
    const auto draw = [&](const NSkillInstance* skill) {
        m_CoolPass.skills.emplace_back(skill, skill ? skill->m_SkillData.get() : nullptr);
        // DrawCooling has to stand left of the &&: the other way round, the first skill that is
        // not at rest would keep all later ones from being drawn.
        atRest = DrawCooling(skill, *unit, ai) && atRest;
    };
    for (const std::shared_ptr<NSkillInstance>& skill : inven->ActiveSkillInstList()) {
        draw(skill.get());
    }
    // CoolingAtRest walks the skills in this same order. Empty entries of the active list are
    // recorded as null, while an absent single skill is left out; both functions have to agree on
    // that.
    for (const std::shared_ptr<NSkillInstance>* skill :
         {&inven->UltimateSkillInst(), &inven->PotentialSkillInst(), &inven->SuccessorSkillInst(),
          &inven->CrystalSkillInst()}) {
        if (*skill) {
            draw(skill->get());
        }
    }
    for (const eng::Ref<NSkillCoolGui>& each : m_SkillCoolGuiList) {
        const NSkillCoolGui* overlay = each.Get();
        m_CoolPass.overlays.emplace_back(overlay, overlay ? overlay->m_SkillData.get() : nullptr);
    }
    m_CoolPass.atRest = atRest;
}

// Tells whether a new pass would draw the same as the last one. The cheap tests come first, then
// skills and overlays are matched one by one against the record; any difference asks for a full
// pass.
bool NDeckInfoGui::CoolingAtRest(const NSkillInven& inven, const NAiBase& ai) const {
    const CoolPass& pass = m_CoolPass;
    if (!pass.atRest || ai.m_ActiveSkillData.get() != pass.underWay || !ai.SkillReserveInfoList().empty() ||
        pass.overlays.size() != m_SkillCoolGuiList.size()) {
        return false;
    }
    std::size_t at = 0;
    // The same record of the same row, and not cooling.
    const auto same = [&pass, &at](const NSkillInstance* skill) {
        // The place counts as well as the address, so skills that merely swapped places also cause
        // a redraw.
        if (at >= pass.skills.size() || pass.skills[at].first != skill) {
            return false;
        }
        const NSkillData* row = pass.skills[at++].second;
        // The cooldown is read from the live skill, so one that starts cooling ends the rest at
        // once.
        return !skill || (skill->m_SkillData.get() == row && !skill->Cooling());
    };
    for (const std::shared_ptr<NSkillInstance>& skill : inven.ActiveSkillInstList()) {
        if (!same(skill.get())) {
            return false;
        }
    }
    for (const std::shared_ptr<NSkillInstance>* skill :
         {&inven.UltimateSkillInst(), &inven.PotentialSkillInst(), &inven.SuccessorSkillInst(),
          &inven.CrystalSkillInst()}) {
        if (*skill && !same(skill->get())) {
            return false;
        }
    }
    // Catches a skill that is gone from the end: with three recorded and two found, both match but
    // the count stops at 2.
    if (at != pass.skills.size()) {
        return false;
    }
    for (std::size_t i = 0; i < m_SkillCoolGuiList.size(); ++i) {
        const NSkillCoolGui* overlay = m_SkillCoolGuiList[i].Get();
        // A rebuilt overlay starts undrawn and one given another row shows the wrong skill, so
        // either calls for a new pass.
        if (overlay != pass.overlays[i].first ||
            (overlay && overlay->m_SkillData.get() != pass.overlays[i].second)) {
            return false;
        }
    }
    return true;
}

// Draws a single skill on request, without going through the unit's inventory; it needs the unit
// and its brain.
void NDeckInfoGui::UpdateCoolingGui(const NSkillInstance* skillInst) {
    const NPlayer* unit = m_AttachPlayer.Get();
    const NAiBase* ai = unit ? unit->m_Ai.Get() : nullptr;
    if (!ai) {
        return;
    }
    // Drawn from outside the pass: the next pass draws whatever it finds.
    m_CoolPass.atRest = false;
    DrawCooling(skillInst, *unit, *ai);
}

// Picks one look for the skill's overlay, in this order: cooling, reserved, under way, idle.
// Returns true when the skill needs no further drawing until something recorded changes, which
// includes a skill without a row or an overlay.
bool NDeckInfoGui::DrawCooling(const NSkillInstance* skillInst, const NPlayer& unit, const NAiBase& ai) {
    const NSkillData* row = skillInst ? skillInst->m_SkillData.get() : nullptr;
    if (!row || m_SkillCoolGuiList.empty()) {
        return true;
    }
    const auto found =
        std::find_if(m_SkillCoolGuiList.begin(), m_SkillCoolGuiList.end(), [row](const auto& each) {
            const NSkillCoolGui* overlay = each.Get();
            // Matched by skill index, so the unit's skill may hold another row object than the
            // card does.
            return overlay && overlay->m_SkillData && overlay->m_SkillData->m_SkillIndex == row->m_SkillIndex;
        });
    NSkillCoolGui* overlay = found != m_SkillCoolGuiList.end() ? found->Get() : nullptr;
    if (!overlay) {
        return true;
    }
    if (skillInst->Cooling()) {
        overlay->SetCoolActive(skillInst->CoolProcTime(), skillInst->CoolTime());
    } else if (ai.IsReserveSkill(*row)) {
        overlay->SetReserveActive();
    } else if (ai.m_ActiveSkillData && ai.m_ActiveSkillData->m_SkillIndex == row->m_SkillIndex) {
        const NCinemaHandle* cine = unit.m_CineHandle.Get();
        if (cine && cine->IsPlayCine() && cine->GetCineSkillIndex() == row->m_SkillIndex) {
            // The overlay is hidden while the skill's own cinema plays; a cinema of another skill
            // leaves it shown as reserved.
            overlay->SetDisable();
        } else {
            overlay->SetReserveActive();
        }
        // Not at rest even with the overlay disabled: the cinema's end changes the look, and
        // nothing that CoolingAtRest compares would show it.
        return false;
    } else {
        overlay->SetDisable();
        return true;
    }
    return false;
}
