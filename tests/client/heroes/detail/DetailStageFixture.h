#pragma once

#include "client/app/NMainCamera.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NScreenFadeGui.h"
#include "client/heroes/detail/NDetailManager.h"
#include "client/heroes/detail/NSceneDetailRootGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/Testing.h"
#include "testing/gameserver/CardGroups.h"
#include "tests/client/modes/ModeServerFixture.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace detailtest {

using S = NSceneStage;
using A = NSessionAction;
using Mode = NDetailManager::DetailMode;

// Hero rows: a grade-4 warrior that promotes into 604, a grade-6 core hero, a grade-6 mage, the promoted row.
constexpr int kWarrior = 601;
constexpr int kCore = 602;
constexpr int kMage = 603;
constexpr int kPromoted = 604;
constexpr const char* kModelPath = "bundle/model/d601.prefab";
constexpr const char* kRootPath = "bundle/gui/hero/NSceneDetailRootGui.prefab";
constexpr const char* kDummyUnitPath = "Resources/Test/DetailDummyUnit";
// The stage's camera marks per detail mode: (looking from, looking at).
constexpr std::array<std::array<eng::Vector3, 2>, 2> kMarks = {{
    {{{0.0f, 1.5f, -6.0f}, {0.0f, 1.0f, 0.0f}}},
    {{{-2.0f, 1.5f, -4.0f}, {-1.0f, 1.0f, 0.0f}}},
}};

// The total experience of that level for a hero of that row's grade.
inline std::uint32_t ExpOf(int level, int grade) {
    return static_cast<std::uint32_t>(NDataManager::GetCardLevelExp(level, grade));
}

inline int GradeOfRow(int row) {
    return row == kWarrior || row == kPromoted ? 4 : 6;
}

// A hero record of the row at that level, enhance and transcendence.
inline NetCardInfo DetailRecord(std::uint64_t seq, int row, int level, int enhance = 0,
                                int transcendence = 0) {
    NetCardInfo record(row);
    record.card_seq = seq;
    record.card_transcendence = static_cast<std::uint8_t>(transcendence);
    record.card_exp = ExpOf(level, GradeOfRow(row));
    record.card_enhance_point = NCardData::Enhance2EnhancePoint(static_cast<std::uint16_t>(GradeOfRow(row)),
                                                                static_cast<std::uint16_t>(enhance));
    return record;
}

