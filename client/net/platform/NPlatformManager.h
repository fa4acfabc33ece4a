#pragma once

#include "engine/core/Component.h"
#include "engine/text/EnumTable.h"

#include <cstdint>
#include <functional>
#include <string_view>

// A message box whose buttons run actions given by the caller, for code that is not a scene component (the
// bundle download tasks). Only one alert's actions are held: a new alert replaces those of one still open.
class NPlatformManager : public eng::Component {
    ENG_CLASS(NPlatformManager, eng::Component)
public:
    ENG_ENUM_IN_CLASS(MessageBoxType, std::int32_t, (MessageBoxOk)(MessageBoxYesNo))
    using Action = std::function<void()>;

    static inline eng::Ref<NPlatformManager> sm_Instance;
    static inline Action m_AcceptAction;
    static inline Action m_RefusalAction;

    void Awake() override;
    void OnDestroy() override;

    // The one-button form with its accept action.
    static void OpenAlert(std::string_view title, std::string_view message, Action accept);
    // The two-button form with both actions.
    static void OpenAlert(std::string_view title, std::string_view message, Action accept, Action refusal);
    // The box of that form with the actions already stored; nothing without an instance.
    static void OpenAlert(std::string_view title, std::string_view message, MessageBoxType type);
    static void ClearAction();

    void OnClick_Accept();
    void OnClick_Refusal();

    bool DirtyNaverCafe() const { return m_DirtyNaverCafe; }
    void SetDirtyNaverCafe(bool value) { m_DirtyNaverCafe = value; }

private:
    static void Run(const Action& action);

    // The community portal's home page was opened automatically in this run.
    bool m_DirtyNaverCafe = false;
};

ENG_OPERATIONS(NPlatformManager, ENG_OP(OnClick_Accept), ENG_OP(OnClick_Refusal))
