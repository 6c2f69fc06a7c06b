#pragma once

#include <exception>
#include <string>

namespace tarnhold {

/// The first fault found in the files that the game reads its content from. Content is read when it is first
/// needed, mostly inside a callback whose exception ends only that callback; a caller that must not play on with
/// broken content asks here.
namespace DataFault {

/// Keeps `error` if it is the first `DataError` that points into a data file; any other is let be. Any thread.
void Note(const std::exception& error);
/// The message of the first such fault; empty while there has been none.
std::string First();

} // namespace DataFault

} // namespace tarnhold
