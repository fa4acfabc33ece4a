#include "testing/player/RawRequest.h"

#include <nlohmann/json.hpp>

namespace testing_player {

std::string RawRequest::EncodeRequest() const {
    nlohmann::json body = nlohmann::json::parse(NetProxy::EncodeRequest(), nullptr, false);
    const nlohmann::json members = nlohmann::json::parse(m_Members, nullptr, false);
    if (body.is_object() && members.is_object()) {
        for (const auto& [name, value] : members.items()) {
            // The session's own members are never the script's to replace.
            if (!body.contains(name)) {
                body[name] = value;
            }
        }
    }
    return body.dump();
}

}  // namespace testing_player
