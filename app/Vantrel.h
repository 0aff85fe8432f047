#pragma once
#include <memory>

#include "platform/platform.h"

class TForm1;

// Creates the main window, held in Form1, runs its start-up and shows it with the keyboard in
// the width field.
std::unique_ptr<TForm1> createMainWindow(platform::Platform& platform);

// The program entry: creates the main window and runs until Exit. Returns the exit code.
int Vantrel(platform::Platform& platform);
