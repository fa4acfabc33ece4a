// The staged reward presentation: the rewards sorted into their stages, "next" wanted only while more
// follows, and the result buttons at the end.
#include "client/app/NApplication.h"
#include "client/base/NConfigManager.h"
#include "client/app/NMainCamera.h"
#include "client/base/NUtil.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/screen/results/NGameResultButtonContainer.h"
#include "client/battle/screen/results/NGameRewardDirectGui.h"
#include "client/battle/screen/results/NPanelSimpleRewardDirectGui.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/battle/units/NPlayer.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NUINumberCounter.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/modes/NRepeatGameInven.h"
#include "client/net/session/NSession.h"
#include "client/wire/NetGameResultInfo.h"
#include "client/resources/NObjectTemplate.h"
#include "client/social/chat/NChatWindowGui.h"
#include "client/social/chat/NPanelChannelWindow.h"
#include "engine/cinema/CutScene.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiDragScrollView.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPanel.h"
#include "engine/gui/GuiTesting.h"
#include "engine/gui/GuiTweenAlpha.h"
#include "engine/gui/GuiTweenScale.h"
#include "engine/input/Input.h"
#include "tests/client/battle/BattleFixture.h"
#include "tests/client/battle/UnitRows.h"
#include "tests/client/battle/screen/ResultRewards.h"
#include "tests/support/ItemRows.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using S = NGameState;
using R = NRewardReposit;
using W = NRewardWay;

using resulttest::Reward;

class StagedRewardTest : public battletest::BattleTest {
protected:
    NGameRewardDirectGui* Open(std::vector<NetRewardData> rewards) {
        MakeBattle(NGameMode::Adventure, S::NGameState_GameReward);
        auto info = std::make_shared<NetGameResultInfo>();
        info->reward_data_list = std::move(rewards);
        NStageInstance::sm_Instance->ResultGameData().SetbaseInfo(info);
        eng::SceneObject* object = NObjectTemplate::Find(NGameRewardDirectGui::kPath)->Instantiate();
        eng::testing::RunFrames(1);
        return object->GetComponent<NGameRewardDirectGui>();
    }
    static bool ButtonsShown(const NGameRewardDirectGui& direct) {
        const NGameResultButtonContainer* row = direct.m_ButtonContainer.Get();
        return row && row->m_ButtonContainer.Get() && row->m_ButtonContainer.Get()->ActiveSelf();
    }
    // Runs frames until "next" is wanted or the buttons show; how many entries waited for "next".
    static int PressThrough(NGameRewardDirectGui& direct) {
        int waits = 0;
        for (int frame = 0; frame < 200 && !ButtonsShown(direct); ++frame) {
            eng::testing::RunFrames(1);
            if (direct.NextButtonShown() && !direct.m_NextSignal) {
                ++waits;
                direct.OnNextSignal();
            }
        }
        return waits;
    }
};

TEST_F(StagedRewardTest, RewardsAreSortedIntoTheirStages) {
    std::vector<NetRewardData> cards, items, rubys, golds;
    NGameRewardDirectGui::SplitReward(
        {Reward(R::GoldInven, W::Clear, 100), Reward(R::GoldInven, W::Drop, 30),
         Reward(R::HonorInven, W::Drop, 5), Reward(R::CardInven, W::Drop, 1, 11),
         Reward(R::ItemInven, W::Drop, 2, 900), Reward(R::RubyInven, W::Drop, 7),
         Reward(R::GoldInven, W::Drop, 20), Reward(R::CrystalInven, W::Drop, 3)},
        cards, items, rubys, golds);
    ASSERT_EQ(cards.size(), 1u);
    ASSERT_EQ(rubys.size(), 1u);
    // Clear gold stands in the reward panel's breakdown, never here.
    ASSERT_EQ(golds.size(), 2u);
    EXPECT_EQ(golds[0].RewardCount, 30u);
    // Items first, then honour, then crystals.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].RewardReposit, R::ItemInven);
    EXPECT_EQ(items[1].RewardReposit, R::HonorInven);
    EXPECT_EQ(items[2].RewardReposit, R::CrystalInven);
}

