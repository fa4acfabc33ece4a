#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace testing_promotion {

// What the service does with the next requests: answer, answer with a refusal code, answer text that is no
// JSON, fail with a server error.
ENG_ENUM(PromotionFault, std::int32_t, (None)(ErrorCode)(Garbage)(ServerError))

// The publisher's cross-promotion service in miniature, on loopback: "api/exposure/" takes the form of the
// campaigns the lobby announced and answers the ids of those it runs, for a player who names a number. A
// body that is not a form is refused (415), changing nothing.
class PromotionServer {
public:
    struct Request {
        std::string contentType;
        std::map<std::string, std::string> fields;
    };

    PromotionServer();
    ~PromotionServer();
    PromotionServer(const PromotionServer&) = delete;
    PromotionServer& operator=(const PromotionServer&) = delete;

    bool Start();
    void Stop();
    // "http://127.0.0.1:PORT/api/exposure/".
    std::string Url() const;

    // The campaigns the service runs: those of the form's list among them apply.
    void SetRunning(std::vector<std::int32_t> campaigns);
    void SetFault(PromotionFault fault);
    std::vector<Request> Requests() const;

    // The answer to one form, as the service gives it (no transport): the JSON text.
    static std::string Answer(const std::map<std::string, std::string>& fields,
                              const std::vector<std::int32_t>& running);

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

}  // namespace testing_promotion
