#pragma once
// Records every engine log line while alive, and keeps them off standard error.

#include "Platform/Backends/Headless/LogRecorder.h"

namespace TestSupport {

using LoggedLine = Platform::Headless::LoggedLine;
using LogCapture = Platform::Headless::LogRecorder;

}  // namespace TestSupport
