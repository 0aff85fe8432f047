#pragma once

// The pictures the main window shows, each by the name of the bitmap resource the program gives
// it (app/windows/resources/vantrel.rc); the backend shows the resource of that name.
constexpr const char* PowerPointLogoPicture = "PPTLOGO";
constexpr const char* SpyPicture = "SPY";
constexpr const char* AutoResizePicture = "AUTORESIZE";
constexpr const char* SavePicture = "SAVE";
