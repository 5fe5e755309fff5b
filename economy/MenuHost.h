#pragma once
// What the menu screens ask of the level flow above them: whether the open world is in
// play, the loading panel, restarting or reloading the level with the chosen character,
// whether a story's meta level exists and pointing the camera at the character. The
// level controller's folder is a higher floor, so the program sets the one host at
// start-up (process-wide wiring, like the type registry); with no host set the screens
// skip these steps.
namespace game {

class MenuHost {
public:
    virtual ~MenuHost() = default;

    virtual bool InOpenWorld() const = 0;
    // The loading panel: with true it loads the main scene, with false it covers the screen briefly.
    virtual void ShowLoadingPanel(bool loadScene) = 0;
    virtual void Restart() = 0;
    // Reloads level and character in place; `playedStory` marks a story's meta level.
    virtual void SwitchCharacterAndRestart(bool playedStory) = 0;
    // The catalogue has a playable meta level at this index.
    virtual bool HasMetaLevel(int index) const = 0;
    // The gameplay camera turns to the character again.
    virtual void LookAtCharacter() = 0;

    static MenuHost* Get() { return host_; }
    static void Use(MenuHost* host) { host_ = host; }

private:
    static inline MenuHost* host_ = nullptr;
};

}  // namespace game
