// The heroes' emotions: checks by chance, level and life, the blocks after a failed check, the partner-in
// emotion of a side that has placed its units, and its buff in the battle power of a deck.
#include "client/battle/NBattleContent.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/units/NCardEmotionIconGui.h"
#include "client/battle/units/NCardEmotionManager.h"
#include "client/battle/units/NModelEmotion.h"
#include "client/data/NCutSceneData.h"
#include "client/heroes/NRtHeroManager.h"
#include "client/heroes/NSceneHeroV3RootGui.h"
#include "client/net/session/NSession.h"
#include "client/tutorial/NCutSceneDirector.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"
#include "engine/gui/GuiSprite.h"
#include "tests/client/battle/TeamFixture.h"
#include "tests/support/BattleAttempt.h"

#include <gtest/gtest.h>

namespace {

using team::Hero;
using Line = NCardEmotionData::NCardEmotion;

// Serves as both card index and card group, so a hero made from this row finds the emotion set
// that SetLines stores under the group.
constexpr int kHeroRow = 3000;
constexpr int kEmotionBuff = 41001;

// Heroes of row 3000 (card group 3000), the emotion buff row and an emotion manager.
class CardEmotionTest : public team::TeamFixture {
protected:
    void SetUp() override {
        TeamFixture::SetUp();
        NCardData row;
        row.m_CardIndex = kHeroRow;
        row.m_CardGroup = kHeroRow;
        SetCardRows({row});
        team::SetBuffRows(*m_Data, {kEmotionBuff});
        m_Emotions = eng::SceneObject::Create("Emotions")->AddComponent<NCardEmotionManager>();
    }

    // Emotion sets are keyed by card group. The table is given a single set, so a test must pass
    // all the lines it needs in one call.
    void SetLines(std::vector<Line> lines) {
        NCardEmotionData set;
        set.m_CardGroup = kHeroRow;
        set.m_EmotionList = std::move(lines);
        testsupport::SetTableRows(m_Data->m_CardEmotionLoad, m_Data->m_CardEmotionDataMap, {set},
                                  &NCardEmotionData::m_CardGroup);
    }
    // The buff is looked up in the data manager, so the buff rows must be in place first; SetUp
    // sees to that. Level 0 leaves the line open to the level 1 heroes that Unit makes by default.
    Line MakeLine(NEmotion emotion, float chance, int level = 0) const {
        Line line;
        line.m_Emotion = emotion;
        line.m_Chance = chance;
        line.m_Level = level;
        line.m_Buff = m_Data->FindBuffData(kEmotionBuff);
        return line;
    }
    // Life is forced to 1000 of 1000, so a tenth of life is exactly 100 and a test can set hit
    // points right at the limit for fear.
    NPlayer* Unit(std::uint64_t seq, int level = 1) {
        auto hero = Hero(seq, kHeroRow);
        hero->SetLevel(level);
        NPlayer* unit = MakeUnit(hero, NTeamFlag::User);
        unit->m_Ability->SetForceHpMax(1000);
        unit->m_Ability->SetHp(1000);
        return unit;
    }

