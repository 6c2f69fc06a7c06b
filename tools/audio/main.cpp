// The build step that renders data/audio/: tarnhold-audio SOURCE_FOLDER OUTPUT_FOLDER

#include "Studio.h"
#include "core/Yaml.h"

#include <fmt/core.h>

using namespace tarnhold;

namespace {

/// How long a stretch the ear judges the loudness of an effect and of music by, in seconds.
constexpr double EffectWindow = 0.15;
constexpr double MusicWindow = 3;
/// Long enough to take the click off a sound that starts loud, too short to blunt its attack.
constexpr double EffectFadeIn = 0.002;

void Render(const std::filesystem::path& source, const std::filesystem::path& output) {
    std::filesystem::remove_all(output);
    Studio studio(source, output / "scratch");

    Value effects = LoadYaml(source / "effects.yaml");
    for (auto& [name, layers] : effects.Members()) {
        const float loudness = layers.Items().at(0).AsFloat();
        layers.Items().erase(layers.Items().begin());
        Sound sound = studio.Filtered(studio.Mix(layers));
        sound.SetLoudness(loudness, EffectWindow);
        sound.FadeIn(EffectFadeIn);
        studio.Save(sound, output / "effects" / (name + ".wav"));
    }

    const Value music = LoadYaml(source / "music.yaml");
    for (const auto& [name, loudness] : music.Members()) {
        Sound sound = studio.Loop(name);
        sound.SetLoudness(loudness.AsFloat(), MusicWindow);
        studio.Save(sound, output / "music" / (name + ".wav"));
    }
    std::filesystem::remove_all(output / "scratch");
}

} // namespace

int main(int argc, char** argv) try {
    if (argc != 3) throw std::invalid_argument("Usage: tarnhold-audio SOURCE_FOLDER OUTPUT_FOLDER");
    Render(argv[1], argv[2]);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