TEST_F(StagedRewardTest, NextIsWantedOnlyWhileMoreFollows) {
    struct Case {
        std::vector<NetRewardData> rewards;
        int waits;
    };
    const Case cases[] = {
        // Drop gold alone: nothing follows, the buttons show at once.
        {{Reward(R::GoldInven, W::Drop, 50)}, 0},
        // Two entries of drop gold: the first goes on without a wait, nothing follows the second.
        {{Reward(R::GoldInven, W::Drop, 50), Reward(R::GoldInven, W::Drop, 20)}, 0},
        // Items followed by heroes: each item waits, the last hero never.
        {{Reward(R::HonorInven, W::Drop, 5), Reward(R::CrystalInven, W::Drop, 3),
          Reward(R::CardInven, W::Drop, 1, 11), Reward(R::CardInven, W::Drop, 1, 12)},
         3},
        // Gold before rubies waits once; the last ruby does not.
        {{Reward(R::GoldInven, W::Drop, 50), Reward(R::RubyInven, W::Drop, 7)}, 1},
    };
    for (const Case& c : cases) {
        NGameRewardDirectGui* direct = Open(c.rewards);
        ASSERT_NE(direct, nullptr);
        EXPECT_EQ(PressThrough(*direct), c.waits) << c.rewards.size();
        EXPECT_TRUE(ButtonsShown(*direct));
        EXPECT_FALSE(direct->NextButtonShown());
        eng::World::DestroyImmediate(&direct->Owner());
        eng::World::DestroyImmediate(&NGameManager::sm_GameManager->Owner());
    }
}

TEST_F(StagedRewardTest, TheRepeatStatePressesNextByItself) {
    auto* repeat = eng::SceneObject::Create("Repeat")->AddComponent<NRepeatGameInven>();
    repeat->StartRepeatGame(NGameMode::Adventure);
    NGameRewardDirectGui* direct =
        Open({Reward(R::HonorInven, W::Drop, 5), Reward(R::CrystalInven, W::Drop, 3)});
    eng::testing::RunFrames(2);
    ASSERT_TRUE(direct->NextButtonShown());
    eng::testing::RunFrames(static_cast<std::int64_t>(direct->m_ContinueTime / 0.1f) + 5, 0.1f);
    EXPECT_TRUE(ButtonsShown(*direct));
}

TEST_F(StagedRewardTest, RankMarksShowBelowTheGrade) {
    NGameRewardDirectGui* direct = Open({});
    eng::SceneObject& marks = direct->m_GridRank.Get()->Owner();
    direct->ShowRank(3);
    // As the game has always drawn it: marks 0 and 1 for grade 3.
    for (int i = 0; i < marks.ChildCount(); ++i) {
        EXPECT_EQ(marks.GetChild(i)->ActiveSelf(), i + 1 < 3) << i;
    }
}

// A result of every stage: drop gold, a stackable stone, rubies and hero 1001, each with its row, the hero
// with a model; the presentation opened under the scene's interface camera, as the battle pushes it.
class StagedRewardStagesTest : public StagedRewardTest {
protected:
    static constexpr std::uint32_t kGoldRow = 9001;
    static constexpr std::uint32_t kStoneRow = 710;
    static constexpr std::uint32_t kRubyRow = 9002;
    static constexpr std::uint32_t kHero = 1001;
    static constexpr const char* kHeroModel = "bundle/model/reward_hero.prefab";

