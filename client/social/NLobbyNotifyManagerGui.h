#pragma once

#include "client/gui/NGuiBase.h"
#include "client/model/items/NItemInven.h"
#include "client/model/social/NAchieveInven.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace eng {
class GuiLabel;
}
class NTutoLive3DGui;
class NTutoTalkFrameGui;

// The lobby's one talk popup: the most important news since the last visit (new heroes, a school mission, an
// achievement, a level, a makeable recipe) with a speaking portrait and a button to where it is used. Once
// shown, every pending notice counts as seen.
class NLobbyNotifyManagerGui : public NGuiBase {
    ENG_CLASS(NLobbyNotifyManagerGui, NGuiBase)
public:
    ENG_ENUM_IN_CLASS(NLobbyNotifyType, std::int32_t,
                      (None)(UserLevelUp)(Achievement)(School)(NewHero)(ItemCombine))

    static constexpr const char* kPath = "bundle/gui/lobby/NLobbyNotifyManagerGui.prefab";
    static constexpr const char* kCardNotifyPath = "bundle/gui/lobby/NLobbyCardNotify.prefab";
    static inline eng::Ref<NLobbyNotifyManagerGui> sm_Instance;
    // The lobby's ways to the hero and item-make screens; unset (no lobby), the shortcut goes nowhere.
    static inline std::function<void()> sm_ChangeToHero;
    static inline std::function<void()> sm_ChangeToItemMake;

    // Portrait templates: 0 level-up, 1 achievement, school and new hero, 2 item make.
    std::array<std::string, 3> m_3DLivePathList;
    eng::Ref<eng::SceneObject> m_FrameObj;
    eng::Ref<NTutoTalkFrameGui> m_TutoTalkFrameGui;
    NLobbyNotifyType m_CurrentNotifyType = NLobbyNotifyType::None;
    eng::Ref<NTutoLive3DGui> m_TutoLive3DGui;
    eng::Ref<eng::GuiLabel> m_lbRewardConfirm;
    std::vector<NLobbyNotifyType> m_LobbyNotifyList;
    eng::Ref<eng::SceneObject> m_CardNotiObj;
    std::optional<NItemInven::NItemCombineNotify> m_itemCombineNotify;
    std::optional<NAchieveInven::AchieveInstance> m_achievementNotify;

    void Awake() override;
    // Collects the notices and plays the first.
    void Start() override;
    void OnDestroy() override;

    // Queues the popup for the lobby (0.2 s) when a notice is pending; with flush the queue starts at once.
    static void PushPopup(bool flush);
    void PlayLobbyNotify();
    void ShowAchieveReward();
    void Push3DLive(int idx);
    // Marks every pending notice of every kind as seen.
    static void ClearLobbyNotify();

    void OnClick_Ok();
    void OnClick_GetPost();
    void OnClick_Close() override;

    static void RegisterTemplate();

private:
    void CollectNotify();
    void ShowTalk(const char* speakerKey, const std::string& text);
    void ShowCard(const std::shared_ptr<NCardInstance>& card);
};

ENG_OPERATIONS(NLobbyNotifyManagerGui, ENG_OP(OnClick_Ok), ENG_OP(OnClick_GetPost), ENG_OP(OnClick_Close))