    NCardEmotionManager* m_Emotions = nullptr;
};

TEST_F(CardEmotionTest, ACheckQueuesByChanceLevelAndLifeAndBlocksOnlyWhenItRollsAndFails) {
    struct Case {
        const char* name;
        NEmotion lineEmotion;
        float chance;
        int lineLevel;
        NEmotion checked;
        // A forced check has a fixed outcome in these cases: the 0.5 line is expected to fail and
        // the 1.0 line to pass.
        bool force;
        std::int64_t hp;  // of 1000
        bool queued;
        // Separate from queued because a check can end with neither. A line above the hero's
        // level, a missing line or too much life stops it before the roll, and then no block is
        // left.
        bool blocked;
    };
    const NEmotion In = NEmotion::PartnerIn;
    // The two fear cases stand on either side of the limit. 110 of 1000 is 0.11 and too much,
    // while 100 of 1000 is exactly 0.1 and counts as frightened.
    const Case cases[] = {
        {"a forced check of a 0.5 line fails", In, 0.5f, 0, In, true, 1000, false, true},
        {"a forced check of a 1.0 line passes", In, 1.0f, 0, In, true, 1000, true, false},
        {"a line of chance 0 never passes", NEmotion::IdleTalk, 0.0f, 0, NEmotion::IdleTalk, false, 1000,
         false, true},
        {"a hero below the line's level feels nothing", In, 1.0f, 5, In, true, 1000, false, false},
        {"no line for the emotion", In, 1.0f, 0, NEmotion::Go, false, 1000, false, false},
        {"fear above a tenth of life", NEmotion::Fear, 1.0f, 0, NEmotion::Fear, false, 110, false, false},
        {"fear at a tenth of life", NEmotion::Fear, 1.0f, 0, NEmotion::Fear, false, 100, true, false},
    };
    for (const Case& c : cases) {
        // SetUp is called for each case to get a new emotion manager, so lines queued or blocks
        // left by one case are not counted in the next.
        SetUp();
        SetLines({MakeLine(c.lineEmotion, c.chance, c.lineLevel)});
        NPlayer* unit = Unit(1);
        unit->m_Ability->SetHp(c.hp);
        m_Emotions->CheckFeelEmotion(unit, c.checked, c.force, nullptr, true);
        EXPECT_EQ(m_Emotions->m_CardEmotionList.size(), c.queued ? 1u : 0u) << c.name;
        EXPECT_EQ(m_Emotions->m_CardEmotionCoolingList.size(), c.blocked ? 1u : 0u) << c.name;
        TearDown();
    }
}

TEST_F(CardEmotionTest, ABlockStopsFurtherChecksForFiveSeconds) {
    // Chance 0 makes the failure certain, and with it the block this test needs.
    SetLines({MakeLine(NEmotion::IdleTalk, 0.0f)});
    NPlayer* unit = Unit(1);
    m_Emotions->CheckFeelEmotion(unit, NEmotion::IdleTalk, false, nullptr, true);
    m_Emotions->CheckFeelEmotion(unit, NEmotion::IdleTalk, false, nullptr, true);
    EXPECT_EQ(m_Emotions->m_CardEmotionCoolingList.size(), 1u) << "the second check stops at the block";
    // At 60 frames a second this is 294 frames, or 4.9 s. The 12 frames further down bring it to
    // 5.1 s, so the block is looked at shortly before and shortly after its five seconds, with
    // room for rounding.
    eng::testing::RunFrames(60 * 5 - 6);
    EXPECT_EQ(m_Emotions->m_CardEmotionCoolingList.size(), 1u);
    eng::testing::RunFrames(12);
    EXPECT_TRUE(m_Emotions->m_CardEmotionCoolingList.empty());
    EXPECT_FALSE(m_Emotions->FlushEmotion()) << "nothing was queued";
}

TEST_F(CardEmotionTest, ASpeakerIsTriedOncePerListenerAndItsBuffComesOnlyInBattle) {
    SetLines({MakeLine(NEmotion::PartnerIn, 1.0f)});
    NPlayer* speaker = Unit(1);
    // The speaker is in its own list on purpose. Three entries give two queued lines because it is
    // passed over as its own listener.
    std::vector<NPlayer*> listeners = {speaker, Unit(2), Unit(3)};
    m_Emotions->FeelEmotion(speaker, NEmotion::PartnerIn, true, &listeners, false);
    EXPECT_EQ(m_Emotions->m_CardEmotionList.size(), 2u) << "not toward itself";
    // One flush performs both queued lines without waiting for frames, and returns true because
    // there was something to perform.
    EXPECT_TRUE(m_Emotions->FlushEmotion());
    EXPECT_TRUE(m_Emotions->m_CardEmotionList.empty());
    EXPECT_EQ(Stats(speaker).FindCarried(kEmotionBuff), nullptr) << "no battle, no buff";

    // The battle manager is created only now, so the same speaker and line are tried first without
    // a battle and then with one. The buff is the difference.
    eng::SceneObject::Create("Game")->AddComponent<NGameManager>();
    m_Emotions->FeelEmotion(speaker, NEmotion::PartnerIn, true, nullptr, false);
    EXPECT_EQ(m_Emotions->m_CardEmotionList.size(), 1u) << "tried once without listeners";
    m_Emotions->FlushEmotion();
    EXPECT_NE(Stats(speaker).FindCarried(kEmotionBuff), nullptr);
}

TEST_F(CardEmotionTest, APlacedSideFeelsThePartnersJoiningInABattleScene) {
    struct Case {
        const char* name;
        NSceneStage stage;
        int units;
        bool buffed;
    };
    const Case cases[] = {
        {"three heroes in a battle", NSceneStage::SceneStage_Game, 3, true},
        {"three heroes in the viewer", NSceneStage::SceneStage_GameView, 3, true},
        {"a hero alone has no partner", NSceneStage::SceneStage_Game, 1, false},
        {"outside a battle scene", NSceneStage::SceneStage_Lobby, 3, false},
    };
    for (const Case& c : cases) {
        SetUp();
        SetLines({MakeLine(NEmotion::PartnerIn, 1.0f)});
        eng::SceneObject::Create("Session")->AddComponent<NSession>()->SetCurrentStage(c.stage);
        // The battle manager exists in the lobby case too, so a missing buff there comes from the
        // stage and not from the lack of a manager.
        eng::SceneObject::Create("Game")->AddComponent<NGameManager>();
        auto* side = eng::SceneObject::Create("Deck")->AddComponent<NDeckManager>();
        std::vector<NPlayer*> units;
        for (int i = 0; i < c.units; ++i) {
            units.push_back(Unit(static_cast<std::uint64_t>(i + 1)));
            auto record = std::make_shared<NPlayerStateInfo>();
            record->m_Player = units.back();
            side->m_PlayerList.push_back(record);
        }
        // Queues the emotions and performs them within the call. That is why the buffs can be read
        // at once and the queue is expected to be empty in every case, including those that give
        // nothing.
        side->SetDeckEmotion(false);
        for (NPlayer* unit : units) {
            EXPECT_EQ(Stats(unit).FindCarried(kEmotionBuff) != nullptr, c.buffed) << c.name;
        }
        EXPECT_TRUE(m_Emotions->m_CardEmotionList.empty()) << c.name;
        TearDown();
    }
}

TEST_F(CardEmotionTest, BattlePowerWithPartnersCountsThePartnerEmotionsBuff) {
    SetLines({MakeLine(NEmotion::PartnerIn, 1.0f)});
    eng::SceneObject::Create("Game")->AddComponent<NGameManager>();
    auto hero = Hero(1, kHeroRow);
    // The partners are two other heroes; the scored hero is not part of the deck. Two partners
    // give two buffs, hence 2 x 1000 on top of the score alone.
    std::vector<NPlayer*> deck = {Unit(2), Unit(3)};
    // Scored first, without partners, as the base for the other scores. The same call is repeated
    // after the score with partners to show that the base has not moved.
    const int alone = NCardManager::GetCardBattleAbility(hero.get(), nullptr, {}, NTeamFlag::User, false);
    // Each partner's emotion gives one buff, and every buff the test stats count adds 1000 attack.
    EXPECT_EQ(NCardManager::GetCardBattleAbility(hero.get(), nullptr, deck, NTeamFlag::User, false),
              alone + 2000);
    EXPECT_EQ(NCardManager::GetCardBattleAbility(hero.get(), nullptr, {}, NTeamFlag::User, false), alone)
        << "a score with partners is not remembered as the hero's own";
    // Without an emotion manager the partners add nothing. The frame lets the destruction finish
    // before the last score, and m_Emotions must not be used from here on.
    m_Emotions->Owner().SetActive(false);
    eng::World::Destroy(&m_Emotions->Owner());
    eng::testing::RunFrames(1);
    EXPECT_EQ(NCardManager::GetCardBattleAbility(hero.get(), nullptr, deck, NTeamFlag::User, false), alone);
}

}  // namespace