    void SetUp() override {
        StagedRewardTest::SetUp();
        NDataManager* data = NDataManager::sm_Instance.Get();
        if (!data) {
            data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        }
        NItemData gold = testsupport::ItemRow(kGoldRow, NItemType::Material, NItemUseType::Count);
        gold.m_ItemGrade = 2;
        NItemData stone = testsupport::ItemRow(kStoneRow, NItemType::Material, NItemUseType::Count, 99999);
        stone.m_ItemGrade = 3;
        NItemData ruby = testsupport::ItemRow(kRubyRow, NItemType::Material, NItemUseType::Count);
        testsupport::SetItemRows(*data, {gold, stone, ruby});
        testsupport::SetUnitRows(*data);
        data->m_StringDataMap.Insert(77, std::make_shared<std::string>(kHeroModel));
        data->m_StringDataLoad = true;
        auto hero = std::make_shared<NCardData>(*data->FindCardData(kHero));
        hero->m_ModelPath = 77;
        testsupport::SetTableRows(data->m_CardDataLoad, data->m_CardDataMap, {*hero}, &NCardData::m_CardIndex);
        const std::string lobbyModel = NCardData::LobbyModelPath(kHeroModel);
        NObjectTemplate::Register(lobbyModel, "", [](eng::SceneObject& root) {
            eng::SceneObject::Create("HeroModel", &root);
        });
    }

    static std::vector<NetRewardData> EveryStage() {
        return {Reward(R::GoldInven, W::Drop, 50, kGoldRow), Reward(R::ItemInven, W::Drop, 4, kStoneRow),
                Reward(R::RubyInven, W::Drop, 7, kRubyRow), Reward(R::CardInven, W::Drop, 1, kHero)};
    }

    NGameRewardDirectGui* OpenUnderTheCamera(std::vector<NetRewardData> rewards,
                                             std::vector<NetRewardData> events = {}) {
        NGameManager* battle = MakeBattle(NGameMode::Adventure, S::NGameState_GameReward);
        auto info = std::make_shared<NetGameResultInfo>();
        info->reward_data_list = std::move(rewards);
        info->event_reward_data_list = std::move(events);
        NStageInstance::sm_Instance->ResultGameData().SetbaseInfo(info);
        eng::SceneObject* object = NObjectTemplate::Find(NGameRewardDirectGui::kPath)->Instantiate(battle->UI_Cam());
        return object->GetComponent<NGameRewardDirectGui>();
    }

    // The session's stages as a battle entered from the adventure map leaves them; null without a session.
    static NSession* InTheBattleScene() {
        NSession* session = NSession::sm_Session();
        if (session) {
            session->ClearSceneStage();
            session->PushSceneStage(NSceneStage::SceneStage_Lobby);
            session->PushSceneStage(NSceneStage::SceneStage_Aventure);
            session->PushSceneStage(NSceneStage::SceneStage_Game);
            session->SetCurrentStage(NSceneStage::SceneStage_Game);
            session->SetToSceneStage(NSceneStage::SceneStage_None);
        }
        return session;
    }

    // Runs until "next" is wanted or the result buttons show, at most a few seconds.
    static void RunToTheWait(NGameRewardDirectGui& direct) {
        eng::testing::RunUntil(
            [&direct] { return ButtonsShown(direct) || (direct.NextButtonShown() && !direct.m_NextSignal); },
            300);
    }
};

