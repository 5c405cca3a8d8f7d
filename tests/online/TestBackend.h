#pragma once

#include "engine/platform/Runtime.h"

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace Testing {

/// A scripted backend on a loopback port. It logs guests in with Token, answers 401 to whatever lacks that, and answers
/// other paths as it has been told to, or with an empty 200.
class TestBackend {
public:
    static constexpr const char* Token = "s3cret-token";
    static constexpr const char* LoginPath = "/api/auth/guest";

    struct Call {
        std::string method;
        std::string path;
        std::string body;
        std::optional<std::string> contentType;
        std::optional<std::string> authorization;
    };

    struct Answer {
        int status = 200;
        std::string body;
    };

    /// SelfSigned speaks HTTPS, under a certificate that nobody trusts.
    enum class Security { None, SelfSigned };

    explicit TestBackend(Security security = Security::None);
    ~TestBackend();

    const std::string& Url() const { return url; }
    /// The path's next answers, of which the last repeats.
    void Script(const std::string& path, std::vector<Answer> answers);
    /// Until it is released, the path's calls are recorded but left waiting.
    void Hold(const std::string& path);
    void Release() { Hold(""); }

    /// In order of arrival: all of them, or those to one path.
    std::vector<Call> Calls(const std::string& path = {}) const;

    std::atomic<bool> requiresLogin = true;

private:
    Answer Respond(const Call& call);
    bool IsHeld(const std::string& path) const;

    mutable std::mutex mutex;
    std::map<std::string, std::vector<Answer>> scripts;
    std::vector<Call> calls;
    std::string heldPath;
    std::unique_ptr<httplib::Server> server;
    std::string url;
    std::thread thread;
};

/// A loopback port that is no HTTP server: it sends each caller the same bytes, or resets the connection given none.
class RogueServer {
public:
    explicit RogueServer(std::string reply);
    ~RogueServer();

    const std::string& Url() const { return url; }
    int Connections() const { return connections; }

private:
    void Serve(const std::string& reply);

    int listener;
    std::string url;
    std::atomic<int> connections = 0;
    std::thread thread;
};

/// Headless frames outrun a socket, so this runs frames of no length: the game's clocks stand still while its
/// requests travel. False if the condition does not hold within so many real seconds.
[[nodiscard]] bool PumpUntil(Engine::Runtime& runtime, const std::function<bool()>& condition, float seconds = 20);
/// The same for a moment, so that what is in flight lands.
void Settle(Engine::Runtime& runtime);

} // namespace Testing
