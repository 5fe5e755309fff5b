// The level's task list: one step per SetTask, a replacement that keeps the task
// number, re-arming the enter triggers, and the tutorial keys of a level.
#include "ControllerRig.h"

#include "shell/StoreKeys.h"
#include "core/TutorialManager.h"
#include "platform/physics/BoxCollider.h"

namespace game::test {
namespace {

// Builds a LevelManager by hand, so each test knows the name of every object the manager switches
// and that it starts inactive.
class LevelTasksTest : public LevelPlayFixture {
protected:
    // Names count from zero: Manager(2) holds "Task0" and "Task1", so a task's number equals the
    // taskIndex at which it is in force. extraTask stays outside levelTasks, so it does not count
    // as a step.
    LevelManager& Manager(int tasks) {
        platform::GameObject* level = ControllerRig::Object("Level");
        auto& manager = *level->AddComponent<LevelManager>();
        for (int i = 0; i < tasks; ++i) manager.levelTasks.push_back(Task("Task" + std::to_string(i)));
        manager.extraTask = Task("Extra");
        return manager;
    }
    static LevelTasks Task(const std::string& name) {
        LevelTasks task;
        task.taskName = name;
        // All three objects are created inactive, so a later activeSelf() of true shows that the
        // manager woke them.
        task.taskObject = ControllerRig::Object(name, nullptr, false);
        task.actionEnterTriggers = {ControllerRig::Object(name + "Enter", nullptr, false)};
        task.actionEndTriggers = {ControllerRig::Object(name + "Goal", nullptr, false)};
        return task;
    }
};

TEST_F(LevelTasksTest, EachSetTaskStartsTheNextTaskAndRunningPastTheLastIsNoError) {
    LevelManager& manager = Manager(2);
    manager.SetTask();
    EXPECT_EQ(manager.taskIndex, 0);
    EXPECT_EQ(manager.taskObject->name, "Task0");
    EXPECT_TRUE(manager.taskObject->activeSelf());
    EXPECT_TRUE(manager.actionEnterTriggers[0]->activeSelf());
    EXPECT_FALSE(manager.actionEndTriggers[0]->activeSelf());  // goals wake with the action
    manager.SetTask();
    EXPECT_EQ(manager.taskObject->name, "Task1");
    manager.SetTask();
    manager.SetTask();
    // Four calls on two tasks move the index through 0, 1, 2 and 3. It keeps counting past the
    // list, so it is not always a valid position in levelTasks.
    EXPECT_EQ(manager.taskIndex, 3);
    EXPECT_EQ(manager.taskObject->name, "Task1");  // the last task stays in force
}

TEST_F(LevelTasksTest, AReplacedTaskKeepsItsNumberSoTheNextTaskFollowsAsPlanned) {
    LevelManager& manager = Manager(3);
    manager.SetTask();
    manager.SetTask();
    // Taken before the replacement, because manager.taskObject points to "Extra" afterwards.
    platform::GameObject* replaced = manager.taskObject.get();
    manager.ReplaceTask();
    EXPECT_EQ(manager.taskIndex, 1);
    EXPECT_FALSE(replaced->activeSelf());
    EXPECT_EQ(manager.taskObject->name, "Extra");
    EXPECT_TRUE(manager.actionEnterTriggers[0]->activeSelf());
    // The index stayed at 1, so this step reaches 2. If ReplaceTask advanced it too, "Task2" would
    // be skipped.
    manager.SetTask();
    EXPECT_EQ(manager.taskObject->name, "Task2");
}

TEST_F(LevelTasksTest, ReArmingTheEnterTriggersLeavesThemShownWithTheirCollidersSwitched) {
    LevelManager& manager = Manager(1);
    // The collider goes on through the task's own entry, because the manager's actionEnterTriggers
    // are those of the current task and there is none before SetTask.
    manager.levelTasks[0].actionEnterTriggers[0]->AddComponent<platform::BoxCollider>()->SetTrigger(true);
    manager.SetTask();
    platform::GameObject& trigger = *manager.actionEnterTriggers[0];
    manager.ChangeStateOfActionEnterTriggers(false);
    EXPECT_TRUE(trigger.activeSelf());
    EXPECT_FALSE(trigger.GetComponent<platform::BoxCollider>()->enabled());
    manager.ChangeStateOfActionEnterTriggers(true);
    EXPECT_TRUE(trigger.GetComponent<platform::BoxCollider>()->enabled());
}

TEST_F(LevelTasksTest, CompletingALevelMarksItsTaskTutorialsSeenAtTheStoredLevel) {
    SetStore(keys::Level, 7);
    // A 5 differs from the 1 written for unseen tutorials, so an overwrite would show.
    SetStore("1Tutorial7", 5);
    LevelManager& manager = Manager(3);
    // No SetTask has run: the keys follow the number of tasks, not the progress. Three tasks give
    // 0 to 2, hence no "3Tutorial7".
    manager.SetTutorialsToEnd();
    EXPECT_EQ(Store("0Tutorial7"), 1);
    EXPECT_EQ(Store("1Tutorial7"), 5);  // already set: left alone
    EXPECT_EQ(Store("2Tutorial7"), 1);
    EXPECT_FALSE(platform::ProgressStore::HasKey("3Tutorial7"));
    EXPECT_FALSE(platform::ProgressStore::HasKey("0Tutorial8"));
}

TEST_F(LevelTasksTest, ASeenTutorialStaysHiddenUnlessItsNumberAsksForEveryTime) {
    SetStore(keys::Level, 3);
    ControllerRig rig;
    IKControll& controller = rig.Build();
    TutorialManager& tutorials = *controller.tutorialManager;
    const auto& pictures = tutorials.tutorials;
    // Tutorial numbers count from one, so 2 shows pictures[1]. A negative number picks the same
    // picture but ignores the seen key, as -2 does below.
    tutorials.ShowTutorial(2);
    EXPECT_TRUE(pictures[1]->activeSelf());
    controller.levelManager->SetTutorialsToEnd();  // the key of task 0 at level 3: "0Tutorial3"
    EXPECT_EQ(Store("0Tutorial3"), 1);
    // The key carries the task's number, not the picture's: "0Tutorial3" hides picture 2 as well.
    tutorials.ShowTutorial(2);
    EXPECT_FALSE(pictures[1]->activeSelf());
    tutorials.ShowTutorial(-2);
    EXPECT_TRUE(pictures[1]->activeSelf());
    tutorials.HideTutorials();
    for (const auto& picture : pictures) EXPECT_FALSE(picture->activeSelf());
}

}  // namespace
}  // namespace game::test
