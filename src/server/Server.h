#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace tarnhold::server {

class Realm;

struct ServerOptions {
    std::filesystem::path DatabaseFile{};
    /// The game's data folder; `Paths::Data()` when empty.
    std::filesystem::path DataFolder{};
    /// "HOST:PORT"; port 0 picks a free one.
    std::string Listen = "127.0.0.1:0";
    /// With both of these the server speaks HTTPS.
    std::filesystem::path CertificateFile{};
    std::filesystem::path KeyFile{};
    /// For the game's own server, which must not keep the game from starting: see `Database` on damaged and
    /// unwritable files.
    bool MayWorkInMemory = false;

    // Bounds that keep strangers from starving the players. Headers and bodies have fixed limits (docs/server.md).
    /// Threads that serve requests. Each waits on many connections at once, and is busy only while it answers.
    unsigned Workers = 8;
    /// Open connections at once; no more than the limit of open files leaves room for.
    unsigned Connections = 1000;
    /// Open connections from one address at once; 0 for no limit, as behind a proxy that limits them itself.
    unsigned ConnectionsPerAddress = 64;
    /// A connection that sends nothing for this long is closed.
    unsigned IdleSeconds = 10;
};

/// The backend and the game's web service over HTTP, on threads of their own. It tells the time by `Clock`.
class Server final {
public:
    /// Opens the database and reads the data folder. Throws when either cannot be used.
    explicit Server(ServerOptions options);
    ~Server();

    /// Returns once requests are taken. Throws when the address cannot be had.
    void Start();

    /// Finishes the requests under way. `Start` afterwards listens on the same port again.
    void Stop();

    /// Such as "http://127.0.0.1:40123"; known after `Start`.
    std::string Url() const;

    /// Runs `work` as one transaction, between requests. For the operator and for tests.
    void Administer(const std::function<void(Realm&)>& work);

private:
    class Listener;

    ServerOptions _options;
    std::string _host;
    int _port = 0;
    std::unique_ptr<Realm> _realm;
    std::unique_ptr<Listener> _listener;
};

} // namespace tarnhold::server
