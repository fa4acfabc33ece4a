/*
 * Answers a native permission class on the bridge by forwarding to the current permissions service
 * and turning its results into text. Status queries answer at once through the handler's return
 * value. A permission request returns an empty text at once, and its result travels back later:
 * the permissions service calls back, then the bridge queues one message for the given object.
 */
#include "engine/platform/LocalPermissionClass.h"

#include "engine/platform/NativeBridge.h"
#include "engine/platform/Permissions.h"
#include "engine/platform/Platform.h"

#include <nlohmann/json.hpp>

namespace eng {
// Every method takes the activity first, then its own arguments.
void LocalPermissionClass::Install(NativeBridge& bridge, std::string_view className, std::string answerObject,
                                   std::string answerOperation) {
    // This one method stands for the whole set: a class that already has it keeps all its handlers
    // untouched.
    if (bridge.HasHandler(className, "requestPermission")) {
        return;
    }
    // The device's services are looked up on every call: tests put others in their place.
    bridge.SetHandler(
        className, "requestPermission",
        [answerObject, answerOperation](const NativeBridge::Arguments& arguments) {
            // Skips the activity at index 0; with no arguments the offset stays 0, since stepping
            // past the end is undefined.
            std::vector<std::string> names(arguments.begin() + (arguments.empty() ? 0 : 1), arguments.end());
            Platform::GetPermissions().Request(
                names, [answerObject, answerOperation](const std::vector<PermissionAnswer>& answers) {
                    // With CAMERA granted and AUDIO denied the text is
                    // {"Permission":"CAMERA","RawStatus":0}|{"Permission":"AUDIO","RawStatus":-1};
                    // no names give an empty text, which is still sent.
                    std::string message;
                    for (const PermissionAnswer& answer : answers) {
                        nlohmann::json entry = {{"Permission", answer.permission},
                                                {"RawStatus", answer.granted ? 0 : -1}};
                        if (!message.empty()) {
                            message += '|';
                        }
                        message += entry.dump();
                    }
                    Platform::GetNativeBridge().SendMessage(answerObject, answerOperation, message);
                });
            return std::string();
        });
    // Index 1 is the permission's name, after the activity; a missing name is asked as the empty
    // text.
    bridge.SetHandler(className, "getPermissionStatus", [](const NativeBridge::Arguments& arguments) {
        return std::to_string(static_cast<int>(Platform::GetPermissions().Status(NativeBridge::Argument(arguments, 1))));
    });
    bridge.SetHandler(className, "checkSelfPermission", [](const NativeBridge::Arguments& arguments) {
        return std::string(Platform::GetPermissions().IsGranted(NativeBridge::Argument(arguments, 1)) ? "0" : "-1");
    });
    bridge.SetHandler(
        className, "shouldShowRequestPermissionRationale", [](const NativeBridge::Arguments& arguments) {
            return std::string(
                Platform::GetPermissions().ShouldShowRationale(NativeBridge::Argument(arguments, 1)) ? "true" : "false");
        });
    bridge.SetHandler(className, "gotoAppSettings", [](const NativeBridge::Arguments&) {
        Platform::GetPermissions().OpenApplicationSettings();
        return std::string();
    });
}

}  // namespace eng
