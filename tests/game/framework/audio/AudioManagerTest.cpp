/*
 * Checks music, sound effects and volumes in a running game. Music is judged by the enabled
 * sources and their volumes, after the run time that a fade needs. Effects are taken from pools
 * and become inactive again when they are done, and the volumes come from the player's saved
 * record.
 */
#include "game/framework/audio/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "game/framework/audio/RandomAudioClip.h"
#include "game/framework/player/PlayerManager.h"
#include "game/framework/save/SaveLoadManager.h"
#include "support/GameTest.h"

namespace tarnhold {
namespace {

class AudioManagerTest : public GameTest {
protected:
    static AudioManager& Manager() { return *AudioManager::Instance; }

    /// The tracks that sound, with their volumes in per cent.
    static std::map<std::string, int> Audible() {
        std::map<std::string, int> tracks;
        // Volumes are rounded to tens, so 0.43 counts as 40 and small differences in frame timing
        // do not matter. Disabled sources are left out.
        for (const AudioSource* source : Manager().Object().GetAllInChildren<AudioSource>())
            if (source->Bus == AudioBus::Music && source->IsEnabled())
                tracks[source->Object().Name()] = RoundToInt(source->Volume * 10) * 10;
        return tracks;
    }
};

using Tracks = std::map<std::string, int>;

TEST_F(AudioManagerTest, TracksFollowTheThemeAndCrossFade) {
    StartGame();
    RunFor(3);
    EXPECT_EQ(Audible(), (Tracks{{"KingdomMusicGrass", 100}}));

    PlayerManager::Instance->ApplyIslandTheme(IslandTheme::Autumn);
    EXPECT_EQ(AudioManager::GetTrackByTheme(MusicType::ChestMusic), MusicTrack::ChestMusicGrass);
    PlayerManager::Instance->CurrentThemeData = &PlayerManager::Instance->GetThemeData(IslandTheme::Winter);
    Manager().PlayMusic(MusicType::BattleMusic, 5);
    RunFor(1);
    // One second into a fade of five the new track is at 20, while the old one has already dropped
    // to 40: it leaves faster than the other arrives.
    EXPECT_EQ(Audible(), (Tracks{{"KingdomMusicGrass", 40}, {"BattleMusicWinter", 20}}));

    // A third track during the cross-fade.
    Manager().PlayMusic(MusicType::StoreMusic, 1);
    RunFor(1.1);
    EXPECT_EQ(Audible(), (Tracks{{"StoreMusicGrass", 100}}));

    // Asking for a track that is fading out does not bring it back; asking once it is silent does.
    Manager().PlayMusic(MusicType::None, 1);
    RunFor(0.5);
    Manager().PlayMusic(MusicType::StoreMusic, 0);
    RunFor(0.6);
    EXPECT_EQ(Audible(), Tracks{});
    Manager().PlayMusic(MusicType::StoreMusic, 0);
    RunFor(0.1);
    EXPECT_EQ(Audible(), (Tracks{{"StoreMusicGrass", 100}}));
}

TEST_F(AudioManagerTest, SoundsComeBackToTheirPoolsAndMutingHandsOutNone) {
    StartGame();
    std::vector<RandomAudioClip*> sounds;
    for (const AudioType type : EnumValues<AudioType>())
        if (RandomAudioClip* sound = Manager().GetAudioPoolObject(type)) sounds.push_back(sound);
    // Three of the types hand out nothing even with the sound on, so this number must follow when
    // a type gains or loses its sound.
    EXPECT_EQ(sounds.size(), EnumValues<AudioType>().size() - 3);
    RunUntil(
        [&] { return std::ranges::none_of(sounds, [](const auto* sound) { return sound->Object().IsActive(); }); });

    Template::Named("MuteButton").Instantiate();
    Click("MuteButton");
    // Both calls return null while muted, so callers have to check the result before they use it.
    EXPECT_EQ(Manager().GetAudioPoolObject(AudioType::MergeSystemSparks), nullptr);
    EXPECT_EQ(Manager().GetButtonAudioPoolObject(ButtonAudioType::ButtonPressClickPool), nullptr);
    Click("MuteButton");
    EXPECT_NE(Manager().GetAudioPoolObject(AudioType::MergeSystemSparks), nullptr);
}

TEST_F(AudioManagerTest, SavedVolumesApplyAfterTheLoadAndAfterACloudCopy) {
    PrepareSave("kingdom", R"({"PLAYER": {"MusicVolume": 0.1, "SFXVolume": 0}})");
    StartGame();
    // 20 times the decimal logarithm of 0.1 is -20 decibels, and a volume of 0 has no finite
    // level, hence minus infinity.
    EXPECT_FLOAT_EQ(Audio::Volume(AudioBus::Music), -20);
    EXPECT_EQ(Audio::Volume(AudioBus::Effects), -std::numeric_limits<float>::infinity());

    SaveLoadManager& saves = *SaveLoadManager::Instance;
    const SaveDictionary cloud = saves.GetCurrentData();
    Manager().SetMusicVolume(1);
    // The higher version lets the copy win over the volume of 1 just set, and its value has to
    // reach the audio bus as well as the record.
    saves.OnCloudSaveLoaded(cloud, saves.SaveVersion + 100);
    EXPECT_FLOAT_EQ(Audio::Volume(AudioBus::Music), -20);
}

} // namespace
} // namespace tarnhold
