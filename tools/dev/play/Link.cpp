/*
 * Relays HTTP traffic between the game and a local server while holding messages back and dropping
 * some answers. The constructor checks the server's address, opens the listening socket and starts
 * a thread that calls `Pump` until the link is destroyed. Bytes read from a socket collect in its
 * `Side`; `Frame` cuts them into whole messages, `Forward` and `Answer` queue each with a due
 * time, and `Deliver` moves what is due into the other side's write buffer. `Forward` settles an
 * answer's fate when the request passes, and `Answer` applies it by position. A mutex guards the
 * settings and counts that other threads reach.
 */
#include "dev/play/Link.h"

#include "core/Json.h"
#include "core/Strings.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/core.h>

#include <deque>
#include <list>
#include <random>

namespace tarnhold {
namespace {

using SteadyClock = std::chrono::steady_clock;
using TimePoint = SteadyClock::time_point;
using std::chrono::milliseconds;

// The most that one `recv` takes. What is left stays in the socket, and the next `poll` reports it
// again.
constexpr size_t ReadSize = 64 << 10;
// The longest sleep in `poll`, and so about how long the destructor may wait for the thread to
// notice `_stop`.
constexpr auto LongestPause = milliseconds(20);

void MakeNonBlocking(int socket) {
    fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
    const int on = 1;
    // Without this, the kernel may hold small writes back to merge them, adding a delay of its own
    // to the simulated one.
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

/// The value of a header in a lower-cased head, or nothing.
std::optional<std::string> Header(const std::string& head, const std::string& name) {
    // The leading line break ties the name to the start of a line, so "content-length" is not
    // found inside "x-content-length". `name` must be in lower case, as the head is.
    const size_t start = head.find("\r\n" + name + ":");
    if (start == std::string::npos) return std::nullopt;
    // The 3 covers the line break and the colon: a match at 15 for the 14 letters of
    // "content-length" puts the value at 32.
    const size_t valueStart = start + name.size() + 3;
    return std::string(Trim(std::string_view(head).substr(valueStart, head.find("\r\n", valueStart) - valueStart)));
}

/// The length of a chunked body that starts at `at`, counted from the message's start, or 0 while it is incomplete.
size_t ChunkedEnd(std::string_view bytes, size_t at) {
    for (;;) {
        const size_t lineEnd = bytes.find("\r\n", at);
        if (lineEnd == std::string_view::npos) return 0;
        // Parsing stops at the first character that is no hexadecimal digit, so an extension after
        // the chunk's size is ignored.
        const size_t size = std::strtoul(std::string(bytes.substr(at, lineEnd - at)).c_str(), nullptr, 16);
        at = lineEnd + 2;
        if (size == 0) {
            // Starts at the line break of the zero chunk, because without trailers that break is
            // the first half of the blank line. For "5\r\nhello\r\n0\r\n\r\n" from 0, the first
            // chunk moves `at` to 10, the search starts at 11 and the result is 15.
            const size_t end = bytes.find("\r\n\r\n", at - 2);
            return end == std::string_view::npos ? 0 : end + 4;
        }
        // Skips the chunk's data and the line break after it.
        at += size + 2;
        if (at > bytes.size()) return 0;
    }
}

/// The length of the first whole HTTP/1.1 message in `bytes`, or 0 while it is incomplete. An answer with neither
/// length nor chunks ends when its sender closes, which `atEnd` tells.
size_t MessageLength(std::string_view bytes, bool isAnswer, bool atEnd) {
    const size_t headEnd = bytes.find("\r\n\r\n");
    if (headEnd == std::string_view::npos) return 0;
    const size_t bodyStart = headEnd + 4;
    // Keeps the line break of the last header, which `Header` needs to find where that value ends.
    const std::string head = ToLower(bytes.substr(0, headEnd + 2));
    if (const auto length = Header(head, "content-length")) {
        const size_t end = bodyStart + std::strtoull(length->c_str(), nullptr, 10);
        // Bytes beyond `end` belong to the next message and stay in the buffer of the caller.
        return bytes.size() >= end ? end : 0;
    }
    if (Header(head, "transfer-encoding").value_or("").find("chunked") != std::string::npos)
        return ChunkedEnd(bytes, bodyStart);
    // A request that states no length has no body, and neither has a 204 or 304 answer, so the
    // message ends with its head. Waiting for a close here would hold up a connection that is kept
    // alive.
    if (!isAnswer || head.starts_with("http/1.1 204") || head.starts_with("http/1.1 304")) return bodyStart;
    return atEnd ? bytes.size() : 0;
}

/// `ReportSandboxPurchase` for "POST /Client/ReportSandboxPurchase HTTP/1.1", and the path itself for any other.
std::string OperationOf(std::string_view request) {
    // The path ends at a query, a space or the line's end, so requests that differ only in their
    // query count as one operation. The 8 below is the length of "/Client/".
    const size_t pathStart = request.find(' ') + 1;
    std::string path(request.substr(pathStart, request.find_first_of(" ?\r", pathStart) - pathStart));
    return path.starts_with("/Client/") ? path.substr(8) : path;
}

/// The web-service path that a cloud-script call asks for, or nothing.
std::string EndpointOf(const std::string& request) {
    try {
        // `Frame` passes on whole requests only, so the blank line is there to be found.
        const Value body = ParseJson(request.substr(request.find("\r\n\r\n") + 4));
        return body.At("FunctionParameter").At("Endpoint").AsText();
    } catch (const std::exception&) {
        // Most likely just a request of another shape. `Cut` takes the empty name as matching
        // nothing.
        return "";
    }
}

// One socket of a connection. `Read` holds bytes that do not yet make a whole message, `Write`
// those that are due but that the socket has not taken.
struct Side {
    int Socket = -1;
    std::string Read;
    std::string Write;
    bool Closed = false;

    // May be called repeatedly. `Read` is kept, so that `Frame` can still take out an answer that
    // arrived just before the close, and `poll` ignores the socket number -1.
    void Close() {
        if (Socket >= 0) close(Socket);
        Socket = -1;
        Closed = true;
    }
};

struct Scheduled {
    TimePoint Due;
    std::string Bytes;
};

// What becomes of the answer to one request. The defaults let it through at once; `IsCut` only
// decides whether a missing answer counts as cut or as lost.
struct Fate {
    bool Arrives = true;
    bool IsCut = false;
    SteadyClock::duration WayBack{};
};

// A game's socket paired with its own socket to the server. HTTP/1.1 answers come in the order of
// their requests, so the front of `Fates` belongs to the next answer.
struct Connection {
    Side Game;
    Side Server;
    /// Until the handshake is over, nothing reaches the server.
    TimePoint Open;
    std::deque<Scheduled> ToServer;
    std::deque<Scheduled> ToGame;
    /// One for each request on its way, in order.
    std::deque<Fate> Fates;
    /// An answer was lost: nothing more comes back on this connection.
    bool IsSilent = false;
};

struct Counts {
    int Connections = 0;
    int Requests = 0;
    int Answers = 0;
    int Lost = 0;
    int Cut = 0;
    std::map<std::string, int> ByOperation;
};

} // namespace

/// The relay's state, which only the link's own thread touches but for the settings and the counts.
class Link::Relay final {
public:
    Relay(const sockaddr_in& server, uint64_t seed) : _server(server), _chance(seed) {
        _listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // Port 0 lets the system pick a free one, which `getsockname` then reads back.
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t size = sizeof address;
        if (_listener < 0 || bind(_listener, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            listen(_listener, SOMAXCONN) != 0 || getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &size))
            throw std::system_error(errno, std::generic_category(), "The link cannot listen");
        // `Accept` loops until no caller is waiting; on a blocking listener its last call would
        // stall the whole relay.
        MakeNonBlocking(_listener);
        _port = ntohs(address.sin_port);
    }

