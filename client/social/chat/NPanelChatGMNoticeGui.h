#pragma once

#include "client/gui/NGuiBase.h"
#include "client/social/NChatManager.h"

#include <functional>
#include <optional>

namespace eng {
class GuiLabel;
class SceneObject;
}  // namespace eng

// The notice panel: the server notice the store's queue plays, with a button to the screen it links to.
class NPanelChatGMNoticeGui : public NGuiBase {
    ENG_CLASS(NPanelChatGMNoticeGui, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/chat/NPanelChatGMNoticeGui.prefab";
    static inline eng::Ref<NPanelChatGMNoticeGui> sm_Instance;
    // Chooses the summon shop's sale tab (0 to 12) the next summon shop opens on; filled by the shop room.
    static inline std::function<void(int tab)> sm_SelectSummonTab;

    eng::Ref<eng::GuiLabel> m_NoticeLabel;
    eng::Ref<eng::SceneObject> m_btnAction;
    bool m_NeedUpdate = false;
    std::optional<NChatManager::NNoticeInfo> m_NoticeInfo;

    static void Add_Notice(const NChatManager::NNoticeInfo& notice);
    void UpdateGui();
    void OnClick_Notice();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void RegisterTemplate();
};

ENG_OPERATIONS(NPanelChatGMNoticeGui, ENG_OP(OnClick_Notice))
