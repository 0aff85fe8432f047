#include "testing/standin/document_windows.h"

namespace standin {

std::optional<NativeAnswer> parseNativeAnswer(const std::string& text) {
    if (text == "document-window") return NativeAnswer::DocumentWindow;
    if (text == "nothing") return NativeAnswer::Nothing;
    if (text == "unusable") return NativeAnswer::Unusable;
    if (text == "failing-application") return NativeAnswer::FailingApplication;
    return std::nullopt;
}

}  // namespace standin
