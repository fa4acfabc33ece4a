#include "client/battle/units/macro/NPanelSkillMacroDlg.h"
#include "client/battle/units/macro/NPanelSkillMacroTimeDlg.h"
#include "client/battle/units/macro/NSkillMacroCardGui.h"
#include "client/battle/units/macro/NSkillMacroGui.h"
#include "client/model/NUserInstance.h"
#include "engine/codec/JsonCodec.h"
#include "engine/gui/GuiToggle.h"
#include "tests/client/heroes/HeroListFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <tuple>
#include <vector>

namespace {

using herotest::Record;

struct SavedMacro {
    std::vector<NetSkillMacroInfo> skillmacro_info_list;
    ENG_RECORD(SavedMacro, ENG_FIELD(skillmacro_info_list))
};

NetSkillMacroInfo Entry(int order, int group, int skill, int wait) {
    NetSkillMacroInfo entry;
    entry.macro_order = static_cast<std::uint8_t>(order);
    entry.card_group = group;
    entry.skill_index = skill;
    entry.macro_wait_sec = static_cast<std::uint8_t>(wait);
    return entry;
}

// Troop 1 of the base troops holds heroes of families 10 and 11 in slots 1 and 2 (the first with skills 501
// and 503, the second with 502, which the stand-in knows too); the dialog has two hero widgets and five
// positions.
class SkillMacroDialogTest : public herotest::HeroListTest {
protected:
    void SetUp() override {
        HeroListTest::SetUp();
        SetRows({{1, "A", 5, 10}, {2, "B", 5, 11}});
        testing_gameserver::CardGroups groups;
        for (const auto& [row, family, skills] : {std::tuple{1u, 10u, std::array<std::uint32_t, 2>{501, 503}},
                                                  std::tuple{2u, 11u, std::array<std::uint32_t, 2>{502, 0}}}) {
            groups.Add(row, family);
            testing_gameserver::CardGroups::Traits traits;
            traits.activeSkills = skills;
            groups.SetTraits(row, traits);
        }
        m_Server->SetCardGroups(groups);
        const auto placed = [](std::uint64_t seq, int index, std::uint8_t slot) {
            return Record(seq, index, {NetCardTroopInfo{TroopType::Troop_Base, NTroopsNo::TroopsNo_1, slot}});
        };
        m_User = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
        ASSERT_TRUE(LogInWithHeroes(*m_Session, "macro", {placed(1, 1, 1), placed(2, 2, 2)}, NetUserInfo{}));
        NCardTroopInven::SetSelectedTroopsNo(1);
        m_Dialog = MakeDialog();
    }

    static NPanelSkillMacroDlg* MakeDialog() {
        auto* dialog = eng::SceneObject::Create("Macro")->AddComponent<NPanelSkillMacroDlg>();
        for (int i = 0; i < 2; ++i) {
            auto* card =
                eng::SceneObject::Create("Card", &dialog->Owner())->AddComponent<NSkillMacroCardGui>();
            for (int order = 1; order <= NSkillMacroCardGui::kSkillOrders; ++order) {
                card->m_SkillSelectObjList.emplace_back(eng::SceneObject::Create("Picked", &card->Owner()));
            }
            dialog->m_SkillMacroCardGuiList.emplace_back(card);
        }
        for (int i = 0; i < 5; ++i) {
            dialog->m_SkillMacroGuiList.emplace_back(
                eng::SceneObject::Create("Position", &dialog->Owner())->AddComponent<NSkillMacroGui>());
        }
        return dialog;
    }

    std::vector<NetSkillMacroInfo>& Stored() {
        return *m_User->GetSkillMacro(TroopType::Troop_Base, NTroopsNo::TroopsNo_1);
    }
    NSkillMacroGui* Position(int order) const { return m_Dialog->m_SkillMacroGuiList[order - 1].Get(); }
    std::vector<int> Skills() const {
        std::vector<int> skills;
        for (const auto& position : m_Dialog->m_SkillMacroGuiList) {
            skills.push_back(position->SkillMacroInfo().skill_index);
        }
        return skills;
    }
    // The list the last save sent, or none when nothing was saved.
    std::optional<std::vector<NetSkillMacroInfo>> Saved() const {
        const std::string body = LastPosted("SkillMacroSave");
        SavedMacro saved;
        if (body.empty() || !eng::JsonCodec::Decode(body, saved)) {
            return std::nullopt;
        }
        return saved.skillmacro_info_list;
    }

