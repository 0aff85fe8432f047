#pragma once
#include "platform/standin/powerpoint_model.h"
#include "platform/win32/standin_server/server_options.h"

namespace win32 {

// Puts the command line's name, version, build, presentations and slide show into the model.
void setUpModel(standin::PowerPointModel& model, const ServerOptions& options);

}  // namespace win32
