#pragma once

#include "client/data/NItemData.h"
#include "client/gui/NGuiBase.h"
#include "client/gui/NMessageBoxSlots.h"
#include "engine/core/Task.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class NItemInstance;
class NUpdateItemInfo;
namespace eng {
class GuiLabel;
}

// The one-button box with celebration effects, optionally showing an item; placed under the GUI camera,
// outside the dialog stack. Its record runs once, after the close has started. The effects keep playing
// while the game's time is stopped.
class NOkCelebrationBox : public NGuiBase {
    ENG_CLASS(NOkCelebrationBox, NGuiBase)
public:
    static constexpr const char* kPrefabPath = "bundle/gui/msg/NOkCelebrationBoxPreFab.prefab";
    static constexpr const char* kItemPrefabPath = "bundle/gui/msg/NOkCelebrationItemBoxPreFab.prefab";
    static constexpr const char* kEffectPath = "bundle/effect/ui/Eff_gui_celebration.prefab";
    // At or below this time scale the game's time counts as stopped.
    static constexpr float kStoppedTimeScale = 0.02f;

    static inline eng::Ref<eng::SceneObject> sm_OkCeleMessageBox;
    static inline NMessageBoxSlots::Record sm_OkCeleMessageBoxEvent;

    eng::Ref<eng::SceneObject> m_Frame;
    std::vector<std::string> m_EffectPaths;
    eng::Ref<eng::GuiLabel> m_Caption;
    eng::Ref<eng::GuiLabel> m_ContentText;
    eng::Ref<NUpdateItemInfo> m_ItemInfo;

    // Each answers the box's object, or null when nothing opened.
    static eng::SceneObject* OpenMessageBox(std::string_view path, std::string_view cationText,
                                            std::string_view contentText,
                                            NMessageBoxSlots::Record event_delegate);
    static eng::SceneObject* OpenMessageBox(std::string_view cationText, std::string_view contentText,
                                            NMessageBoxSlots::Record event_delegate);
    static eng::SceneObject* OpenMessageItemBox(std::string_view cationText, std::string_view contentText,
                                                std::shared_ptr<NItemInstance> item_inst,
                                                NMessageBoxSlots::Record event_delegate);
    static eng::SceneObject* OpenMessageItemBox(std::string_view cationText, std::string_view contentText,
                                                std::shared_ptr<const NItemData> item_data,
                                                NMessageBoxSlots::Record event_delegate);
    static void CloseMessageBox();

    void SetItemInst(std::shared_ptr<NItemInstance> inst);

    void Start() override;
    // The confirm button.
    void OnClick_Close() override;
    void OnNotify_Close() override;

    static void RegisterTemplate();

private:
    eng::Task CelebrationCo();
};

ENG_OPERATIONS(NOkCelebrationBox)