namespace {

// Heroes whose model speaks a 0.5 s line for Go, and the emotion icon of the battle's content.
class EmotionVoiceTest : public CardEmotionTest {
protected:
    void SetUp() override {
        CardEmotionTest::SetUp();
        SetLines({MakeLine(NEmotion::Go, 1.0f)});
        // Registration has to come before the look-up, which finds the icon's template by its
        // path.
        NBattleContent::Register();
        m_Emotions->m_EmotionIconPrefab = NObjectTemplate::Find(NBattleContent::kEmotionIconPath);
    }
    NPlayer* Speaker(std::uint64_t seq) {
        NPlayer* unit = Unit(seq);
        // The model carries a clip for Go and for no other emotion. Its 0.5 s is the length the
        // voice test measures its frames against.
        NObjectTemplate::Register("Resources/Test/SpeakerModel.prefab", "", [](eng::SceneObject& model) {
            model.AddComponent<NModelEmotion>()->m_Go = eng::AudioClip::Create("Voice_Go", 0.5f);
        });
        auto model = std::make_shared<const NObjectTemplate>(
            *NObjectTemplate::Find("Resources/Test/SpeakerModel.prefab"));
        unit->BuildPlayer(unit->CardInstPtr(), false, model, true);
        return unit;
    }
    NGameManager* Battle(NGameMode mode, NGameState state) {
        // The mode is set before the battle manager is created, so it is already in place when the
        // manager starts.
        testsupport::SetTriedMode(mode);
        NGameManager* battle = eng::SceneObject::Create("Game")->AddComponent<NGameManager>();
        battle->m_GameState = state;
        return battle;
    }
    static std::vector<NCardEmotionIconGui*> Icons() {
        return eng::World::Get().FindObjectsOfType<NCardEmotionIconGui>();
    }
};

TEST_F(EmotionVoiceTest, AVoiceLineHoldsTheQueueUntilItHasPlayedUnlessTheVoiceIsHeld) {
    struct Case {
        const char* name;
        NGameMode mode;
        NGameState state;
        bool withVoice;
        bool waits;
        // Defaults to false, so just the one case with a cut-scene has to name it.
        bool cutScene = false;
    };
    using S = NGameState;
    const Case cases[] = {
        {"a spoken line in a fight", NGameMode::Adventure, S::NGameState_BattleBegin, true, true},
        {"a silent emotion", NGameMode::Adventure, S::NGameState_BattleBegin, false, false},
        {"a league battle between its fights", NGameMode::Challenge, S::NGameState_IntroWave, true, false},
        {"a league battle's fight", NGameMode::Challenge, S::NGameState_BattleBegin, true, true},
        {"a cut-scene playing", NGameMode::Adventure, S::NGameState_BattleBegin, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NGameManager* battle = Battle(c.mode, c.state);
        eng::SceneObject* director = nullptr;
        if (c.cutScene) {
            auto row = std::make_shared<NCutSceneData>();
            NCutSceneData::NCutStep step;
            // Much longer than the 0.7 s of frames a case runs, so the cut-scene is still playing
            // at every check.
            step.m_Duration = 100.0f;
            row->m_CutStepList.push_back(step);
            director = eng::SceneObject::Create("Director");
            director->AddComponent<NCutSceneDirector>()->PlayCutScene(row, 0);
            ASSERT_TRUE(NCutSceneDirector::IsAnyPlaying());
        }
        NPlayer* speaker = Speaker(1);
        const Line* line = m_Data->FindCardEmotionData(kHeroRow)->GetEmotion(NEmotion::Go);
        // The lines are pushed directly, without a check of chance or level. The first is there to
        // start the voice and the second to show whether the queue waits for it.
        m_Emotions->PushEmotion(speaker, line, c.withVoice);
        m_Emotions->PushEmotion(speaker, line, c.withVoice);
        // Performs the first line and leaves the second. Three more frames reach 0.4 s, still
        // inside the 0.5 s clip, so a waiting queue keeps its line. Another three reach 0.7 s, and
        // by then it must be gone in all cases.
        eng::testing::RunFrames(1, 0.1f);
        ASSERT_EQ(m_Emotions->m_CardEmotionList.size(), 1u);
        EXPECT_EQ(m_Emotions->IsPlayingVoice(speaker, NEmotion::Go), c.withVoice);
        eng::testing::RunFrames(3, 0.1f);
        EXPECT_EQ(m_Emotions->m_CardEmotionList.size(), c.waits ? 1u : 0u) << "0.4 s after the first line";
        eng::testing::RunFrames(3, 0.1f);
        EXPECT_TRUE(m_Emotions->m_CardEmotionList.empty()) << "the line has played";
        // The cases share one emotion manager, so its queue, its wait and its current emotion are
        // reset by hand. The speaker and the battle are destroyed at once so that the next case
        // does not find two of them.
        m_Emotions->m_CardEmotionList.clear();
        eng::World::DestroyImmediate(&speaker->Owner());
        eng::World::DestroyImmediate(&battle->Owner());
        if (director) {
            eng::World::DestroyImmediate(director);
        }
        m_Emotions->m_ProcTime = 0.0f;
        m_Emotions->m_CurCardEmotion.reset();
    }
}

TEST_F(EmotionVoiceTest, AnIconShowsOverItsHeroInTheFightingStatesAndGoesWithTheHero) {
    NGameManager* battle = Battle(NGameMode::Adventure, NGameState::NGameState_IntroWave);
    NPlayer* speaker = Speaker(1);
    const Line* line = m_Data->FindCardEmotionData(kHeroRow)->GetEmotion(NEmotion::Go);
    // Pushed without voice, so the queue does not have to wait before the second line further
    // down.
    m_Emotions->PushEmotion(speaker, line, false);
    m_Emotions->FlushEmotion();
    EXPECT_TRUE(Icons().empty()) << "no icon during a wave's intro";

    // The state changes on the same battle, with the same hero and line, so the icon can be put
    // down to the state alone.
    battle->m_GameState = NGameState::NGameState_BattleBegin;
    m_Emotions->PushEmotion(speaker, line, false);
    m_Emotions->FlushEmotion();
    const std::vector<NCardEmotionIconGui*> icons = Icons();
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0]->m_Player.Get(), speaker);
    EXPECT_EQ(icons[0]->m_AttachObj.Get(), &speaker->Owner());
    EXPECT_EQ(icons[0]->m_spEmotion->SpriteName(), "emo_Go");

