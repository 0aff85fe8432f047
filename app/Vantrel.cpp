#include "app/Vantrel.h"

#include "app/Unit1.h"

std::unique_ptr<TForm1> createMainWindow(platform::Platform& platform) {
    auto form = std::make_unique<TForm1>(platform);
    Form1 = form.get();
    platform.host.createWindow(form->Form);
    // A copy run as administrator still hears the shell and a later start that is not.
    platform::allowOutsideMessages(platform.messageFilter, platform.trace);
    form->handle([&] { form->FormCreate(); });
    platform.host.showWindow();
    // The keyboard starts in the width field, the first thing to type in.
    form->Edit1.setFocus();
    return form;
}

int Vantrel(platform::Platform& platform) {
    const std::unique_ptr<TForm1> form = createMainWindow(platform);
    platform.host.runMessageLoop();
    return 0;
}
