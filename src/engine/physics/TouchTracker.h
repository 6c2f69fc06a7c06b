#pragma once

#include "engine/physics/Box2D.h"
#include "engine/physics/Physics.h"

#include <map>

namespace tarnhold {

/// Turns Box2D's contacts between fixtures into the begin, stay and end of touches between colliders, and tells the
/// components after the step. A collider that is rebuilt, or has several fixtures, still makes a single touch.
class TouchTracker final : public b2ContactListener {
public:
    /// Finds the triggers that a fast body has passed through in the step just taken.
    void SweepForTriggers(const Rigidbody& body);
    void Deliver();

private:
    enum class Phase { Begin, Stay, End };

    struct Party {
        Handle<Collider> Shape;
        /// Kept for telling the end of a touch with a destroyed collider.
        std::string Tag;
        Vec2 Velocity{0};
    };

    struct Touch {
        std::array<Party, 2> Parties;
        Vec2 Point{0};
        /// The pairs of fixtures that touch now.
        int Count = 0;
        bool IsTrigger = false;
        bool IsReported = false;
        /// A sweep found it, and Box2D has yet to see whether it lasts.
        bool IsSwept = false;
    };

    /// The two colliders' serial numbers, the lower first.
    using Key = std::pair<uint32_t, uint32_t>;

    static Key KeyOf(b2Fixture& first, b2Fixture& second);
    static void Tell(const Touch& touch, Phase phase);
    static void Tell(const Touch& touch, const Party& own, const Party& other, Phase phase);
    static bool WantsStay(const Touch& touch);

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    Touch& Note(b2Fixture& first, b2Fixture& second);
    void Settle(Key key);

    std::map<Key, Touch> _touches;
    std::vector<Key> _changed;
    /// The touches that a component wants to hear of at every step.
    std::vector<Key> _staying;
};

} // namespace tarnhold