    ~Relay() {
        for (Connection& connection : _connections) {
            connection.Game.Close();
            connection.Server.Close();
        }
        close(_listener);
    }

    Relay(const Relay&) = delete;
    Relay& operator=(const Relay&) = delete;

    int Port() const { return _port; }

    void Set(const LinkSettings& settings) {
        const std::scoped_lock lock(_mutex);
        // The remaining cuts are moved out first because the assignment below replaces the whole
        // map. One cut still to come and two new ones for the same operation make three.
        auto cuts = std::move(_settings.Cuts);
        for (const auto& [operation, count] : settings.Cuts) cuts[operation] += count;
        _settings = settings;
        _settings.Cuts = std::move(cuts);
    }

    void Clean() {
        const std::scoped_lock lock(_mutex);
        // Messages already queued keep their due times, and requests already forwarded keep their
        // fates.
        _settings = {};
    }

    std::string Figures() const {
        const std::scoped_lock lock(_mutex);
        Value operations = Value::Map({});
        for (const auto& [name, count] : _counts.ByOperation) operations[name] = count;
        return WriteJson(Value::Map({{"connections", _counts.Connections},
                                     {"requests", _counts.Requests},
                                     {"answers", _counts.Answers},
                                     {"lost", _counts.Lost},
                                     {"cut", _counts.Cut},
                                     {"operations", operations}}));
    }

