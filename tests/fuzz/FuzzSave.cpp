#include "app/Application.h"
#include "core/Files.h"
#include "core/Log.h"
#include "dev/TemporaryFolder.h"
#include "engine/scene/World.h"
#include "game/framework/save/SaveLoadManager.h"

using namespace tarnhold;

namespace {

/// Brings up the start scene's managers. No more frames run, so the game never logs in and the save stays local.
void CreateManagers(const std::filesystem::path& userFolder) {
    ApplicationOptions options;
    options.UserFolder = userFolder;
    options.ServerUrl = "http://127.0.0.1:1";
    options.Mute = true;
    options.Offscreen = true;
    // Never deleted: at exit it would outlive the assets that were loaded after it.
    static Application* const game = new Application(options);
    World::LoadScene("LoadScene");
    while (!SaveLoadManager::Instance) game->Step();
    // The exit empties the world's list of objects before the leak check, and no more frames change it: this copy
    // keeps the objects in sight.
    [[maybe_unused]] static const auto* const objects = new std::vector<SceneObject*>(World::Roots());
}

} // namespace

/// Any bytes load as a save file without an exception, and what the game then saves reads back unchanged.
extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t size) {
    static const TemporaryFolder userFolder;
    static const SaveDictionary emptyRecords = [] {
        Log::SetConsoleLevel(LogLevel::Error);
        CreateManagers(userFolder.Path());
        return SaveLoadManager::Instance->GetCurrentData();
    }();
    SaveLoadManager& saves = *SaveLoadManager::Instance;
    saves.ClearAllSaveData();
    saves.SetCurrentData(emptyRecords, 0);

    WriteFile(userFolder.Path() / "SaveData", {bytes, size});
    saves.Load();
    saves.Save(true);

    const SaveDictionary written = saves.GetCurrentData();
    saves.SetCurrentData(emptyRecords, 0);
    saves.SetCurrentData(written, 0);
    for (const auto& [key, text] : saves.GetCurrentData())
        if (text != written.at(key)) std::abort();
    return 0;
}