// Each stage in its order shows its own group alone, its own chest (or the card effect) as the one spawned
// effect under its spawn point, its replayed cut-scene and its panel fading in from nothing.
TEST_F(StagedRewardStagesTest, StagesPlayInOrderEachWithItsEffectCutsceneAndFade) {
    NGameRewardDirectGui* direct = OpenUnderTheCamera(EveryStage());
    using Field = eng::Ref<eng::SceneObject> NGameRewardDirectGui::*;
    using Scene = eng::Ref<eng::CutScene> NGameRewardDirectGui::*;
    using Fade = eng::Ref<eng::GuiTweenAlpha> NGameRewardDirectGui::*;
    struct Case {
        const char* stage;
        Field group;
        Field spawn;
        const char* effect;
        Scene cutscene;
        Fade fade;  // null: the hero stage fades nothing
        const char* caption;  // a part of the caption
    };
    const Case cases[] = {
        {"gold", &NGameRewardDirectGui::m_GoldRenderObj, &NGameRewardDirectGui::m_GoldEffSpawn,
         "fx_reward_gold_chestBox", &NGameRewardDirectGui::m_CutsceneGold, &NGameRewardDirectGui::m_TwAlphaGold,
         "50"},
        {"items", &NGameRewardDirectGui::m_ItemRenderObj, &NGameRewardDirectGui::m_ItemEffSpawn,
         "fx_reward_item_chestBox", &NGameRewardDirectGui::m_CutsceneItem, &NGameRewardDirectGui::m_TwAlphaItem,
         ""},
        {"rubies", &NGameRewardDirectGui::m_RubyRenderObj, &NGameRewardDirectGui::m_RubyEffSpawn,
         "fx_reward_ruby_chestBox", &NGameRewardDirectGui::m_CutsceneRuby, &NGameRewardDirectGui::m_TwAlphaRuby,
         ""},
        {"heroes", &NGameRewardDirectGui::m_PlayerRenderObj, &NGameRewardDirectGui::m_PlayerEffSpawn,
         "NCardEffectPreFab", &NGameRewardDirectGui::m_CutscenePlayer, nullptr, ""},
    };
    const Field groups[] = {&NGameRewardDirectGui::m_GoldRenderObj, &NGameRewardDirectGui::m_ItemRenderObj,
                            &NGameRewardDirectGui::m_RubyRenderObj, &NGameRewardDirectGui::m_PlayerRenderObj};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        RunToTheWait(*direct);
        for (const Field group : groups) {
            EXPECT_EQ((direct->*group)->ActiveSelf(), group == c.group);
        }
        const eng::SceneObject* effect = direct->m_SpawnEffObj.Get();
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->Name(), c.effect);
        EXPECT_EQ(effect->Parent(), (direct->*c.spawn).Get());
        EXPECT_EQ((direct->*c.spawn)->ChildCount(), 1) << "the chest spawned twice stands once";
        EXPECT_EQ(effect->Layer(), eng::Layers::NameToLayer("GuiPlayer"));
        EXPECT_EQ((direct->*c.cutscene)->State(), eng::CutSceneState::Playing);
        EXPECT_NE(direct->m_TxCaption->Text().find(c.caption), std::string::npos) << direct->m_TxCaption->Text();
        const bool waits = !ButtonsShown(*direct);
        // Every stage but the last waits, its "next" fading in from nothing with the stage's panel.
        if (c.fade) {
            EXPECT_LT((direct->*c.fade)->Value(), 1.0f);
        }
        if (waits) {
            EXPECT_LT(direct->m_NextPanel->Alpha(), 1.0f);
        }
        eng::testing::RunFrames(30);
        if (c.fade) {
            EXPECT_FLOAT_EQ((direct->*c.fade)->Value(), 1.0f);
        }
        if (waits) {
            EXPECT_FLOAT_EQ(direct->m_NextPanel->Alpha(), 1.0f);
            direct->OnNextSignal();
        }
    }
    // The one spawned effect at a time: the earlier stages' chests are gone.
    EXPECT_EQ(direct->m_GoldEffSpawn->ChildCount() + direct->m_ItemEffSpawn->ChildCount() +
                  direct->m_RubyEffSpawn->ChildCount(),
              0);
    // The hero's figure stands with its card, at full life.
    const NPlayer* figure = direct->m_RewardPlayer.Get();
    ASSERT_NE(figure, nullptr);
    ASSERT_NE(figure->CardInst(), nullptr);
    EXPECT_EQ(figure->CardInst()->CardIndex(), kHero);
    EXPECT_TRUE(figure->ExistModel());
    EXPECT_EQ(figure->m_Ability->Hp(), figure->m_Ability->GetTotalLifeMax());
    ASSERT_NE(direct->m_RewardCardInfo->Card_Data(), nullptr);
    EXPECT_EQ(direct->m_RewardCardInfo->Card_Data()->m_CardIndex, static_cast<int>(kHero));
    EXPECT_TRUE(ButtonsShown(*direct));
}

