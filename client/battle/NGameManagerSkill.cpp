// What the battle manager does when units act: skill starts, damage numbers, the battle log, the kill
// table, class lookups in the wave's troop, threat and cancel operations, and the clears run on both sides.
#include "client/base/NConfigManager.h"
#include "client/app/NMainCamera.h"
#include "client/base/NUtil.h"
#include "client/battle/NCardManager.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NGameDamageGui.h"
#include "client/battle/NGameLog.h"
#include "client/battle/NGameManager.h"
#include "client/battle/NGameOption.h"
#include "client/battle/NPlayerStateInfo.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/screen/NDeckInfoGui.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/battle/screen/NSkillPresentGui.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/battle/units/NSkillInven.h"
#include "client/data/NCardData.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NSkillData.h"
#include "client/data/NStageData.h"
#include "client/data/NTroopData.h"
#include "client/gui/NGuiBase.h"
#include "client/model/NCardInstance.h"
#include "client/net/session/NSession.h"
#include "engine/cinema/CutScene.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiToggle.h"
#include "engine/math/Saturate.h"

#include <algorithm>

namespace {

// A cut-scene's length; a skill without one counts as 0.
float CineDuration(const eng::CutScene* cutScene) {
    return cutScene ? cutScene->Duration() : 0.0f;
}

// The stage rows of the survival mode's waves start here.
constexpr int kDeathTempleStageBase = 70000;
// The class of a troop's boss.
constexpr int kBossClass = 7;

}  // namespace

// ---- Skill start ----

