// The word processor of this platform, which automation finds under the programmatic id
// "Word.Application": an application with its documents, their paragraphs and tables, fonts and ranges,
// driven by dispatch ids (cadoffice/automation.h), and documents saved as Office Open XML that any word
// processor opens. It runs inside the process, without a window of its own; once started it keeps running,
// with its documents open, until the process ends or quit() ends it.
//
// What a person or a test sees of it, and can do to it, is here.
#pragma once

#include <string>
#include <vector>

#include "cadoffice/automation.h"

namespace cadoffice::wordprocessor {

inline constexpr char kProgId[] = "Word.Application";

// Whether the word processor is installed (it is unless said otherwise): one that is not cannot be found
// running or started.
void setInstalled(bool installed);
bool installed();

// The running instance: whether there is one, whether it shows itself, the full names of its open
// documents in their order.
bool running();
bool visible();
std::vector<std::string> documentNames();
// Ends the running instance; its documents are closed without saving. The objects callers still hold
// answer every call with RPC_E_DISCONNECTED.
void quit();

inline constexpr HRESULT RPC_E_DISCONNECTED = static_cast<HRESULT>(0x80010108);

// One call made on the word processor's objects: the object's kind ("Application", "Documents",
// "Document", "Paragraphs", "Paragraph", "Range", "Words", "Font", "Tables", "Table", "Cell"), the dispatch
// id, what the call was ("method", "get", "put"), its arguments first to last ("I2 0", "&I4 1" for a pointer
// to a variant, "BSTR \"text\"", "R4 14", "BOOL false", "ERROR 0x80020004", "DISPATCH Range"), and whether
// it failed.
struct Call {
    std::string object;
    DISPID member = 0;
    std::string kind;
    std::vector<std::string> arguments;
    bool failed = false;
    // "Range 104 method (BSTR \"text\")", with " failed" when it failed.
    std::string text() const;
    bool operator==(const Call&) const = default;
};

// The calls since the last clearJournal(), in order.
std::vector<Call> journal();
void clearJournal();

// Makes the n-th call from now (1: the next one) fail with DISP_E_EXCEPTION and kRefusedCall; 0 fails none.
void failCall(int n);
inline constexpr char kRefusedCall[] = "The word processor could not carry out the call.";

// References that callers hold on the word processor's objects and have not released.
int references();

}  // namespace cadoffice::wordprocessor