    /// Moves the traffic on, waiting no longer than the next delivery that falls due.
    void Pump() {
        // Runs before the poll list is built, so that bytes which have just fallen due and did not
        // fit the socket are watched with `POLLOUT`.
        const TimePoint next = Deliver(SteadyClock::now());
        // The listener comes first, then the game and server of each connection in list order. The
        // loop after `poll` counts through the same order from 1, so `_connections` must not
        // change in between.
        std::vector<pollfd> watched{{_listener, POLLIN, 0}};
        for (const Connection& connection : _connections)
            for (const Side* side : {&connection.Game, &connection.Server})
                watched.push_back({side->Socket, static_cast<short>(POLLIN | (side->Write.empty() ? 0 : POLLOUT)), 0});
        // Rounds up, since rounding 0.4 ms down to 0 would make the thread spin until the message
        // is due. With nothing queued, `next` is the far future and the clamp gives 20 ms; an
        // overdue delivery gives 0.
        const auto pause =
            std::clamp(std::chrono::ceil<milliseconds>(next - SteadyClock::now()), milliseconds(0), LongestPause);
        if (poll(watched.data(), watched.size(), static_cast<int>(pause.count())) < 0) return;

        size_t index = 1;
        for (Connection& connection : _connections) {
            for (Side* side : {&connection.Game, &connection.Server}) {
                const short events = watched[index++].revents;
                // Hang-ups and errors are read as well, because it is `recv` that reports them and
                // leads to the close.
                if (events & (POLLIN | POLLHUP | POLLERR)) Receive(*side);
                if (events & POLLOUT) Transmit(*side);
            }
            // Runs whatever the events were: a server's close may be what completes an answer
            // without a length.
            Frame(connection);
        }
        // Removing and accepting wait until here, when the indices into `watched` are no longer
        // needed.
        std::erase_if(_connections, [](Connection& connection) { return IsOver(connection); });
        if (watched.front().revents & POLLIN) Accept();
    }

private:
    /// Hands the messages that are due to their sockets. Returns when the next falls due.
    TimePoint Deliver(TimePoint now) {
        TimePoint next = TimePoint::max();
        for (Connection& connection : _connections) {
            const std::pair<std::deque<Scheduled>*, Side*> routes[] = {{&connection.ToServer, &connection.Server},
                                                                       {&connection.ToGame, &connection.Game}};
            for (const auto& [queue, side] : routes) {
                // Stopping at the first message that is not due is enough, because `Forward` and
                // `Answer` never queue one earlier than its predecessor.
                for (; !queue->empty() && queue->front().Due <= now; queue->pop_front())
                    side->Write += queue->front().Bytes;
                if (!queue->empty()) next = std::min(next, queue->front().Due);
                // Tries at once instead of waiting for the next `poll`. What the socket does not
                // take stays in `Write`.
                if (!side->Write.empty()) Transmit(*side);
            }
        }
        return next;
    }

