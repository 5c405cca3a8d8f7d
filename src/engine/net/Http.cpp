/*
 * Runs HTTP exchanges as coroutines over one shared curl multi handle. Send builds a Transfer,
 * which joins that handle, and then waits on its Poll. Whichever transfer is polled drives them
 * all and hands each finished result to its owner. Nothing here locks, so transfers must be made,
 * polled and destroyed on one thread.
 */
#include "engine/net/Http.h"

#include "engine/core/Global.h"
#include "engine/tasks/Waits.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace Engine::Http {

namespace {

/// Drives every transfer, and keeps their connections for reuse.
struct Client {
    /// Shared with the transfers, which may outlast this global.
    std::shared_ptr<CURLM> multi{curl_multi_init(), &curl_multi_cleanup};
};

/// One exchange, from the moment that it is made until it is destroyed.
class Transfer {
public:
    explicit Transfer(const Request& request) : maxResponseBytes(request.maxResponseBytes)
    {
        // Lets Poll find the transfer that a finished handle belongs to.
        Set(CURLOPT_PRIVATE, this);
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise abandoning a transfer would wait for its name look-up.
        Set(CURLOPT_QUICK_EXIT, 1L);
        // To curl 0 means no limit, so a timeout that rounds down to 0 becomes one millisecond.
        Set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.timeoutSeconds * 1000)));
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        SetMethodAndBody(request);
        SetHeaders(request);
        // Only joins the others; the exchange itself advances in Poll.
        curl_multi_add_handle(multi.get(), easy.get());
    }

    // Curl holds this object's address, so it must stay where it was made.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    // Runs before the members are destroyed, so the handle leaves the multi handle before it is
    // cleaned up.
    ~Transfer() { curl_multi_remove_handle(multi.get(), easy.get()); }

    /// Moves every transfer on as far as it can go without waiting; true once this one has ended.
    bool Poll()
    {
        int count = 0;
        curl_multi_perform(multi.get(), &count);
        // Reading a message removes it from the queue, so one that concerns another transfer has
        // to be stored there now; that transfer's next Poll then returns true.
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
            Transfer* ended = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &ended);
            ended->result = message->data.result;
        }
        return result.has_value();
    }

    // To be called once, after Poll has returned true. A status such as 404 is still a whole
    // answer and keeps its body.
    Response TakeResponse()
    {
        // Receive causes the write error when it refuses bytes.
        if (result != CURLE_OK)
            return {.error = result == CURLE_WRITE_ERROR ? "The answer is too long" : curl_easy_strerror(*result)};
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        return {static_cast<int>(status), std::move(received)};
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value)
    {
        curl_easy_setopt(easy.get(), option, value);
    }

    void SetMethodAndBody(const Request& request)
    {
        if (request.body || request.method == "POST" || request.method == "PUT") {
            const std::string body = request.body.value_or("");
            // Has to be set before the copy, which would otherwise stop at the first zero byte.
            // Curl must copy, as the body here is a local.
            Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
            Set(CURLOPT_COPYPOSTFIELDS, body.c_str());
        }
        // Comes last in effect: a body makes curl choose POST, and this puts the request's own
        // method in its place.
        Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }

    void SetHeaders(const Request& request)
    {
        const auto add = [this](const std::string& line) {
            headers.reset(curl_slist_append(headers.release(), line.c_str()));
        };
        for (const auto& [name, value] : request.headers)
            add(name + ": " + value);
        // A name without a value switches off a header that the library would add by itself.
        add("Content-Type:");
        // Otherwise curl may hold back a larger body until the server agrees to take it.
        add("Expect:");
        // Curl does not copy the list, so it has to live as long as the handle uses it.
        Set(CURLOPT_HTTPHEADER, headers.get());
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self)
    {
        Transfer& transfer = *static_cast<Transfer*>(self);
        // Taking fewer bytes than offered makes curl end the transfer. An answer of exactly the
        // limit still passes.
        if (transfer.received.size() + count > transfer.maxResponseBytes)
            return 0;
        transfer.received.append(bytes, count);
        return count;
    }

    // Members die in reverse order: the easy handle, then the headers it points to, and the share
    // in the multi handle last.
    std::shared_ptr<CURLM> multi = Global<Client>().multi;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, &curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), &curl_easy_cleanup};
    std::size_t maxResponseBytes;
    std::string received;
    // Empty while the exchange is under way.
    std::optional<CURLcode> result;
};

bool IsValidHeader(const std::pair<std::string, std::string>& header)
{
    return IsValidInHeader(header.first) && IsValidInHeader(header.second);
}

} // namespace

bool IsValidInHeader(std::string_view text)
{
    // The unsigned type matters, as iscntrl is undefined for negative values. Tabs are refused
    // too.
    return std::ranges::none_of(text, [](unsigned char c) { return std::iscntrl(c); });
}

Task<Response> Send(Request request)
{
    if (!std::ranges::all_of(request.headers, IsValidHeader))
        co_return Response{.error = "A header holds a control character"};
    // Lives in the coroutine's frame, so its address holds while the task is suspended, and
    // destroying the frame ends the exchange.
    Transfer transfer(request);
    Wait ended([&transfer] { return transfer.Poll(); });
    co_await ended;
    co_return transfer.TakeResponse();
}

// Works byte by byte and escapes separators too: "a b/c" becomes "a%20b%2Fc", so a path is escaped
// one segment at a time.
std::string EscapeUrl(std::string_view text)
{
    std::string escaped;
    for (const unsigned char c : text)
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~')
            escaped += static_cast<char>(c);
        else
            escaped += fmt::format("%{:02X}", c);
    return escaped;
}

} // namespace Engine::Http
