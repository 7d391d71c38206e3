// A small module for the framework's tests: commands and LISP functions like the suite's tables, each of
// which says on the command line that it ran.
#include "cad/ads.h"
#include "cad/resource.h"
#include "cad/rxapp.h"
#include "framework/DocData.h"
#include "framework/ModuleEntry.h"

namespace {

// String resources the tables below refer to by id: 101 gives TBYID's local name and 102 gives
// tlast's LISP name.
const CadResource kResources[] = {
    {RT_STRING, 100, "TESTARX", 8},
    {RT_STRING, 101, "TLOCAL", 7},
    {RT_STRING, 102, "tbyid", 6},
};

// A static object, so registration happens at the module's static initialization and
// unregistration at its static destruction.
struct ResourceRegistration {
    ResourceRegistration() { cadRegisterResources(cadModuleOfAddress(kResources), kResources, std::size(kResources)); }
    ~ResourceRegistration() { cadUnregisterResources(cadModuleOfAddress(kResources)); }
} resourceRegistration;

void TCOUNT() { acutPrintf("TCOUNT ran\n"); }
// The flag lives in the current drawing's DocVars data, so each drawing keeps its own value.
void TSETFLAG() { DocVars.docData().m_accepted = 1; }
void TCLEARFLAG() { DocVars.docData().m_accepted = 0; }
void TFLAG() { acutPrintf("flag=%d\n", DocVars.docData().m_accepted); }
void TBYID() { acutPrintf("TBYID ran\n"); }

// Prints the code the host passed for the current call. It always returns RTNORM, which its
// callers ignore.
int lispReport(const char* name) {
    acutPrintf("%s ran with code %d\n", name, acedGetFunCode());
    return RTNORM;
}

int tfirst() {
    lispReport("tfirst");
    return acedRetVoid();
}

int targs() {
    lispReport("targs");
    int count = 0;
    // Walks the argument list to its end. A type other than short, real and text is shown by its
    // type number.
    for (const resbuf* rb = acedGetArgs(); rb != nullptr; rb = rb->rbnext) {
        ++count;
        switch (rb->restype) {
            case RTSHORT: acutPrintf("  short %d\n", rb->resval.rint); break;
            case RTREAL: acutPrintf("  real %g\n", rb->resval.rreal); break;
            case RTSTR: acutPrintf("  text %s\n", rb->resval.rstring); break;
            default: acutPrintf("  type %d\n", rb->restype); break;
        }
    }
    return acedRetInt(count);
}

int tputsym() {
    lispReport("tputsym");
    // The list is built here, handed to acedPutSym, and released after it.
    resbuf* value = acutBuildList(RTSTR, "set by tputsym", 0);
    acedPutSym("tsymbol", value);
    acutRelRb(value);
    return acedRetVoid();
}

// Registered below under the resource name "tbyid", so the LISP call (tbyid) reaches this
// function.
int tlast() {
    lispReport("tlast");
    return acedRetT();
}

}  // namespace

class CTestApp : public AcRxArxApp {
public:
    SUITE_MODULE_APP_HANDLERS()
};

IMPLEMENT_ARX_ENTRYPOINT(CTestApp)

ARX_COMMAND_ENTRY(TESTARX, TCOUNT, TCOUNT, ACRX_CMD_TRANSPARENT, TCOUNT);
ARX_COMMAND_ENTRY(TESTARX, TSETFLAG, TSETFLAG, ACRX_CMD_TRANSPARENT, TSETFLAG);
ARX_COMMAND_ENTRY(TESTARX, TCLEARFLAG, TCLEARFLAG, ACRX_CMD_TRANSPARENT, TCLEARFLAG);
ARX_COMMAND_ENTRY(TESTARX, TFLAG, TFLAG, ACRX_CMD_TRANSPARENT, TFLAG);
// The local name comes from string resource 101, "TLOCAL".
ARX_COMMAND_ENTRY_BY_ID(TESTARX, TBYID, ACRX_CMD_TRANSPARENT, TBYID, 101);

ARX_LISP_ENTRY(tfirst, tfirst, 0);
// An empty slot in the LISP table between tfirst and targs; the tests expect it to take no code.
ARX_TABLE_SLOT(ADSSYMBO) static const ArxLispEntry* const arxLispSlot_empty = nullptr;
ARX_LISP_ENTRY(targs, targs, 0);
ARX_LISP_ENTRY(tputsym, tputsym, 1);
ARX_LISP_ENTRY_BY_ID(tbyid, tlast, 0, 102);
