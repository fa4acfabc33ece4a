#pragma once

#include <string_view>

// The sound clips of the resource folder ("Sound/NSoundClips"): each <Clip path= length= resident=/> becomes
// a clip in the engine's clip registry under its path, named by the path's last piece, where the resource
// loader finds it (the audio manager's clips by path, the templates' sounds). Resident clips have their data
// at once; the others load it when first played. A row without a path or with a length that is not above zero
// is skipped with an error line; a missing file registers nothing.
struct NSoundClips {
    static constexpr std::string_view kPath = "Sound/NSoundClips";
    // The clips the built-in screens play.
    static constexpr std::string_view kTitleMusic = "Sound/Bgm_Title";
    static constexpr std::string_view kLobbyMusic = "Sound/Bgm_Lobby";
    static constexpr std::string_view kLobbyAmbience = "Sound/Amb_Lobby";
    static constexpr std::string_view kPopupOpen = "Sound/Se_Popup_Open";
    static constexpr std::string_view kPopupClose = "Sound/Se_Popup_Close";
    static constexpr std::string_view kButtonClick = "Sound/Se_Button";

    // The number of clips registered.
    static int Register();
};
