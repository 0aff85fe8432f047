#pragma once
// Shared by the resource script and the code that loads the resources.
#define IDI_APP 1
#define IDB_PPTLOGO 101
#define IDB_SPY 102
#define IDB_AUTORESIZE 103
#define IDB_SAVE 104
