#pragma once

#include <functional>

namespace tarnhold {

class Engine;
class Renderer;
class Window;

/// Runs frames in real time until the window is closed, the game asks to quit or `keepRunning` answers false. A frame
/// that looks as the last one did is not shown, and while the window is out of focus or out of sight only a few are.
void RunMainLoop(Engine& engine, Window& window, Renderer& renderer, const std::function<bool()>& keepRunning = {});

} // namespace tarnhold
