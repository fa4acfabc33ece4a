#pragma once

#include "engine/core/Component.h"
#include "engine/core/Task.h"

#include <string>

// Loads a picture from a web address into the texture widget of its object (campaign banners). Only http(s)
// addresses are loaded: an address from outside never reads the device's files.
class NDownloadTexture : public eng::Component {
    ENG_CLASS(NDownloadTexture, eng::Component)
public:
    std::string m_URLString;

    const std::string& URLString() const { return m_URLString; }
    // Stores the address and starts its download; whichever download ends last sets the picture.
    void SetURLString(std::string url);
    void StartDownload();

private:
    eng::Task DownloadCo(std::string url);
};

ENG_OPERATIONS(NDownloadTexture, ENG_OP(StartDownload))
