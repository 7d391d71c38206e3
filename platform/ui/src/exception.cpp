/*
 * Default error reporting for exceptions: a base exception has no message of its own, so a report
 * falls back to a resource string or a stock text.
 */
#include "cadui/exception.h"

#include <string>

#include "cadui/dialog.h"

IMPLEMENT_DYNAMIC(CException, CObject)

BOOL CException::GetErrorMessage(LPTSTR buffer, UINT size, UINT* helpContext) const {
    if (helpContext != nullptr) *helpContext = 0;
    if (buffer != nullptr && size > 0) buffer[0] = '\0';
    return FALSE;
}

int CException::ReportError(UINT type, UINT messageId) const {
    char text[1024];
    // A message supplied by a subclass takes precedence.
    if (GetErrorMessage(text, sizeof text)) return AfxMessageBox(text, type);
    if (messageId != 0) return AfxMessageBox(messageId, type);
    return AfxMessageBox(cadui::kNoErrorMessage, type);
}
