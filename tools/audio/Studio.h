#pragma once

#include "Sound.h"
#include "core/Value.h"

#include <filesystem>
#include <map>

namespace tarnhold {

/// Turns the recipes and tunes of data/audio/ into sounds, with SoX, abc2midi and FluidSynth.
class Studio final {
public:
    /// `scratch` is a folder for the files that pass between those programs.
    Studio(std::filesystem::path source, std::filesystem::path scratch);

    /// Mixes a list of layers, or takes a single one.
    Sound Mix(const Value& layers);
    /// Takes away what no small speaker plays, and the offset that overdrive leaves, so that it costs no headroom.
    Sound Filtered(const Sound& effect) const;
    /// A tune in stereo, exactly as long as its bars.
    Sound Loop(const std::string& tune);
    /// The file's extension chooses the format.
    void Save(const Sound& sound, const std::filesystem::path& file) const;

private:
    Sound Layer(const Value& layer);
    const Sound& Recipe(const std::string& name);
    Sound Perform(const std::string& tune) const;
    double SecondsOfLastTune() const;
    /// Runs a SoX effect chain on `input`, or on silence when that is null. Gives one channel.
    Sound Process(const Sound* input, const std::vector<std::string>& effects) const;
    /// Returns what the program printed. Throws when it fails.
    std::string Run(std::vector<std::string> command) const;

    std::filesystem::path _source;
    std::filesystem::path _scratch;
    Value _recipes;
    std::map<std::string, Sound> _mixedRecipes;
};

} // namespace tarnhold
