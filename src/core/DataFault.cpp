/*
 * Filters out and stores the first data-file error as plain text behind a mutex; `First` hands out
 * a copy that needs no lock.
 */
#include "core/DataFault.h"

#include "core/Value.h"

#include <mutex>

namespace tarnhold {
namespace {

std::mutex guard;
std::string first;

} // namespace

void DataFault::Note(const std::exception& error) {
    const auto* fault = dynamic_cast<const DataError*>(&error);
    if (!fault || !fault->IsInDataFile()) return;
    const std::scoped_lock lock(guard);
    if (first.empty()) first = fault->what();
}

std::string DataFault::First() {
    const std::scoped_lock lock(guard);
    return first;
}

} // namespace tarnhold