// The item chest draws the entry it opens on: its own widget shows the row and its count label the count.
TEST_F(StagedRewardStagesTest, TheItemChestCarriesTheEntry) {
    NGameRewardDirectGui* direct = OpenUnderTheCamera({Reward(R::ItemInven, W::Drop, 4, kStoneRow),
                                                       Reward(R::ItemInven, W::Drop, 5, kStoneRow)});
    RunToTheWait(*direct);
    const NUpdateItemInfo* carried = direct->m_SpawnEffObj->GetComponentInChildren<NUpdateItemInfo>(true);
    ASSERT_NE(carried, nullptr);
    EXPECT_EQ(direct->m_UpdateItemInfo.Get(), carried);
    ASSERT_NE(carried->Item_Data(), nullptr);
    EXPECT_EQ(carried->Item_Data()->m_ItemIndex, static_cast<int>(kStoneRow));
    // A stackable item's two entries are one, with the summed count, on the chest's count label.
    EXPECT_EQ(direct->m_TxItemCount.Get(), carried->TxCount.Get());
    EXPECT_EQ(carried->TxCount->Text(), "x9");
    EXPECT_TRUE(ButtonsShown(*direct));
}

// Rewards of the event list are presented, but the look-ahead reads the main list only: the gold before an
// event's rubies does not wait. With the level-cap flag the notice comes after the last entry, with the
// result buttons.
TEST_F(StagedRewardStagesTest, EventRewardsFollowUnannouncedAndTheCapNoticeComesLast) {
    for (const bool capped : {false, true}) {
        SCOPED_TRACE(capped ? "capped" : "not capped");
        NGameRewardDirectGui* direct = OpenUnderTheCamera({Reward(R::GoldInven, W::Drop, 50, kGoldRow)},
                                                          {Reward(R::RubyInven, W::Drop, 7, kRubyRow)});
        NStageInstance::sm_Instance->ResultGameData().m_IsBonusExcess = capped;
        EXPECT_EQ(PressThrough(*direct), 0);
        EXPECT_TRUE(direct->m_RubyRenderObj->ActiveSelf()) << "the event's rubies were shown last";
        EXPECT_EQ(direct->m_TxRubyCount->Number(), 7);
        EXPECT_EQ(NOkMessageBox::sm_OkMessageBox.Get() != nullptr, capped);
        NOkMessageBox::CloseMessageBox();
        eng::World::DestroyImmediate(&direct->Owner());
        eng::World::DestroyImmediate(&NGameManager::sm_GameManager->Owner());
    }
}

// The presentation stands alone: the battle camera and every other screen under the interface camera are
// hidden, the presentation itself is not.
TEST_F(StagedRewardStagesTest, TheBattleCameraAndTheOtherScreensAreHidden) {
    eng::SceneObject* camera = eng::SceneObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    auto* controller = camera->AddComponent<NMainCamera>();
    NGameManager* battle = MakeBattle(NGameMode::Adventure, S::NGameState_GameReward);
    battle->m_MainCamera = eng::Ref<NMainCamera>(controller);
    eng::SceneObject* panel = eng::SceneObject::Create("NPanelRewardGuiPreFab", battle->UI_Cam());
    eng::World::DestroyImmediate(&battle->Owner());

    NGameRewardDirectGui* direct = OpenUnderTheCamera({Reward(R::GoldInven, W::Drop, 50, kGoldRow)});
    eng::testing::RunFrames(1);
    EXPECT_FALSE(camera->ActiveSelf());
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_TRUE(direct->Owner().ActiveInHierarchy());
    direct->ShowAnotherGui(true);
    EXPECT_TRUE(panel->ActiveSelf());
}

