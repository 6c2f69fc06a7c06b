/*
 * Plays dialogue scripts and checks what is reported to the caller and what the speakers' labels
 * show, with taps moving the script along.
 */
#include "engine/Widgets.h"
#include "game/onboarding/dialogue/DialogueManager.h"
#include "game/online/backend/PlayFabManager.h"
#include "support/GameTest.h"

namespace tarnhold {
namespace {

class DialogueTest : public GameTest {
protected:
    void SetUp() override { StartGame(); }

    // Press and release at the same point make a tap. Both are only queued, so RunFor is needed
    // for them to take effect.
    void Tap() {
        Input::Queue(PointerPressed{{10, 10}});
        Input::Queue(PointerReleased{{10, 10}});
        RunFor(0.1);
    }
    static DialogueManager& Dialogues() { return *DialogueManager::Instance; }
};

TEST_F(DialogueTest, ReportsEachLineAndThenItsEndAndIgnoresOtherScriptsMeanwhile) {
    std::vector<std::string> heard;
    // The callback receives a null line at the end. It also tries to start another script each
    // time, even on that last call, and must be ignored.
    Dialogues().StartDialogue(DialogueType::KingdomTutorialDialogue2, [&](const DialogueLine* line) {
        heard.push_back(line ? line->LineKey.Name() : "end");
        Dialogues().StartDialogue(DialogueType::TutorialDialogue1);
    });
    // The first line is reported within StartDialogue itself, before a tap.
    EXPECT_EQ(heard.size(), 1u);
    Tap();
    Tap();
    EXPECT_EQ(heard,
              (std::vector<std::string>{"TutorialDialogueAdvisorCastle1", "TutorialDialogueAdvisorCastle2", "end"}));
    EXPECT_FALSE(Dialogues().DialogueRunning());

    Dialogues().StartDialogue(DialogueType::Undefined);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_FALSE(Dialogues().DialogueRunning());
}

TEST_F(DialogueTest, ShowsThePlayersNameAsItIsWritten) {
    PlayFabManager::Instance->SetPlayerName("<size=900>Bo");
    RunFor(1);
    Dialogues().StartDialogue(DialogueType::QuestDialogueStarCaller2);
    Tap();
    const std::string name = PlayFabManager::Instance->PlayerName();
    // The comparison proves something only if the name still contains markup. PlainText must then
    // show the tag as ordinary characters instead of obeying it.
    ASSERT_NE(name.find('<'), std::string::npos);
    EXPECT_EQ(World::Find("LeftSpeaker/Name")->Require<Label>().PlainText(), name);
    EXPECT_FALSE(World::Find("RightSpeaker/NamePlate")->IsActive());
}

} // namespace
} // namespace tarnhold