void NGameManager::OnNotify_OnSkill(NPlayer* nPlayer, const NSkillData* skillData,
                                    const eng::CutScene* cutScene) {
    // Without a unit or skill data nothing happens, not even the hook. The cut-scene may be null
    // and is tested separately below.
    if (!nPlayer || !skillData) {
        return;
    }
    // A tutorial element may be waiting for this skill.
    NBattleHooks::OnSkillStarted.Run(nPlayer, skillData);
    // A unit without an AI is treated as starting neither an ultimate nor an active skill, so it
    // gets no freeze and no camera focus.
    NAiBase* ai = nPlayer->m_Ai.Get();
    const bool ultimate = ai && ai->IsUltimateSkill(*skillData);
    const float cineTime = CineDuration(cutScene);
    // With a 3 second cut-scene an ultimate waits 3 seconds and any other skill 0.4. Without a
    // cut-scene the wait already stored stays as it is.
    if (cutScene) {
        m_SkillWaitTime = ultimate ? cineTime : 0.4f;
    }

    NSceneGameRootGui* gui = NSceneGameRootGui::sm_Instance.Get();
    bool freezeCandidate = false;
    if (ultimate) {
        // The tactical toggle is touched only when it is on, so an ultimate never sets a toggle
        // that is already off.
        if (gui && gui->m_TgTactical && gui->m_TgTactical->Value()) {
            gui->m_TgTactical->Set(false);
        }
    } else {
        freezeCandidate = ai && ai->IsActiveSkill(*skillData) && nPlayer->TeamFlag() == NTeamFlag::User;
    }
    // The animator's integer must already name this skill's animation. Both the freeze and the
    // skill banner further down depend on this match.
    const bool animationMatches = ai && ai->AniState_Integer("skill_Idx") == skillData->m_Mecanim0;

    bool frozen = false;
    // The focus time is a compile-time setting; zero or less turns the freeze off for every skill.
    constexpr float kFocusTime = NConstantsCS::GameSetting::SkillMonopolyTime;
    if (freezeCandidate && animationMatches && kFocusTime > 0.0f) {
        StartSkillFreeze(nPlayer);
        frozen = true;
    }

    // Both branches reset the unit's fade, shader and colour. An ultimate then ends the running
    // monopoly time, while a frozen skill starts its own fades, which must come after the reset or
    // ClearFade would act on the new state instead of the old.
    if (ultimate) {
        nPlayer->ClearFade();
        nPlayer->RecoverShader();
        nPlayer->RecoverColor();
        ClearMonopolyTime();
    } else if (frozen) {
        nPlayer->ClearFade();
        nPlayer->RecoverShader();
        nPlayer->RecoverColor();
        SetFadeRaycast(kFocusTime, nPlayer);
        SetFadeScene(kFocusTime, 0.1f, 0.1f, 0.5f, {&nPlayer->Owner()});
    }

    // The focus is for active skills of the user's team, when the option is on and the camera is
    // not in its move state. Ultimates are kept out.
    NMainCamera* camera = m_MainCamera.Get();
    if (NConfigManager::SkillFocusCamera() && camera &&
        camera->CameraState() != NCameraState::CameraState_Move && nPlayer->TeamFlag() == NTeamFlag::User &&
        ai && ai->IsActiveSkill(*skillData) && !ultimate) {
        const eng::Vector3 camPos = camera->Owner().Position();
        const eng::SceneObject* target = camera->CamTarget();
        const eng::Vector3 targetPos = target ? target->Position() : eng::Vector3{};
        // The camera stays where it is and looks at the midpoint between its present target and
        // the unit's hit position: x 2 and x 6 give 4. Without a target the world origin stands in
        // for it.
        camera->SetCameraFocus(camPos, (targetPos + nPlayer->GetHitPosition()) * 0.5f, 0.5f);
        // The state queued to follow the focus depends on the battle phase: path chase during the
        // intro wave, plain chase once the battle has begun.
        if (m_GameState == NGameState::NGameState_IntroWave) {
            camera->SetNextCameraState(NCameraState::CameraState_PathChase);
        } else if (m_GameState == NGameState::NGameState_BattleBegin) {
            camera->SetNextCameraState(NCameraState::CameraState_Chase);
        } else {
            camera->SetNextCameraState(camera->CameraState());
        }
    }

    // With skipping switched on, the cut-scene's length becomes the acceleration time and the
    // game's time scale is raised to the option's value, if there is an option object. Otherwise
    // the skip button is shown and told to go off after that same length.
    if (ultimate) {
        if (NConfigManager::OnSkipUltimate()) {
            m_HiperAccelerationTime = cineTime;
            if (const NGameOption* option = NGameOption::sm_Instance.Get()) {
                NSession::SetTimeScale(option->GameAcceleration());
            }
        } else if (gui) {
            gui->ShowBtnUltiSkipObj(true);
            gui->SetBtnUltiSkipObjOffTime(cineTime);
        }
        OutSpawnToSpawn();
        // Entries of Sides() are used here and in the clears below without a null test, so it must
        // yield only sides that exist.
        for (NCardManager* side : Sides()) {
            side->SetCineShow(false, nPlayer);
        }
    } else {
        // Any other skill sends the opposite flag and no unit, so each skill start sets the flag
        // on both sides one way or the other.
        for (NCardManager* side : Sides()) {
            side->SetCineShow(true, nullptr);
        }
    }

    // The intro wait outlasts the cut-scene by 0.05 seconds. A skill without a cut-scene counts as
    // length 0 and still waits those 0.05 seconds, and the deck's movement is stopped in either
    // case.
    if (nPlayer->GetTeamFlag() == NTeamFlag::User && m_GameState == NGameState::NGameState_IntroWave) {
        m_IntroWaitTime = cineTime + 0.05f;
        if (NDeckManager* deck = NDeckManager::sm_Instance.Get()) {
            deck->StopNave();
        }
    }

    // The banner needs a matching animation, a skill of type Use, a visible game GUI and a prefab
    // to build from. If one is missing the skill starts without a banner.
    if (animationMatches && skillData->m_SkillType == NSkillType::Use && gui && gui->ShowGameGui() &&
        gui->m_SkillPresentDlgPrefab) {
        if (eng::SceneObject* banner = PushDialog(gui->m_SkillPresentDlgPrefab)) {
            if (NSkillPresentGui* present = banner->GetComponent<NSkillPresentGui>()) {
                const NCardInstance* card = nPlayer->CardInst();
                // A unit without a card still gets its banner; the card data handed over is then
                // null.
                present->InitSkillPresentGui(nPlayer->TeamFlag(), card ? card->CardData() : nullptr,
                                             skillData);
            }
        }
    }
}

