/*
 * Runs the versus presentation in a coroutine that Start launches once the battle screen's groups
 * are hidden. The coroutine poses the two title heroes one after the other, fills in their owners'
 * labels, plays the greetings, destroys the panel and shows the battle groups again. Meanwhile
 * Update watches both displays and touches up each model once it has been built. OnDestroy puts
 * the battle speed back and starts the battle's opening task, so the battle begins when the panel
 * goes away. Singletons and displays are looked up again after a wait, since they may be gone by
 * then.
 */
#include "client/modes/challenge/NPanelChallengeIntroGui.h"

#include "client/app/NRenderQueue.h"
#include "client/base/NUtil.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/NGameOption.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/realtime/NRealTurnGameManager.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/model/NCardInstance.h"
#include "client/model/NUserInstance.h"
#include "client/model/modes/NChallengeInven.h"
#include "client/model/modes/NPvpInfo.h"
#include "client/modes/challenge/NChallengeOrderGui.h"
#include "client/modes/challenge/NChallengeRankObjGui.h"
#include "client/net/session/NSession.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/GameLoad.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/scene3d/LodGroup.h"
#include "engine/text/EnumTable.h"
#include "engine/text/TextFormat.h"

#include <cmath>
#include <memory>

namespace {

// Start launches the presentation under this name and OnDestroy stops it by the same one, so both
// have to use this constant.
constexpr const char* kPresentationTask = "UpdatePanelPvpRewardGui";

// A label that is unset or already gone is skipped, so callers pass their widgets on without
// checking them.
void ShowIntroText(const eng::Ref<eng::GuiLabel>& label, const std::string& text) {
    if (eng::GuiLabel* shown = label.Get()) {
        shown->SetText(text);
    }
}

void SetIntroShown(const eng::Ref<eng::SceneObject>& object, bool shown) {
    if (eng::SceneObject* live = object.Get()) {
        live->SetActive(shown);
    }
}

// Adds one value per unit. A missing side gives 0, and an empty slot or a unit without an ability
// adds nothing: values 3 and -1 beside an empty slot give 2, shown as "+02". The callback is a
// plain function pointer, so a lambda passed here cannot capture anything.
double SumOverUnits(const NCardManager* side, double (*value)(const NAbilityBase&)) {
    double sum = 0.0;
    if (!side) {
        return sum;
    }
    for (const eng::Ref<NPlayer>& unit : side->GetPlayerList(nullptr)) {
        if (const NAbilityBase* ability = unit ? unit->m_Ability.Get() : nullptr) {
            sum += value(*ability);
        }
    }
    return sum;
}

// One side's owner: the title hero's designation and name, the name shown, and the tier of the points.
void ShowOwner(const NPanelChallengeIntroGui::Side& side, const NCardInstance* title, const std::string& name,
               std::uint32_t points) {
    // Without a title hero the label keeps the text it had; the rest of the side is still filled
    // in.
    if (title) {
        ShowIntroText(side.LeaderCard,
                      eng::TextFormat::Format("{0} {1}", title->GetCardDesignation(), title->GetCardName()));
    }
    ShowIntroText(side.UserName, name);
    // Tier and group are both looked up from the same points, so the emblem, the step and the
    // group name agree. GetTierNames hands back the two sprite names through its last two
    // arguments.
    const Tier tier = NDataManager::FindPvpTierByLP(points);
    const TierGroup group = NDataManager::FindPvpTierGroupByLP(points);
    std::string groupSprite;
    std::string tierSprite;
    NPvpInfo::GetTierNames(group, tier, groupSprite, tierSprite);
    ShowIntroText(side.ChallengeTierGroup,
                  NUtil::Localize(eng::TextFormat::Format("TierGroup_{0}", eng::EnumToString(group))));
    ShowIntroText(side.ChallengePoint, std::to_string(points));
    if (eng::GuiSprite* emblem = side.ChallengeEmblem.Get()) {
        emblem->SetSpriteName(groupSprite);
    }
    if (eng::GuiSprite* step = side.ChallengeTier.Get()) {
        step->SetSpriteName(tierSprite);
    }
    if (eng::GuiLabel* number = side.ChallengeTierNum.Get()) {
        const std::int32_t n = NPvpInfo::ConvertTierNum(tier);
        // A tier number of 0 means there is no step to show, so the label's whole object is
        // hidden; any other number turns it back on.
        number->Owner().SetActive(n != 0);
        number->SetText(std::to_string(n));
    }
}

// Once the display holds its model, its sorting is applied again and its rim goes opaque black.
void RefreshRenderer(const eng::Ref<NPlayer>& display, bool& done) {
    NPlayer* unit = display.Get();
    // The flag is set only after a model is found, so the check repeats every frame until then and
    // the work below is done once per display.
    if (done || !unit || !unit->ExistModel()) {
        return;
    }
    done = true;
    if (NRenderQueue* queue = unit->Owner().GetComponent<NRenderQueue>()) {
        queue->ReflashRenderQueue();
    }
    unit->SetRimColor({0.0f, 0.0f, 0.0f, 1.0f}, false);
}

}  // namespace

