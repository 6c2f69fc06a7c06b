#include "server/Server.h"

#include "core/Files.h"
#include "core/Json.h"
#include "core/Strings.h"
#include "server/ApiError.h"
#include "server/BackendApi.h"
#include "server/GameService.h"
#include "server/Realm.h"

#include <microhttpd.h>

#include <map>
#include <mutex>
#include <netdb.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tarnhold::server {
namespace {

constexpr size_t LargestBody = 1 << 20;
/// A body over the limit by no more than this is read and thrown away, so that its client hears why it was refused:
/// a connection closed while a client still sends loses the answer. A larger one ends the connection.
constexpr size_t LargestRefusedBody = 8 << 20;
/// Each body being received may take this much; what they take beyond it comes from a shared store, so that many
/// large uploads at once cannot exhaust the memory, nor keep out the small requests of everyone else.
constexpr size_t SmallBody = 64 << 10;
constexpr size_t SharedBodyMemory = 32 << 20;
/// What one address may hold of that store, so that one client's uploads, sent slowly or declared and never sent, leave
/// room for everyone else's. Not counted when every client comes through one proxy.
constexpr size_t SharedBodyMemoryPerAddress = SharedBodyMemory / 4;
/// Each connection's request line and headers must fit here; it is also what bounds their number.
constexpr size_t HeaderMemory = 32 << 10;
constexpr unsigned MostHeaders = 100;
/// Files that the server needs besides its connections: the database, its log, the threads' wake-up pipes.
constexpr rlim_t FilesBesideConnections = 64;
constexpr int Backlog = 1024;
constexpr int HighestPort = 65535;
constexpr std::string_view BackendPrefix = "/Client/";
constexpr std::string_view JsonType = "application/json; charset=utf-8";

/// One request, between the calls that bring its headers, the pieces of its body and its end.
struct Exchange {
    /// The client's address, without its port, for what it holds of the body memory.
    std::string Client;
    std::string Body;
    /// Of the body memory that requests share.
    size_t Reserved = 0;
    /// Of a body over the limit, which is refused at its end.
    size_t Discarded = 0;
    bool IsTooLarge = false;
};

std::string Header(MHD_Connection* connection, const char* name) {
    const char* value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
    return value ? value : "";
}

MHD_Result Send(MHD_Connection* connection, int status, const std::string& content, std::string_view type) {
    MHD_Response* response =
        MHD_create_response_from_buffer(content.size(), const_cast<char*>(content.data()), MHD_RESPMEM_MUST_COPY);
    if (!response) return MHD_NO;
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, std::string(type).c_str());
    const MHD_Result queued = MHD_queue_response(connection, static_cast<unsigned>(status), response);
    MHD_destroy_response(response);
    return queued;
}

MHD_Result Send(MHD_Connection* connection, const Reply& reply) {
    return Send(connection, reply.Status, WriteJson(reply.Body), JsonType);
}

MHD_Result Refuse(MHD_Connection* connection, std::string_view path, const ApiError& error) {
    return Send(connection, path.starts_with(BackendPrefix) ? BackendRefusal(error) : GameServiceRefusal(error));
}

Reply Answer(Realm& realm, MHD_Connection* connection, const std::string& method, const std::string& path,
             const std::string& body) {
    const std::string ticket = Header(connection, "X-Authorization");
    if (method == "POST" && path.starts_with(BackendPrefix))
        return CallBackend(realm, path.substr(BackendPrefix.size()), ticket, body);
    const std::string claimed = Header(connection, "X-Player-Identifier");
    return CallGameService(realm, {method, path, body, ticket, claimed});
}

/// The address that `connection` comes from, without its port.
std::string ClientOf(MHD_Connection* connection) {
    const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
    if (!info || !info->client_addr) return "";
    const sockaddr* address = info->client_addr;
    if (address->sa_family == AF_INET6) {
        const auto& bytes = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
        return std::string(reinterpret_cast<const char*>(&bytes), sizeof bytes);
    }
    const auto& bytes = reinterpret_cast<const sockaddr_in*>(address)->sin_addr;
    return std::string(reinterpret_cast<const char*>(&bytes), sizeof bytes);
}

/// Decodes %XX in the path and the query, but leaves an escaped NUL as it was sent: the path reaches the handler as a
/// C string, which a NUL would cut short, so that "/player%00x" would be answered as "/player".
size_t Unescape(void*, MHD_Connection*, char* text) {
    const auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    char* out = text;
    for (const char* in = text; *in;) {
        const int high = in[0] == '%' ? digit(in[1]) : -1;
        const int low = high >= 0 ? digit(in[2]) : -1;
        if (low >= 0 && (high | low) != 0) {
            *out++ = static_cast<char>(high * 16 + low);
            in += 3;
        } else {
            *out++ = *in++;
        }
    }
    *out = '\0';
    return static_cast<size_t>(out - text);
}