    void Accept() {
        for (;;) {
            const int game = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (game < 0) return;
            const int server = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            // The socket is still blocking here, so the connection stands before any bytes are
            // relayed. If the server refuses, the game's connection is closed too and the loop
            // goes on with the next caller.
            if (server < 0 || connect(server, reinterpret_cast<const sockaddr*>(&_server), sizeof _server) != 0) {
                close(game);
                if (server >= 0) close(server);
                continue;
            }
            MakeNonBlocking(game);
            MakeNonBlocking(server);
            // `SampleDelay` reads the settings, so the lock must cover it as well as the count.
            const std::scoped_lock lock(_mutex);
            ++_counts.Connections;
            _connections.push_back({.Game = {game}, .Server = {server}, .Open = SteadyClock::now() + SampleDelay()});
        }
    }

    static void Receive(Side& side) {
        if (side.Closed) return;
        char bytes[ReadSize];
        const ssize_t size = recv(side.Socket, bytes, sizeof bytes, MSG_DONTWAIT);
        if (size > 0)
            side.Read.append(bytes, static_cast<size_t>(size));
        else if (size == 0 || (errno != EAGAIN && errno != EINTR))
            side.Close();
    }

    static void Transmit(Side& side) {
        // Bytes for a closed side can no longer go anywhere, so they are dropped instead of piling
        // up.
        if (side.Closed) return side.Write.clear();
        // `MSG_NOSIGNAL` turns a vanished peer into an error code; the signal would otherwise end
        // the process by default. A partial send leaves the rest in `Write`.
        const ssize_t size = send(side.Socket, side.Write.data(), side.Write.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (size > 0)
            side.Write.erase(0, static_cast<size_t>(size));
        else if (errno != EAGAIN && errno != EINTR)
            side.Close();
    }

    /// Takes the whole messages that have arrived, and decides what becomes of each.
    void Frame(Connection& connection) {
        for (size_t length; (length = MessageLength(connection.Game.Read, false, false)) > 0;) {
            std::string request = connection.Game.Read.substr(0, length);
            connection.Game.Read.erase(0, length);
            // Once an answer has been lost, later requests are still taken out of the buffer, but
            // they are neither forwarded nor counted.
            if (!connection.IsSilent) Forward(connection, std::move(request));
        }
        for (size_t length; (length = MessageLength(connection.Server.Read, true, connection.Server.Closed)) > 0;) {
            std::string answer = connection.Server.Read.substr(0, length);
            connection.Server.Read.erase(0, length);
            Answer(connection, std::move(answer));
        }
    }

    void Forward(Connection& connection, std::string request) {
        const std::scoped_lock lock(_mutex);
        const auto delay = SampleDelay();
        // The second name is tried only if the first was not cut, so one request uses up at most
        // one cut.
        const bool isCut = Cut(OperationOf(request)) || Cut(EndpointOf(request));
        // The draw lies in [0, 1), so a loss of 0 never takes an answer and a loss of 1 takes each
        // one that is not cut.
        const bool isLost = !isCut && std::uniform_real_distribution<double>()(_chance) < _settings.Loss;
        // A delay of 300 ms puts 150 ms here and 150 ms into `WayBack`; the subtraction there
        // keeps any odd remainder. A request made during the simulated handshake counts its half
        // from the end of that.
        auto due = std::max(SteadyClock::now(), connection.Open) + delay / 2;
        // Jitter may give a later request a shorter delay. It must still not overtake the one
        // before it.
        if (!connection.ToServer.empty()) due = std::max(due, connection.ToServer.back().Due);
        ++_counts.Requests;
        // Has to come before the request is moved into the queue.
        ++_counts.ByOperation[OperationOf(request)];
        // A request whose answer will be withheld is sent all the same, so the server still acts
        // on it.
        connection.ToServer.push_back({due, std::move(request)});
        connection.Fates.push_back({!isCut && !isLost, isCut, delay - delay / 2});
    }

    /// Takes one of the next answers of the operation away, if it is to be cut. Call with the lock held.
    bool Cut(const std::string& operation) {
        const auto cut = _settings.Cuts.find(operation);
        if (operation.empty() || cut == _settings.Cuts.end()) return false;
        // An entry is erased when its count runs out: with 2, the first request leaves 1, the
        // second removes the entry and the third passes.
        if (--cut->second == 0) _settings.Cuts.erase(cut);
        return true;
    }

    void Answer(Connection& connection, std::string answer) {
        // An answer that no request is waiting for goes on without delay.
        const Fate fate = connection.Fates.empty() ? Fate{} : connection.Fates.front();
        if (!connection.Fates.empty()) connection.Fates.pop_front();
        const std::scoped_lock lock(_mutex);
        if (!fate.Arrives) {
            ++(fate.IsCut ? _counts.Cut : _counts.Lost);
            // Only the server's side is closed. The game's socket stays open, so the game sees
            // silence instead of a closed connection, while answers queued earlier still go out.
            connection.IsSilent = true;
            connection.ToServer.clear();
            connection.Server.Close();
            return;
        }
        ++_counts.Answers;
        // Counted from the answer's arrival, so the time the server itself takes comes on top of
        // the delay.
        auto due = SteadyClock::now() + fate.WayBack;
        if (!connection.ToGame.empty()) due = std::max(due, connection.ToGame.back().Due);
        connection.ToGame.push_back({due, std::move(answer)});
    }

    /// A closed game ends the connection at once; a closed server once its last answer has gone on.
    static bool IsOver(Connection& connection) {
        // A silent connection is exempt, as its server was closed on purpose; it lasts until the
        // game closes its side.
        const bool serverIsDone = connection.Server.Closed && !connection.IsSilent && connection.ToGame.empty() &&
                                  connection.Game.Write.empty();
        if (!connection.Game.Closed && !serverIsDone) return false;
        connection.Game.Close();
        connection.Server.Close();
        return true;
    }

    /// Call with the lock held.
    SteadyClock::duration SampleDelay() {
        const auto jitter = _settings.Jitter.count();
        // Both ends are included: a delay of 200 ms with a jitter of 50 gives 150 to 250 ms.
        const auto spread = std::uniform_int_distribution<int64_t>(-jitter, jitter)(_chance);
        return std::max(milliseconds(0), _settings.Delay + milliseconds(spread));
    }

    sockaddr_in _server;
    int _listener = -1;
    int _port = 0;
    std::list<Connection> _connections;
    // Guards `_settings`, `_counts` and the draws from `_chance`; mutable so that `Figures` can
    // lock it while const.
    mutable std::mutex _mutex;
    LinkSettings _settings;
    Counts _counts;
    std::mt19937_64 _chance;
};

Link::Link(const std::string& serverUrl, uint64_t seed) {
    sockaddr_in server{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
    const std::string_view prefix = "http://";
    // Another scheme leaves this empty, so no port is found and the check below throws.
    const std::string hostAndPort = serverUrl.starts_with(prefix) ? serverUrl.substr(prefix.size()) : "";
    const auto parts = Split(hostAndPort.substr(0, hostAndPort.find('/')), ':');
    const auto port = parts.size() == 2 ? ParseInt(parts[1]) : std::nullopt;
    // `inet_pton` takes numeric addresses only, so "localhost" is refused. The top byte must be
    // 127, which admits the whole loopback network.
    if (!port || *port <= 0 || *port > 65535 || inet_pton(AF_INET, parts[0].c_str(), &server.sin_addr) != 1 ||
        ntohl(server.sin_addr.s_addr) >> 24 != IN_LOOPBACKNET)
        throw std::runtime_error("a link needs a server on this machine, such as http://127.0.0.1:7357: " + serverUrl);
    server.sin_port = htons(static_cast<uint16_t>(*port));
    _relay = std::make_unique<Relay>(server, seed);
    _url = fmt::format("http://127.0.0.1:{}", _relay->Port());
    // Started last, because the thread uses `_relay` at once.
    _thread = std::thread([this] {
        while (!_stop) _relay->Pump();
    });
}

Link::~Link() {
    _stop = true;
    // The relay may be destroyed only after the thread has left `Pump`, so the join comes before
    // the members go.
    _thread.join();
}

void Link::Set(const LinkSettings& settings) {
    _relay->Set(settings);
}

void Link::Clean() {
    _relay->Clean();
}

std::string Link::Figures() const {
    return _relay->Figures();
}

} // namespace tarnhold