std::string NPanelChallengeIntroGui::SignedOrderText(double sum) {
    // One format for both sums: the sign is shown whichever it is, never doubled ("+-05") nor hidden.
    return eng::TextFormat::Format("{0:+00;-00}", sum);
}

double NPanelChallengeIntroGui::SkillOrderSum(const NCardManager* side) {
    return SumOverUnits(
        side, [](const NAbilityBase& a) { return static_cast<double>(a.GetAttSecAdd(nullptr, 0.0f)); });
}

double NPanelChallengeIntroGui::UltiOrderSum(const NCardManager* side) {
    return SumOverUnits(side, [](const NAbilityBase& a) {
        // The null is cast to a buff list pointer so that the call binds to the GetBuffValue that
        // takes one.
        return static_cast<double>(a.GetBuffValue(NBuffType::IT_UltiOrder,
                                                  static_cast<const NAbilityBase::BuffList*>(nullptr), 0.0f));
    });
}

void NPanelChallengeIntroGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelChallengeIntroGui>(this);
}

// Switches the three battle screen groups together. Start hides them and the end of the
// presentation shows them; without a battle screen nothing happens.
void NPanelChallengeIntroGui::ShowBattleGui(bool show) const {
    if (NSceneGameRootGui* screen = NSceneGameRootGui::sm_Instance.Get()) {
        SetIntroShown(screen->m_GameGuiGroup, show);
        SetIntroShown(screen->m_DeckInfoGroup, show);
        SetIntroShown(screen->m_TacticalGroup, show);
    }
}

void NPanelChallengeIntroGui::Start() {
    NGuiBase::Start();
    ShowBattleGui(false);
    const NGameManager* battle = NGameManager::sm_GameManager.Get();
    // A friendly match shows no league standing, so both rank blocks are hidden. The presentation
    // still fills in their labels.
    if (battle && battle->GetGameMode() == NGameMode::PvPFriend) {
        SetIntroShown(m_MyRankInfo, false);
        SetIntroShown(m_EnemyRankInfo, false);
    }
    StartTask(UpdatePanelPvpRewardGui(), kPresentationTask);
    // The presentation runs at normal speed; OnDestroy brings back the acceleration chosen in the
    // game options.
    NSession::SetTimeScale(1.0f);
    UpdateSkillOrder();
}

