#pragma once

namespace tarnhold {

/// Measures the whole game, from a late save and with two top-tier castles, and prints one JSON object of figures.
void Bench(bool quick);

} // namespace tarnhold
