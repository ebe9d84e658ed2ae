#pragma once
// Records every engine log line while alive, and keeps them off standard error.

#include "Platform/Base/LogRecorder.h"

namespace TestSupport {

using LoggedLine = Platform::LoggedLine;
using LogCapture = Platform::LogRecorder;

}  // namespace TestSupport
