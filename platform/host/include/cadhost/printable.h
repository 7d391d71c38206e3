// Texts from files and from the user, as the host's messages and listings show them: the Windows
// stand-in's, which the dialog programs' transcripts share.
#pragma once

#include "cadwin/printable.h"

namespace cadhost {

using cadwin::echoed;
using cadwin::inQuotes;
using cadwin::kQuotedLength;
using cadwin::kQuotedPathLength;
using cadwin::printable;
using cadwin::terminalSafe;

}  // namespace cadhost
