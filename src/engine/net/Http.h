#pragma once

#include "engine/tasks/Task.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

/// HTTP and HTTPS that never block a frame. Certificates are verified and redirects are not followed.
namespace Engine::Http {

struct Request {
    std::string method = "GET";
    std::string url;
    /// Nothing is added to these but Host, Accept and Content-Length; in particular no Content-Type.
    std::vector<std::pair<std::string, std::string>> headers;
    std::optional<std::string> body;
    /// For the whole exchange, in real seconds.
    float timeoutSeconds = 10;
    /// A longer answer fails the request.
    std::size_t maxResponseBytes = 4 << 20;
};

struct Response {
    /// 0 when no whole answer arrived; error then says why.
    int status = 0;
    std::string body;
    std::string error;

    bool IsSuccess() const { return status >= 200 && status < 300; }
};

/// Never throws for a network failure. Cancelling the task abandons the exchange.
Task<Response> Send(Request request);
/// False for a text with a control character, which could end its header and begin another. Send refuses those.
bool IsValidInHeader(std::string_view text);
/// Percent-encodes a text for use in a path or query.
std::string EscapeUrl(std::string_view text);

} // namespace Engine::Http
