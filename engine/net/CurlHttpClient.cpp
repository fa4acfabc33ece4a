/*
 * Runs HTTP transfers on one curl multi handle. Send sets up an easy handle with an Active record
 * and stores both in the map; Poll drives curl, whose callbacks fill the record and its transfer,
 * then copies progress and finishes what curl reports as done. Finish, Cancel and the destructor
 * all end a stored transfer through Take, which removes it from the map before it completes. A
 * reply to a file is written to a part file and takes its final name only on success.
 */
#include "engine/net/CurlHttpClient.h"

#include "engine/core/Log.h"
#include "engine/net/Http.h"

#include <curl/curl.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <system_error>

namespace eng {
namespace {

// The state of one running transfer. Curl's callbacks hold a raw pointer to it, so it lives behind
// a unique_ptr: moving that pointer into the map leaves the record's address unchanged.
struct Active {
    CURL* easy = nullptr;
    std::shared_ptr<HttpTransfer> transfer;
    curl_slist* headers = nullptr;
    std::FILE* file = nullptr;
    std::string partPath;
    std::string reason;  // the status line's reason phrase
    std::int64_t received = 0;
    std::int64_t headerBytes = 0;
    // The most body bytes taken; 0 for no limit. Past it the transfer fails with overLimit set.
    std::int64_t maxBytes = 0;
    bool overLimit = false;
};

// Cuts blanks and line ends at both ends only: " text/html\r\n" gives "text/html", and text of
// nothing but blanks gives an empty string.
std::string Trim(std::string_view text) {
    std::size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos) {
        return {};
    }
    std::size_t end = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(begin, end - begin + 1));
}

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& active = *static_cast<Active*>(user);
    std::size_t bytes = size * count;
    // The room left is compared, so the sum of received and bytes is never formed. With maxBytes
    // 100 and 90 received, a chunk of 10 passes and one of 11 ends the transfer, with no part of
    // that chunk stored.
    if (active.maxBytes > 0 && static_cast<std::int64_t>(bytes) > active.maxBytes - active.received) {
        active.overLimit = true;
        return 0;  // curl stops the transfer
    }
    if (active.file) {
        if (std::fwrite(data, 1, bytes, active.file) != bytes) {
            return 0;  // curl reports a write error
        }
    } else {
        active.transfer->AppendReply(std::string_view(data, bytes));
    }
    active.received += static_cast<std::int64_t>(bytes);
    return bytes;
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto& active = *static_cast<Active*>(user);
    std::string_view line(data, size * count);
    // This count is not reset by a new status line, so the cap covers the header blocks of the
    // whole transfer together.
    active.headerBytes += static_cast<std::int64_t>(line.size());
    if (active.headerBytes > Http::kMaxHeaderBytes) {
        active.overLimit = true;
        return 0;
    }
    if (line.starts_with("HTTP/")) {
        // A new status line (after "100 Continue"): the headers start again.
        active.transfer->ClearReplyHeaders();
        // In "HTTP/1.1 404 Not Found" the first space precedes the code and the second the reason,
        // giving "Not Found". A line without a second space, such as "HTTP/2 200", leaves the
        // reason empty.
        std::size_t code = line.find(' ');
        std::size_t reason = code == std::string_view::npos ? code : line.find(' ', code + 1);
        active.reason = reason == std::string_view::npos ? std::string() : Trim(line.substr(reason + 1));
    } else if (std::size_t colon = line.find(':'); colon != std::string_view::npos) {
        // The split is at the first colon, so a value that is itself a URL keeps its own. The
        // blank line that ends the headers has no colon and adds nothing.
        active.transfer->AddReplyHeader(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    }
    return size * count;
}

void EnsureGlobalInit() {
    // A function-local static runs the initialisation once per process, however many clients are
    // made; its result is kept, so each later client logs the failure again.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!initialised) {
        Log::Error("HTTP: the curl library failed to start");
    }
}

}  // namespace

struct CurlHttpClient::Impl {
    CURLM* multi = nullptr;
    std::map<CURL*, std::unique_ptr<Active>> active;