    // Written straight to the field, so the icon has to notice the fallen hero by itself during
    // the frames that follow.
    speaker->m_PlayerState = NPlayer::NPlayerState::Disable;
    eng::testing::RunFrames(2);
    EXPECT_TRUE(Icons().empty()) << "the icon goes once its hero has fallen";
}

// The battle's states the heroes react to: a wave's intro says Go, a won wave and the reward say ClearWave,
// the fight itself says nothing.
TEST_F(EmotionVoiceTest, HeroesReactToTheIntroAndTheEndOfAWave) {
    // Replaces the set that SetUp stored, which holds Go alone. Both lines have chance 1.0, so an
    // empty queue means the state asked for nothing and not that a roll failed.
    SetLines({MakeLine(NEmotion::Go, 1.0f), MakeLine(NEmotion::ClearWave, 1.0f)});
    using S = NGameState;
    const std::pair<S, NEmotion> cases[] = {{S::NGameState_IntroWave, NEmotion::Go},
                                            {S::NGameState_BattleEnd, NEmotion::ClearWave},
                                            {S::NGameState_GameReward, NEmotion::ClearWave},
                                            {S::NGameState_BattleBegin, NEmotion::None}};
    NPlayer* unit = Unit(1);
    for (const auto& [state, emotion] : cases) {
        // The unit and the manager are kept through all states, so the line queued by the state
        // before has to go first or the count would be 2.
        m_Emotions->m_CardEmotionList.clear();
        unit->OnEmotion_GameState(state);
        ASSERT_EQ(m_Emotions->m_CardEmotionList.size(), emotion == NEmotion::None ? 0u : 1u)
            << eng::EnumName(state);
        if (emotion != NEmotion::None) {
            EXPECT_EQ(m_Emotions->m_CardEmotionList[0].m_CardEmotion.m_Emotion, emotion);
            EXPECT_TRUE(m_Emotions->m_CardEmotionList[0].m_WithVoice);
        }
    }
}

}  // namespace

