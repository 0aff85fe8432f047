#pragma once

// The names of the stand-in's control object (reached by get "StandIn" on the application),
// so a test in another process drives the model through automation alone. None is logged.
namespace standin::control {

constexpr const char* Get = "StandIn";  // on the application: the control object

constexpr const char* CallLog = "CallLog";                    // get: log entries joined with "\n"
constexpr const char* ClearLog = "ClearLog";                  // call
constexpr const char* Name = "Name";                          // put/get, any value
constexpr const char* Version = "Version";                    // put/get, any value
constexpr const char* Build = "Build";                        // put/get, any value
constexpr const char* OpenPresentation = "OpenPresentation";  // call(name text, slide count)
constexpr const char* CloseAll = "CloseAll";                  // call
constexpr const char* SlideShowRunning = "SlideShowRunning";  // put/get bool, active presentation
constexpr const char* CurrentSlide = "CurrentSlide";          // get
constexpr const char* SlideCount = "SlideCount";              // put/get, active presentation
constexpr const char* Visible = "Visible";                    // get
constexpr const char* Fail = "Fail";  // call(name, "refused"|"rejected"|"gone"|"wrongtype", always)
constexpr const char* ClearFaults = "ClearFaults";  // call
constexpr const char* Hang = "Hang";                // call(milliseconds): the next call blocks
constexpr const char* Busy = "Busy";                // call(milliseconds): calls are turned away
constexpr const char* CloseByUser = "CloseByUser";  // call: presentations close, window hides

}  // namespace standin::control
