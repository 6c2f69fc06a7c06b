#pragma once

#include "engine/render/Drawable.h"

namespace tarnhold {

class Emitter;

/// Plays a list of emitters, later ones in front, at its object's pose and scale. Nothing is emitted before the next
/// `Particles::Update`, so an effect can be placed after it is started. Effects end on time without being drawn.
class ParticleSystem final : public Drawable {
public:
    static void Describe(Schema<ParticleSystem>& schema);
    ParticleSystem();

    /// Starts from the beginning; particles that are still about live on.
    void Play();
    /// Emits no more; particles that are still about live on.
    void Stop() { _playing = false; }
    /// Removes all particles.
    void Clear();

    bool IsPlaying() const { return _playing; }
    /// Playing, or with particles left.
    bool IsAlive() const { return _playing || ParticleCount() > 0; }
    int ParticleCount() const;

    void Draw(Painter& painter, const Affine& worldToScreen) override;

    std::vector<const Emitter*> Emitters;
    /// Colours the emitters that are `Tinted`.
    Color Tint;
    /// Multiplies every emitter's number of particles.
    float Amount = 1;
    /// Multiplies every length, on top of the object's scale.
    float Scale = 1;
    /// How long emitters with a rate run, and the length of a loop.
    float Duration = 0;
    bool Loop = false;
    bool PlayOnEnable = true;
    /// Ignores the object's rotation.
    bool Upright = false;

private:
    friend class Particles;

    /// All else about a particle follows from its seed and its age, and is worked out only if it is drawn.
    struct Particle {
        /// Where the emitter was.
        Affine Frame;
        double Birth;
        float Life;
        uint64_t Seed;
    };

    struct Stream {
        std::vector<Particle> Particles;
        /// The fraction of a particle that the rates have built up.
        float Owed = 0;

        void Add(const Emitter& emitter, const Affine& frame, float age);
    };

    void OnEnable() override;
    void OnDisable() override;

    void Advance(float seconds);
    void Emit(float seconds);
    Affine CurrentFrame() const;
    void DrawParticle(Painter& painter, const Affine& worldToScreen, const Emitter& emitter, const Particle& particle,
                      const Affine& frame) const;

    std::vector<Stream> _streams;
    std::optional<Vec2> _lastPosition;
    float _time = 0;
    bool _playing = false;
    bool _listed = false;
};

} // namespace tarnhold