// A logged-in player of the stand-in (500 rubies, 1,000 gold) with the hero rows above, whose heroes have a
// model, and a detail stage built by hand: the manager, its unit, props, camera and marks, and the root
// screen of the sample template.
class DetailStageTest : public modestest::ModeServerTest {
public:
    void SetUp() override {
        ModeServerTest::SetUp();
        NConstantsCS::USE_ASYNC_SCENE_LOAD = false;
        NObjectTemplate::Register(kModelPath, "", [](eng::SceneObject&) {});
        NObjectTemplate::Register("bundle/model/d601_l.prefab", "", [](eng::SceneObject&) {});
        m_Data->m_StringDataMap.Insert(7, std::make_shared<std::string>(kModelPath));
        m_Data->m_StringDataLoad = true;
        std::vector<NCardData> rows;
        for (const auto& [index, job, promote] :
             {std::array<int, 3>{kWarrior, 1, kPromoted}, std::array<int, 3>{kCore, 4, 0},
              std::array<int, 3>{kMage, 2, 0}, std::array<int, 3>{kPromoted, 1, 0}}) {
            NCardData& row = rows.emplace_back();
            row.m_CardIndex = index;
            row.m_InitGrade = GradeOfRow(index);
            row.m_JobType = static_cast<NJobType>(job);
            row.m_PromoteIdx = promote;
            row.m_ModelPath = 7;
            row.m_CardGroup = index;
        }
        testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, rows,
                                  &NCardData::m_CardIndex);
        testing_gameserver::CardGroups groups;
        for (int index : {kWarrior, kCore, kMage, kPromoted}) {
            groups.Add(static_cast<std::uint32_t>(index), static_cast<std::uint32_t>(index),
                       static_cast<std::uint32_t>(GradeOfRow(index)));
        }
        m_Server->SetCardGroups(groups);
        // The pooled unit that previews and result dialogs build their figures on.
        NObjectTemplate::Register(kDummyUnitPath, "", [](eng::SceneObject& root) {
            auto* ability = root.AddComponent<NAbilityBase>();
            root.AddComponent<NPlayer>()->m_Ability = eng::Ref<NAbilityBase>(ability);
        });
        eng::SceneObject::Create("NConstants")->AddComponent<NConstants>()->NPlayerPrefab =
            NObjectTemplate::Find(kDummyUnitPath);
    }
    void TearDown() override {
        EndFade();
        NOkMessageBox::CloseMessageBox();
        m_Session->SetSelectCardGuid("");
        m_Session->SetSessionAction(A::SessionAction_None);
        m_Session->ClearSceneStage();
        NConstantsCS::USE_ASYNC_SCENE_LOAD = true;
        ModeServerTest::TearDown();
    }

    // The heroes on the account and in the collection, their details already read.
    void File(const std::vector<NetCardInfo>& records) {
        m_Server->SetHeroes("mode", records);
        NCardTroopInven::Clear();
        for (const NetCardInfo& record : records) {
            auto hero = std::make_shared<NCardInstance>(NCardInstance::FromNetCardInfo(record));
            hero->DirtyFlag = false;
            NCardTroopInven::TroopDic().TroopJoin(hero);
        }
    }
    static NTroopDic::CardPtr Hero(std::uint64_t seq) {
        return NCardTroopInven::TroopDic().FindCardInst(seq);
    }
    std::optional<NetCardInfo> Stored(std::uint64_t seq) const {
        const auto account = m_Server->FindAccount("mode");
        if (account) {
            for (const NetCardInfo& hero : account->heroes) {
                if (hero.card_seq == seq) {
                    return hero;
                }
            }
        }
        return std::nullopt;
    }

    // The stage entered for the hero from the hero screen (or the given stage), in that context; runs until
    // the unit stands (or the answers are in, when none can).
    NDetailManager* MakeStage(std::uint64_t seq, A action = A::SessionAction_None,
                              S cameFrom = S::SceneStage_Hero) {
        m_Session->SetSelectCardGuid(std::to_string(seq));
        m_Session->SetSessionAction(action);
        m_Session->ClearSceneStage();
        m_Session->PushSceneStage(cameFrom);
        m_Session->SetCurrentStage(cameFrom);
        m_Root = NObjectTemplate::Find(kRootPath)->Instantiate()->GetComponent<NSceneDetailRootGui>();
        eng::SceneObject* object = eng::SceneObject::Create("NDetailManager");
        m_Stage = object->AddComponent<NDetailManager>();
        m_Stage->m_SessionPath = NClientContent::kSessionPath;
        eng::SceneObject* unit = eng::SceneObject::Create("DetailPlayer", object);
        unit->AddComponent<NAbilityBase>();
        unit->AddComponent<eng::BoxCollider>();
        m_Unit = unit->AddComponent<NPlayer>();
        m_Stage->m_DetailPlayer = eng::Ref<NPlayer>(m_Unit);
        for (int prop = 0; prop < 5; ++prop) {
            m_Stage->m_PropList.emplace_back(eng::SceneObject::Create("Prop" + std::to_string(prop), object));
        }
        eng::SceneObject* camera = eng::SceneObject::Create("MainCamera");
        camera->SetLocalPosition({0.0f, 5.0f, -10.0f});
        m_Camera = camera->AddComponent<NMainCamera>();
        m_Camera->m_ZoomDistMin = 1.0f;
        m_Stage->m_MainCamera = eng::Ref<NMainCamera>(m_Camera);
        for (const auto& [from, at] : kMarks) {
            eng::SceneObject* pos = eng::SceneObject::Create("CameraPos", object);
            pos->SetLocalPosition(from);
            eng::SceneObject* tar = eng::SceneObject::Create("CameraTar", object);
            tar->SetLocalPosition(at);
            m_Stage->m_CameraPosList.emplace_back(pos);
            m_Stage->m_CameraTarList.emplace_back(tar);
        }
        EXPECT_TRUE(RunQueue());
        eng::testing::RunUntil([this] { return m_Unit->ExistModel(); }, 30);
        eng::testing::RunFrames(2);
        return m_Stage;
    }
    void DestroyStage() {
        for (eng::Component* part :
             {static_cast<eng::Component*>(m_Stage), static_cast<eng::Component*>(m_Root),
              static_cast<eng::Component*>(m_Camera)}) {
            if (part) {
                eng::World::DestroyImmediate(&part->Owner());
            }
        }
        m_Stage = nullptr;
        m_Root = nullptr;
        m_Camera = nullptr;
        m_Unit = nullptr;
    }

    // The text of the open one-button box; empty when none is open.
    static std::string Shown() {
        const eng::GuiLabel* content = NOkMessageBox::sm_ContentText.Get();
        return NOkMessageBox::sm_OkMessageBox && content ? content->Text() : std::string();
    }
    // A scene change asked for starts the fade; it is ended so that the next one may start.
    static void EndFade() {
        if (NScreenFadeGui* fade = NScreenFadeGui::sm_Instance.Get()) {
            eng::World::DestroyImmediate(&fade->Owner());
        }
    }
    // Forgets the last answer of a check: its box and the stage it asked for.
    void ResetOutcome() {
        NOkMessageBox::CloseMessageBox();
        if (NMessageBoxYesNo* box = NMessageBoxYesNo::sm_Instance.Get()) {
            eng::World::DestroyImmediate(&box->Owner());
        }
        EndFade();
        m_Session->SetToSceneStage(S::SceneStage_None);
    }

    NDetailManager* m_Stage = nullptr;
    NSceneDetailRootGui* m_Root = nullptr;
    NPlayer* m_Unit = nullptr;
    NMainCamera* m_Camera = nullptr;
};

}  // namespace detailtest
