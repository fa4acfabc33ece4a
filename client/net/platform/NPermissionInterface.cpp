/*
 * Carries permission and device questions to a native class and reads its text answers. Simple
 * questions return at once through Call, while a permission request is answered later: the native
 * side calls AndroidPermissionCallback on the object named kObjectName, which decodes the results
 * and hands them to the subscribers. The subscriber list is static, so screens can subscribe
 * before the component exists, but Instance must have provided the object for the answer to
 * arrive.
 */
#include "client/net/platform/NPermissionInterface.h"

#include "engine/codec/JsonCodec.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/LocalPermissionClass.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Settings.h"
#include "engine/prefs/SettingsStore.h"

#include <charconv>

namespace {

// The whole text must be one number that fits an int: "-1" gives -1, while "", "12a" and
// "99999999999" give the fallback.
int ReadInt(std::string_view text, int fallback) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return text.empty() || error != std::errc() || end != text.data() + text.size() ? fallback : value;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again. The searched text must not be empty.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

void NPermissionInterface::Awake() {
    instance = eng::Ref<NPermissionInterface>(this);
    m_PermissinsList.clear();
}

void NPermissionInterface::OnDestroy() {
    if (instance.Get() == this) {
        instance.Reset();
    }
}

// Tries the stored reference, then a component already in the world, and only then makes a
// persistent object. The object must bear kObjectName, the name Call gives the native class for
// its answers.
NPermissionInterface* NPermissionInterface::Instance() {
    if (NPermissionInterface* stored = instance.Get()) {
        return stored;
    }
    if (auto* found = eng::World::Get().FindObjectOfType<NPermissionInterface>()) {
        instance = eng::Ref<NPermissionInterface>(found);
        return found;
    }
    eng::SceneObject* object = eng::SceneObject::Create(kObjectName);
    object->DontDestroyOnLoad();
    return object->AddComponent<NPermissionInterface>();
}

int NPermissionInterface::AddAndroidPermissionCallback(Subscriber subscriber) {
    // Counting up gives each subscription its own handle, so removing one cannot hit another.
    const int handle = ++sm_NextHandle;
    OnAndroidPermissionCallback.emplace_back(handle, std::move(subscriber));
    return handle;
}

void NPermissionInterface::RemoveAndroidPermissionCallback(int handle) {
    // An unknown or already removed handle changes nothing.
    std::erase_if(OnAndroidPermissionCallback, [handle](const auto& entry) { return entry.first == handle; });
}

std::string NPermissionInterface::Call(std::string_view method, std::vector<std::string> arguments) {
    eng::NativeBridge& bridge = eng::Platform::GetNativeBridge();
    // This machine's stand-in for the native permission class answers from the device's permissions.
    eng::LocalPermissionClass::Install(bridge, PERMISSION_INTERFACE_CLASS, kObjectName,
                                       "AndroidPermissionCallback");
    // The native methods take the current activity as their first argument, so a request for two
    // permissions sends three values: the activity, then both names.
    arguments.insert(arguments.begin(), bridge.GetStaticField(ROOT_ACTIVITY_NAME, "activity"));
    return bridge.CallStatic(PERMISSION_INTERFACE_CLASS, method, std::move(arguments));
}

void NPermissionInterface::RequestAndroidPermissions(const std::vector<std::string>& permissions) {
    Call("requestPermission", permissions);
}

NNativeAndroidPermissionStatus NPermissionInterface::checkSelfPermission(
    std::string_view permission) {
    // Only an answer that reads as 0 counts as granted; another number or unreadable text becomes
    // -1.
    const auto status = static_cast<NNativeAndroidPermissionStatus>(
        ReadInt(Call("checkSelfPermission", {std::string(permission)}), -1) == 0 ? 0 : -1);
    eng::Log::Info("checkSelfPermission {} = {}", permission, eng::EnumName(status));
    return status;
}

NStatusResponse NPermissionInterface::GetAndroidPermissionStatus(std::string_view permission) {
    // The number is taken over as it is, unlike in checkSelfPermission; only unreadable text
    // becomes -1.
    const auto status =
        static_cast<NStatusResponse>(ReadInt(Call("getPermissionStatus", {std::string(permission)}), -1));
    eng::Log::Info("GetAndroidPermissionStatus {} = {}", permission, eng::EnumName(status));
    return status;
}

bool NPermissionInterface::GetAndroidShouldShowPermissionRationale(std::string_view permission) {
    // Just the exact text "true" means yes; an empty answer counts as no.
    return Call("shouldShowRequestPermissionRationale", {std::string(permission)}) == "true";
}

void NPermissionInterface::GotoAppSettings() {
    Call("gotoAppSettings");
}

bool NPermissionInterface::IsGoogleServicesAvailable() {
    return Call("IsGoogleServicesAvailable") == "true";
}

bool NPermissionInterface::IsGoogleServicesAvailable_OnDlg() {
    return Call("IsGoogleServicesAvailable_OnDlg") == "true";
}

std::string NPermissionInterface::NormalizeLineNumber(std::string number) {
    // The country prefix becomes the leading zero, then the hyphens go: "+82-10-12-34" becomes
    // "0-10-12-34" and then "0101234". Other numbers only lose their hyphens.
    if (number.starts_with("+82")) {
        ReplaceAll(number, "+82", "0");
    }
    std::erase(number, '-');
    return number;
}

std::string NPermissionInterface::getLine1Number() {
    std::string number = Call("getLine1Number");
    // The number is personal: only whether one came is logged.
    eng::Log::Info("getLine1Number: {}", number.empty() ? "none" : "answered");
    return number.empty() ? number : NormalizeLineNumber(std::move(number));
}

std::string NPermissionInterface::getAdvertisingId() {
    return Call("getAdvertisingId");
}

std::string NPermissionInterface::getEmail() {
    return Call("getEmail");
}

void NPermissionInterface::showToast(std::string_view msg, int duration) {
    Call("showToast", {std::string(msg), std::to_string(duration)});
}

// Lists the storage permissions that have no stored setting under their name, with their present
// status, and tells whether there are any. With the read permission stored and the write
// permission not, the list holds one entry and the result is true.
bool NPermissionInterface::GetPermissions() {
    m_PermissinsList.clear();
    for (const char* permission : {Permissions::READ_EXTERNAL_STORAGE, Permissions::WRITE_EXTERNAL_STORAGE}) {
        if (eng::Settings::Main().GetString(permission).empty()) {
            m_PermissinsList[permission] = GetAndroidPermissionStatus(permission);
        }
    }
    return !m_PermissinsList.empty();
}

void NPermissionInterface::AndroidPermissionCallback(std::string_view jsonMsg) {
    eng::Log::Info("AndroidPermissionCallback {}", jsonMsg);
    // Without subscribers the answer is dropped before any decoding.
    if (OnAndroidPermissionCallback.empty()) {
        return;
    }
    std::vector<NPermissionRequestResult> results;
    // Each part is decoded by itself, so a refused entry is left out and the others still arrive.
    // Subscribers are called even when none is left.
    for (std::string_view part : eng::NativeBridge::SplitValues(jsonMsg)) {
        NPermissionRequestResult entry;
        if (eng::CodecResult decoded = eng::JsonCodec::Decode(part, entry); !decoded) {
            eng::Log::Error("AndroidPermissionCallback: entry refused: {}", decoded.message);
        } else {
            // On Android a denied permission that no longer calls for a rationale will not be
            // asked for again. Status -1 with the answer "false" gives true and with "true" gives
            // false; for any other status the native side is not asked.
            entry.NeverAskAgain =
                entry.RawStatus == -1 && !GetAndroidShouldShowPermissionRationale(entry.Permission);
            results.push_back(std::move(entry));
        }
    }
    // A subscriber may unsubscribe while it runs.
    const auto subscribers = OnAndroidPermissionCallback;
    // Walking the copy means that a subscriber removed by an earlier one in this round is still
    // called once more.
    for (const auto& [handle, subscriber] : subscribers) {
        if (subscriber) {
            subscriber(results);
        }
    }
}