// ---- Damage numbers and the battle log ----

namespace {

// Reads a colour as red, green, blue, alpha from the highest byte down; each cast keeps just the
// low eight bits. 0xFF8000FF gives 255, 128, 0, 255.
eng::Color Hex(std::uint32_t rgba) {
    return eng::Color::FromBytes(static_cast<std::uint8_t>(rgba >> 24), static_cast<std::uint8_t>(rgba >> 16),
                                 static_cast<std::uint8_t>(rgba >> 8), static_cast<std::uint8_t>(rgba));
}

// The outline and text colours of an attacker's attribute, by the attack's affinity.
struct AttributePalette {
    // Key of the row, compared with the attacker's attribute.
    NAttribute attribute;
    // Replaced by kAdvantageOutline when the attack has the advantage, except in the Super row.
    std::uint32_t outline;
    std::uint32_t text;
    // Takes the place of the text colour when the attack is at a disadvantage, except in the Super
    // row.
    std::uint32_t weakText;
};

// NAttribute::None has no row, so an attacker without an attribute keeps the white text and black
// outline set as defaults in AddVitalDeal.
constexpr AttributePalette kPalettes[] = {
    {NAttribute::Fire, 0x5C0000FF, 0xFF0000FF, 0x870000FF},
    {NAttribute::Water, 0x006565FF, 0x00FFFFFF, 0x009C9CFF},
    {NAttribute::Wind, 0x005229FF, 0x00FF80FF, 0x008945FF},
    {NAttribute::Earth, 0x6D3700FF, 0xFF8000FF, 0x874400FF},
    {NAttribute::Dark, 0x500063FF, 0xCC00FFFF, 0x9500BAFF},
    {NAttribute::Light, 0x4F3F27FF, 0xFFCC80FF, 0x9A7B4DFF},
    {NAttribute::Super, 0x5C5C5CFF, 0xC8C8C8FF, 0xC8C8C8FF},
};

// The outline of an attack with the advantage.
constexpr std::uint32_t kAdvantageOutline = 0xFFED00FF;

}  // namespace