namespace {

TEST_F(CardEmotionTest, AUnitWithoutALifeTotalFeelsNoFear) {
    SetLines({MakeLine(NEmotion::Fear, 1.0f)});
    NPlayer* unit = Unit(1);
    unit->m_Ability->SetForceHpMax(0);
    unit->m_Ability->SetHp(0);
    // Makes sure the total really is 0, with nothing else adding life. Then 0 hit points are no
    // more than a tenth of 0, so a bare comparison would call the unit frightened.
    ASSERT_EQ(unit->m_Ability->GetTotalLifeMax(nullptr), 0);
    m_Emotions->CheckFeelEmotion(unit, NEmotion::Fear, false, nullptr, true);
    EXPECT_TRUE(m_Emotions->m_CardEmotionList.empty());
    // No block either: the check ends before the roll, as it does for a hero with too much life.
    EXPECT_TRUE(m_Emotions->m_CardEmotionCoolingList.empty());
}

// A battle's deck side of four heroes, the first of them about to talk.
class IdleTalkTest : public CardEmotionTest {
protected:
    void SetUp() override {
        CardEmotionTest::SetUp();
        // The battle is put into its fighting state before the side and its heroes are made.
        eng::SceneObject::Create("Game")->AddComponent<NGameManager>()->m_GameState =
            NGameState::NGameState_BattleBegin;
        m_Side = eng::SceneObject::Create("Deck")->AddComponent<NDeckManager>();
        for (std::uint64_t seq = 1; seq <= 4; ++seq) {
            m_Units.push_back(Unit(seq));
            auto record = std::make_shared<NPlayerStateInfo>();
            record->m_Player = m_Units.back();
            m_Side->m_PlayerList.push_back(record);
        }
        // One frame runs before the timers are set, so what the units do on their first frame
        // cannot overwrite them. At 100 s no hero talks unless a test shortens its timer.
        eng::testing::RunFrames(1);
        for (NPlayer* unit : m_Units) {
            unit->m_EmotionTime = 100.0f;
        }
        // The queue waits for a voice line, so what the talk queued stays in view.
        m_Emotions->m_ProcTime = 100.0f;
    }
    NDeckManager* m_Side = nullptr;
    std::vector<NPlayer*> m_Units;
};

TEST_F(IdleTalkTest, ATalkAttemptQueuesOneLineHoweverManyTeammatesListen) {
    SetLines({MakeLine(NEmotion::IdleTalk, 1.0f)});
    // Shorter than one frame, so this hero's attempt falls due in the next one while the other
    // three stay quiet.
    m_Units[0]->m_EmotionTime = 0.001f;
    eng::testing::RunFrames(1);
    // Three teammates listen, yet one line is queued. This differs from FeelEmotion with a list of
    // listeners, which tries once for each of them.
    ASSERT_EQ(m_Emotions->m_CardEmotionList.size(), 1u);
    EXPECT_EQ(m_Emotions->m_CardEmotionList.front().m_Player.Get(), m_Units[0]);
    EXPECT_GE(m_Units[0]->m_EmotionTime, 2.0f) << "the next attempt is drawn anew";
}

TEST_F(IdleTalkTest, AFallenHerosPartnersGrieveButNotItsSummons) {
    // With chance 0 every try fails and leaves a block, so the cooling list shows exactly who was
    // asked to grieve.
    SetLines({MakeLine(NEmotion::PartnerDie, 0.0f)});
    NPlayer* summon = Unit(9);
    summon->m_OwnerPlayer = m_Units[1];
    auto record = std::make_shared<NPlayerStateInfo>();
    record->m_Player = summon;
    // The summon is listed with the side like any hero, so its owner is what must keep it out.
    // Five records less the fallen hero and the summon leave three.
    m_Side->m_PlayerList.push_back(record);
    m_Units[0]->SetPlayerState(NPlayer::NPlayerState::Disable);
    // A line of chance 0 blocks every hero it tried: the three partners, not the fallen one, not the summon.
    ASSERT_EQ(m_Emotions->m_CardEmotionCoolingList.size(), 3u);
    for (const NCardEmotionManager::NCardEmotionCooling& block : m_Emotions->m_CardEmotionCoolingList) {
        EXPECT_NE(block.m_Player.Get(), m_Units[0]);
        EXPECT_NE(block.m_Player.Get(), summon);
        EXPECT_EQ(block.m_Emotion, NEmotion::PartnerDie);
    }
}

}  // namespace

