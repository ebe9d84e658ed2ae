#include "Scripts/Scenes/Commons/SceneCtlr.h"

namespace Scenes::Commons {

void ISceneCtlr::StartSceneFlow() { Platform::Forget(Enter()); }

Platform::Task<void> SceneCtlr::Enter() { co_return; }

Platform::Task<void> SceneCtlr::Exit() { co_return; }

}  // namespace Scenes::Commons
