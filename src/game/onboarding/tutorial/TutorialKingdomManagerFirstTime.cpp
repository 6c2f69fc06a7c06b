#include "game/onboarding/tutorial/TutorialKingdomManagerFirstTime.h"

#include "game/framework/player/PlayerData.h"
#include "game/framework/spending/PaymentConfirmationPopup.h"
#include "game/kingdom/panels/BuildingDialog.h"
#include "game/onboarding/tutorial/KingdomTutorial.h"
#include "game/onboarding/tutorial/TutorialFinger.h"

namespace tarnhold {

DESCRIBE(TutorialKingdomManagerFirstTime) {
    FIELDS(_tutorialFinger, _firstTutorial, _mergeTutorial);
    // Between the kingdom's handler and the builder's, or `BeginBuilding` would come and go unseen.
    schema.UpdateOrder(-10);
}

void TutorialKingdomManagerFirstTime::OnCreate() {
    Instance = this;
    // A dialog that opens during the first tutorial keeps the finger on its accepting button for as long as it shows.
    const auto pointAt = [this](SceneObject& button) {
        if (PlayerData::Current().InFirstTutorial()) ActivateTutorialFinger(button);
    };
    PaymentConfirmationPopup::OnShown.Subscribe(this, pointAt);
    BuildingDialog::OnShown.Subscribe(this, pointAt);
    if (KingdomTutorial* tutorial = DueTutorial()) tutorial->Begin();
}

void TutorialKingdomManagerFirstTime::OnUpdate() {
    if (KingdomTutorial* tutorial = DueTutorial()) tutorial->Poll();
}

KingdomTutorial* TutorialKingdomManagerFirstTime::DueTutorial() const {
    const PlayerData& player = PlayerData::Current();
    if (player.InFirstTutorial()) return _firstTutorial;
    return player.Tutorial2Completed ? nullptr : _mergeTutorial.Get();
}

void TutorialKingdomManagerFirstTime::ActivateTutorialFinger(SceneObject& point) {
    _tutorialFinger->Interrupt(point);
}

} // namespace tarnhold
