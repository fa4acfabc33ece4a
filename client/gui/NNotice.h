#pragma once

#include "client/gui/NGuiBase.h"

#include <string>
#include <string_view>

namespace eng {
class GuiLabel;
class GuiSprite;
}  // namespace eng

// A short toast over the current screen that closes itself after its life time of real time (1 s unless
// its template says otherwise). Notices opened close together stack upwards one panel height apart; the
// stack starts again at the bottom once the bottom notice is gone.
class NNotice : public NGuiBase {
    ENG_CLASS(NNotice, NGuiBase)
public:
    static constexpr const char* kPrefabPath = "bundle/gui/notice/NPanelNoticePreFab.prefab";
    // Units the background grows by for every text line beyond the first.
    static constexpr int kLineHeight = 32;

    static inline int NoticeCount = 0;
    static inline int NoticeHeight = 0;
    static inline eng::Ref<NNotice> sm_Instance;

    eng::Ref<eng::GuiSprite> spNotice;
    eng::Ref<eng::GuiLabel> m_Text;
    int m_index = -1;
    bool m_bWaitTimeScale = false;
    float m_WaitTimeScale = 0.0f;
    float m_WaitTime = 1.0f;

    // The new notice, or null when none was made.
    static NNotice* OpenNotice(std::string_view txNotice);
    // Opens one after that many seconds of game time, over whatever screen shows then; nothing for 0 or less.
    static void OpenNotice(std::string_view txNotice, float waitTime);

    std::string NOTICE() const;
    void SetNOTICE(std::string_view text);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void RegisterTemplate();

    // ---- Shared with the reward notice ----
    // Pushes the template, numbers and places the notice on its kind's stack; null when nothing was pushed.
    template <class T>
    static T* OpenOnStack(const char* path, std::string_view txNotice);
    // Grows the background by kLineHeight for every line beyond the first.
    static void FitLines(eng::GuiSprite* background, const std::string& text);
    static void BuildPanel(eng::SceneObject& root, eng::Ref<eng::GuiSprite>& background,
                           eng::Ref<eng::GuiLabel>& text);
    static eng::SceneObject* PushNotice(const char* path);
    static int FirstSpriteHeight(eng::SceneObject& root);
};

ENG_OPERATIONS(NNotice)

template <class T>
T* NNotice::OpenOnStack(const char* path, std::string_view txNotice) {
    eng::SceneObject* object = PushNotice(path);
    T* notice = object ? object->GetComponent<T>() : nullptr;
    if (!notice) {
        return nullptr;
    }
    notice->m_index = T::NoticeCount;
    notice->SetNOTICE(txNotice);
    if (T::NoticeHeight < 1) {
        T::NoticeHeight = FirstSpriteHeight(*object);
    }
    object->SetLocalPosition({0.0f, static_cast<float>(T::NoticeCount * T::NoticeHeight), 0.0f});
    ++T::NoticeCount;
    return notice;
}