// Shows a value over the unit that took it. It first looks for a number already on screen that can
// absorb the value, and only when none fits builds a new one with colours and size chosen from the
// kind of deal and the two attributes.
void NGameManager::AddVitalDeal(NPlayer* attPlayer, NVitalDealType vitalDealType, NPlayer* nPlayer,
                                int dealValue) {
    eng::SceneObject* uiCam = UI_Cam();
    const NSceneGameRootGui* gui = NSceneGameRootGui::sm_Instance.Get();
    // A missing root GUI does not stop the number, but a hidden game GUI does. The state test
    // relies on enumerator order: GameClearWait and every state declared with a higher value show
    // no numbers.
    if (!uiCam || dealValue == 0 || !nPlayer || (gui && !gui->ShowGameGui()) ||
        m_GameState >= NGameState::NGameState_GameClearWait) {
        return;
    }
    NAttribute attribute = attPlayer ? attPlayer->Attribute() : NAttribute::None;

    // A recent number of the same kind, or any heal number, takes the value instead of a new one.
    int following = 0;
    // Numbers of all units hang under the same UI camera, so those attached to other units are
    // passed over first.
    for (int i = 0; i < uiCam->ChildCount(); ++i) {
        NGameDamageGui* number = uiCam->GetChild(i)->GetComponent<NGameDamageGui>();
        if (!number || number->m_AttachObj.Get() != &nPlayer->Owner()) {
            continue;
        }
        // A number merges for its first 0.2 seconds if kind and attribute agree. Two hits of 30
        // and 50 from the same attribute within that time show as one 80.
        const bool recent = number->ProcTime() <= 0.2f && number->m_VitalDealType == vitalDealType &&
                            number->m_Attr == attribute;
        // Heals merge whatever their age or attribute. They are stored with attribute None below,
        // so the attribute test above would turn away a heal from a unit that has one.
        const bool heals =
            number->m_VitalDealType == NVitalDealType::Recover && vitalDealType == NVitalDealType::Recover;
        if (recent || heals) {
            // A merged number stops at the ends of its range: a heal to full adds the whole of a life.
            number->m_Damage = eng::SaturateCast<int>(eng::SaturatingAdd(number->m_Damage, dealValue));
            number->ShowDamage();
            return;
        }
        // Counts the unit's numbers that could not take the value; the count later shifts the new
        // number clear of them.
        ++following;
    }

    const char* path = vitalDealType == NVitalDealType::CriticalDamage ? NGameDamageGui::kCriticalPath
                                                                       : NGameDamageGui::kNormalPath;
    // Without a loaded template the value is dropped without a message, as showing it is display
    // only.
    std::optional<NObjectTemplate> res = LoadStepTemplate(path);
    if (!res) {
        return;
    }
    // 1 means the attacker's attribute has the advantage and -1 the disadvantage, which is how the
    // colours and the scale below read it. Without an attacker it is 0.
    int synastry = attPlayer ? NPlayer::NSynastry(attribute, nPlayer->Attribute()) : 0;

    eng::Color text = eng::Color::White();
    eng::Color outline = eng::Color::Black();
    eng::Color top = Hex(0xFFFFFFFF);
    eng::Color bottom = Hex(0xC8C8C8FF);
    switch (vitalDealType) {
        // A critical has fixed colours but keeps its synastry, so an advantage still shows through
        // the scale and the m_Synastry flag.
        case NVitalDealType::CriticalDamage:
            outline = Hex(0x602A00FF);
            text = Hex(0xFF8000FF);
            top = Hex(0xFF6F00FF);
            bottom = Hex(0xFF0000FF);
            break;
        // Clearing synastry and attribute gives a heal the neutral scale of 1. The gradient stays
        // at the white to grey default.
        case NVitalDealType::Recover:
            outline = Hex(0x123600FF);
            text = Hex(0x2DE400FF);
            synastry = 0;
            attribute = NAttribute::None;
            break;
        case NVitalDealType::Static:
            outline = Hex(0x9F9F9FFF);
            text = Hex(0xFFFFFFFF);
            top = Hex(0xFFFFFFFF);
            bottom = Hex(0x9F9F9FFF);
            synastry = 0;
            attribute = NAttribute::None;
            break;
        default: {
            const auto palette =
                std::find_if(std::begin(kPalettes), std::end(kPalettes),
                             [attribute](const auto& p) { return p.attribute == attribute; });
            // A Fire attack with the advantage has outline 0xFFED00FF and text 0xFF0000FF. At a
            // disadvantage it keeps its own outline 0x5C0000FF and takes the darker text
            // 0x870000FF.
            if (attPlayer && palette != std::end(kPalettes)) {
                const bool super = attribute == NAttribute::Super;
                outline = Hex(synastry == 1 && !super ? kAdvantageOutline : palette->outline);
                text = Hex(synastry == -1 && !super ? palette->weakText : palette->text);
            }
            break;
        }
    }

    // The number becomes a child of the UI camera, which is where the merge loop above will find
    // it on the next call.
    eng::SceneObject* object = NGuiBase::AddChild(uiCam, *res, false);
    NGameDamageGui* number = object ? object->GetComponent<NGameDamageGui>() : nullptr;
    if (!number) {
        return;
    }
    number->m_Damage = dealValue;
    number->m_Attr = attribute;
    number->m_Synastry = synastry == 1;
    number->m_VitalDealType = vitalDealType;
    number->m_TextColor = text;
    number->m_EffectColor = outline;
    number->m_GradientTop = top;
    number->m_GradientBottom = bottom;
    number->m_Scale = synastry == 1 ? 1.2f : synastry == -1 ? 0.8f : 1.0f;
    // Links the number to its unit. The merge loop compares this reference, so without it later
    // values would neither merge with this number nor count it.
    number->m_AttachObj = eng::Ref<eng::SceneObject>(&nPlayer->Owner());
    // Each number already over the unit adds 0.2 to the height, so with two in place the third is
    // offset by 0.4.
    number->m_Offset.y += static_cast<float>(following) * 0.2f;
    // Called last, once value, colours, scale and attachment are all filled in.
    number->ShowDamage();
}

