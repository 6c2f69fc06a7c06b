#include "core/Strings.h"
#include "dev/TemporaryFolder.h"
#include "server/Server.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Strangers on the same server as the players: each test opens real sockets on loopback against a server in a
// process of its own, whose memory is measured apart from theirs. The strangers come from 127.0.0.2, the honest player
// from 127.0.0.1, as from two machines.

namespace tarnhold {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr const char* Stranger = "127.0.0.2";
constexpr const char* Honest = "127.0.0.1";
constexpr size_t MiB = 1 << 20;

/// A socket that closes itself.
class Socket final {
public:
    Socket() = default;
    explicit Socket(int fd) : _fd(fd) {}
    Socket(Socket&& other) noexcept : _fd(std::exchange(other._fd, -1)) {}
    Socket& operator=(Socket&& other) noexcept {
        std::swap(_fd, other._fd);
        return *this;
    }
    ~Socket() {
        if (_fd >= 0) close(_fd);
    }
    int Fd() const { return _fd; }

private:
    int _fd = -1;
};

/// Starts connecting from `from` to the server's port on 127.0.0.1 without waiting for it to be accepted.
Socket Connect(const char* from, int port) {
    Socket socket(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0));
    sockaddr_in address{.sin_family = AF_INET};
    inet_pton(AF_INET, from, &address.sin_addr);
    if (bind(socket.Fd(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) ADD_FAILURE() << "bind";
    address.sin_port = htons(static_cast<uint16_t>(port));
    inet_pton(AF_INET, Honest, &address.sin_addr);
    if (connect(socket.Fd(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 && errno != EINPROGRESS)
        ADD_FAILURE() << "connect";
    return socket;
}

/// Sends as much of `bytes` as the server takes before `patience` runs out; how much that was.
size_t Send(const Socket& socket, std::string_view bytes, std::chrono::milliseconds patience) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        pollfd writable{.fd = socket.Fd(), .events = POLLOUT};
        if (poll(&writable, 1, static_cast<int>(patience.count())) <= 0 || (writable.revents & (POLLERR | POLLHUP)))
            break;
        const ssize_t count = send(socket.Fd(), bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (count <= 0) break;
        sent += static_cast<size_t>(count);
    }
    return sent;
}

/// The status of the answer that arrives before `deadline`, or 0.
int ReadStatus(const Socket& socket, Clock::time_point deadline) {
    std::string answer;
    while (answer.find("\r\n") == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd readable{.fd = socket.Fd(), .events = POLLIN};
        if (left <= 0ms || poll(&readable, 1, static_cast<int>(left.count())) <= 0) return 0;
        char buffer[4096];
        const ssize_t count = recv(socket.Fd(), buffer, sizeof buffer, 0);
        if (count <= 0) return 0;
        answer.append(buffer, static_cast<size_t>(count));
    }
    return answer.starts_with("HTTP/1.") && answer.size() > 12 ? ParseInt(answer.substr(9, 3)).value_or(0) : 0;
}

/// A login as a player makes it, and how long its answer took; an answer that takes over 5 s counts as none. `padding`
/// makes its body as large as a cloud save.
std::pair<int, Clock::duration> HonestLogin(int port, size_t padding = 0) {
    const std::string body =
        fmt::format(R"({{"CustomId": "honest", "CreateAccount": true, "Padding": "{}"}})", std::string(padding, 'a'));
    const std::string request = fmt::format("POST /Client/LoginWithCustomID HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                            "Content-Type: application/json\r\nContent-Length: {}\r\n\r\n{}",
                                            body.size(), body);
    const Clock::time_point start = Clock::now();
    const Socket socket = Connect(Honest, port);
    Send(socket, request, 5s);
    const int status = ReadStatus(socket, start + 5s);
    return {status, Clock::now() - start};
}

/// A server in a child process, so that its memory can be told from the test's.
class ServerProcess final {
public:
    explicit ServerProcess(server::ServerOptions options = {}) {
        options.DatabaseFile = _folder.Path() / "server.db";
        int pipe[2];
        EXPECT_EQ(::pipe(pipe), 0);
        _child = fork();
        if (_child == 0) {
            close(pipe[0]);
            server::Server server(options);
            server.Start();
            const std::string url = server.Url();
            const int port = ParseInt(url.substr(url.rfind(':') + 1)).value_or(0);
            if (write(pipe[1], &port, sizeof port) != sizeof port) _exit(1);
            while (true) pause();
        }
        close(pipe[1]);
        if (read(pipe[0], &_port, sizeof _port) != sizeof _port) ADD_FAILURE() << "The server did not start";
        close(pipe[0]);
        _startMemory = Memory("VmRSS:");
    }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess() {
        kill(_child, SIGKILL);
        waitpid(_child, nullptr, 0);
    }

    int Port() const { return _port; }

    /// The most memory that the server has held at once.
    size_t PeakMemory() const { return Memory("VmHWM:"); }
    /// How much more that is than it held once it had started.
    size_t PeakGrowth() const { return PeakMemory() - _startMemory; }

private:
    size_t Memory(std::string_view key) const {
        std::ifstream status(fmt::format("/proc/{}/status", _child));
        for (std::string line; std::getline(status, line);)
            if (line.starts_with(key))
                return ParseInt(Trim(line.substr(key.size(), line.size() - key.size() - 3))).value_or(0) * 1024;
        return 0;
    }

    size_t _startMemory = 0;
    TemporaryFolder _folder;
    pid_t _child = -1;
    int _port = 0;
};

/// Room for `count` more sockets, if the system allows it.
bool AllowSockets(rlim_t count) {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = std::max(limit.rlim_cur, std::min(limit.rlim_max, count + 256));
    return setrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur >= count + 256;
}

TEST(HostileClients, SlowAndIdleSocketsLeaveAnHonestPlayerServed) {
    constexpr int Slow = 16;
    constexpr int Idle = 3000;
    if (!AllowSockets(Slow + Idle)) GTEST_SKIP() << "The limit of open files is below " << Slow + Idle;
    const ServerProcess server;

    // Each sends one byte of its headers a second, for as long as the test runs.
    std::vector<Socket> slow;
    for (int i = 0; i < Slow; ++i) slow.push_back(Connect(Stranger, server.Port()));
    std::atomic<bool> done = false;
    std::thread trickle([&] {
        const std::string_view headers = "POST /Client/LoginWithCustomID HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Pad: ";
        for (size_t at = 0; !done; ++at) {
            for (const Socket& socket : slow)
                send(socket.Fd(), &headers[std::min(at, headers.size() - 1)], 1, MSG_NOSIGNAL);
            for (int wait = 0; wait < 10 && !done; ++wait) std::this_thread::sleep_for(100ms);
        }
    });
    std::this_thread::sleep_for(500ms);
    const auto [statusBesideSlow, timeBesideSlow] = HonestLogin(server.Port());
    EXPECT_EQ(statusBesideSlow, 200);
    EXPECT_LT(timeBesideSlow, 1s) << "beside " << Slow << " slow sockets";

    std::vector<Socket> idle;
    for (int i = 0; i < Idle; ++i) idle.push_back(Connect(Stranger, server.Port()));
    std::this_thread::sleep_for(500ms);
    const auto [statusBesideIdle, timeBesideIdle] = HonestLogin(server.Port());
    EXPECT_EQ(statusBesideIdle, 200);
    EXPECT_LT(timeBesideIdle, 1s) << "beside " << Slow << " slow and " << Idle << " idle sockets";
    done = true;
    trickle.join();
}

TEST(HostileClients, AHugeRequestIsRefusedBeforeItFillsTheMemory) {
    const std::string line = "POST /Client/GetUserData HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    const std::string shortLines = [] {
        std::string lines;
        for (int i = 0; lines.size() < MiB; ++i) lines += fmt::format("X-{}: a\r\n", i);
        return lines;
    }();
    const struct {
        const char* Name;
        std::string Start;
        std::string Piece;
    } requests[] = {
        {"one long header", line + "X-Pad: ", std::string(MiB, 'a')},
        {"many headers", line, shortLines},
        {"a long path", "GET /", std::string(MiB, 'a')},
        {"a chunked body", line + "Transfer-Encoding: chunked\r\n\r\n",
         fmt::format("100000\r\n{}\r\n", std::string(MiB, '{'))},
        {"a declared body", line + fmt::format("Content-Length: {}\r\n\r\n", 64 * MiB), std::string(MiB, '{')},
    };
    for (const auto& request : requests) {
        const ServerProcess server;
        const Socket socket = Connect(Stranger, server.Port());
        size_t sent = Send(socket, request.Start, 2s);
        for (size_t piece = 0; piece < 64 && sent >= request.Start.size() + piece * request.Piece.size(); ++piece)
            sent += Send(socket, request.Piece, 2s);
        EXPECT_LT(sent, request.Start.size() + 64 * request.Piece.size()) << request.Name << " was read whole";
        EXPECT_LT(server.PeakMemory(), 100 * MiB) << request.Name;
        EXPECT_EQ(HonestLogin(server.Port()).first, 200) << request.Name;
    }
}

TEST(HostileClients, RequestsOverALimitAreAnsweredWithTheReason) {
    const ServerProcess server;
    const std::string line = "POST /Client/GetUserData HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    std::string manyHeaders;
    for (int i = 0; i < 200; ++i) manyHeaders += fmt::format("X-{}: a\r\n", i);
    const std::string overBody(MiB + 1, ' ');
    const struct {
        const char* Name;
        std::string Request;
        int Status;
    } requests[] = {
        {"many headers", line + manyHeaders + "\r\n", 431},
        {"a long header", line + "X-Pad: " + std::string(40'000, 'a') + "\r\n\r\n", 431},
        {"a long path", "GET /" + std::string(40'000, 'a') + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", 414},
        {"a body", line + fmt::format("Content-Length: {}\r\n\r\n", overBody.size()) + overBody, 413},
        {"a chunked body",
         line + "Transfer-Encoding: chunked\r\n\r\n" + fmt::format("{:x}\r\n", overBody.size()) + overBody +
             "\r\n0\r\n\r\n",
         413},
        {"a form", line + "Content-Type: multipart/form-data; boundary=x\r\nContent-Length: 3\r\n\r\n--x", 400},
    };
    for (const auto& request : requests) {
        const Socket socket = Connect(Stranger, server.Port());
        Send(socket, request.Request, 2s);
        EXPECT_EQ(ReadStatus(socket, Clock::now() + 2s), request.Status) << request.Name;
    }
}

TEST(HostileClients, LargeUploadsFromOneAddressLeaveRoomForTheOthers) {
    constexpr int Uploads = 40;
    const ServerProcess server;
    // Each declares the largest body and sends none of it, as one that sends a byte now and then would.
    std::vector<Socket> uploads;
    for (int i = 0; i < Uploads; ++i) {
        uploads.push_back(Connect(Stranger, server.Port()));
        Send(uploads.back(),
             fmt::format("POST /Client/UpdateUserData HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                         "Content-Length: {}\r\n\r\n{{",
                         MiB),
             200ms);
    }
    std::this_thread::sleep_for(200ms);
    const auto [status, time] = HonestLogin(server.Port(), 200'000);
    EXPECT_EQ(status, 200);
    EXPECT_LT(time, 1s);
}

TEST(HostileClients, AnEscapedNulDoesNotCutThePath) {
    const ServerProcess server;
    const std::string login = R"({"CustomId": "nul", "CreateAccount": true})";
    for (const std::string& request :
         {std::string("GET /privacy-policy/%00.png HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"),
          fmt::format("POST /Client/LoginWithCustomID%00x HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n\r\n{}",
                      login.size(), login)}) {
        const Socket socket = Connect(Stranger, server.Port());
        Send(socket, request, 2s);
        EXPECT_EQ(ReadStatus(socket, Clock::now() + 2s), 404) << request;
    }
}

TEST(HostileClients, ManyLargeUploadsAtOnceNeitherFillTheMemoryNorKeepOutSmallRequests) {
    constexpr int Uploads = 100;
    if (!AllowSockets(Uploads)) GTEST_SKIP() << "The limit of open files is below " << Uploads;
    const ServerProcess server;
    const std::string start = fmt::format("POST /Client/UpdateUserData HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                          "Content-Length: {}\r\n\r\n",
                                          MiB);
    const std::string body(MiB - 1, ' ');
    // From four addresses, as from four machines, each holding a body short of its last byte.
    std::vector<Socket> uploads;
    for (int i = 0; i < Uploads; ++i) {
        const std::string from = fmt::format("127.0.0.{}", 2 + i % 4);
        uploads.push_back(Connect(from.c_str(), server.Port()));
        Send(uploads.back(), start, 200ms);
        Send(uploads.back(), body, 200ms);
    }
    const auto [status, time] = HonestLogin(server.Port());
    EXPECT_EQ(status, 200);
    EXPECT_LT(time, 1s);
    // Once it has read what they sent, what they hold together, whatever the build's own overhead.
    std::this_thread::sleep_for(500ms);
    EXPECT_LT(server.PeakGrowth(), 64 * MiB);
}

} // namespace
} // namespace tarnhold
