#include "server/Server.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "server/ApiError.h"
#include "server/BackendApi.h"
#include "server/GameService.h"
#include "server/Realm.h"

#include <httplib.h>
#include <thread>

namespace tarnhold::server {
namespace {

constexpr size_t LargestBody = 1 << 20;
constexpr size_t WorkerThreads = 16;
constexpr int Backlog = 1024;
constexpr int HighestPort = 65535;
constexpr std::string_view BackendPrefix = "/Client/";

void Send(const Reply& reply, httplib::Response& response) {
    response.status = reply.Status;
    // With a charset in the type the library spends no time compressing.
    response.set_content(WriteJson(reply.Body), "application/json; charset=utf-8");
}

void Refuse(const httplib::Request& request, httplib::Response& response, const ApiError& error) {
    Send(request.path.starts_with(BackendPrefix) ? BackendRefusal(error) : GameServiceRefusal(error), response);
}

void Answer(Realm& realm, const httplib::Request& request, const std::string& body, httplib::Response& response) {
    const std::string ticket = request.get_header_value("X-Authorization");
    if (request.method == "POST" && request.path.starts_with(BackendPrefix))
        return Send(CallBackend(realm, request.path.substr(BackendPrefix.size()), ticket, body), response);
    const std::string claimed = request.get_header_value("X-Player-Identifier");
    Send(CallGameService(realm, {request.method, request.path, body, ticket, claimed}), response);
}

/// Reads the body with a limit that also holds for chunked and compressed ones.
void ReadAndAnswer(Realm& realm, const httplib::Request& request, httplib::Response& response,
                   const httplib::ContentReader& read) {
    if (request.is_multipart_form_data())
        return Refuse(request, response, {refusals::InvalidParams, "The body must be JSON"});

    std::string body;
    const bool isWhole =
        read([&](const char* bytes, size_t count) { return body.append(bytes, count).size() <= LargestBody; });
    if (isWhole) return Answer(realm, request, body, response);
    if (body.size() > LargestBody || response.status == refusals::BodyTooLarge.HttpStatus)
        return Refuse(request, response, {refusals::BodyTooLarge, "The body is over 1 MiB"});
    Refuse(request, response, {refusals::InvalidParams, "The body could not be read"});
}

std::unique_ptr<httplib::Server> MakeHttpServer(const ServerOptions& options) {
    if (options.CertificateFile.empty()) return std::make_unique<httplib::Server>();
    auto server = std::make_unique<httplib::SSLServer>(options.CertificateFile.c_str(), options.KeyFile.c_str());
    if (!server->is_valid())
        throw std::runtime_error("Cannot use the certificate " + options.CertificateFile.string() + " with the key " +
                                 options.KeyFile.string());
    return server;
}

} // namespace

/// A listening socket and the threads that serve it, for as long as this lives.
class Server::Listener final {
public:
    Listener(Realm& realm, const ServerOptions& options, const std::string& host, int port)
        : _http(MakeHttpServer(options)) {
        Route(realm, ReadFile(options.DataFolder / "server/privacy-policy.html"));
        Bind(host, port);
        _thread = std::thread([this] {
            _http->listen_after_bind();
            _hasEnded = true;
        });
        // Until it runs, the library would ignore a request to stop.
        while (!_http->is_running() && !_hasEnded) std::this_thread::yield();
    }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener() {
        _http->stop();
        _thread.join();
    }

    int Port() const { return _port; }

private:
    void Route(Realm& realm, const std::string& privacyPolicy) {
        _http->set_pre_routing_handler(
            [&realm, privacyPolicy](const httplib::Request& request, httplib::Response& response) {
                // The library would repeat the answer for each of any number of ranges.
                const_cast<httplib::Request&>(request).ranges.clear();

                // The library would wait for the missing body of a bare PUT until the connection times out.
                const bool hasBody = (request.method == "POST" || request.method == "PUT") &&
                                     (request.has_header("Content-Length") || request.has_header("Transfer-Encoding"));
                if (hasBody) return httplib::Server::HandlerResponse::Unhandled;
                if (request.method == "GET" && request.path == "/privacy-policy/")
                    response.set_content(privacyPolicy, "text/html; charset=utf-8");
                else
                    Answer(realm, request, "", response);
                return httplib::Server::HandlerResponse::Handled;
            });
        const httplib::Server::HandlerWithContentReader withBody = std::bind_front(ReadAndAnswer, std::ref(realm));
        _http->Post(AnyPath, withBody);
        _http->Put(AnyPath, withBody);
    }

    void Bind(const std::string& host, int port) {
        _http->new_task_queue = [] { return new httplib::ThreadPool(WorkerThreads); };
        _http->set_payload_max_length(LargestBody);
        _http->set_tcp_nodelay(true);
        // An idle connection would hold a worker, and hold up `stop`.
        _http->set_keep_alive_max_count(1);

        // The library's default options would let a second server share the port.
        _http->set_socket_options([this](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
            _socket = socket;
        });
        _port = port == 0 ? _http->bind_to_any_port(host) : _http->bind_to_port(host, port) ? port : -1;
        if (_port < 0) throw std::runtime_error(fmt::format("Cannot listen on {}:{}", host, port));
        listen(_socket, Backlog); // The library's own backlog is 5.
    }

    /// Bounded, because matching takes stack for every character.
    static constexpr const char* AnyPath = ".{0,128}";

    std::unique_ptr<httplib::Server> _http;
    std::thread _thread;
    std::atomic<bool> _hasEnded = false;
    socket_t _socket = INVALID_SOCKET;
    int _port = 0;
};

Server::Server(ServerOptions options) : _options(std::move(options)) {
    const size_t colon = _options.Listen.rfind(':');
    _host = _options.Listen.substr(0, colon);
    _port = ParseInt(_options.Listen.substr(colon + 1)).value_or(-1);
    if (colon == std::string::npos || _host.empty() || _port < 0 || _port > HighestPort)
        throw std::invalid_argument("The address to listen on must be HOST:PORT, not " + _options.Listen);
    if (_options.DataFolder.empty()) _options.DataFolder = Paths::Data();
    _realm = std::make_unique<Realm>(_options.DatabaseFile, _options.DataFolder, _options.MayWorkInMemory);
}

Server::~Server() = default;

void Server::Start() {
    if (_listener) return;
    const std::string address = _host.starts_with('[') ? _host.substr(1, _host.size() - 2) : _host;
    _listener = std::make_unique<Listener>(*_realm, _options, address, _port);
    _port = _listener->Port();
}

void Server::Stop() {
    _listener.reset();
}

std::string Server::Url() const {
    return fmt::format("{}://{}:{}", _options.CertificateFile.empty() ? "http" : "https", _host, _port);
}

void Server::Administer(const std::function<void(Realm&)>& work) {
    _realm->Transact([&] { work(*_realm); });
}

} // namespace tarnhold::server