/// A socket bound to `host:port` and listening. Throws when the address cannot be had.
int Listen(const std::string& host, int port) {
    const addrinfo hints{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) == 0) {
        for (const addrinfo* address = found; address; address = address->ai_next) {
            const int socket = ::socket(address->ai_family, address->ai_socktype | SOCK_CLOEXEC, address->ai_protocol);
            if (socket < 0) continue;
            // Lets a restarted server take its port at once, and no other server share it.
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
            if (bind(socket, address->ai_addr, address->ai_addrlen) == 0 && listen(socket, Backlog) == 0) {
                freeaddrinfo(found);
                return socket;
            }
            close(socket);
        }
        freeaddrinfo(found);
    }
    throw std::runtime_error(fmt::format("Cannot listen on {}:{}", host, port));
}

int PortOf(int socket) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&address)->sin6_port
                                               : reinterpret_cast<sockaddr_in*>(&address)->sin_port);
}

/// No more connections than the open-file limit leaves room for, since each takes a file.
unsigned AffordableConnections(unsigned wanted) {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return wanted;
    const rlim_t room = limit.rlim_cur > FilesBesideConnections ? limit.rlim_cur - FilesBesideConnections : 1;
    return static_cast<unsigned>(std::min<rlim_t>(wanted, room));
}

} // namespace

/// A listening socket and the threads that serve it, for as long as this lives. The threads wait on all their
/// connections at once and take each request only when its headers are in, so a slow or silent client holds no thread.
class Server::Listener final {
public:
    Listener(Realm& realm, const ServerOptions& options, const std::string& host, int port)
        : _realm(realm), _privacyPolicy(ReadFile(options.DataFolder / "server/privacy-policy.html")),
          _isCountedByAddress(options.ConnectionsPerAddress != 0), _socket(Listen(host, port)), _port(PortOf(_socket)) {
        const bool isSecure = !options.CertificateFile.empty();
        if (isSecure && MHD_is_feature_supported(MHD_FEATURE_TLS) != MHD_YES) {
            close(_socket);
            throw std::runtime_error("This server's HTTP library cannot speak HTTPS");
        }
        const std::string certificate = isSecure ? ReadFile(options.CertificateFile) : "";
        const std::string key = isSecure ? ReadFile(options.KeyFile) : "";

        const unsigned flags = MHD_USE_AUTO_INTERNAL_THREAD | MHD_USE_ITC | (isSecure ? MHD_USE_TLS : 0);
        const MHD_OptionItem secure[] = {
            {MHD_OPTION_HTTPS_MEM_CERT, 0, const_cast<char*>(certificate.c_str())},
            {MHD_OPTION_HTTPS_MEM_KEY, 0, const_cast<char*>(key.c_str())},
            {MHD_OPTION_END, 0, nullptr},
        };
        const MHD_OptionItem plain[] = {{MHD_OPTION_END, 0, nullptr}};
        _daemon = MHD_start_daemon(
            flags, 0, nullptr, nullptr, &Listener::OnRequest, this, MHD_OPTION_LISTEN_SOCKET, _socket,
            MHD_OPTION_THREAD_POOL_SIZE, std::max(options.Workers, 1u), MHD_OPTION_CONNECTION_LIMIT,
            AffordableConnections(std::max(options.Connections, 1u)), MHD_OPTION_PER_IP_CONNECTION_LIMIT,
            options.ConnectionsPerAddress, MHD_OPTION_CONNECTION_TIMEOUT, options.IdleSeconds,
            MHD_OPTION_CONNECTION_MEMORY_LIMIT, HeaderMemory, MHD_OPTION_UNESCAPE_CALLBACK, &Unescape, nullptr,
            MHD_OPTION_NOTIFY_COMPLETED, &Listener::OnCompleted, this, MHD_OPTION_ARRAY, isSecure ? secure : plain,
            MHD_OPTION_END);
        if (!_daemon) {
            close(_socket);
            if (isSecure)
                throw std::runtime_error("Cannot use the certificate " + options.CertificateFile.string() +
                                         " with the key " + options.KeyFile.string());
            throw std::runtime_error(fmt::format("Cannot serve on {}:{}", host, _port));
        }
    }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener() {
        // Stopping closes the listening socket too, once the threads that use it have ended. It is not quiesced first:
        // this version of the library takes the socket out of each thread's polling set while the threads still run,
        // and aborts the process when a thread has just taken it out itself.
        MHD_stop_daemon(_daemon);
    }

    int Port() const { return _port; }

private:
    /// Called once the headers are in, once for each piece of the body, and once at its end.
    static MHD_Result OnRequest(void* self, MHD_Connection* connection, const char* url, const char* method,
                                const char*, const char* upload, size_t* uploadSize, void** state) {
        Listener& listener = *static_cast<Listener*>(self);
        auto* exchange = static_cast<Exchange*>(*state);
        if (!exchange) return listener.Begin(connection, url, state);
        if (*uploadSize > 0) {
            const bool isTaken = listener.Take(*exchange, std::string_view(upload, *uploadSize));
            *uploadSize = 0;
            return isTaken ? MHD_YES : MHD_NO;
        }
        if (exchange->IsTooLarge) return Refuse(connection, url, {refusals::BodyTooLarge, "The body is over 1 MiB"});
        return listener.Finish(connection, url, method, exchange->Body);
    }

