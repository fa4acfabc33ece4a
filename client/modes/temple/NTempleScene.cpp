// The temple scene as the sample bundle lists it: the manager and a screen with its four temples, the
// recovery buttons and the way back.
#include "client/base/NClientPaths.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/modes/temple/NSceneTempleRootGui.h"
#include "client/modes/temple/NTempleManager.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"

#include <string>

namespace {

constexpr const char* kTempleRootPath = "bundle/gui/temple/NSceneTempleRootGui.prefab";

}  // namespace

void NTempleManager::RegisterScene() {
    NObjectTemplate::Register(kTempleRootPath, "UI", [](eng::SceneObject& root) {
        auto* screen = root.AddComponent<NSceneTempleRootGui>();
        // The four buttons stand 240 apart and centred on zero: temple 0 at -360, then -120, 120
        // and 360.
        for (int temple = 0; temple < 4; ++temple) {
            const std::string name = "Btn_Temple" + std::to_string(temple);
            // The handler is bound by name, so each built name, such as OnClick_SelectTemple_2,
            // has to match an entry in the screen's ENG_OPERATIONS list. Raising the count needs a
            // new handler and a new entry there.
            const std::string operation = "OnClick_SelectTemple_" + std::to_string(temple);
            NMessageBoxSlots::AddButton(root, name.c_str(), -360.0f + 240.0f * temple, 100.0f, screen,
                                        operation.c_str(), "Label");
        }
        NMessageBoxSlots::AddButton(root, "Btn_RecoverySpeedUp", -120.0f, -200.0f, screen,
                                    "OnClick_RecoverySpeedUp", "Label");
        NMessageBoxSlots::AddButton(root, "Btn_RecoveryAll", 120.0f, -200.0f, screen, "OnClick_RecoveryAll",
                                    "Label");
        NMessageBoxSlots::AddButton(root, "Btn_Back", -560.0f, 300.0f, screen, "OnClick_Back", "Tag_Back");
        // The grid hangs under the screen's root and starts without entries; the screen keeps a
        // reference to it.
        screen->mGrid =
            eng::Ref<eng::GuiGrid>(eng::SceneObject::Create("RecoveryGrid", &root)->AddComponent<eng::GuiGrid>());
    });
    eng::SceneManager::Register(kScenePath, [](eng::Scene&) {
        NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
        auto* manager = eng::SceneObject::Create("NTempleManager")->AddComponent<NTempleManager>();
        manager->m_SessionPath = NClientPaths::kSessionPath;
        // The same constant the template was registered under above, so the manager's main screen
        // path and the template can't drift apart.
        manager->m_MainGuiPath = kTempleRootPath;
    });
}
