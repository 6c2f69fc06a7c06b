#pragma once

#include "engine/ui/Widget.h"

namespace tarnhold {

/// Springs its object open, and fades it in, each time it is shown. Only the drawing changes.
class PopIn final : public Widget {
public:
    static void Describe(Schema<PopIn>& schema);

    /// Starts again, to draw the eye to something that is showing already.
    void Play();

    /// The scale to start from; 1 only fades.
    float From = 0.75f;
    /// Seconds.
    float Duration = 0.28f;
    float Wait = 0;
    bool Fades = true;

private:
    void OnEnable() override { Play(); }
    void OnLateUpdate() override;
    void Show();

    float _elapsed = 0;
};

} // namespace tarnhold
