#pragma once

#include "client/gui/NGuiBase.h"

#include <string>
#include <string_view>

namespace eng {
class GuiLabel;
class GuiSprite;
}  // namespace eng

// The reward notice: the notice's panel in its own template and stack, shown for 2 s of game time.
class NRewardNotice : public NGuiBase {
    ENG_CLASS(NRewardNotice, NGuiBase)
public:
    static constexpr const char* kPrefabPath = "bundle/gui/notice/NPanelRewardNoticePreFab.prefab";
    static constexpr float kShowSeconds = 2.0f;

    static inline int NoticeCount = 0;
    static inline int NoticeHeight = 0;
    static inline eng::Ref<NRewardNotice> sm_Instance;

    eng::Ref<eng::GuiSprite> spNotice;
    eng::Ref<eng::GuiLabel> m_Text;
    int m_index = -1;

    static NRewardNotice* OpenNotice(std::string_view txNotice);
    // Opens one after that many seconds of game time; nothing for 0 or less.
    static void OpenRewardNotice(std::string_view txNotice, float waitTime);

    std::string NOTICE() const;
    void SetNOTICE(std::string_view text);

    void Start() override;
    void OnDestroy() override;
    // The life time: 2 s of game time, then the close.
    eng::Task ShowText();

    static void RegisterTemplate();
};

ENG_OPERATIONS(NRewardNotice)