// "Next" (a tap, the back key, the repeat state's own press) moves on while the control shows; once the
// result buttons show it leaves the battle for the screen before it, and never before.
TEST_F(StagedRewardStagesTest, NextMovesOnThenLeavesForTheScreenBeforeTheBattle) {
    NGameRewardDirectGui* direct = OpenUnderTheCamera({Reward(R::GoldInven, W::Drop, 50, kGoldRow),
                                                       Reward(R::RubyInven, W::Drop, 7, kRubyRow)});
    NSession* session = InTheBattleScene();
    ASSERT_NE(session, nullptr);
    RunToTheWait(*direct);
    ASSERT_TRUE(direct->NextButtonShown());
    direct->OnNextSignal();
    EXPECT_EQ(session->SceneStageStack().size(), 3u) << "the gold's next only moves on";
    RunToTheWait(*direct);
    ASSERT_TRUE(ButtonsShown(*direct));
    direct->OnNextSignal();
    EXPECT_EQ(session->ToSubSceneStage(), NSceneStage::SceneStage_Aventure);
}

// The back key on the presentation: past the battle's fail state (as whenever rewards are presented) it
// leaves the battle at once, before any dialog closes; short of it the presentation pushed as a dialog is
// closed like any dialog, and one on no dialog stack has its "next" pressed.
TEST_F(StagedRewardStagesTest, TheBackKeyLeavesTheBattleClosesOrPressesNext) {
    struct Case {
        NGameState state;
        bool pushed;
        bool leaves;
        bool closes;
    };
    // The leaving case last: its scene change takes the scene's objects with it.
    const Case cases[] = {{S::NGameState_GameFail, false, false, false},
                          {S::NGameState_GameFail, true, false, true},
                          {S::NGameState_GameReward, true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.state)) + (c.pushed ? " pushed" : ""));
        const std::vector<NetRewardData> rewards = {Reward(R::GoldInven, W::Drop, 50, kGoldRow),
                                                    Reward(R::RubyInven, W::Drop, 7, kRubyRow)};
        NGameRewardDirectGui* direct = OpenUnderTheCamera(rewards);
        NGameManager* battle = NGameManager::sm_GameManager.Get();
        if (c.pushed) {
            eng::World::DestroyImmediate(&direct->Owner());
            direct = battle->PushDialog(NGameRewardDirectGui::kPath, GameLoad::CachingType::Mortality_LoadStep)
                         ->GetComponent<NGameRewardDirectGui>();
        }
        NSession* session = InTheBattleScene();
        ASSERT_NE(session, nullptr);
        auto* app = eng::SceneObject::Create("Application")->AddComponent<NApplication>();
        RunToTheWait(*direct);
        ASSERT_TRUE(direct->NextButtonShown());
        battle->m_GameState = c.state;
        const eng::Ref<NGameRewardDirectGui> shown(direct);

        // The battle's loading block is long gone when rewards are presented.
        std::erase_if(battle->m_DialogList, [direct](const eng::Ref<NGuiBase>& dialog) {
            if (NGuiBase* other = dialog.Get(); other && other != direct) {
                eng::World::DestroyImmediate(&other->Owner());
                return true;
            }
            return !dialog;
        });
        eng::Input::KeyDown(eng::KeyCode::Escape);
        eng::testing::RunFrames(1);
        EXPECT_EQ(session->ToSubSceneStage(),
                  c.leaves ? NSceneStage::SceneStage_Aventure : NSceneStage::SceneStage_None);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->m_NextSignal, !c.leaves && !c.closes) << "the gold's next was pressed";
        if (!c.leaves) {
            EXPECT_EQ(session->SceneStageStack().size(), 3u);
            // A dialog closes behind its closing fade.
            eng::testing::RunFrames(120);
            EXPECT_EQ(shown.Get() == nullptr, c.closes);
        }
        eng::World::DestroyImmediate(&app->Owner());
        if (NGameRewardDirectGui* left = shown.Get()) {
            eng::World::DestroyImmediate(&left->Owner());
        }
        eng::World::DestroyImmediate(&battle->Owner());
    }
}

