#pragma once

#include "engine/Scene.h"
#include "game/battle/modes/DialogueType.h"
#include "game/onboarding/tutorial/TutorialState.h"
#include "game/online/analytics/GameAnalyticsProgression.h"

namespace tarnhold {

class TutorialFinger;
struct DialogueLine;

/// A tutorial of the kingdom scene. It polls `TutorialManager`'s step rather than running as one routine, because
/// the screens move that step too, and because it must pick up again after a battle has replaced the scene.
class KingdomTutorial : public Component {
public:
    static void Describe(Schema<KingdomTutorial>& schema);

    /// When the scene is created, and then once a frame.
    virtual void Begin() = 0;
    virtual void Poll() = 0;

protected:
    static TutorialState Step();
    static void GoTo(TutorialState step);
    static void Report(GameAnalyticsProgression milestone);

    void DeactivateTutorialFinger();

    /// Hands each line, and then none at the end, to `onProgress`. Ignored while another dialogue runs.
    void Say(DialogueType dialogue, std::function<void(const DialogueLine*)> onProgress);

    Handle<TutorialFinger> _finger;
};

} // namespace tarnhold