// Opens a log dialog with the text, unless the game GUI is hidden or the same line was already
// opened this frame. A missing root GUI does not hold the line back.
void NGameManager::AddGameLog(const std::string& strLog) {
    if (const NSceneGameRootGui* gui = NSceneGameRootGui::sm_Instance.Get(); gui && !gui->ShowGameGui()) {
        return;
    }
    // Units that meet the same refusal in one turn pass (two heroes whose reserved attack waits) tell it in
    // one line: a second line of that text in the same frame would only stack on the first.
    for (const eng::Ref<NGuiBase>& open : m_DialogList) {
        // The dialog list holds every kind of dialog, so those without a log component are passed
        // over.
        const NGameLog* shown = open ? open->Owner().GetComponent<NGameLog>() : nullptr;
        if (shown && shown->ShowsThisFrame(strLog)) {
            return;
        }
    }
    std::optional<NObjectTemplate> res = LoadStepTemplate(NGameLog::kPath);
    if (!res) {
        eng::Log::Error(std::string("not exist ") + NGameLog::kPath);
        return;
    }
    eng::SceneObject* dialog = PushDialog(res);
    if (NGameLog* log = dialog ? dialog->GetComponent<NGameLog>() : nullptr) {
        log->SetLog(strLog);
        // The frame is noted on the dialog itself, so the record of what was shown lasts exactly
        // as long as the dialog.
        log->m_OpenFrame = eng::Time::FrameCount();
    }
}

// Turns a refusal into a localisation key and sends the text through AddGameLog, which drops
// repeats within a frame.
void NGameManager::PrintSkillPermission(NSkillPermission sp) {
    using P = NSkillPermission;
    // Every path that leaves the switch has set the key, because the default case returns. A new
    // case must set it too, or Localize would receive null.
    const char* term = nullptr;
    switch (sp) {
        case P::SkillPermission_Fail:
            term = "Message_SkillPermission_Fail";
            break;
        case P::SkillPermission_NoSkill:
            term = "Message_SkillPermission_NoSkill";
            break;
        case P::SkillPermission_Mana:
            term = "Message_SkillPermission_Mana";
            break;
        case P::SkillPermission_Hp:
            term = "Message_SkillPermission_Hp";
            break;
        case P::SkillPermission_Cool:
            term = "Message_SkillPermission_Cool";
            break;
        case P::SkillPermission_Grade:
            term = "Message_SkillPermission_Grade";
            break;
        case P::SkillPermission_State:
            term = "Message_SkillPermission_State";
            break;
        case P::SkillPermission_Reserve:
            term = "Message_SkillPermission_Reserve";
            break;
        case P::SkillPermission_Death:
            term = "Message_SkillPermission_Death";
            break;
        case P::SkillPermission_Lock:
            term = "GameLog_007";
            break;
        default:
            return;  // a usable skill, or one held back by its hero group, says nothing
    }
    // The message goes through the registered manager and not through this object; with none
    // registered it is dropped.
    if (NGameManager* manager = sm_GameManager.Get()) {
        manager->AddGameLog(NUtil::Localize(term));
    }
}

// ---- Kills and class lookups ----

