// One formation value from the sample pack's table to the formation card and on into a battle: the card
// shows the percentage the battle gives the heroes of that line.
#include "client/base/NUtil.h"
#include "client/battle/NBattleContent.h"
#include "client/battle/NGameManager.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/ability/NBuffInstance.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NBuffData.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/data/NSkillData.h"
#include "client/heroes/NHeroCampTypeGui.h"
#include "client/heroes/NPanelHeroCamp.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "tests/support/BattleAttempt.h"
#include "tests/support/ClientTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The account's formation 2-3 at level 3, troop 1 of the base troops formed 2-3, over the sample pack's
// tables; an adventure battle is running.
class FormationBattleValueTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        MakeScreen();
        m_Data = eng::SceneObject::Create("NDataManager")->AddComponent<NDataManager>();
        m_Data->LoadXmlList();
        NBattleContent::Register();
        NCardTroopInven::Clear();
        auto* user = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
        user->SetCampTypeLevel(NFormationType::FormationType_23, kLevel);
        NCardTroopInven::Organized(NetTroopsDisposition{});
        NCardTroopInven::SetCampFormation(TroopType::Troop_Base, NTroopsNo::TroopsNo_1,
                                          NFormationType::FormationType_23);
        NSession::sm_Session()->SetCurrentStage(NSceneStage::SceneStage_Aventure);
        eng::SceneObject::Create("Game")->AddComponent<NGameManager>();
        testsupport::SetTriedMode(NGameMode::Adventure);
    }
    void TearDown() override {
        NCardTroopInven::Clear();
        ClientTest::TearDown();
    }

    // A battle unit of the sample hero Aren, standing in troop 1 at that slot (none: in no troop).
    NPlayer* BattleUnit(std::uint64_t seq, std::uint8_t slot) {
        NetCardInfo record(kHero);
        record.card_seq = seq;
        if (slot != 0) {
            NetCardTroopInfo place;
            place.troop_type = TroopType::Troop_Base;
            place.troop_no = NTroopsNo::TroopsNo_1;
            place.troop_slot = slot;
            record.card_troop_info = std::vector<NetCardTroopInfo>{place};
        }
        auto hero = std::make_shared<NCardInstance>(NCardInstance::FromNetCardInfo(record));
        NCardTroopInven::TroopDic().TroopJoin(hero);
        NPlayer* unit =
            NObjectTemplate::Find(NBattleContent::kPlayerPrefabPath)->Instantiate()->GetComponent<NPlayer>();
        unit->SetCardInst(hero);
        unit->SetTeamFlag(NTeamFlag::User);
        unit->m_Ability->BuildAbility(hero.get());
        return unit;
    }

    static const NBuffInstance* Carried(const NPlayer& unit, int buffRow) {
        for (const auto& buff : unit.m_Ability->BuffInstList()) {
            if (buff && buff->BuffData() && buff->BuffData()->m_BuffIndex == buffRow) {
                return buff.get();
            }
        }
        return nullptr;
    }

    static constexpr std::uint16_t kLevel = 3;
    static constexpr std::uint32_t kHero = 1001;
    NDataManager* m_Data = nullptr;
};

TEST_F(FormationBattleValueTest, TheCardShowsThePercentageTheBattleGivesEachLine) {
    // The table: 2-3's front line (slots 1-3) takes skill 989052, whose self buff 3033 gives 2 % of armour,
    // resistance and life, growing 5 % of that a level; its back line takes 989053 (buff 3034, 3 % attack).
    struct Line {
        std::uint8_t slot;
        int skill;
        int buff;
        NBuffType kind;
        float percent;
        std::string shown;
    };
    const Line lines[] = {
        {1, 989052, 3033, NBuffType::Formation_23_Front, 2.0f, "+2.2%"},
        {5, 989053, 3034, NBuffType::Formation_23_Back, 3.0f, "+3.3%"},
    };
    eng::SceneObject* dialog = NObjectTemplate::Find(NConstants::NPanelHeroCamp_Path)->Instantiate();
    ASSERT_NE(dialog, nullptr);
    eng::testing::RunFrames(1);
    NHeroCampTypeGui& card = *dialog->GetComponent<NPanelHeroCamp>()->m_CampTypeGui[1];
    ASSERT_EQ(card.m_FormationType, NFormationType::FormationType_23);
    EXPECT_EQ(card.m_txLevel->Text(), "3");
    for (const Line& line : lines) {
        SCOPED_TRACE(line.skill);
        auto skill = m_Data->FindFormationSkillData(NFormationType::FormationType_23, line.slot);
        ASSERT_TRUE(skill);
        EXPECT_EQ(skill->m_SkillIndex, line.skill);
        auto buff = skill->SelfBuffData();
        ASSERT_TRUE(buff);
        EXPECT_EQ(buff->m_BuffIndex, line.buff);
        EXPECT_EQ(buff->GetBuffType(), line.kind);
        EXPECT_FLOAT_EQ(buff->m_BuffPersent, line.percent);

        const std::string& label = line.slot == 1 ? card.m_txLife->Text() : card.m_txApAtk->Text();
        EXPECT_EQ(label, line.shown);
        NPlayer* unit = BattleUnit(10 + line.slot, line.slot);
        const NBuffInstance* given = Carried(*unit, line.buff);
        ASSERT_NE(given, nullptr) << "the formed troop's hero carries its line's buff";
        EXPECT_EQ("+" + NUtil::RoundToStr(given->GetBuffPersent(), 2) + "%", label);
    }
    EXPECT_EQ(card.m_txDef->Text(), "+2.2%");
    EXPECT_EQ(card.m_txAdAtk->Text(), "+3.3%");
}

// The front line's buff raises the hero's life by the card's percentage; a hero in no troop gets none.
TEST_F(FormationBattleValueTest, TheFrontLinesBuffRaisesLifeByThatPercentage) {
    NPlayer* plain = BattleUnit(20, 0);
    NPlayer* formed = BattleUnit(21, 2);
    EXPECT_EQ(Carried(*plain, 3033), nullptr);
    ASSERT_NE(Carried(*formed, 3033), nullptr);
    const auto life = static_cast<double>(plain->m_Ability->GetTotalLifeMax());
    ASSERT_GT(life, 500.0);
    EXPECT_NEAR(static_cast<double>(formed->m_Ability->GetTotalLifeMax()) / life, 1.022, 0.002);
}

}  // namespace
