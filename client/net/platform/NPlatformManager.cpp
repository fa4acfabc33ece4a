/*
 * Shows a message box and runs the caller's action for the button pressed. The actions wait in
 * static members while the box is open, and the box calls back by operation name on the registered
 * instance. Each press goes through Run, which empties both members before the chosen action
 * starts.
 */
#include "client/net/platform/NPlatformManager.h"

#include "client/gui/NOkMessageBox.h"
#include "client/gui/NYNMessageBox.h"

void NPlatformManager::Awake() {
    sm_Instance = eng::Ref<NPlatformManager>(this);
}

void NPlatformManager::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPlatformManager::OpenAlert(std::string_view title, std::string_view message, Action accept) {
    // Drops a refusal action left by an earlier two-button alert, which this form would not
    // overwrite.
    ClearAction();
    m_AcceptAction = std::move(accept);
    OpenAlert(title, message, MessageBoxType::MessageBoxOk);
}

void NPlatformManager::OpenAlert(std::string_view title, std::string_view message, Action accept,
                                 Action refusal) {
    ClearAction();
    m_AcceptAction = std::move(accept);
    m_RefusalAction = std::move(refusal);
    OpenAlert(title, message, MessageBoxType::MessageBoxYesNo);
}

void NPlatformManager::OpenAlert(std::string_view title, std::string_view message, MessageBoxType type) {
    NPlatformManager* instance = sm_Instance.Get();
    if (!instance) {
        return;
    }
    if (type == MessageBoxType::MessageBoxYesNo) {
        NYNMessageBox::OpenMessageBox("", message, instance, "OnClick_Accept", instance, "OnClick_Refusal");
    } else {
        NOkMessageBox::OpenMessageBox(title, message, instance, "OnClick_Accept");
    }
}

void NPlatformManager::ClearAction() {
    m_AcceptAction = nullptr;
    m_RefusalAction = nullptr;
}

void NPlatformManager::Run(const Action& action) {
    // The action may open another alert, which replaces the stored ones: run a copy, clear, keep the new.
    Action copy = action;
    // The parameter refers to one of the two members, so this empties it too, and the other
    // button's action goes with it. If accept action A opens an alert with action B, B is stored
    // after this clear and survives.
    ClearAction();
    if (copy) {
        copy();
    }
}

void NPlatformManager::OnClick_Accept() {
    Run(m_AcceptAction);
}

void NPlatformManager::OnClick_Refusal() {
    Run(m_RefusalAction);
}