// The battle's chat windows take the back key before the presentation: the channel window, then the chat
// window, each closes and the battle stays.
TEST_F(StagedRewardStagesTest, TheBackKeyClosesTheBattlesChatWindowsFirst) {
    NGameRewardDirectGui* direct = OpenUnderTheCamera({Reward(R::GoldInven, W::Drop, 50, kGoldRow)});
    NSession* session = InTheBattleScene();
    ASSERT_NE(session, nullptr);
    eng::SceneObject::Create("Application")->AddComponent<NApplication>();
    RunToTheWait(*direct);
    auto* chat = eng::SceneObject::Create("NChatWindowGui", NGameManager::sm_GameManager->UI_Cam())
                     ->AddComponent<NChatWindowGui>();
    auto* channels = eng::SceneObject::Create("NPanelChannelWindow", NGameManager::sm_GameManager->UI_Cam())
                         ->AddComponent<NPanelChannelWindow>();
    const eng::Ref<NChatWindowGui> chatShown(chat);
    const eng::Ref<NPanelChannelWindow> channelsShown(channels);
    for (const bool channelsFirst : {true, false}) {
        SCOPED_TRACE(channelsFirst ? "channel window" : "chat window");
        eng::Input::KeyDown(eng::KeyCode::Escape);
        eng::testing::RunFrames(60);
        EXPECT_FALSE(channelsShown);
        EXPECT_EQ(chatShown.Get() == nullptr, !channelsFirst);
        EXPECT_EQ(session->ToSubSceneStage(), NSceneStage::SceneStage_None) << "the battle stays";
    }
}

// The switch buttons: the one toward the other form shows; its question's yes saves the other form and
// hides the button, a no changes nothing; the presentation on show goes on in its own form.
TEST_F(StagedRewardStagesTest, TheSwitchButtonsAskAndSaveTheOtherForm) {
    struct Case {
        bool simple;  // the saved form when the presentation opens
        bool yes;
    };
    for (const Case c : {Case{false, true}, Case{false, false}, Case{true, true}, Case{true, false}}) {
        SCOPED_TRACE(std::string(c.simple ? "simple" : "detailed") + (c.yes ? " yes" : " no"));
        NConfigManager::SetSimpleReward(c.simple);
        NGameRewardDirectGui* direct = OpenUnderTheCamera(EveryStage());
        RunToTheWait(*direct);
        eng::SceneObject* shown = (c.simple ? direct->m_BtnShowDetailObj : direct->m_BtnShowSimpleObj).Get();
        eng::SceneObject* other = (c.simple ? direct->m_BtnShowSimpleObj : direct->m_BtnShowDetailObj).Get();
        ASSERT_TRUE(shown && other);
        EXPECT_TRUE(shown->ActiveSelf());
        EXPECT_FALSE(other->ActiveSelf());

        ASSERT_TRUE(eng::testing::TapWidget(shown->Path()));
        NMessageBoxYesNo* box = NMessageBoxYesNo::sm_Instance.Get();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->MESSAGE(), NUtil::Localize(c.simple ? "Label_To_DetailReward" : "Label_To_SimpleReward"));
        ASSERT_TRUE(eng::testing::TapWidget(box->Owner().Path() + (c.yes ? "/Btn_Yes" : "/Btn_No")));
        eng::testing::RunFrames(2);
        EXPECT_EQ(NConfigManager::SimpleReward(), c.yes ? !c.simple : c.simple);
        EXPECT_EQ(shown->ActiveSelf(), !c.yes);
        // The detailed form plays on whichever form is saved now.
        EXPECT_TRUE(direct->NextButtonShown());
        EXPECT_EQ(PressThrough(*direct), 3);
        EXPECT_TRUE(ButtonsShown(*direct));
        eng::World::DestroyImmediate(&direct->Owner());
        eng::World::DestroyImmediate(&NGameManager::sm_GameManager->Owner());
    }
    NConfigManager::SetSimpleReward(false);
}

}  // namespace

