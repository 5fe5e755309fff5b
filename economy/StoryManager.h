#pragma once
// The stories screen: one card per story, in card order; a story is the meta level of
// the same index. A card shows its title art and its locked or unlocked look; a locked
// story is unlocked once by a rewarded video and then played at will. A story whose meta
// level is not in the catalogue shows its "Missing" note and cannot be opened.
#include "platform/core/RunLocal.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/ui/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

struct StoryMetaData {
    std::shared_ptr<platform::Sprite> storyName;
    std::shared_ptr<platform::Sprite> storyActive;
    std::shared_ptr<platform::Sprite> storyUnActive;
    platform::Ref<platform::GameObject> Lock;  // found on the card at run time
};

class StoryManager : public platform::MonoBehaviour {
public:
    static constexpr const char* kMissingNote = "Missing";

    static inline platform::RunLocal<platform::Ref<StoryManager>> instance;

    std::vector<StoryMetaData> stories;
    std::string storyNameHolderName;
    std::string lockIconHolderName;
    platform::Ref<platform::GameObject> StoryPanal;
    int StoryIndex = 0;

    static std::string StoryKey(int idx);
    static bool IsUnlocked(int idx);
    static bool ToBoolean(int value) { return value != 0; }
    // The story's meta level exists.
    static bool Playable(int idx);

    void Awake() override;
    void OnEnable() override;
    void VideoStory(int index);
    void PlayStory();
    // The screen's close button.
    void CloseStories();
};

}  // namespace game
