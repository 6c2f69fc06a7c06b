/*
 * Appends events as JSON lines to a file that is opened and closed for each one, so nothing stays
 * open between calls.
 */
#include "platform/EventJournal.h"

#include "core/Json.h"
#include "core/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarnhold::platform {

bool EventJournal::Append(std::string_view kind, const Value& fields) const {
    Value event = Value::Map({{"Time", Clock::UtcNow().ToString()}, {"Kind", kind}});
    event.Merge(fields);

    // The size is checked before the append, so the last line may carry a file past 262144 bytes
    // before the next event moves it aside. A failed rename is ignored, and the event goes into
    // the full file.
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(_file, error);
    if (error)
        std::filesystem::create_directories(_file.parent_path(), error);
    else if (size >= LargestFile)
        std::filesystem::rename(_file, _file.string() + ".old", error);

    const std::string line = WriteJson(event) + '\n';
    const int file = open(_file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (file < 0) return false;
    struct stat before{};
    bool isWritten = fstat(file, &before) == 0;
    // One write may take only part of the line: after 60 of 100 bytes, the loop goes on with the
    // other 40.
    for (std::string_view rest = line; isWritten && !rest.empty();) {
        const ssize_t count = TEMP_FAILURE_RETRY(write(file, rest.data(), rest.size()));
        isWritten = count > 0;
        if (isWritten) rest.remove_prefix(static_cast<size_t>(count));
    }
    // A line cut short would run into the next one, and spoil both.
    if (!isWritten && ftruncate(file, before.st_size) != 0)
        Log::Warning("{} ends in part of an event that could not be written", _file.string());
    return close(file) == 0 && isWritten;
}

} // namespace tarnhold::platform
