#pragma once

#include "core/DataFault.h"

#include <fmt/core.h>

#include <filesystem>
#include <functional>
#include <string>

namespace tarnhold {

enum class LogLevel { Info, Warning, Error };

/// Plain English lines at three levels. Any thread may write.
namespace Log {

void Write(LogLevel level, const std::string& line);

template <class... Arguments>
void Info(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(arguments...)));
}
template <class... Arguments>
void Warning(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(arguments...)));
}
template <class... Arguments>
void Error(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(arguments...)));
}

/// From now on lines also go to `file`, which is kept to a bounded size.
void OpenFile(const std::filesystem::path& file);
/// Lines below this level stay off standard error. `Warning` at first.
void SetConsoleLevel(LogLevel level);

/// Hears, for as long as it lives, every line written on the thread that made it, except those that a hook writes.
class Hook final {
public:
    using Listener = std::function<void(LogLevel, const std::string&)>;

    explicit Hook(Listener listener);
    ~Hook();
    Hook(const Hook&) = delete;
    Hook& operator=(const Hook&) = delete;

private:
    friend void Write(LogLevel, const std::string&);
    Listener _listener;
};

} // namespace Log

/// Runs `callback`; an exception ends only the callback, and is logged as an error. A fault in a data file is also
/// kept by `DataFault`.
template <class Callback>
void RunGuarded(const char* what, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Error("Exception in {}: {}", what, error.what());
        DataFault::Note(error);
    }
}

} // namespace tarnhold