namespace {

// The troop row of the current wave: the survival mode's fixed wave troops for class lookups of units,
// the session's drawn troop otherwise.
std::shared_ptr<const NTroopData> WaveTroop(bool survivalRows) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        return nullptr;
    }
    const NEnemyManager* enemy = NEnemyManager::sm_Instance.Get();
    // Before an enemy side exists the first wave, index 0, is assumed.
    const int wave = enemy ? enemy->m_WaveIndex : 0;
    int troopKey = 0;
    if (survivalRows) {
        // Rows lie one per wave from the base on, so wave 3 reads row 70003. Of that row just the
        // first spawn entry's first troop counts.
        std::shared_ptr<const NStageData> row = data->FindStageData(kDeathTempleStageBase + wave);
        const std::vector<NSpawnTroopData> waves =
            row ? row->SpawnWaveTroopList() : std::vector<NSpawnTroopData>{};
        troopKey = waves.empty() ? 0 : waves.front().m_Troop0;
    } else if (const NSession* session = NSession::Existing()) {
        troopKey = session->GetRandTroop(wave);
    }
    // The key is still 0 if no row, spawn entry or session was found. It is looked up all the
    // same, and callers test the result for null.
    return data->FindTroopData(troopKey);
}

}  // namespace

// Finds the unit's card in the wave's troop and returns the class at the same position. 0 stands
// for no card, no troop or a card outside the troop.
int NGameManager::GetClassPlayer(const NPlayer* player) const {
    const NCardInstance* card = player ? player->CardInst() : nullptr;
    if (!card) {
        return 0;
    }
    std::shared_ptr<const NTroopData> troop = WaveTroop(GetGameMode() == NGameMode::DeathTemple);
    if (!troop) {
        return 0;
    }
    const auto cards = troop->CardList();
    const auto classes = troop->ClassList();
    // The two lists run in parallel and the shorter one sets the limit. With cards 101, 205 and
    // classes 1, 7, card 205 yields class 7.
    for (std::size_t i = 0; i < cards.size() && i < classes.size(); ++i) {
        if (cards[i] == static_cast<int>(card->CardIndex())) {
            return classes[i];
        }
    }
    return 0;
}

// The reverse of GetClassPlayer: from a class to the enemy unit that carries its card. It reads
// the session's drawn troop in every game mode.
NPlayer* NGameManager::GetPlayerByClass(int classId) const {
    std::shared_ptr<const NTroopData> troop = WaveTroop(false);
    NEnemyManager* enemy = NEnemyManager::sm_Instance.Get();
    if (!troop || !enemy) {
        return nullptr;
    }
    const auto cards = troop->CardList();
    const auto classes = troop->ClassList();
    for (std::size_t i = 0; i < cards.size() && i < classes.size(); ++i) {
        if (classes[i] == classId) {
            // The first position with the class decides. If the enemy side has no unit for that
            // card the search does not go on to later positions.
            return enemy->FindPlayerByCardIndex(cards[i]);
        }
    }
    return nullptr;
}

// Keeps one entry per pair of card and class, so the same card killed under two classes is counted
// in two entries. A unit without a card is not counted.
void NGameManager::KillCounter(const NPlayerStateInfo* stateinfo) {
    const NPlayer* player = stateinfo ? stateinfo->m_Player.Get() : nullptr;
    const NCardInstance* card = player ? player->CardInst() : nullptr;
    if (!card) {
        return;
    }
    const auto cardIndex = static_cast<std::uint32_t>(card->m_CardIndex());
    // A card outside the wave's troop gets class 0 and is still counted, so the overall total
    // includes it.
    const auto cardClass = static_cast<std::uint16_t>(GetClassPlayer(player));
    auto found = std::find_if(m_kill_counter.begin(), m_kill_counter.end(), [&](const KillInfo& info) {
        return info.card_index == cardIndex && info.card_class == cardClass;
    });
    if (found == m_kill_counter.end()) {
        // The insertion may move the table's storage, so the iterator it returns replaces the old
        // one. The new entry starts at 0 and the increment below makes it 1.
        found = m_kill_counter.insert(m_kill_counter.end(), KillInfo{cardIndex, cardClass, 0});
    }
    ++found->count;
}

// Sums over all entries, whatever their class.
int NGameManager::GetKillCount() const {
    int sum = 0;
    for (const KillInfo& info : m_kill_counter) {
        sum += info.count;
    }
    return sum;
}

