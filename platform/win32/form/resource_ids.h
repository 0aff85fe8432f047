#pragma once
// Shared by the resource script and the code that loads the program's icon. The pictures are
// resources named by the program, which the controls name in their appearance.
#define IDI_APP 1
