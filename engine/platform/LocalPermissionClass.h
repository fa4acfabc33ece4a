#pragma once

#include <string>
#include <string_view>

namespace eng {

class NativeBridge;

// Stands in, on this machine, for the game's native permission class: its static methods are answered by the
// device's permissions. "requestPermission" (activity, names...) answers later with one message to the
// given object's operation: a JSON object {"Permission": name, "RawStatus": 0 granted or -1 denied} per name,
// joined by "|". "getPermissionStatus" answers the status number (-1 to 2), "checkSelfPermission" 0 or -1,
// "shouldShowRequestPermissionRationale" "true" or "false"; "gotoAppSettings" opens the settings page.
class LocalPermissionClass {
public:
    // Installs the methods on the bridge unless that class already has them.
    static void Install(NativeBridge& bridge, std::string_view className, std::string answerObject,
                        std::string answerOperation);
};

}  // namespace eng