    NUserInstance* m_User = nullptr;
    NPanelSkillMacroDlg* m_Dialog = nullptr;
};

// Positions show the stored entries of the troop's heroes by order; an order beyond the positions is not
// shown and the next save drops it, as it drops an entry of a hero that left the troop.
TEST_F(SkillMacroDialogTest, PositionsShowTheStoredEntriesByOrder) {
    Stored() = {Entry(1, 10, 501, 4), Entry(3, 11, 502, 5), Entry(6, 10, 503, 2), Entry(4, 99, 504, 2)};
    m_Dialog->UpdatePanelSkillMacroDlg();
    EXPECT_EQ(Skills(), (std::vector<int>{501, 0, 502, 0, 0})) << "family 99 is not in the troop";
    EXPECT_EQ(m_Dialog->m_SkillMacroCardGuiList[0]->CardInst(), Hero(1).get());
    EXPECT_EQ(m_Dialog->m_SkillMacroCardGuiList[1]->CardInst(), Hero(2).get());

    // A wait applied to position 1 marks the dialog changed; the save sends the shown entries only.
    auto* time = eng::SceneObject::Create("Time")->AddComponent<NPanelSkillMacroTimeDlg>();
    time->SetSkillMacroInfo(Position(1));
    time->OnClick_TimeUp();
    time->OnClick_Apply();
    EXPECT_TRUE(m_Dialog->SkillMacroDirty());
    m_Dialog->OnClick_SetMacro();
    ASSERT_TRUE(RunQueue());
    const auto saved = Saved();
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->size(), 2u);
    EXPECT_EQ((*saved)[0].macro_order, 1);
    EXPECT_EQ((*saved)[0].macro_wait_sec, 5);
    EXPECT_EQ((*saved)[1].macro_order, 3);
    EXPECT_EQ(Stored().size(), 2u) << "the reply stores what was sent";
}

// Confirming without a change sends nothing; reset and confirm sends an empty list.
TEST_F(SkillMacroDialogTest, ResetAndConfirmSendsAnEmptyList) {
    Stored() = {Entry(1, 10, 501, 4)};
    m_Dialog->UpdatePanelSkillMacroDlg();
    m_Dialog->OnClick_SetMacro();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("SkillMacroSave"), 0u);

    EXPECT_FALSE(NPanelSkillMacroDlg::sm_Instance) << "confirming closes the dialog";

    NPanelSkillMacroDlg* again = MakeDialog();
    eng::testing::RunFrames(1);
    EXPECT_EQ(again->m_SkillMacroGuiList[0]->SkillMacroInfo().skill_index, 501) << "filled when it starts";
    again->OnClick_Reset();
    EXPECT_TRUE(again->SkillMacroDirty());
    again->OnClick_SetMacro();
    ASSERT_TRUE(RunQueue());
    const auto saved = Saved();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->empty());
    EXPECT_TRUE(Stored().empty());
}

// Putting a skill into a filled position replaces it and resets its wait to 2; Apply with the all toggle
// gives every filled position the wait and leaves empty ones.
TEST_F(SkillMacroDialogTest, SettingResetsTheWaitAndApplyAllReachesFilledPositions) {
    Stored() = {Entry(1, 10, 501, 9), Entry(2, 11, 502, 8)};
    m_Dialog->UpdatePanelSkillMacroDlg();
    NSkillMacroCardGui* card = m_Dialog->m_SkillMacroCardGuiList[1].Get();
    m_Dialog->SetSelectCardSkill(card->CardInst()->CardData().get(), 1);
    ASSERT_EQ(m_Dialog->m_LastSkillMacroCardGui.Get(), card);
    m_Dialog->SetSkillMacro(Position(1));
    EXPECT_EQ(Position(1)->SkillMacroInfo().card_group, 11);
    EXPECT_EQ(Position(1)->SkillMacroInfo().macro_wait_sec, 2);
    EXPECT_FALSE(m_Dialog->m_LastSkillMacroCardGui) << "the pick is dropped";

    auto* time = eng::SceneObject::Create("Time")->AddComponent<NPanelSkillMacroTimeDlg>();
    time->m_TgAllApply = eng::Ref<eng::GuiToggle>(time->Owner().AddComponent<eng::GuiToggle>());
    time->m_TgAllApply->Set(true);
    time->SetSkillMacroInfo(Position(2));
    time->OnClick_TimeMax();
    time->OnClick_TimeUp();
    time->OnClick_Apply();
    EXPECT_EQ(Position(1)->SkillMacroInfo().macro_wait_sec, 99);
    EXPECT_EQ(Position(2)->SkillMacroInfo().macro_wait_sec, 99);
    EXPECT_EQ(Position(3)->SkillMacroInfo().macro_wait_sec, 0) << "an empty position keeps its wait";
}

}  // namespace
