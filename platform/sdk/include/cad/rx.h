// The runtime-extension layer: message codes, the system registry, the dynamic linker and the command stack.
#pragma once

#include <cstdint>

#include "cad/win.h"

namespace Adesk {
using Int8 = std::int8_t;
using Int16 = std::int16_t;
using UInt16 = std::uint16_t;
using Int32 = std::int32_t;
using UInt8 = std::uint8_t;
using UInt32 = std::uint32_t;
using Boolean = bool;
constexpr Boolean kFalse = false;
constexpr Boolean kTrue = true;
}  // namespace Adesk

namespace Acad {
// The status every database call returns: eOk is 0 and each failure is nonzero, so callers test
// status != Acad::eOk, as the acdbOpenObject template does; the values have gaps, so they are
// names, not a range to loop over.
enum ErrorStatus {
    eOk = 0,
    eNotImplementedYet = 1,
    eNotApplicable = 2,
    eInvalidInput = 3,
    eOutOfMemory = 5,
    eKeyNotFound = 6,
    eDuplicateKey = 10,
    eInvalidKey = 11,
    eNullObjectId = 21,
    eWasErased = 50,
    eWasOpenForRead = 80,
    eWasOpenForWrite = 81,
    eNotOpenForWrite = 84,
    eNotInDatabase = 104,
    eNoDatabase = 105,
    eInvalidIndex = 107,
    eFileNotFound = 117,
    eBadDwgFile = 118,
    eFilerError = 122,
    // The acdbOpenObject template returns this when the opened object's cast to the wanted class
    // gives null, after closing that object.
    eNotThatKindOfClass = 130,
    eAlreadyInDb = 141,
    eCommandWasInProgress = 171,
    eDuplicateRecordName = 172,
    eInvalidDxfCode = 200,
    eFileAccessErr = 212,
    eDwgObjectImproperlyRead = 216,
    eLockViolation = 240,
    eBadLayerName = 253,
    eOnLockedLayer = 275,
    eCannotFreezeCurrentLayer = 276,
};
}  // namespace Acad

namespace AcRx {
// The messages sent to a module; the dynamic linker's appId parameters are the packet that comes
// with kInitAppMsg.
enum AppMsgCode {
    kNullMsg = 0,
    kInitAppMsg = 1,
    kUnloadAppMsg = 2,
    kLoadDwgMsg = 3,
    kUnloadDwgMsg = 4,
    kInvkSubrMsg = 5,
    kCfgMsg = 6,
    kEndMsg = 7,
    kQuitMsg = 8,
    kSaveMsg = 9,
    kDependencyMsg = 10,
    kNoDependencyMsg = 11,
    kOleUnloadAppMsg = 12,
    kPreQuitMsg = 13,
    kInitDialogMsg = 14,
    kEndDialogMsg = 15,
    kSuspendMsg = 16,
};
enum AppRetCode { kRetOK = 0, kRetError = 3 };
}  // namespace AcRx

using AcRxFunctionPtr = void (*)();

// Command flags.
constexpr Adesk::Int32 ACRX_CMD_MODAL = 0x00000000;
// Command flags are bits combined with | into addCommand's flags; ACRX_CMD_MODAL is zero, so a
// modal command is one with no TRANSPARENT bit.
constexpr Adesk::Int32 ACRX_CMD_TRANSPARENT = 0x00000001;
constexpr Adesk::Int32 ACRX_CMD_USEPICKSET = 0x00000002;
// A high bit, so it combines with the low flags without overlap.
constexpr Adesk::Int32 ACRX_CMD_NOTRESOURCE = 0x00200000;  // run without the module's resources

// The virtual destructor makes every derived class polymorphic, which the dynamic_cast in each
// cast() needs, and lets an object be deleted through a base pointer.
class AcRxObject {
public:
    virtual ~AcRxObject();
};

// The host's named services.
class AcRxDictionary : public AcRxObject {
public:
    // Returns the service under key as a plain AcRxObject; the macros below static_cast it to the
    // type they expect, with no check that the key names that type.
    virtual AcRxObject* at(const char* key) const = 0;
};
AcRxDictionary* acrxSysRegistry();

constexpr const char* ACRX_DYNAMIC_LINKER = "DynamicLinker";
constexpr const char* ACED_EDITOR_OBJ = "AcEditor";
constexpr const char* ACRX_COMMAND_DOCK = "ACAD_REGISTERED_COMMANDS";

class AcRxDynamicLinker : public AcRxObject {
public:
    // appId is the packet the host passed with the initialisation message.
    virtual bool unlockApplication(void* appId) const = 0;
    virtual bool lockApplication(void* appId) const = 0;
    virtual bool isApplicationLocked(const char* name) const = 0;
    virtual bool registerAppMDIAware(void* appId) const = 0;
};
// Looks the service up afresh at each use and casts without a null test.
#define acrxDynamicLinker (static_cast<AcRxDynamicLinker*>(acrxSysRegistry()->at(ACRX_DYNAMIC_LINKER)))

class AcEdUIContext;
class AcEdCommand;

class AcEdCommandStack : public AcRxObject {
public:
    virtual Acad::ErrorStatus addCommand(const char* groupName, const char* globalName, const char* localName,
                                         Adesk::Int32 flags, AcRxFunctionPtr function,
                                         AcEdUIContext* uiContext = nullptr, int functionCode = -1,
                                         HINSTANCE resourceHandle = nullptr,
                                         AcEdCommand** returnedCommand = nullptr) = 0;
    virtual Acad::ErrorStatus removeCmd(const char* groupName, const char* globalName) = 0;
    virtual Acad::ErrorStatus removeGroup(const char* groupName) = 0;
};
// Built the same way as acrxDynamicLinker, under the ACRX_COMMAND_DOCK key.
#define acedRegCmds (static_cast<AcEdCommandStack*>(acrxSysRegistry()->at(ACRX_COMMAND_DOCK)))

// Custom classes of a module's database objects; only the build-up call is needed.
void acrxBuildClassHierarchy();
