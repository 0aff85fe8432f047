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
// call(milliseconds): the next call blocks. In PowerPointStandIn.exe that blocks its only COM
// thread, so no call is answered meanwhile, this object's included.
constexpr const char* Hang = "Hang";
// call(milliseconds): calls are turned away. This object still answers; in PowerPointStandIn.exe
// the get of "StandIn" on the application is turned away like any other call.
constexpr const char* Busy = "Busy";
constexpr const char* CloseByUser = "CloseByUser";  // call: presentations close, window hides

}  // namespace standin::control
