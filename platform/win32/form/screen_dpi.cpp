#include "platform/win32/form/screen_dpi.h"

#include "platform/win32/form/dpi_scale.h"
#include "platform/win32/handles.h"

namespace win32 {

int screenDpi() {
    const ScreenDc screen = screenDc();
    const int dpi = screen ? GetDeviceCaps(screen.get(), LOGPIXELSY) : 0;
    return dpi > 0 ? dpi : DpiScale::baseDpi;
}

}  // namespace win32
