/*
 * Runs real servers on loopback ports, each on its own thread, and steps the game while requests
 * travel. The HTTP handler records a request and picks its answer in Respond, then waits while the
 * path is held. Tests script answers and read recorded calls from their own thread, so scripts,
 * calls and the held path are touched only under the mutex. The raw-socket server sends fixed
 * bytes or a reset.
 */
#include "online/TestBackend.h"

#include <fmt/format.h>
#include <httplib.h>

namespace Testing {

using namespace std::chrono_literals;

namespace {

constexpr const char* Loopback = "127.0.0.1";

std::unique_ptr<httplib::Server> MakeSelfSignedServer()
{
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), &X509_free);
    // The certificate owns this name, so it has no deleter. Set as the issuer too, it makes the
    // certificate self-signed.
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(Loopback), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Signing covers the fields set above, so it comes last.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

std::optional<std::string> Header(const httplib::Request& request, const char* name)
{
    return request.has_header(name) ? std::optional(request.get_header_value(name)) : std::nullopt;
}

} // namespace

TestBackend::TestBackend(Security security)
    : server(security == Security::None ? std::make_unique<httplib::Server>() : MakeSelfSignedServer())
{
    Script(LoginPath, {{200, fmt::format(R"({{"userId":"u1","accessToken":"{}","isNewUser":true}})", Token)}});
    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
        // The answer is fixed on arrival, before the wait, so a Script call made during a hold
        // changes only later requests.
        const Answer answer = Respond({request.method, request.path, request.body, Header(request, "Content-Type"),
                                       Header(request, "Authorization")});
        while (IsHeld(request.path))
            std::this_thread::sleep_for(1ms);
        response.status = answer.status;
        response.set_content(answer.body, "application/json");
    };
    server->Get(".*", handle).Post(".*", handle);
    // An idle connection would hold up the server's end.
    server->set_keep_alive_max_count(1);
    url = fmt::format("{}://{}:{}", security == Security::None ? "http" : "https", Loopback,
                      server->bind_to_any_port(Loopback));
    thread = std::thread([this] { server->listen_after_bind(); });
    while (!server->is_running())
        std::this_thread::yield();
}

TestBackend::~TestBackend()
{
    // Release comes first: a handler still waiting on a held path would keep the server's thread
    // from ending, and join would not return.
    Release();
    server->stop();
    thread.join();
}

void TestBackend::Script(const std::string& path, std::vector<Answer> answers)
{
    const std::lock_guard lock(mutex);
    scripts[path] = std::move(answers);
}

void TestBackend::Hold(const std::string& path)
{
    const std::lock_guard lock(mutex);
    heldPath = path;
}

bool TestBackend::IsHeld(const std::string& path) const
{
    const std::lock_guard lock(mutex);
    return path == heldPath;
}

std::vector<TestBackend::Call> TestBackend::Calls(const std::string& path) const
{
    const std::lock_guard lock(mutex);
    std::vector<Call> matches = calls;
    std::erase_if(matches, [&path](const Call& call) { return !path.empty() && call.path != path; });
    return matches;
}

TestBackend::Answer TestBackend::Respond(const Call& call)
{
    const std::lock_guard lock(mutex);
    calls.push_back(call);
    // The call is already recorded, so Calls shows refused ones too. A missing header compares
    // unequal, and a refusal uses up no scripted answer.
    if (requiresLogin && call.path != LoginPath && call.authorization != std::string("Bearer ") + Token)
        return {401};
    std::vector<Answer>& script = scripts[call.path];
    const Answer answer = script.empty() ? Answer() : script.front();
    // The last answer stays: a script of 500 then 200 gives 500, 200, 200 and so on.
    if (script.size() > 1)
        script.erase(script.begin());
    return answer;
}

RogueServer::RogueServer(std::string reply) : listener(socket(AF_INET, SOCK_STREAM, 0))
{
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The port was left at 0, so the system picks one, and getsockname writes it back for the URL.
    if (bind(listener, generic, size) != 0 || listen(listener, 8) != 0 || getsockname(listener, generic, &size) != 0)
        throw std::runtime_error("cannot listen on loopback");
    url = fmt::format("http://{}:{}", Loopback, ntohs(address.sin_port));
    thread = std::thread(&RogueServer::Serve, this, std::move(reply));
}

RogueServer::~RogueServer()
{
    // Shutdown makes the blocked accept fail, which ends Serve. The descriptor is closed only
    // after the join, so its number cannot be reused while Serve still accepts on it.
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
}

void RogueServer::Serve(const std::string& reply)
{
    for (int connection; (connection = accept(listener, nullptr, nullptr)) >= 0; close(connection)) {
        ++connections;
        char request[4096];
        recv(connection, request, sizeof request, 0);
        // With no reply, lingering is on for zero seconds, so close sends a reset.
        const linger resetOnClose{.l_onoff = reply.empty()};
        setsockopt(connection, SOL_SOCKET, SO_LINGER, &resetOnClose, sizeof resetOnClose);
        send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
    }
}

bool PumpUntil(Engine::Runtime& runtime, const std::function<bool()>& condition, float seconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        runtime.Step(0);
        std::this_thread::sleep_for(500us);
    }
    return true;
}

void Settle(Engine::Runtime& runtime)
{
    // The count falls by one at each check and passes below 0 at the 101st, so 100 frames run
    // unless the time limit comes first.
    std::ignore = PumpUntil(runtime, [frames = 100]() mutable { return --frames < 0; });
}

} // namespace Testing
