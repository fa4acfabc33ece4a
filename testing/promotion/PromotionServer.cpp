/*
 * Runs a small HTTP server on its own thread and answers posted forms from a list of campaign ids
 * that the owner sets. The handler runs on the server's threads while the owner calls the setters
 * and Requests, so the list, the fault and the request log are shared under one mutex. Start binds
 * a free port, which Url then reports; Stop ends the listening and joins the thread. Answer builds
 * the JSON without any server and can be called alone.
 */
#include "testing/promotion/PromotionServer.h"

#include <httplib.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <mutex>
#include <sstream>
#include <thread>

namespace testing_promotion {

namespace {

// "[12,7,30]" as ids; nothing for a malformed list.
std::vector<std::int32_t> ParseIds(const std::string& text) {
    // "[]" gives no ids. One bad piece empties the whole result: "[12,x]" and "[12, 7]" both give
    // nothing, the second because from_chars does not skip the space.
    std::vector<std::int32_t> ids;
    if (text.size() < 2 || text.front() != '[' || text.back() != ']') {
        return ids;
    }
    std::istringstream in(text.substr(1, text.size() - 2));
    for (std::string piece; std::getline(in, piece, ',');) {
        std::int32_t id = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), id);
        // The end check refuses a number with text after it, such as "7a", which from_chars alone
        // would accept as 7.
        if (error != std::errc() || end != piece.data() + piece.size()) {
            return {};
        }
        ids.push_back(id);
    }
    return ids;
}

std::string Field(const std::map<std::string, std::string>& fields, const char* name) {
    const auto found = fields.find(name);
    return found == fields.end() ? std::string() : found->second;
}

}  // namespace

struct PromotionServer::Impl {
    httplib::Server server;
    std::thread thread;
    int port = -1;
    mutable std::mutex mutex;
    std::vector<std::int32_t> running;
    PromotionFault fault = PromotionFault::None;
    std::vector<Request> requests;
};

PromotionServer::PromotionServer() : m_Impl(std::make_unique<Impl>()) {
    m_Impl->server.Post("/api/exposure/", [this](const httplib::Request& rq, httplib::Response& rs) {
        // One request a connection: a kept-alive client would hold the stop for the keep-alive time-out.
        rs.set_header("Connection", "close");
        Request seen;
        seen.contentType = rq.get_header_value("Content-Type");
        for (const auto& [name, value] : rq.params) {
            // A field sent twice keeps the value met last.
            seen.fields[name] = value;
        }
        // Held until the handler returns, since Answer reads the running list by reference.
        std::lock_guard lock(m_Impl->mutex);
        // Logged before any check, so refused and faulted requests also show up in Requests().
        m_Impl->requests.push_back(seen);
        // A prefix test, so a charset after the type is accepted. It comes before the fault: a
        // body that is not a form gets 415 whatever fault is set.
        if (seen.contentType.rfind("application/x-www-form-urlencoded", 0) != 0) {
            rs.status = 415;
            return;
        }
        // The fault stays in force for each later form until SetFault changes it.
        switch (m_Impl->fault) {
            case PromotionFault::ServerError:
                rs.status = 500;
                return;
            case PromotionFault::Garbage:
                rs.set_content("{\"code\":0,\"data\":[1,", "application/json");
                return;
            case PromotionFault::ErrorCode:
                rs.set_content(R"({"code":9,"message":"campaign closed","debug":""})", "application/json");
                return;
            default:
                rs.set_content(Answer(seen.fields, m_Impl->running), "application/json");
        }
    });
}

PromotionServer::~PromotionServer() {
    Stop();
}

bool PromotionServer::Start() {
    m_Impl->port = m_Impl->server.bind_to_any_port("127.0.0.1");
    if (m_Impl->port <= 0) {
        return false;
    }
    m_Impl->thread = std::thread([this] { m_Impl->server.listen_after_bind(); });
    // Returns only once the server runs, so a caller can post straight after a true result.
    while (!m_Impl->server.is_running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void PromotionServer::Stop() {
    m_Impl->server.stop();
    // A repeated Stop, or one without a successful Start, finds no thread to join; the destructor
    // relies on this.
    if (m_Impl->thread.joinable()) {
        m_Impl->thread.join();
    }
}

std::string PromotionServer::Url() const {
    return "http://127.0.0.1:" + std::to_string(m_Impl->port) + "/api/exposure/";
}

void PromotionServer::SetRunning(std::vector<std::int32_t> campaigns) {
    std::lock_guard lock(m_Impl->mutex);
    m_Impl->running = std::move(campaigns);
}

void PromotionServer::SetFault(PromotionFault fault) {
    std::lock_guard lock(m_Impl->mutex);
    m_Impl->fault = fault;
}

std::vector<PromotionServer::Request> PromotionServer::Requests() const {
    std::lock_guard lock(m_Impl->mutex);
    return m_Impl->requests;
}

std::string PromotionServer::Answer(const std::map<std::string, std::string>& fields,
                                    const std::vector<std::int32_t>& running) {
    // Nobody signed in (no player number) is offered nothing.
    if (Field(fields, "otr_gusn").empty()) {
        return R"({"code":3,"message":"no player","debug":""})";
    }
    std::string ids;
    // The result follows the form's order, not the running list's: "[12,7,30]" against running 30
    // and 7 gives "data":[7,30]. A missing or malformed list still answers code 0, with empty
    // data.
    for (std::int32_t id : ParseIds(Field(fields, "campIdList"))) {
        if (std::find(running.begin(), running.end(), id) != running.end()) {
            ids += (ids.empty() ? "" : ",") + std::to_string(id);
        }
    }
    return R"({"code":0,"message":"ok","debug":"","data":[)" + ids + "]}";
}

}  // namespace testing_promotion
