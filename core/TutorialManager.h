#pragma once
// The per-level tutorial pictures. Tutorial n (entry n - 1) is shown when a task's
// action starts; a positive number is shown only until the level's tasks have been
// completed once, a negative one every time.
#include "platform/scene/MonoBehaviour.h"

#include <vector>

namespace game {

class TutorialManager : public platform::MonoBehaviour {
public:
    std::vector<platform::Ref<platform::GameObject>> tutorials;

    void HideTutorials();
    void ShowTutorial(int index);

private:
    static bool AlreadySeen();
};

}  // namespace game