void NPanelChallengeIntroGui::UpdateSkillOrder() {
    const NCardManager* mine = NDeckManager::sm_Instance.Get();
    const NCardManager* theirs = NEnemyManager::sm_Instance.Get();
    ShowIntroText(m_My.SkillOrder, SignedOrderText(SkillOrderSum(mine)));
    ShowIntroText(m_My.UltiOrder, SignedOrderText(UltiOrderSum(mine)));
    ShowIntroText(m_Enemy.SkillOrder, SignedOrderText(SkillOrderSum(theirs)));
    ShowIntroText(m_Enemy.UltiOrder, SignedOrderText(UltiOrderSum(theirs)));
    if (NChallengeOrderGui* order = m_ChallengeOrderGui.Get()) {
        const NUserInstance* user = NUserInstance::sm_Instance.Get();
        // The battle order is drawn only for user types above 4: type 4 hides the widget, type 5
        // shows and fills it. A missing user counts as not staff.
        const bool staff = user && static_cast<std::int32_t>(user->m_UserType) > 4;
        order->Owner().SetActive(staff);
        if (staff) {
            order->UpdateOrder();
        }
    }
}

// Loads the hero's model and puts it on the display. Both arguments are taken by value, so the
// coroutine keeps its own reference and its share of the hero while the load is pending. It ends
// at once if the display, the hero or the card data is missing.
eng::Task NPanelChallengeIntroGui::PoseLeaderCo(eng::Ref<NPlayer> display,
                                                std::shared_ptr<const NCardInstance> hero) {
    const NCardData* card = hero ? hero->CardData().get() : nullptr;
    if (!display || !card) {
        co_return;
    }
    std::shared_ptr<const NObjectTemplate> model;
    if (AssetLoader* loader = AssetLoader::sm_Instance.Get()) {
        // The callback writes into a local of this coroutine, which stays alive while the load is
        // awaited.
        std::function<void(std::shared_ptr<const NObjectTemplate>)> keep =
            [&model](std::shared_ptr<const NObjectTemplate> loaded) { model = std::move(loaded); };
        co_await loader->Load_Asset<NObjectTemplate>(card->GetModelPath(false, hero->IsSuccessor()), keep,
                                                     false, true, GameLoad::CachingType::Mortality_LoadStep);
    }
    // The load may take several frames, and the display can be destroyed in that time, so it is
    // resolved again before use.
    NPlayer* unit = display.Get();
    if (!unit) {
        co_return;
    }
    unit->BuildModel(model, 0, false);
    // The rim starts fully transparent; RefreshRenderer turns it opaque black once the model is
    // there.
    unit->SetRimColor({0.0f, 0.0f, 0.0f, 0.0f}, false);
    for (const eng::Ref<eng::SceneObject>& part : unit->ModelObjList()) {
        eng::SceneObject* object = part.Get();
        if (!object) {
            continue;
        }
        object->SetLocalScale({1.0f, 1.0f, 1.0f});
        for (eng::LodGroup* lod : object->GetComponentsInChildren<eng::LodGroup>(true)) {
            // The detail level is fixed at 0 first and the group then disabled, so that it no
            // longer picks a level itself.
            lod->ForceLod(0);
            lod->SetEnabled(false);
        }
    }
    if (NAiBase* ai = unit->m_Ai.Get()) {
        ai->AniState_Stand(1);
        ai->PlayAniState("idlestand", 0, 0.0f);
    }
}

