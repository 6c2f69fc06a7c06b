/*
 * Tests the mixer without a sound device, by asking it for frames and comparing their level. `Hum`
 * makes sounds of one constant level, so a mixed frame is simply the sum of level times gain of
 * what is playing.
 */
#include "engine/audio/Mixer.h"

#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

namespace tarnhold {
namespace {

/// A tenth of a second at one level, in mono and at half the mixer's rate.
SoundFile Hum(float level) {
    // The process number keeps test programs that run at once from sharing a file.
    const auto path = std::filesystem::temp_directory_path() / ("tarnhold-hum-" + std::to_string(getpid()) + ".wav");
    SF_INFO info{.samplerate = Mixer::SampleRate / 2, .channels = 1, .format = SF_FORMAT_WAV | SF_FORMAT_FLOAT};
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    const std::vector<float> samples(info.samplerate / 10, level);
    sf_writef_float(file, samples.data(), std::ssize(samples));
    sf_close(file);
    SoundFile sound(path);
    std::filesystem::remove(path);
    return sound;
}

// Goes on where the last call stopped, so successive calls walk through time.
std::vector<Vec2> MixFor(Mixer& mixer, float seconds) {
    std::vector<Vec2> buffer(RoundToInt(seconds * Mixer::SampleRate));
    mixer.Mix(buffer);
    return buffer;
}

TEST(MixerTest, PitchShortensASoundAndALoopGoesOnUntilStopped) {
    Mixer mixer;
    mixer.SetBusGain(AudioBus::Music, 0.5f);
    mixer.Start(Hum(0.4f), {.Pitch = 2});
    const auto music = mixer.Start(Hum(0.2f), {.Bus = AudioBus::Music, .Loop = true});
    // Just before the pitched sound ends at 0.05 seconds: 0.4 plus 0.2 at half gain.
    EXPECT_FLOAT_EQ(MixFor(mixer, 0.049f).back().y, 0.5f);
    EXPECT_FLOAT_EQ(MixFor(mixer, 0.002f).back().y, 0.1f);
    EXPECT_FLOAT_EQ(MixFor(mixer, 1).back().x, 0.1f);

    mixer.Stop(music);
    const auto fade = MixFor(mixer, 0.02f);
    // Stopping fades instead of cutting: after 0.01 seconds half of 0.1 is left.
    EXPECT_NEAR(fade[fade.size() / 2].x, 0.05f, 0.001f);
    EXPECT_EQ(MixFor(mixer, 0.02f).front(), Vec2(0));
}

TEST(MixerTest, AFullBattleDoesNotClipAndTheVolumeComesBack) {
    Mixer mixer;
    mixer.Start(Hum(0.5f), {.Loop = true});
    // The levels add up to 27.5, far above the limit of 1.
    for (int i = 0; i < 30; ++i) mixer.Start(Hum(0.9f), {});
    for (const Vec2& frame : MixFor(mixer, 0.2f)) ASSERT_LE(std::abs(frame.x), 1);
    // The short sounds are over, and the loop must be back at its own level, not stay turned down.
    EXPECT_NEAR(MixFor(mixer, 2).back().x, 0.5f, 0.01f);
}

} // namespace
} // namespace tarnhold
