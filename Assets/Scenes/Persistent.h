#pragma once
// The objects every scene holds so that any scene can be opened first: the application object
// with its database component, the transition and the sound player. Kept across loads; a scene
// loaded later builds them again and each second instance removes itself.

namespace Assets::Scenes {

void AddPersistentObjects();
// The sound player alone: the object "AudioManager" with its audio source.
void AddAudioManager();
// Registers the transition mask's shader "TransitionMask".
void RegisterTransitionShader();

}  // namespace Assets::Scenes