// Several cards may share a class, so the whole table is read and no early exit is possible. A
// class without kills gives 0.
int NGameManager::GetKillCount(std::uint16_t card_class) const {
    int sum = 0;
    for (const KillInfo& info : m_kill_counter) {
        if (info.card_class == card_class) {
            sum += info.count;
        }
    }
    return sum;
}

void NGameManager::PushBossVitalGui(const std::string& path) {
    // The boss is looked up before the dialog is opened, so a wave without one shows no empty
    // gauge.
    NPlayer* boss = GetPlayerByClass(kBossClass);
    if (!boss) {
        return;
    }
    eng::SceneObject* dialog = PushDialog(path, GameLoad::CachingType::Mortality_LoadStep);
    // The gauge may sit anywhere below the dialog's root. If there is none the dialog stays open
    // with no unit attached.
    if (NDeckInfoGui* gauge = dialog ? dialog->GetComponentInChildren<NDeckInfoGui>(true) : nullptr) {
        gauge->SetAttachPlayer(boss);
    }
}

// ---- Threats and cancels ----

NPlayer* NGameManager::GetDangerousPlayer(const NPlayer* nPlayer) {
    if (!nPlayer) {
        return nullptr;
    }
    // Threats are sought on the side opposite the unit's team flag. Any other flag leaves this
    // null and the answer is nobody.
    NCardManager* opponents = nullptr;
    switch (nPlayer->GetTeamFlag()) {
        case NTeamFlag::User:
            opponents = NEnemyManager::sm_Instance.Get();
            break;
        case NTeamFlag::Enemy:
            opponents = NDeckManager::sm_Instance.Get();
            break;
        default:
            break;
    }
    if (!opponents) {
        return nullptr;
    }
    // List order decides when several opponents qualify: the first living one is returned, not the
    // strongest or nearest.
    for (const auto& info : opponents->m_PlayerList) {
        NPlayer* player = info ? info->m_Player.Get() : nullptr;
        if (!player || !player->m_Ai || info->m_Death) {
            continue;
        }
        const NAiBase& ai = *player->m_Ai;
        const bool aimsAt =
            std::any_of(ai.m_TargetList.begin(), ai.m_TargetList.end(),
                        [nPlayer](const eng::Ref<NPlayer>& target) { return target.Get() == nPlayer; });
        // Aiming alone is not a threat; the opponent must also have active skill data set while
        // the unit is among its targets.
        if (ai.m_ActiveSkillData && aimsAt) {
            return player;
        }
    }
    return nullptr;
}

// The unit only tells which team is meant: the reservations of that whole side are dropped, not
// just its own. The slot argument is ignored.
void NGameManager::CancelSkill(NPlayer* nPlayer, int /*exceptSkillSlotIdx*/) {
    if (!nPlayer) {
        return;
    }
    switch (nPlayer->GetTeamFlag()) {
        case NTeamFlag::Enemy:
            if (NEnemyManager* enemy = NEnemyManager::sm_Instance.Get()) {
                for (const auto& info : enemy->m_PlayerList) {
                    NPlayer* player = info ? info->m_Player.Get() : nullptr;
                    if (player && !info->m_Death && player->m_Ai) {
                        // Enemy units lose their whole reservation list at once, whereas the
                        // user's units below are cancelled skill by skill.
                        player->m_Ai->SkillReserveInfoList().clear();
                    }
                }
            }
            break;
        case NTeamFlag::User: {
            const NSceneGameRootGui* gui = NSceneGameRootGui::sm_Instance.Get();
            if (!gui) {
                break;
            }
            // The user's units are reached through the gauges of the game GUI, so without the GUI
            // or without a gauge attached a unit keeps its reservations.
            for (const eng::Ref<NDeckInfoGui>& gauge : gui->m_DeckInfoGuiList) {
                NPlayer* player = gauge ? gauge->AttachPlayer() : nullptr;
                const NCardInstance* card = player ? player->CardInst() : nullptr;
                const auto cardData = card ? card->CardData() : nullptr;
                if (!player || !player->m_SkillInven || !player->m_Ai || !cardData) {
                    continue;
                }
                std::vector<std::shared_ptr<const NSkillData>> skills;
                for (const auto& skill : cardData->m_ActiveSkillDatas()) {
                    if (skill) {
                        skills.push_back(skill);
                    }
                }
                // The ultimate is added after this test, so a card with no active skill is passed
                // over even if it has an ultimate.
                if (skills.empty()) {
                    continue;
                }
                if (auto ultimate = cardData->m_UltimateSkillData()) {
                    skills.push_back(ultimate);
                }
                for (const auto& skill : skills) {
                    // Skills for which IsSkillCool answers true are left alone.
                    if (!player->m_SkillInven->IsSkillCool(*skill)) {
                        player->m_Ai->ReserveCancel(*skill);
                    }
                }
            }
            break;
        }
        default:
            break;
    }
}

