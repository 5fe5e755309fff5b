/*
 * Dresses the story cards from the saved flags each time the screen is enabled, and turns a choice
 * of card into either a level start or a request for a video. PlayStory takes no argument and
 * reads StoryIndex, so VideoStory sets that index before it branches. The branch tests the lock
 * object that OnEnable found on the card, not the saved flag, so the cards must have been filled
 * first.
 */
#include "economy/StoryManager.h"

#include "economy/MenuCalls.h"
#include "economy/MenuHost.h"
#include "shell/Shown.h"
#include "shell/StoreKeys.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace game {

std::string StoryManager::StoryKey(int idx) { return keys::MetaGame(idx).name(); }

bool StoryManager::IsUnlocked(int idx) { return ToBoolean(keys::MetaGame(idx).Get()); }

bool StoryManager::Playable(int idx) {
    const MenuHost* host = MenuHost::Get();
    return host && host->HasMetaLevel(idx);
}

void StoryManager::Awake() { instance = this; }

void StoryManager::OnEnable() {
    const int cards = transform().childCount();
    // The shorter of the two lists sets the limit: with 5 cards and 3 stories, cards 3 and 4 are
    // left as they are.
    for (int i = 0; i < cards && size_t(i) < stories.size(); ++i) {
        StoryMetaData& story = stories[size_t(i)];
        platform::Transform& card = *transform().GetChild(i);
        if (platform::Transform* title = card.Find(storyNameHolderName))
            if (auto* image = title->gameObject().GetComponent<platform::Image>()) image->sprite = story.storyName;
        platform::Transform* lock = card.Find(lockIconHolderName);
        story.Lock = lock ? &lock->gameObject() : nullptr;
        const bool unlocked = IsUnlocked(i);
        Show(story.Lock, !unlocked);
        if (auto* image = card.gameObject().GetComponent<platform::Image>())
            image->sprite = unlocked ? story.storyActive : story.storyUnActive;
        const bool playable = Playable(i);
        if (platform::Transform* note = card.Find(kMissingNote)) note->gameObject().SetActive(!playable);
        if (auto* button = card.gameObject().GetComponent<platform::Button>()) button->interactable = playable;
    }
}

void StoryManager::VideoStory(int index) {
    // Refused before StoryIndex changes, so a bad index or a story that cannot be played leaves
    // the earlier choice in place.
    if (index < 0 || size_t(index) >= stories.size() || !Playable(index)) return;
    PlayMenuClip(&SoundManager::buttonClickClip);
    StoryIndex = index;
    const auto& lock = stories[size_t(index)].Lock;
    // A card without a lock object counts as unlocked.
    if (!lock || !lock->activeSelf()) {
        PlayStory();
        return;
    }
    AskVideo(RewardCode::PlayStory, "story_" + std::to_string(StoryIndex));
}

void StoryManager::PlayStory() {
    keys::MetaGame(StoryIndex).Set(1);
    MenuHost* host = MenuHost::Get();
    if (!host || !host->HasMetaLevel(StoryIndex)) {
        // Unlocked for when its level comes; nothing to play yet.
        platform::Log::Dev("story " + std::to_string(StoryIndex) + " has no meta level");
        // Fills the cards again, so the story just unlocked loses its lock while the screen stays
        // open.
        OnEnable();
        return;
    }
    keys::MetaLevel.Set(StoryIndex);
    Show(StoryPanal, false);
    host->SwitchCharacterAndRestart(true);
}

void StoryManager::CloseStories() {
    PlayMenuClip(&SoundManager::buttonClickClip);
    Show(StoryPanal, false);
}

}  // namespace game