eng::Task NPanelChallengeIntroGui::UpdatePanelPvpRewardGui() {
    // This waits one frame at most and then goes on whether or not the session and the league data
    // have turned up, which is why the steps below check for null.
    if (!NSession::Existing() || !NChallengeInven::sm_Instance.Get()) {
        co_await eng::NextFrame{};
    }
    // The heroes are named locals: a temporary made inside a co_await expression is destroyed twice by this
    // compiler, which took a reference from the title hero each time.
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    const std::shared_ptr<const NCardInstance> myHero = user ? user->MasterCardInst : nullptr;
    co_await PoseLeaderCo(m_MyLeaderPlayer, myHero);
    NChallengeInven* league = NChallengeInven::sm_Instance.Get();
    // Copying the shared pointer keeps this opponent alive through the load, even if the league
    // data is replaced meanwhile.
    const std::shared_ptr<NPvpEnemyInfo> enemy = league ? league->m_PvpEnemyInfo : nullptr;
    const std::shared_ptr<const NCardInstance> enemyHero = enemy ? enemy->m_MasterCardInst : nullptr;
    co_await PoseLeaderCo(m_EnemyLeaderPlayer, enemyHero);
    // Both loads have suspended the coroutine, so the league and the user are fetched afresh
    // rather than used through the earlier pointers.
    if ((league = NChallengeInven::sm_Instance.Get())) {
        if ((user = NUserInstance::sm_Instance.Get())) {
            // The player's label joins the name and the user number, so a player "Ann" numbered 42
            // reads "Ann(42)". Only the name is escaped, as it is the part that could contain
            // markup.
            ShowOwner(m_My, user->MasterCardInst.get(),
                      eng::TextFormat::Format("{0}({1})", eng::GuiLabel::EscapeMarkup(user->m_NickName()),
                                              NChallengeRankObjGui::MyUserSeq()),
                      league->m_PvpInfo.PvpPoint());
        }
        if (const std::shared_ptr<NPvpEnemyInfo>& rival = league->m_PvpEnemyInfo) {
            // Another player's name is shown as written, never read as markup.
            ShowOwner(m_Enemy, rival->m_MasterCardInst.get(), eng::GuiLabel::EscapeMarkup(rival->m_NickName),
                      rival->m_PvpPoint);
        }
    }
    const NConstants* constants = NConstants::sm_Instance.Get();
    const int intro = constants ? constants->Social_Intro : 0;
    NPlayer* mine = m_MyLeaderPlayer.Get();
    // The player's hero greets first, and the pause belongs to that greeting: without the hero's
    // AI the opponent greets straight away. With both waits at their default of 1 second, the
    // panel closes about 2 seconds after the first greeting.
    if (NAiBase* ai = mine ? mine->m_Ai.Get() : nullptr) {
        ai->AniState_Social(intro);
        co_await eng::Seconds(m_IntroWaitTime);
    }
    NPlayer* theirs = m_EnemyLeaderPlayer.Get();
    if (NAiBase* ai = theirs ? theirs->m_Ai.Get() : nullptr) {
        ai->AniState_Social(intro);
    }
    co_await eng::Seconds(m_CloseWaitTime);
    eng::World::Destroy(&Owner());
    ShowBattleGui(true);
    if (NDeckManager* deck = NDeckManager::sm_Instance.Get()) {
        deck->ShowDeckGauge(true);
    }
}

// The models appear at some point after the presentation has asked for them, so both displays are
// checked every frame, each with its own flag.
void NPanelChallengeIntroGui::Update() {
    RefreshRenderer(m_MyLeaderPlayer, m_MyModelRenderer);
    RefreshRenderer(m_EnemyLeaderPlayer, m_EnemyModelRenderer);
}

void NPanelChallengeIntroGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (const NGameOption* options = NGameOption::sm_Instance.Get()) {
        NSession::SetTimeScale(options->GameAcceleration());
    }
    if (NRealTurnGameManager* battle = NRealTurnGameManager::sm_RtInstance.Get()) {
        // The opening task is started on the battle manager, not on this panel, so it goes on
        // after the panel is destroyed.
        battle->StartTask(battle->IntroWaveCo_BattleBeginCo(0.5f));
    }
    StopTask(kPresentationTask);
    // The shared reference is cleared only if it still points here; a newer panel that registered
    // itself in Awake stays registered.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// The buttons find these two methods by name through ENG_OPERATIONS, so renaming one means
// changing it there too. The battle manager does the actual scene change.
void NPanelChallengeIntroGui::OnClick_ToPvp() {
    if (NGameManager* battle = NGameManager::sm_GameManager.Get()) {
        battle->ChangePreStage();
    }
}

void NPanelChallengeIntroGui::OnClick_ToLobby() {
    if (NGameManager* battle = NGameManager::sm_GameManager.Get()) {
        battle->ChangeToLobby();
    }
}
