#include "app/Vantrel.h"

#include "app/Unit1.h"

int Vantrel(platform::Platform& platform) {
    TForm1 form(platform);
    Form1 = &form;
    platform.host.createWindow(form.Form);
    form.handle([&] { form.FormCreate(); });
    platform.host.showWindow();
    platform.host.runMessageLoop();
    return 0;
}