namespace {

// The hero screen of the troop: three figures, the first about to talk.
class HeroScreenEmotionTest : public CardEmotionTest {
protected:
    void SetUp() override {
        CardEmotionTest::SetUp();
        m_Heroes = eng::SceneObject::Create("Heroes")->AddComponent<NRtHeroManager>();
        for (std::uint64_t seq = 1; seq <= 3; ++seq) {
            m_Heroes->m_PlayerList.emplace_back(Unit(seq));
        }
        // As on the battle side, a frame passes before the timers are set, so that the first
        // frame's work does not replace them.
        eng::testing::RunFrames(1);
        for (const eng::Ref<NPlayer>& figure : m_Heroes->m_PlayerList) {
            figure->m_EmotionTime = 100.0f;
        }
        m_Emotions->m_ProcTime = 100.0f;
    }
    NPlayer* Figure(std::size_t at) const { return m_Heroes->m_PlayerList[at].Get(); }
    NRtHeroManager* m_Heroes = nullptr;
};

TEST_F(HeroScreenEmotionTest, FiguresTalkToTheirScreenmatesExceptWhileOneIsShownInDetail) {
    SetLines({MakeLine(NEmotion::IdleTalk, 1.0f)});
    auto* root = eng::SceneObject::Create("HeroRoot")->AddComponent<NSceneHeroV3RootGui>();
    // Detail comes first because it must leave the queue empty. The other way round, the line
    // queued by the troop would still be there and spoil the count of 0.
    for (const bool detail : {true, false}) {
        SCOPED_TRACE(detail ? "in detail" : "the troop");
        root->m_HeroDetailMode = detail ? NHeroDetailMode::Detail : NHeroDetailMode::Deck;
        // Set again in each round, so that an attempt falls due in the single frame that follows.
        Figure(0)->m_EmotionTime = 0.001f;
        eng::testing::RunFrames(1);
        EXPECT_EQ(m_Emotions->m_CardEmotionList.size(), detail ? 0u : 1u);
    }
    // A performed emotion tells the screen to refresh its troop's ability panel.
    m_Emotions->m_ProcTime = 0.0f;
    // With the wait at 0 this frame performs the line left over from the troop round, and that
    // raises the signal. The signal lasts until the next frame takes it.
    eng::testing::RunFrames(1);
    EXPECT_TRUE(m_Emotions->m_CardEmotionList.empty());
    EXPECT_TRUE(m_Heroes->EmotionSignal());
    eng::testing::RunFrames(1);
    EXPECT_FALSE(m_Heroes->EmotionSignal()) << "taken on the next frame";
}

TEST_F(HeroScreenEmotionTest, AFigureJoiningTheHeroScreenFeelsItsScreenmatesJoin) {
    SetLines({MakeLine(NEmotion::PartnerIn, 1.0f)});
    eng::SceneObject::Create("Session")->AddComponent<NSession>()->SetCurrentStage(
        NSceneStage::SceneStage_Hero);
    // SetUp leaves a wait of 100 s that holds the queue back; it is taken away here so that the
    // lines can be performed.
    m_Emotions->m_ProcTime = 0.0f;
    m_Emotions->SetFeelEmotion(Figure(0), false);
    EXPECT_TRUE(m_Emotions->m_CardEmotionList.empty()) << "flushed";
    // The emotion performed last stays here after the queue has emptied, so it can still be read
    // who spoke.
    ASSERT_TRUE(m_Emotions->m_CurCardEmotion);
    EXPECT_EQ(m_Emotions->m_CurCardEmotion->m_Player.Get(), Figure(0));
    EXPECT_TRUE(m_Emotions->m_CardEmotionCoolingList.empty()) << "two partners, two passed checks";
}

}  // namespace
