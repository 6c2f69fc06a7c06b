#pragma once

#include "engine/Engine.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>

namespace tarnhold {

/// A running engine with an empty world and no window. An error in the log fails the test unless it is taken.
class EngineTest : public testing::Test {
public:
    /// Instantiates an object written as it would be in a template file.
    static SceneObject* Make(const std::string& yaml, SceneObject* parent = nullptr);

protected:
    /// Both generators start from fixed seeds, so a test that fails does so every time.
    EngineTest();
    void TearDown() override;

    /// The error lines logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

private:
    std::vector<std::string> _errors;
    Log::Hook _hook{[this](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error) _errors.push_back(line);
    }};

protected:
    Engine _engine;
};

} // namespace tarnhold
