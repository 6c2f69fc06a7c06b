#pragma once

#include "engine/scene/Component.h"

namespace tarnhold {

class Label;
class Slider;

/// One volume slider with what goes with it.
struct VolumeChannel {
    static void Describe(Schema<VolumeChannel>& schema);

    /// At zero the indicator shows and the label is struck through.
    void ShowWhetherSilent() const;

    Handle<tarnhold::Slider> Slider;
    Handle<SceneObject> MuteIndicator;
    Handle<tarnhold::Label> Label;
};

/// The two volume sliders of the settings.
class VolumeControl final : public Component {
public:
    static void Describe(Schema<VolumeControl>& schema);

    void SetMusicLevel();
    void SetSFXLevel();
    void OnSliderDragEnd();

private:
    void OnEnable() override { _showsRecord = false; }
    void OnUpdate() override;

    VolumeChannel _music;
    VolumeChannel _soundEffects;
    bool _showsRecord = false;
};

} // namespace tarnhold
