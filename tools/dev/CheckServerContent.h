#pragma once

namespace tarnhold {

class DataReport;

/// The game can read all that data/server/ hands it, and the server's catalogue agrees with the game's store.
void CheckServerContent(DataReport& report);

} // namespace tarnhold
