#pragma once
// Plugging sound into the engine: InstallAudio advances every audio source at the start
// of each frame; RegisterAudioTypes registers the audio components and the loader of
// sound assets ("sounds/coin" reads data/sounds/coin.wav).
namespace platform {

class Engine;
class TypeRegistry;

void InstallAudio(Engine& engine);
void RegisterAudioTypes(TypeRegistry& registry);

}  // namespace platform
