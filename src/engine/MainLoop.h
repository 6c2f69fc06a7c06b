#pragma once

namespace tarnhold {

class Engine;
class Renderer;
class Window;

/// Runs frames in real time until the window is closed or the game asks to quit.
void RunMainLoop(Engine& engine, Window& window, Renderer& renderer);

} // namespace tarnhold
