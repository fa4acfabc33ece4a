#pragma once

#include "client/gui/NManagerBase.h"
#include "client/model/modes/NMercenaryInven.h"
#include "client/modes/invade/NMercenaryDlg.h"
#include "engine/core/SceneObject.h"
#include "tests/client/modes/ModeServerFixture.h"
#include "tests/support/TableRows.h"

namespace mercenarytest {

// The mercenary store beside the mode fixture's session; the stand-in's league rival lends its league hero
// (9101) at 400 gold, hired 5 times; hero 1001 is known to the client, 4040 is not.
class MercenaryServerTest : public modestest::ModeServerTest {
public:
    static constexpr std::uint64_t kRivalHero = 9101;

    void SetUp() override {
        ModeServerTest::SetUp();
        m_Mercenaries = eng::SceneObject::Create("Mercenaries")->AddComponent<NMercenaryInven>();
        testsupport::SetTableKeys(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, {1001, 1002},
                                  &NCardData::m_CardIndex);
        testing_gameserver::MercenaryLenders lenders;
        lenders.lenders.push_back({"league-rival", kRivalHero, 400, 5});
        m_Server->SetMercenaries(lenders);
    }
    void TearDown() override {
        NMercenaryDlg::SetRestore(NMercenaryDlg::RestoreGui::None);
        ModeServerTest::TearDown();
    }
    // The mercenary dialog as its template builds it, pushed on the screen.
    NMercenaryDlg* OpenDialog() {
        NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
        eng::SceneObject* dialog = manager ? manager->PushDialog(NMercenaryDlg::kPath,
                                                                 GameLoad::CachingType::Mortality_LoadStep)
                                           : nullptr;
        return dialog ? dialog->GetComponent<NMercenaryDlg>() : nullptr;
    }
    NMercenaryInven* m_Mercenaries = nullptr;
};

}  // namespace mercenarytest