    // Detaches the transfer from curl and closes its file; the caller completes it.
    std::unique_ptr<Active> Take(CURL* easy) {
        auto found = active.find(easy);
        if (found == active.end()) {
            // A handle that was already taken gives null, and both Cancel and Finish then return
            // without touching anything.
            return nullptr;
        }
        std::unique_ptr<Active> entry = std::move(found->second);
        active.erase(found);
        // The order matters: the easy handle leaves the multi handle before it is destroyed, and
        // the header list is freed last because curl uses it by pointer without copying it.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(entry->headers);
        if (entry->file) {
            // Closing here flushes the data and means that Finish renames, or RemovePart deletes,
            // a file that is no longer open.
            std::fclose(entry->file);
            entry->file = nullptr;
        }
        return entry;
    }

    // Runs from the transfer's cancel handler and from the destructor. The part file goes before
    // Complete, so a transfer seen as done has left none behind to clean up.
    void Cancel(CURL* easy) {
        auto entry = Take(easy);
        if (!entry) {
            return;
        }
        RemovePart(*entry);
        entry->transfer->Complete("Cancelled");
    }

    // Static, so that Send can use it for a transfer that never reached the map. The error_code
    // form keeps a failed removal from throwing.
    static void RemovePart(const Active& entry) {
        if (!entry.partPath.empty()) {
            std::error_code error;
            std::filesystem::remove(entry.partPath, error);
        }
    }

    // Turns curl's result into the transfer's outcome: an empty error means success, and each
    // later step acts only on what the earlier ones left in it.
    void Finish(CURL* easy, CURLcode result) {
        long status = 0;
        // Must be read before Take, which destroys the easy handle. It stays 0 when no reply came.
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        auto entry = Take(easy);
        if (!entry) {
            return;
        }
        HttpTransfer& transfer = *entry->transfer;
        transfer.SetStatus(status);
        // The total is raised to at least the bytes received: with an unknown size of -1 and 500
        // bytes received, it becomes 500 of 500.
        transfer.SetProgress(entry->received, std::max(transfer.BytesTotal(), entry->received));
        std::string error;
        // Tested before the curl result, because a callback that stops the transfer shows up there
        // only as a general write error. The header count then tells which of the two limits was
        // passed.
        if (entry->overLimit) {
            error = entry->headerBytes > Http::kMaxHeaderBytes
                        ? "Reply headers larger than " + std::to_string(Http::kMaxHeaderBytes) + " bytes"
                        : "Reply larger than " + std::to_string(entry->maxBytes) + " bytes";
        } else if (result != CURLE_OK) {
            // Curl itself counts a 404 as a success here, so error statuses need the branch below.
            error = curl_easy_strerror(result);
        } else if (status >= 400) {
            // Gives "404 Not Found", or just "404" when the status line had no reason phrase.
            error = std::to_string(status) + (entry->reason.empty() ? "" : " " + entry->reason);
        }
        if (!entry->partPath.empty()) {
            const std::string& finalPath = transfer.Request().filePath;
            std::error_code fileError;
            // The body of an error status was written to the part file too; renaming only without
            // an error keeps it from replacing a good file. A failed rename becomes the error, and
            // the part is then removed below.
            if (error.empty()) {
                std::filesystem::rename(entry->partPath, finalPath, fileError);
                if (fileError) {
                    error = "Cannot save " + finalPath + ": " + fileError.message();
                }
            }
            if (!error.empty()) {
                RemovePart(*entry);
            }
        }
        // Comes last, so a caller that sees the transfer done finds the file already under its
        // final name.
        transfer.Complete(std::move(error));
    }
};

CurlHttpClient::CurlHttpClient() : m_Impl(std::make_unique<Impl>()) {
    EnsureGlobalInit();
    // Needs the global initialisation first. A null result is kept, and Send then returns
    // transfers that have already failed.
    m_Impl->multi = curl_multi_init();
}

CurlHttpClient::~CurlHttpClient() {
    // Cancel erases the entry, so begin is read afresh each time. Completing each transfer also
    // clears its cancel handler, which holds a raw pointer to the Impl destroyed after this.
    while (!m_Impl->active.empty()) {
        m_Impl->Cancel(m_Impl->active.begin()->first);
    }
    if (m_Impl->multi) {
        curl_multi_cleanup(m_Impl->multi);
    }
}