namespace {

class SimpleRewardTest : public StagedRewardTest {
protected:
    NPanelSimpleRewardDirectGui* OpenSimple(std::vector<NetRewardData> rewards) {
        MakeBattle(NGameMode::Adventure, S::NGameState_GameReward);
        auto info = std::make_shared<NetGameResultInfo>();
        info->reward_data_list = std::move(rewards);
        NStageInstance::sm_Instance->ResultGameData().SetbaseInfo(info);
        eng::SceneObject* object = NObjectTemplate::Find(NPanelSimpleRewardDirectGui::kPath)->Instantiate();
        eng::testing::RunFrames(1);
        return object->GetComponent<NPanelSimpleRewardDirectGui>();
    }
};

TEST_F(SimpleRewardTest, TotalsShowAtOnceAndEntriesFollowAMomentApart) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
    }
    constexpr std::uint32_t kStone = 710;
    testsupport::SetItemRows(*data,
                             {testsupport::ItemRow(kStone, NItemType::Material, NItemUseType::Count, 99999)});

    // Drop gold and rubies only: both totals and the buttons at once.
    NPanelSimpleRewardDirectGui* simple =
        OpenSimple({Reward(R::GoldInven, W::Drop, 40), Reward(R::RubyInven, W::Drop, 7),
                    Reward(R::GoldInven, W::Clear, 90)});
    eng::testing::RunFrames(1);
    EXPECT_TRUE(ButtonsShown(*simple));
    EXPECT_EQ(simple->m_DropGoldCount->Number(), 40);
    EXPECT_EQ(simple->m_ClearGoldCount->Number(), 90);
    EXPECT_EQ(simple->m_TxRubyCount->Number(), 7);
    EXPECT_TRUE(simple->m_RubyRenderObj->ActiveSelf());
    eng::World::DestroyImmediate(&simple->Owner());
    eng::World::DestroyImmediate(&NGameManager::sm_GameManager->Owner());

    // Two items: each added 0.3 s apart before the buttons, with its whole count.
    simple = OpenSimple({Reward(R::ItemInven, W::Drop, 70000, kStone), Reward(R::HonorInven, W::Drop, 5, 0)});
    eng::testing::RunFrames(1, 0.1f);
    EXPECT_FALSE(ButtonsShown(*simple));
    EXPECT_EQ(simple->m_GridItem->Owner().ChildCount(), 1);
    // The entry pops in from 1.4 times its size and drags the item list.
    const eng::SceneObject* popped = simple->m_GridItem->Owner().GetChild(0);
    const auto* pop = popped->GetComponent<eng::GuiTweenScale>();
    ASSERT_NE(pop, nullptr);
    EXPECT_FLOAT_EQ(pop->From().x, 1.4f * pop->To().x);
    const auto* drag = popped->GetComponent<eng::GuiDragScrollView>();
    ASSERT_NE(drag, nullptr);
    EXPECT_EQ(drag->ScrollView(), simple->m_ScrollViewItem.Get());
    eng::testing::RunFrames(4, 0.1f);
    EXPECT_TRUE(ButtonsShown(*simple));
    const NUpdateItemInfo* first = simple->m_GridItem->Owner().GetChild(0)->GetComponent<NUpdateItemInfo>();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->Item_Inst(), nullptr);
    EXPECT_EQ(first->Item_Inst()->ItemCount(), 70000);
    const std::string shown = first->TxCount->Text();
    EXPECT_EQ(shown.find("4464"), std::string::npos) << shown;
    EXPECT_TRUE(shown.find("70000") != std::string::npos || shown.find("70,000") != std::string::npos)
        << shown;
}

}  // namespace
