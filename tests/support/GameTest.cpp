#include "support/GameTest.h"

#include "core/Files.h"
#include "core/Json.h"
#include "engine/ui/Ui.h"
#include "game/framework/state/StateManager.h"
#include "game/framework/state/TransitionManager.h"

namespace tarnhold {

namespace {

/// The reserved keys hold plain texts, which stay as they are unless they happen to be numbers.
Value ReadSections(const std::filesystem::path& file) {
    Value save = ParseJson(ReadFile(file));
    for (auto& [key, content] : save.Members()) content = TryParseJson(content.AsText()).value_or(content);
    return save;
}

} // namespace

void GameTest::TearDown() {
    for (const std::string& line : TakeErrors()) ADD_FAILURE() << "Logged: " << line;
}

void GameTest::PrepareSave(std::string_view name, std::string_view changes) {
    Value save = ReadSections(std::filesystem::path("tests/play/saves") / name / "SaveData");
    save.Merge(ParseJson(changes));
    for (auto& [key, content] : save.Members())
        if (!key.starts_with('_')) content = WriteJson(content);
    WriteFile(UserFolder() / "SaveData", WriteJson(save));
}

void GameTest::Launch() {
    Clock::Simulate(DateTime::FromDate(2027, 1, 15, DateTimeKind::Utc) + TimeSpan::FromHours(12));
    Random::Rules().Seed(1);
    ApplicationOptions options;
    options.UserFolder = UserFolder();
    options.Mute = true;
    options.Offscreen = true;
    _game.emplace(options);
    Click("SkipIntro");
    RunUntil([] { return World::SceneName() == "LoadScene"; });
}

void GameTest::StartGame() {
    if (!std::filesystem::exists(UserFolder() / "SaveData")) PrepareSave("kingdom");
    Launch();
    RunUntil([] {
        return StateManager::Instance->CurrentState == GameState::Kingdom &&
               !TransitionManager::Instance->InTransition();
    });
}

void GameTest::RunFor(double seconds) {
    for (int frames = RoundToInt(seconds / Engine::StandardFrame); frames > 0; --frames) _game->Step();
}

void GameTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    for (const double deadline = Time::Now() + seconds; !condition(); _game->Step())
        if (Time::Now() > deadline) throw std::runtime_error("The game did not get there in time");
}

void GameTest::Click(std::string_view name) {
    SceneObject* control = World::Find(name);
    if (!control) throw std::runtime_error(fmt::format("There is no object {}", name));
    Ui::Click(*control);
    _game->Step();
}

Value GameTest::Saved(std::string_view file) const {
    return ReadSections(UserFolder() / file);
}

} // namespace tarnhold