std::shared_ptr<HttpTransfer> CurlHttpClient::Send(const HttpRequest& request) {
    auto transfer = std::make_shared<HttpTransfer>(request);
    CURL* easy = m_Impl->multi ? curl_easy_init() : nullptr;
    if (!easy) {
        transfer->Complete("HTTP is not available");
        return transfer;
    }
    auto entry = std::make_unique<Active>();
    entry->easy = easy;
    entry->transfer = transfer;
    if (!request.filePath.empty()) {
        entry->partPath = request.filePath + ".part";
        std::error_code error;
        auto folder = std::filesystem::path(request.filePath).parent_path();
        if (!folder.empty()) {
            // The error is not looked at: a folder that could not be made shows up as the failed
            // fopen below.
            std::filesystem::create_directories(folder, error);
        }
        // Always from the start: a stale part of an earlier run is overwritten, never appended to.
        entry->file = std::fopen(entry->partPath.c_str(), "wb");
        if (!entry->file) {
            curl_easy_cleanup(easy);
            transfer->Complete("Cannot write " + entry->partPath);
            return transfer;
        }
    }
    // Curl copies its string options, so the request need not outlive this call.
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps curl from using signals for its timeouts, as they would act on the whole process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, entry.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, entry.get());
    const Http::Limits limits = Http::TransferLimits();
    entry->maxBytes = request.maxBytes > 0       ? request.maxBytes
                      : request.filePath.empty() ? limits.maxReplyBytes
                                                 : 0;
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, limits.connectTimeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, limits.lowSpeedBytes);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, limits.lowSpeedSeconds);
    if (request.timeoutSeconds > 0.0f) {
        // Curl wants whole milliseconds: 2.5 seconds become 2500. Without this option only the
        // connect and low-speed limits end a slow transfer.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000.0f));
    }
    if (request.method == "POST") {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // Must come before COPYPOSTFIELDS, which copies this many bytes when it is set; otherwise
        // the body would be measured as a C string and end at its first zero byte.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    } else if (request.method != "GET") {
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    // No "Expect: 100-continue" round trip before a body.
    entry->headers = curl_slist_append(entry->headers, "Expect:");
    for (const auto& [name, value] : request.headers) {
        std::string line = name + ": " + value;
        // A line break would end this header early and turn the rest of the value into a header of
        // its own. The request still goes out without it.
        if (line.find_first_of("\r\n") != std::string::npos) {
            Log::Warning("HTTP: header {} dropped: it holds a line break", name);
            continue;
        }
        entry->headers = curl_slist_append(entry->headers, line.c_str());
    }
    // Curl keeps this pointer, so the record holds the list until Take frees it.
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, entry->headers);

    // The record is not in the map yet, so Take cannot find it and its resources are released by
    // hand.
    if (curl_multi_add_handle(m_Impl->multi, easy) != CURLM_OK) {
        curl_slist_free_all(entry->headers);
        if (entry->file) {
            std::fclose(entry->file);
        }
        Impl::RemovePart(*entry);
        curl_easy_cleanup(easy);
        transfer->Complete("HTTP is not available");
        return transfer;
    }
    Impl* impl = m_Impl.get();
    // The handler captures raw pointers and not the transfer, which would otherwise own itself
    // through its handler. Complete clears it, so it does not outlast the easy handle.
    transfer->SetCancelHandler([impl, easy] { impl->Cancel(easy); });
    m_Impl->active.emplace(easy, std::move(entry));
    return transfer;
}

void CurlHttpClient::Poll() {
    if (!m_Impl->multi || m_Impl->active.empty()) {
        return;
    }
    int running = 0;
    // OnBody and OnHeader run inside this call.
    curl_multi_perform(m_Impl->multi, &running);
    // Progress is copied for all entries before any is finished, since Finish erases from this
    // map. The total stays -1 while curl knows no content length.
    for (auto& [easy, entry] : m_Impl->active) {
        curl_off_t total = -1;
        curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        entry->transfer->SetProgress(entry->received, static_cast<std::int64_t>(total));
    }
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(m_Impl->multi, &left)) {
        if (message->msg == CURLMSG_DONE) {
            // The handle and result are passed by value because Finish removes the handle from
            // curl, after which the message may no longer be read.
            m_Impl->Finish(message->easy_handle, message->data.result);
        }
    }
}

std::size_t CurlHttpClient::ActiveCount() const {
    return m_Impl->active.size();
}

}  // namespace eng
