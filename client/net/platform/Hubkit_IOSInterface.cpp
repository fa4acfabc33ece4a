/*
 * Turns the iPhone SDK's text messages into login callbacks, purchase checks, player visits and
 * stored advertising data. Messages with several values pass through
 * Hubkit_KelvoaManager::SplitAnswer first, and one that is too short stops there. Successful
 * payments and player lookups go on to the manager's static functions, so both platforms apply the
 * same conditions.
 */
#include "client/net/platform/Hubkit_IOSInterface.h"

#include "client/base/NUtil.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NPopupNoTouchBox.h"
#include "client/net/platform/Hubkit_KelvoaManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

Hubkit_IOSInterface* Hubkit_IOSInterface::Init() {
    eng::SceneObject* object = eng::SceneObject::Create(kObjectName);
    // The object has to survive scene changes, because an answer may come after the scene that
    // asked has gone.
    object->DontDestroyOnLoad();
    return object->AddComponent<Hubkit_IOSInterface>();
}

void Hubkit_IOSInterface::LoginSuccess(std::string_view message) {
    if (auto values = Hubkit_KelvoaManager::SplitAnswer("LoginSuccess", message, 2)) {
        // SplitAnswer returned exactly two values, so both indexes are valid: "u1|t1" gives user
        // "u1" and token "t1".
        Action_LoginSuccess((*values)[0], (*values)[1]);
    }
}

void Hubkit_IOSInterface::LoginFailed(std::string_view message) {
    if (auto values = Hubkit_KelvoaManager::SplitAnswer("LoginFailed", message, 2)) {
        // The token half is a credential: only the user id is logged.
        eng::Log::Info("Hubkit LoginFailed user {}", (*values)[0]);
        Action_LoginFailed();
    }
}

void Hubkit_IOSInterface::LogoutSucceed(std::string_view) {
    Action_LogoutSucceed();
}

void Hubkit_IOSInterface::PaySuccess(std::string_view message) {
    Hubkit_KelvoaManager::PurchaseSuccess(message);
}

void Hubkit_IOSInterface::PayFailed(std::string_view message) {
    auto values = Hubkit_KelvoaManager::SplitAnswer("PayFailed", message, 2);
    if (!values) {
        return;
    }
    NPopupNoTouchBox::ClosePopupNoTouchBox();
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                  (*values)[0] + "\n\nOrderId : " + (*values)[1], nullptr, "");
}

void Hubkit_IOSInterface::OnFindPlayerInfo(std::string_view message) {
    Hubkit_KelvoaManager::FindPlayer("OnFindPlayerInfo", message);
}

void Hubkit_IOSInterface::SetADData(std::string_view message) {
    // All seven fields change together or not at all: after a message with six values the earlier
    // ones remain. The indexes below follow the message order, not the order of the getters.
    auto values = Hubkit_KelvoaManager::SplitAnswer("SetADData", message, 7);
    if (!values) {
        return;
    }
    m_ADData_Area = (*values)[0];
    m_ADData_Code = (*values)[1];
    m_ADData_Platform = (*values)[2];
    m_ADData_Source = (*values)[3];
    m_ADData_Channel = (*values)[4];
    m_ADData_Adid = (*values)[5];
    m_ADData_Os = (*values)[6];
}
