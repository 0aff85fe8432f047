#pragma once
#include <windows.h>

// Builds a main window of the class and the windows of a tree file (as bench::serialise writes
// it) in it, in the file's order: its popups and child windows with their styles, places and
// texts, and the tools of its tooltip windows. Classes that are neither the system's nor
// registered yet become plain windows of a class of that name. The main window stays hidden;
// null if the file cannot be read or the main window not made.
HWND createWindowTree(const wchar_t* treeFile, const wchar_t* mainClass, HINSTANCE instance);
