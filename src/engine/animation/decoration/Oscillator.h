#pragma once

#include "engine/scene/SceneObject.h"

namespace tarnhold {

/// Swings something about its object to and fro. It works in differences, so that others may change the same thing.
class Oscillator : public Component {
public:
    static void Describe(Schema<Oscillator>& schema);

    /// Seconds for one swing there and back.
    float Period = 2;

    void OnCreate() final;
    void OnUpdate() final;
    void OnDisable() final { SwingTo(0); }

protected:
    /// Both run from -1 to 1, and 0 is at rest.
    virtual void Swing(float from, float to) = 0;

private:
    void SwingTo(float swing) { Swing(std::exchange(_swing, swing), swing); }

    /// A fraction of the period; random unless given.
    std::optional<float> _phase;
    float _swing = 0;
};

} // namespace tarnhold