// Runs the cancel above for each living unit of the deck. A deck whose units are all dead cancels
// nothing.
void NGameManager::CancelSkill() {
    NDeckManager* deck = NDeckManager::sm_Instance.Get();
    if (!deck) {
        return;
    }
    for (const auto& info : deck->m_PlayerList) {
        if (info && info->m_Player && !info->m_Death) {
            CancelSkill(info->m_Player.Get(), -1);
        }
    }
}

void NGameManager::ClearPlayerSkillReserve() {
    for (NCardManager* side : Sides()) {
        side->ClearPlayerSkillReserve();
    }
}

// Returns the first match in the order Sides() gives, or null when no ultimate runs. Unlike
// IsUltimatePlaying it can leave no unit out.
NPlayer* NGameManager::FindUseUltimateSkillPlayer() const {
    for (NCardManager* side : Sides()) {
        for (const auto& info : side->m_PlayerList) {
            NPlayer* player = info ? info->m_Player.Get() : nullptr;
            if (player && player->m_Ai && player->m_Ai->IsUltimateSkillSync()) {
                return player;
            }
        }
    }
    return nullptr;
}

void NGameManager::InitThinkAi() {
    // Without the player's deck the enemy units are not reset either.
    if (!NDeckManager::sm_Instance) {
        return;
    }
    for (NCardManager* side : Sides()) {
        for (const auto& info : side->m_PlayerList) {
            NPlayer* player = info ? info->m_Player.Get() : nullptr;
            if (player && player->m_Ai) {
                player->m_Ai->InitThinkAi();
            }
        }
    }
}

// ---- Clears on both sides ----

void NGameManager::ClearAiAndUltimate(bool loackAi) {
    // The flag goes to both sides unchanged.
    for (NCardManager* side : Sides()) {
        side->ClearAiAndUltimate(loackAi);
    }
}

void NGameManager::ClearUltimate() {
    for (NCardManager* side : Sides()) {
        side->ClearUltimate();
    }
}

void NGameManager::ClearLoopSkill() {
    for (NCardManager* side : Sides()) {
        side->ClearLoopSkill();
    }
}

void NGameManager::ClearSkill() {
    for (NCardManager* side : Sides()) {
        side->ClearSkill();
    }
}

// What the flag spares is decided inside each side; here it is only handed on.
void NGameManager::ClearBuffInst(bool exceptClearable) {
    for (NCardManager* side : Sides()) {
        side->ClearBuffInst(exceptClearable);
    }
}

void NGameManager::ClearExpireBuffInst() {
    for (NCardManager* side : Sides()) {
        side->ClearExpireBuffInst();
    }
}

void NGameManager::DestroyClearAble() {
    for (NCardManager* side : Sides()) {
        side->DestroyClearAble();
    }
}

std::optional<NObjectTemplate> NGameManager::GetFootEffRand() const {
    // An empty list has no valid index to draw, so the caller gets no template and must test for
    // that.
    if (m_RandFootStepEffects.empty()) {
        return std::nullopt;
    }
    // Every template may be drawn, the last one included.
    const int index = eng::Random::Range(0, static_cast<int>(m_RandFootStepEffects.size()));
    // With three templates the draw gives 0, 1 or 2, so the index always lies inside the list.
    return m_RandFootStepEffects[static_cast<std::size_t>(index)];
}
