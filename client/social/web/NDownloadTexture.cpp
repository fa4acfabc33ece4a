/*
 * Fetches a picture in a task and puts it on the texture widget of the same object. Each start
 * runs a task of its own on a copy of the address, so storing another address does not disturb a
 * running download. When no picture comes back, the widget keeps what it shows and only the log
 * line tells of it.
 */
#include "client/social/web/NDownloadTexture.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiTexture.h"
#include "engine/net/HttpTransfer.h"
#include "engine/net/PictureDownload.h"

void NDownloadTexture::SetURLString(std::string url) {
    m_URLString = std::move(url);
    StartDownload();
}

void NDownloadTexture::StartDownload() {
    eng::Log::Info("NDownloadTexture - StartDownload");
    StartTask(DownloadCo(m_URLString));
}

eng::Task NDownloadTexture::DownloadCo(std::string url) {
    std::string error;
    std::shared_ptr<eng::HttpTransfer> transfer = eng::PictureDownload::Start(url, error);
    std::shared_ptr<const eng::Picture> picture;
    if (transfer) {
        co_await transfer->Wait();
        picture = eng::PictureDownload::Finish(*transfer, error);
    }
    eng::Log::Info("[DownloadTextureDemo] Texture download completed. Error= {}.", error);
    // The task ends with its object, so the widget here is still the one it was started for.
    if (eng::GuiTexture* texture = picture ? Owner().GetComponent<eng::GuiTexture>() : nullptr) {
        texture->SetMainTexture(std::move(picture));
    }
}
