#pragma once

#include "engine/core/Component.h"

#include <string_view>

namespace eng {
class GuiLabel;
}

// The wait box shown while a request runs: a text and an optional spinner in front of the screen, which
// swallow touches. It closes itself after its template's life time, or after 10 s of real time, unless it
// was opened for an unlimited wait. At most one is open; opening it again restarts its count.
class NPopupMessageBox : public eng::Component {
    ENG_CLASS(NPopupMessageBox, eng::Component)
public:
    static constexpr const char* kPrefabPath = "Resources/Prefabs/UI/MsgBox/NPopupMessageBoxPreFab.prefab";
    // Seconds of real time after which a limited box closes when its own life time does not end it sooner.
    static constexpr float kMaxWait = 10.0f;

    static inline eng::Ref<eng::SceneObject> sm_PopupMessageBox;

    eng::Ref<eng::GuiLabel> m_txDesc;
    eng::Ref<eng::SceneObject> m_objSpiral;
    // 0 or less: none of its own.
    float m_LifeTime = 0.0f;
    float m_ProcTime = 0.0f;
    bool m_UnLimitWait = false;

    // A box already open takes the new text, keeps the spinner shown when either open asks for it and waits
    // unlimited when either open does; its count starts again.
    static void OpenPopupMessageBox(std::string_view strDesc, bool showSpiral, bool bUnlimitWait);
    static void ClosePopupMessageBox();

    void Awake() override;
    void Start() override;
    void Update() override;

    static void RegisterTemplate();

protected:
    static void Open(eng::Ref<eng::SceneObject>& slot, const char* path, std::string_view strDesc,
                     bool showSpiral, bool bUnlimitWait);
    static void Close(eng::Ref<eng::SceneObject>& slot);
    static void Build(eng::SceneObject& root, NPopupMessageBox& box);
    // Closes this kind through its static close.
    virtual void CloseOwnKind();

private:
    void Show(std::string_view strDesc, bool showSpiral, bool bUnlimitWait, bool reopen);
};

ENG_OPERATIONS(NPopupMessageBox)
