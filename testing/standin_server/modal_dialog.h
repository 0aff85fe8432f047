#pragma once

namespace standin {

// A modal dialog of the stand-in's, as FileDialog(...).Show opens one in PowerPoint: a top-level
// window of the dialog class ("#32770") titled "Open", without an owner, shown on the calling
// thread, whose own loop delivers that thread's messages (and so the calls that come meanwhile)
// until the dialog is closed: by WM_CLOSE or its Cancel (IDCANCEL) as Cancel, by IDOK as its
// action button. Returns whether it was the action button; raises platform::Error when the
// dialog cannot be shown.
bool showModalDialog();

}  // namespace standin
