/*
 * Sends each line to one shared logger, whose sink list passes it to standard error and, once a
 * file is opened, to that file too. The line then goes to the hooks of the calling thread. The
 * hook list and the flag for a running hook are thread-local, so they need no lock.
 */
#include "core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/dist_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace tarnhold::Log {
namespace {

constexpr size_t LargestFile = 1 << 20;
constexpr const char* Pattern = "%H:%M:%S.%e %l: %v";

spdlog::level::level_enum Translate(LogLevel level) {
    constexpr std::array levels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    // Indexed by the enumerator's value, so the array must keep the order of `LogLevel`.
    return levels[static_cast<size_t>(level)];
}

struct Output {
    Output() {
        Console->set_level(spdlog::level::warn);
        Sinks->add_sink(Console);
        // Reaches only sinks already in the list, so `Console` has to be added first.
        Logger.set_pattern(Pattern);
        Logger.flush_on(spdlog::level::info);
        // A full disk must not turn every line into a complaint about the log.
        Logger.set_error_handler([](const std::string&) {});
    }

    spdlog::sink_ptr Console = std::make_shared<spdlog::sinks::stderr_sink_mt>();
    std::shared_ptr<spdlog::sinks::dist_sink_mt> Sinks = std::make_shared<spdlog::sinks::dist_sink_mt>();
    spdlog::logger Logger{"tarnhold", Sinks};
};

/// Never destroyed, so that destructors of statics can still log.
Output& TheOutput() {
    static Output& output = *new Output;
    return output;
}

thread_local std::vector<Hook*> hooks;
thread_local bool insideHook = false;

} // namespace

void Write(LogLevel level, const std::string& line) {
    TheOutput().Logger.log(Translate(level), line);
    if (insideHook) return;
    insideHook = true;
    // An index survives a listener that makes another `Hook` and so grows the vector. The flag is
    // still set when `RunGuarded` logs an exception, which keeps that line from coming back here.
    for (size_t i = 0; i < hooks.size(); ++i) RunGuarded("a log hook", [&] { hooks[i]->_listener(level, line); });
    insideHook = false;
}

void OpenFile(const std::filesystem::path& file) {
    try {
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file.string(), LargestFile, 1);
        sink->set_pattern(std::string("%Y-%m-%d ") + Pattern);
        // Replaces the whole list, so `Console` is named again and a file opened earlier is
        // dropped.
        TheOutput().Sinks->set_sinks({TheOutput().Console, sink});
    } catch (const spdlog::spdlog_ex& error) {
        Warning("Cannot write the log file: {}", error.what());
    }
}

void SetConsoleLevel(LogLevel level) {
    TheOutput().Console->set_level(Translate(level));
}

Hook::Hook(Listener listener) : _listener(std::move(listener)) {
    hooks.push_back(this);
}

Hook::~Hook() {
    std::erase(hooks, this);
}

} // namespace tarnhold::Log
