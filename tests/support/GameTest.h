#pragma once

#include "app/Application.h"
#include "dev/TemporaryFolder.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>

namespace tarnhold {

/// The real game with its own server, offscreen and on a simulated clock, for tests that need the managers.
/// An error in the log fails the test unless it is taken.
///     PrepareSave("kingdom", R"({"PLAYER": {"PlayerLevel": 7}})");   // optional
///     StartGame();
class GameTest : public testing::Test {
protected:
    void TearDown() override;

    /// Puts a save of tests/play/saves/ into the user folder. `changes` is JSON that is laid over its sections.
    void PrepareSave(std::string_view name, std::string_view changes = "{}");
    /// Runs start-up until the kingdom is idle; on the save "kingdom" unless another was prepared.
    void StartGame();
    /// Runs only the first frame of the start scene.
    void Launch();

    void RunFor(double seconds);
    /// Throws when the condition has not come true within `seconds`.
    void RunUntil(const std::function<bool()>& condition, double seconds = 30);
    /// Works the control of that name, or "Above/Name", and runs a frame.
    void Click(std::string_view name);

    /// A save file with its sections parsed: `Saved().At("PLAYER").At("PlayerLevel")`.
    Value Saved(std::string_view file = "SaveData") const;
    const std::filesystem::path& UserFolder() const { return _userFolder.Path(); }
    Application& Game() { return *_game; }

    /// The error lines logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

private:
    TemporaryFolder _userFolder;
    std::vector<std::string> _errors;
    Log::Hook _hook{[this](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error) _errors.push_back(line);
    }};
    std::optional<Application> _game;
};

} // namespace tarnhold
