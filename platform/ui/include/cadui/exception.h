// The framework's exceptions. A handler may throw one (by value) and leave it uncaught: the framework then
// reports it with its standard error report, a message box with the error's text, and the window goes on
// with its next message.
#pragma once

#include "cadui/object.h"
#include "cadui/types.h"

class CException : public CObject {
    DECLARE_DYNAMIC(CException)

public:
    CException() = default;
    ~CException() override = default;
    CException(const CException&) = default;
    CException& operator=(const CException&) = default;

    // The error's text into the buffer (cut to fit, always terminated); FALSE when there is none.
    virtual BOOL GetErrorMessage(LPTSTR buffer, UINT size, UINT* helpContext = nullptr) const;
    // Shows the error's text in a message box, or the framework's own text when the error has none;
    // returns the button chosen.
    virtual int ReportError(UINT type = MB_OK, UINT messageId = 0) const;
};

namespace cadui {
// What the error report says of an error without a text of its own.
inline constexpr const char* kNoErrorMessage = "发生了一个错误，没有关于它的说明。";
}  // namespace cadui
