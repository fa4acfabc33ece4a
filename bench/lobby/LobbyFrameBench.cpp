// An idle lobby frame against the GUI kit's frame over the same widget tree without the lobby's components.
#include "bench/common/Ratio.h"
#include "client/battle/NPlayerHeadUpGui.h"
#include "client/battle/units/NPlayer.h"
#include "client/content/NClientContent.h"
#include "client/lobby/NNetBuffInfoGui.h"
#include "client/lobby/NPanelTopMenu.h"
#include "client/lobby/NSceneLobbyRootGui.h"
#include "client/modes/NUpdateUserInfoGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NUserInstance.h"
#include "client/shop/catalogue/NTopMenuWealthInfo.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTesting.h"
#include "engine/testing/Testing.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kHeroes = 3;
constexpr int kBuffs = 4;

// The lobby's screen as its scene makes it: the root screen with its 21 marks, the top menu of the lobby's
// layout, three heroes with their head-up labels and four buff widgets.
void BuildLobby() {
    eng::testing::ResetEngine();
    eng::testing::ResetGui();
    NClientContent::Register();
    eng::SceneObject* ui = NObjectTemplate::Find(NClientContent::kUiRootPath)->Instantiate();
    eng::SceneObject* camera = ui->FindChild("UI Camera");
    auto* user = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
    user->SetGold(123456789);
    user->SetRuby(4321);
    user->SetDiamond(99);
    eng::SceneObject* screen = NObjectTemplate::Find(NSceneLobbyRootGui::kPath)->Instantiate(camera);
    eng::SceneObject* menu = NObjectTemplate::Find(NPanelTopMenu::kPath)->Instantiate(camera);
    menu->GetComponent<NPanelTopMenu>()->SetMenuType(NManagerBase::NTopMenu::TopMenu_AS_G_R_D);
    for (int i = 0; i < kHeroes; ++i) {
        auto* unit = eng::SceneObject::Create("Hero")->AddComponent<NPlayer>();
        unit->BuildPlayer(std::make_shared<NCardInstance>(100 + i), false, nullptr, false);
        eng::SceneObject* label = NObjectTemplate::Find(NPlayerHeadUpGui::kPath)->Instantiate(camera);
        label->GetComponent<NPlayerHeadUpGui>()->UpdatePlayerHeadUpGui(unit);
    }
    for (int i = 0; i < kBuffs; ++i) {
        eng::SceneObject* buff = eng::SceneObject::Create("Buff", screen);
        buff->AddComponent<eng::GuiSprite>()->SetDimensions(40, 40);
        auto* info = buff->AddComponent<NNetBuffInfoGui>();
        auto* label = eng::SceneObject::Create("lbRemaindTimer", buff)->AddComponent<eng::GuiLabel>();
        info->m_lbRemaindTimer = eng::Ref<eng::GuiLabel>(label);
    }
    eng::testing::RunFrames(3);
}

// The same tree with every lobby component taken off: what the GUI kit alone does with it each frame.
void StripLobbyComponents() {
    std::vector<eng::Component*> lobby;
    eng::World::Get().ForEachObject(
        [&lobby](eng::SceneObject& object) {
            for (const auto& component : object.Components()) {
                eng::Component* c = component.get();
                if (dynamic_cast<NSceneLobbyRootGui*>(c) || dynamic_cast<NPanelTopMenu*>(c) ||
                    dynamic_cast<NTopMenuWealthInfo*>(c) || dynamic_cast<NNetBuffInfoGui*>(c) ||
                    dynamic_cast<NUpdateUserInfoGui*>(c) || dynamic_cast<NPlayerHeadUpGui*>(c) ||
                    dynamic_cast<NPlayer*>(c)) {
                    lobby.push_back(c);
                }
            }
        },
        true);
    for (eng::Component* c : lobby) {
        eng::World::DestroyImmediate(c);
    }
    eng::testing::RunFrames(2);
}

// One measured frame under its own name (the frames of the build are its warm-up).
[[gnu::noinline]] void IdleLobbyFrame() {
    eng::testing::RunFrames(1);
}

void BM_LobbyFrame(benchmark::State& state) {
    BuildLobby();
    for (auto _ : state) {
        benchsupport::Count(IdleLobbyFrame);
        benchmark::ClobberMemory();
    }
    eng::testing::ResetEngine();
}
BENCHMARK(BM_LobbyFrame);

void BM_BareGuiFrame(benchmark::State& state) {
    BuildLobby();
    StripLobbyComponents();
    for (auto _ : state) {
        benchsupport::Count(IdleLobbyFrame);
        benchmark::ClobberMemory();
    }
    eng::testing::ResetEngine();
}
BENCHMARK(BM_BareGuiFrame);

}  // namespace
