#pragma once
// The transition demo: "1. Start" (the transition and LoadCtlr), "2. Middle", "3. End".

namespace Plugins::TovikTransitions::Samples::Scripts {

void RegisterSampleScenes();

}  // namespace Plugins::TovikTransitions::Samples::Scripts
