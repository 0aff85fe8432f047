#pragma once
#include "testing/standin/powerpoint_model.h"
#include "testing/standin_server/server_options.h"

namespace standin {

// Puts the command line's name, version, build, presentations and slide show into the model, with
// what Run does to a running show and the calls that fail.
void setUpModel(standin::PowerPointModel& model, const ServerOptions& options);

}  // namespace standin
