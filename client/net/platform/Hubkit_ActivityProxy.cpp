/*
 * Forwards every SDK operation to a static method of the activity class, found by name through the
 * engine's native bridge. Each wrapper turns its arguments into text, numbers in decimal, and
 * hands them to CallActivityFunction, the single place that touches the bridge. The wrappers drop
 * the returned text, so the outcome of an operation can't be learned from them.
 */
#include "client/net/platform/Hubkit_ActivityProxy.h"

#include "engine/platform/NativeBridge.h"
#include "engine/platform/Platform.h"

namespace {

// An explicit copy is needed because a string_view doesn't convert to std::string by itself, and
// the argument list owns its strings.
std::string Text(std::string_view text) {
    return std::string(text);
}

}  // namespace

std::string Hubkit_ActivityProxy::CallActivityFunction(std::string_view methodName,
                                                       std::vector<std::string> args) {
    // CLASS_NAME is read at each call, so a changed value applies from the next call on.
    return eng::Platform::GetNativeBridge().CallStatic(CLASS_NAME, methodName, std::move(args));
}

void Hubkit_ActivityProxy::SinglePermission() {
    CallActivityFunction("SinglePermission");
}

void Hubkit_ActivityProxy::InitSDK() {
    CallActivityFunction("InitSDK");
}

void Hubkit_ActivityProxy::LoginSDK() {
    CallActivityFunction("LoginSDK");
}

void Hubkit_ActivityProxy::LogoutSDK() {
    CallActivityFunction("LogoutSDK");
}

void Hubkit_ActivityProxy::CreateRoleUserinfo(std::string_view new_role_id, std::string_view new_role_name,
                                              int gameZoneId, std::string_view zone_name,
                                              std::string_view roleLevel, std::string_view VIPLevel) {
    // The values travel by position, without names, so their order must match the activity method;
    // zone 12 goes out as "12".
    CallActivityFunction("CreateRoleUserinfo",
                         {Text(new_role_id), Text(new_role_name), std::to_string(gameZoneId), Text(zone_name),
                          Text(roleLevel), Text(VIPLevel)});
}

void Hubkit_ActivityProxy::EnterServerUserinfo(std::string_view role_id, std::string_view role_name,
                                               int gameZoneId, std::string_view zone_name,
                                               std::string_view roleLevel, std::string_view VIPLevel) {
    CallActivityFunction("EnterServerUserinfo", {Text(role_id), Text(role_name), std::to_string(gameZoneId),
                                                 Text(zone_name), Text(roleLevel), Text(VIPLevel)});
}

void Hubkit_ActivityProxy::PaySDK(int price, int roldID, std::string_view productID, int serverId,
                                  std::string_view productName, std::string_view productDesc,
                                  std::string_view payload) {
    // The method is found by this exact text, which starts with a small letter unlike the C++
    // name. PaySDK(499, 7, "p1", 2, ...) sends "499", "7", "p1", "2", then name, description and
    // payload.
    CallActivityFunction(
        "paySDK", {std::to_string(price), std::to_string(roldID), Text(productID), std::to_string(serverId),
                   Text(productName), Text(productDesc), Text(payload)});
}

void Hubkit_ActivityProxy::Event(std::string_view eventName) {
    CallActivityFunction("Event", {Text(eventName)});
}

void Hubkit_ActivityProxy::LoadStore(std::string_view productIDs) {
    // However many ids the text holds, it goes out as one argument; nothing is split here.
    CallActivityFunction("LoadStore", {Text(productIDs)});
}

void Hubkit_ActivityProxy::FbShareLink() {
    CallActivityFunction("FbShareLink");
}

void Hubkit_ActivityProxy::ExitGame() {
    CallActivityFunction("ExitGame");
}

void Hubkit_ActivityProxy::ShowUserIfo() {
    CallActivityFunction("ShowUserIfo");
}
