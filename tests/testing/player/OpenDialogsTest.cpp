#include "testing/player/CommandPlayer.h"

#include "client/gui/NGuiBase.h"
#include "engine/gui/GuiLabel.h"
#include "tests/engine/gui/GuiFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_player::CommandPlayer;
using testing_player::DialogView;

class OpenDialogsTest : public guitest::GuiTest {
protected:
    NGuiBase* Dialog(const std::string& name, eng::SceneObject* parent) {
        return Object(name, parent)->AddComponent<NGuiBase>();
    }
    eng::GuiLabel* Label(const std::string& name, eng::SceneObject* parent, const std::string& text) {
        eng::GuiLabel* label = Object(name, parent)->AddComponent<eng::GuiLabel>();
        label->SetText(text);
        return label;
    }
    static std::vector<std::string> Described() {
        std::vector<std::string> lines;
        for (const DialogView& dialog : CommandPlayer::OpenDialogs()) {
            lines.push_back(dialog.Describe());
        }
        return lines;
    }
};

TEST_F(OpenDialogsTest, DialogsComeInTheWorldsDepthFirstOrderWhateverOrderTheyOpenedIn) {
    // Opened first, but kept across scene loads: the persistent scene is walked after the loaded one.
    eng::SceneObject* persistentRoot = Object("Popup Root", nullptr);
    eng::SceneObject* popupCamera = Object("UI Camera Popup", persistentRoot);
    persistentRoot->DontDestroyOnLoad();
    Dialog("Kept", popupCamera);
    Dialog("Late", m_CameraObject);
    NGuiBase* early = Dialog("Early", m_CameraObject);
    early->Owner().SetAsFirstSibling();
    Label("spCaptionText", &early->Owner(), "Caption");
    // A hidden content label gives way to the shown one of the other box family.
    Label("spContentText", &early->Owner(), "stale")->Owner().SetActive(false);
    Label("Label_Message", &early->Owner(), "Shown");
    // Away from the cameras only a box counts, known by its labels (hidden ones too); a plain panel does not.
    eng::SceneObject* sceneRoot = Object("Stage", nullptr);
    NGuiBase* nested = Dialog("NestedBox", Object("Holder", sceneRoot));
    Label("Label_Message", &nested->Owner(), "Inner")->Owner().SetActive(false);
    Label("Label_Other", &Dialog("Plain", sceneRoot)->Owner(), "no box");
    eng::testing::RunFrames(1);

    EXPECT_EQ(Described(),
              (std::vector<std::string>{"Early \"Caption\" \"Shown\"", "Late", "NestedBox", "Kept"}));
}

TEST_F(OpenDialogsTest, ClosingHiddenAndDestroyedDialogsAreNotOpen) {
    Dialog("Closing", m_CameraObject)->m_WillClose = true;
    Dialog("Hidden", m_CameraObject)->Owner().SetActive(false);
    NGuiBase* gone = Dialog("Gone", m_CameraObject);
    Dialog("Open", m_CameraObject);
    // An object that holds two dialogs is one dialog, open while either is not closing.
    NGuiBase* twice = Dialog("Twice", m_CameraObject);
    twice->m_WillClose = true;
    twice->Owner().AddComponent<NGuiBase>();
    eng::testing::RunFrames(1);
    eng::World::DestroyImmediate(&gone->Owner());

    EXPECT_EQ(Described(), (std::vector<std::string>{"Open", "Twice"}));
}

}  // namespace
