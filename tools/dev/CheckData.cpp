/*
 * Loads each kind of data in turn and gathers the problems in one `DataReport`. They arrive in
 * three ways: as exceptions caught by `Check`, as direct calls of `Add`, and as error lines that
 * the log hook passes on. Checks nest, so a section that throws ends neither the run nor the other
 * sections.
 */
#include "dev/CheckData.h"

#include "core/Files.h"
#include "dev/CheckServerContent.h"
#include "dev/CheckTranslations.h"
#include "engine/audio/SoundFile.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Asset.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/TemplateLibrary.h"

namespace tarnhold {
namespace {

void CheckPictures(DataReport& report) {
    for (const Sprite& sprite : Sprite::All()) report.Check([&] { sprite.Check(); });
}

void CheckSounds(DataReport& report) {
    constexpr float Audible = 0.01f;
    const auto files = ListFiles(Paths::Generated() / "audio", ".wav");
    if (files.empty()) report.Add("No sounds have been rendered: build the target 'audio'");
    for (const auto& file : files) {
        // The return leaves only this file's check, at the first frame that is loud enough, so a
        // file is read to its end only when it is silent.
        report.Check([&] {
            SoundFile sound(file);
            for (Vec2 frame; sound.Read(frame);)
                if (std::abs(frame.x) > Audible) return;
            report.Add(file.string() + ": the sound is silent");
        });
    }
}

void CheckAssets(DataReport& report) {
    for (const std::string& name : Asset::Names()) report.Check([&] { Asset::LoadAny(name); });
}

/// A template that is only ever nested may name objects around it, so it is checked where it is nested. One that a
/// field names, or that nothing uses, must stand on its own.
void CheckScenesAndTemplates(DataReport& report) {
    TemplateLibrary& library = TemplateLibrary::Shared();
    for (const auto& file : ListFiles(Paths::Data() / "scenes", ".yaml"))
        report.Check([&] { const ObjectBuilder objects(library.Scene(file.stem()), nullptr); });

    // Kept between the two calls below: if the first stops at 40 plans, the second starts with the
    // plan at index 40. The size is read anew on each turn, so plans that get added during the
    // loop are checked too.
    size_t checked = 0;
    const auto checkNewPlans = [&] {
        for (; checked < library.Plans().size(); ++checked)
            report.Check([&] { const ObjectBuilder objects({&library.Plans()[checked], 1}, nullptr); });
    };
    checkNewPlans();

    // Asking for a plan is what gives the second call something new to build. Templates that need
    // arguments cannot stand alone and are passed over.
    for (const std::string& name : library.UnusedNames())
        if (!library.NeedsArguments(name)) report.Check([&] { library.Plan(name); });
    checkNewPlans();
}

} // namespace

void DataReport::Add(const std::string& problem) {
    if (_problems.insert(problem).second) fmt::print(stderr, "{}\n", problem);
}

void DataReport::Check(const std::function<void()>& check) {
    // Counted before it runs, so that a failing check counts too. The six sections are checks
    // themselves and add six to the total.
    ++_checks;
    try {
        check();
    } catch (const std::exception& error) {
        Add(error.what());
    }
}

int CheckData() {
    DataReport report;
    // Catches what a loader logs as an error without throwing. It is declared after the report it
    // refers to, and so is destroyed before it.
    const Log::Hook hook([&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error) report.Add(line);
    });
    for (const auto section :
         {CheckPictures, CheckSounds, CheckTranslations, CheckAssets, CheckScenesAndTemplates, CheckServerContent})
        report.Check([&] { section(report); });
    fmt::print("{} checks, {} problems\n", report.Checks(), report.Problems());
    return report.Problems() == 0 ? 0 : 1;
}

} // namespace tarnhold