    /// Refuses at once what is too large or not JSON, before the client sends its body.
    MHD_Result Begin(MHD_Connection* connection, std::string_view path, void** state) {
        if (MHD_get_connection_values(connection, MHD_HEADER_KIND, nullptr, nullptr) > static_cast<int>(MostHeaders))
            return Refuse(connection, path, {refusals::HeadersTooLarge, "The request has too many headers"});
        if (Header(connection, MHD_HTTP_HEADER_CONTENT_TYPE).starts_with("multipart/form-data"))
            return Refuse(connection, path, {refusals::InvalidParams, "The body must be JSON"});
        const std::string declared = Header(connection, MHD_HTTP_HEADER_CONTENT_LENGTH);
        const size_t length = declared.empty() ? 0 : ParseInt64(declared).value_or(LargestRefusedBody + 1);
        if (length > LargestRefusedBody)
            return Refuse(connection, path, {refusals::BodyTooLarge, "The body is over 1 MiB"});

        auto exchange = std::make_unique<Exchange>();
        if (_isCountedByAddress) exchange->Client = ClientOf(connection);
        exchange->IsTooLarge = length > LargestBody;
        if (!exchange->IsTooLarge && !Reserve(*exchange, length))
            return Refuse(connection, path, {refusals::ServerBusy, "The server is busy; try again"});
        if (!exchange->IsTooLarge) exchange->Body.reserve(length);
        *state = exchange.release();
        return MHD_YES;
    }

    /// False when the connection must end: a body sent in chunks has no length to be refused by at its start.
    bool Take(Exchange& exchange, std::string_view piece) {
        if (!exchange.IsTooLarge && exchange.Body.size() + piece.size() > LargestBody) {
            exchange.IsTooLarge = true;
            exchange.Discarded = exchange.Body.size();
            std::string().swap(exchange.Body);
        }
        if (exchange.IsTooLarge) return (exchange.Discarded += piece.size()) <= LargestRefusedBody;
        if (!Reserve(exchange, exchange.Body.size() + piece.size())) return false;
        exchange.Body.append(piece);
        return true;
    }

    MHD_Result Finish(MHD_Connection* connection, const std::string& path, const std::string& method,
                      const std::string& body) {
        if (method == "GET" && path == "/privacy-policy/")
            return Send(connection, 200, _privacyPolicy, "text/html; charset=utf-8");
        try {
            return Send(connection, Answer(_realm, connection, method, path, body));
        } catch (const std::exception&) {
            return Refuse(connection, path, ApiError::FromCurrentException());
        }
    }

    /// Makes room for a body of `bytes`, within what the server and the client's address may hold.
    bool Reserve(Exchange& exchange, size_t bytes) {
        const size_t shared = bytes > SmallBody ? bytes - SmallBody : 0;
        if (shared <= exchange.Reserved) return true;
        const size_t more = shared - exchange.Reserved;
        const std::lock_guard lock(_bodyMemoryLock);
        if (_bodyBytes + more > SharedBodyMemory) return false;
        if (_isCountedByAddress) {
            size_t& ofClient = _bodyBytesByClient[exchange.Client];
            if (ofClient + more > SharedBodyMemoryPerAddress) {
                if (ofClient == 0) _bodyBytesByClient.erase(exchange.Client);
                return false;
            }
            ofClient += more;
        }
        _bodyBytes += more;
        exchange.Reserved = shared;
        return true;
    }

    void Release(const Exchange& exchange) {
        if (exchange.Reserved == 0) return;
        const std::lock_guard lock(_bodyMemoryLock);
        _bodyBytes -= exchange.Reserved;
        if (!_isCountedByAddress) return;
        const auto ofClient = _bodyBytesByClient.find(exchange.Client);
        ofClient->second -= exchange.Reserved;
        if (ofClient->second == 0) _bodyBytesByClient.erase(ofClient);
    }

    static void OnCompleted(void* self, MHD_Connection*, void** state, MHD_RequestTerminationCode) {
        const std::unique_ptr<Exchange> exchange(static_cast<Exchange*>(*state));
        if (exchange) static_cast<Listener*>(self)->Release(*exchange);
        *state = nullptr;
    }

    Realm& _realm;
    const std::string _privacyPolicy;
    const bool _isCountedByAddress;
    std::mutex _bodyMemoryLock;
    size_t _bodyBytes = 0;
    std::map<std::string, size_t> _bodyBytesByClient;
    int _socket;
    int _port;
    MHD_Daemon* _daemon = nullptr;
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
