#pragma once

#include "engine/Scene.h"

namespace tarnhold {

class KingdomTutorial;
class TutorialFinger;

/// The kingdom scene's driver of the tutorials: it runs whichever of the two is due.
class TutorialKingdomManagerFirstTime final : public Component {
public:
    static void Describe(Schema<TutorialKingdomManagerFirstTime>& schema);

    /// Empty outside the kingdom scene.
    static inline Handle<TutorialKingdomManagerFirstTime> Instance;

    /// For a dialog that opens during the first tutorial: the finger stays on this button for as long as it shows.
    void ActivateTutorialFinger(SceneObject& point);

private:
    void OnCreate() override;
    void OnUpdate() override;
    /// Null when both are done.
    KingdomTutorial* DueTutorial() const;

    Handle<TutorialFinger> _tutorialFinger;
    Handle<KingdomTutorial> _firstTutorial;
    Handle<KingdomTutorial> _mergeTutorial;
};

} // namespace tarnhold
