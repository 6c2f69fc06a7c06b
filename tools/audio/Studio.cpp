/*
 * Renders sounds by running command-line programs that pass raw floats through files in the
 * scratch folder. `Mix` sums what `Layer` makes, and `Layer` may call `Recipe`, which calls `Mix`
 * again for a recipe built on others. `Loop` takes the other path, from a score through MIDI to
 * stereo samples. The scratch files have fixed names, so each step overwrites the one before and
 * must be read back before the next.
 */
#include "Studio.h"

#include "core/Codec.h"
#include "core/Files.h"
#include "core/Strings.h"
#include "core/Yaml.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tarnhold {
namespace {

constexpr const char* SoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
/// SoX clips between effects, so sounds go through it this much below full scale.
constexpr float Headroom = 0.25f;

using Words = std::vector<std::string>;

Words operator+(Words first, const Words& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// The options that tell SoX of a file of raw floats.
Words Raw(int channels, const std::string& file) {
    return {"-t", "f32", "-r", std::to_string(Sound::Rate), "-c", std::to_string(channels), file};
}

/// The largest number that follows `label` anywhere in the text.
double LargestAfter(const std::string& text, const std::string& label) {
    // Stays 0 when the label is absent. For "Time=480 Time=1920" and the label "Time=" the answer
    // is 1920.
    double largest = 0;
    for (size_t at = text.find(label); at != text.npos; at = text.find(label, at + 1))
        largest = std::max(largest, std::strtod(text.c_str() + at + label.size(), nullptr));
    return largest;
}

} // namespace

Studio::Studio(std::filesystem::path source, std::filesystem::path scratch)
    : _source(std::move(source)), _scratch(std::move(scratch)), _recipes(LoadYaml(_source / "recipes.yaml")) {
    std::filesystem::create_directories(_scratch);
}

Sound Studio::Mix(const Value& layers) {
    Sound mix;
    for (const Value& layer : FromValue<std::vector<Value>>(layers, Reader::Mode::Strict)) {
        try {
            mix.Mix(Layer(layer));
        } catch (const std::exception& error) {
            layer.Fail(error.what());
        }
    }
    // Summed layers may exceed the headroom, and this mix may go through SoX again as part of
    // another recipe. Scaling also throws for a silent mix, so the trimming below has a sample to
    // stop at.
    mix.SetPeak(Headroom);
    mix.TrimSilentEnd();
    return mix;
}

Sound Studio::Layer(const Value& layer) {
    const Words words = Split(layer.AsText(), ' ');
    // `synth` is itself a SoX effect, so all the words go on as the chain, with no input. Its
    // result is scaled down here because nothing lowered it beforehand.
    if (words.front() == "synth") {
        Sound sound = Process(nullptr, words);
        for (float& sample : sound.Samples) sample *= Headroom;
        return sound;
    }
    if (words.front() == "tune") {
        const Sound tune = Perform(words.at(1));
        // The first two words are used up, and the rest are effects: "tune march reverse" plays
        // the tune march backwards. `Process` also brings the stereo tune down to one channel.
        return Process(&tune, {words.begin() + 2, words.end()});
    }
    const Sound& recipe = Recipe(words.front());
    return words.size() == 1 ? recipe : Process(&recipe, {words.begin() + 1, words.end()});
}

const Sound& Studio::Recipe(const std::string& name) {
    // The empty entry goes in before the mixing starts. A recipe that leads back to itself then
    // finds that entry and throws, where it would otherwise recurse without end. References into a
    // `std::map` survive insertions, so the nested recipes do not disturb this one.
    const auto [entry, isNew] = _mixedRecipes.try_emplace(name);
    if (isNew) entry->second = Mix(_recipes.At(name));
    if (entry->second.Samples.empty()) throw std::runtime_error(name + " is made of itself");
    return entry->second;
}

Sound Studio::Filtered(const Sound& effect) const {
    return Process(&effect, {"highpass", "30"});
}

Sound Studio::Loop(const std::string& tune) {
    Sound sound = Perform(tune);
    // Must follow `Perform` directly, since the length is read from the tune.mid that it has just
    // written. The notes that ring on after the last bar are laid over the start.
    sound.WrapAt(SecondsOfLastTune());
    return sound;
}

Sound Studio::Perform(const std::string& tune) const {
    const std::string score = _source / "tunes" / (tune + ".abc");
    const std::string remarks = Run({"abc2midi", score, "-o", _scratch / "tune.mid"});
    // `Run` throws only for a failing exit status, so the printed text is searched as well. A
    // warning stops the build just as an error does.
    if (remarks.find("Error") != remarks.npos || remarks.find("Warning") != remarks.npos)
        throw DataError(score + ": " + remarks);
    Run({"fluidsynth", "-niq", "-g", "0.3", "-r", std::to_string(Sound::Rate), "-T", "raw", "-O", "float", "-o",
         "synth.reverb.room-size=0.6", "-F", _scratch / "tune.raw", SoundFont, _scratch / "tune.mid"});
    // FluidSynth was told to write raw floats, and it writes them in stereo, hence the 2.
    return Sound::FromBytes(ReadFile(_scratch / "tune.raw"), 2);
}

double Studio::SecondsOfLastTune() const {
    const std::string events = Run({"mftext", _scratch / "tune.mid"});
    // A track ends a few ticks after its last bar.
    const double beats = std::round(LargestAfter(events, "Time=") / LargestAfter(events, "division="));
    // The tempo is in microseconds for each quarter note. With a division of 480, a last time of
    // 15364 rounds to 32 beats, and at 500000 that makes 16 seconds.
    return beats * LargestAfter(events, "quarter-note=") / 1e6;
}

Sound Studio::Process(const Sound* input, const Words& effects) const {
    if (input) WriteFile(_scratch / "in.raw", input->ToBytes());
    // `-n` is SoX's empty input, which has no file to take a rate from, so the rate is given here.
    const Words from =
        input ? Raw(input->Channels, _scratch / "in.raw") : Words{"-r", std::to_string(Sound::Rate), "-n"};
    // The options of a file must stand before its name, and the effects after the output. `-R`
    // keeps SoX's random numbers the same from run to run, so equal input gives equal sound.
    Run(Words{"sox", "-R"} + from + Raw(1, _scratch / "out.raw") + effects);
    return Sound::FromBytes(ReadFile(_scratch / "out.raw"), 1);
}

void Studio::Save(const Sound& sound, const std::filesystem::path& file) const {
    std::filesystem::create_directories(file.parent_path());
    WriteFile(_scratch / "in.raw", sound.ToBytes());
    Run(Words{"sox", "-R"} + Raw(sound.Channels, _scratch / "in.raw") + Words{"-b", "16", file});
}

std::string Studio::Run(Words command) const {
    std::vector<char*> arguments;
    // The pointers lead into the words of `command`, which must stay unchanged until the program
    // has been spawned.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const auto output = _scratch / "output.txt";
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Comes after the opening of the output file, so that errors land in that file too.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    // Gives the error number as its result, so `errno` is not consulted.
    const int error = posix_spawnp(&child, arguments.front(), &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) throw std::system_error(error, std::generic_category(), command.front());

    int status = 0;
    waitpid(child, &status, 0);
    // The raw status is non-zero for a failing exit code and for death by a signal alike.
    if (status != 0) throw std::runtime_error(command.front() + " failed: " + ReadFile(output));
    return ReadFile(output);
}

} // namespace tarnhold
