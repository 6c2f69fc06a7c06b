#include "dev/play/GameProcess.h"

#include "core/Json.h"
#include "dev/play/Player.h"

#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace tarnhold {
namespace {

void Send(int socket, const Value& message) {
    const std::string text = WriteJson(message);
    send(socket, text.data(), text.size(), MSG_NOSIGNAL);
}

/// Nothing when the other side has gone.
std::optional<Value> Receive(int socket) {
    std::string text(1 << 16, '\0');
    const ssize_t size = TEMP_FAILURE_RETRY(recv(socket, text.data(), text.size(), 0));
    if (size <= 0) return std::nullopt;
    return ParseJson(text.substr(0, static_cast<size_t>(size)));
}

/// The child's side: carries out commands, and answers each with the time, until the game ends.
int Serve(int socket, const PlayOptions& options) try {
    Player player(options);
    while (const auto message = Receive(socket)) {
        const ScriptLine line{message->At("file").AsText(), message->At("number").AsInt(),
                              FromValue<std::vector<std::string>>(message->At("words"))};
        if (!player.Run(line)) return 1;
        std::fflush(stdout);
        Send(socket, Value::Map({{"ticks", Clock::UtcNow().Ticks}, {"ended", player.HasEnded()}}));
        // As the system would end it: no destructor, no flush, no word to the server that runs inside it.
        if (line.Command() == "kill") raise(SIGKILL);
        if (player.HasEnded()) break;
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}

} // namespace

GameProcess::GameProcess(const PlayOptions& options) {
    int sockets[2];
    std::fflush(nullptr);
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, sockets) == 0) _child = fork();
    if (_child < 0) throw std::system_error(errno, std::generic_category(), "Cannot start the game");

    if (_child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        close(sockets[0]);
        // Exiting would otherwise rewind a script on standard input, whose position the parent shares.
        close(STDIN_FILENO);
        std::exit(Serve(sockets[1], options));
    }
    close(sockets[1]);
    _socket = sockets[0];
}

GameProcess::~GameProcess() {
    close(_socket);
    if (_child > 0) WaitForExit();
}

int GameProcess::WaitForExit() {
    int status = 0;
    waitpid(_child, &status, 0);
    _child = -1;
    return status;
}

GameProcess::Outcome GameProcess::Run(const ScriptLine& line) {
    Send(_socket, Value::Map({{"file", line.File}, {"number", line.Number}, {"words", ToValue(line.Words)}}));
    const auto answer = Receive(_socket);
    if (answer) Clock::Simulate({answer->At("ticks").AsInt64(), DateTimeKind::Utc});
    if (answer && !answer->At("ended").AsBool()) return Outcome::Running;

    const int status = WaitForExit();
    const bool wasKilled = line.Command() == "kill" && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    if (WIFSIGNALED(status) && !wasKilled)
        fmt::print(stderr, "{}: the game died: {}\n", line.Describe(), strsignal(WTERMSIG(status)));
    return answer && (status == 0 || wasKilled) ? Outcome::Ended : Outcome::Failed;
}

} // namespace tarnhold
