#pragma once

#include "engine/Scene.h"

namespace tarnhold {

class Rigidbody;
class SpriteList;

/// Makes the clouds and sets their pace: the wind pushes its body, so that they turn gently when the wind does.
class CloudController final : public Component {
public:
    static void Describe(Schema<CloudController>& schema);

    /// Scatters clouds over the upper part of the main camera's view.
    void CreateClouds(const SpriteList& cloudSprites);

    /// Units per second, positive to the right.
    float AirSpeed() const;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    Handle<Rigidbody> _body;
};

} // namespace tarnhold
