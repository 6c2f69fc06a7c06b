#include "platform/EventJournal.h"

#include "core/Json.h"

#include <fstream>

namespace tarnhold::platform {

void EventJournal::Append(std::string_view kind, const Value& fields) const {
    Value event = Value::Map({{"Time", Clock::UtcNow().ToString()}, {"Kind", kind}});
    event.Merge(fields);

    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(_file, error);
    if (error)
        std::filesystem::create_directories(_file.parent_path(), error);
    else if (size >= LargestFile)
        std::filesystem::rename(_file, _file.string() + ".old", error);
    std::ofstream(_file, std::ios::app) << WriteJson(event) << '\n';
}

} // namespace tarnhold::platform
