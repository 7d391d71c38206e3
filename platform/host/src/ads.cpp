// The SDK's free functions that are thin doors into the host.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "cad/db.h"
#include "cadhost/host.h"

using cadhost::host;

// Connects the SDK's free functions to the one host. The system registry hands out a dynamic
// linker that marks loaded modules as locked or MDI-aware, and it also hands out the host's
// command stack; the document manager comes straight from the host. Result buffers are made with
// calloc and malloc and released with free, and carries decides, for each type code, what a buffer
// holds and so what acutBuildList reads and acutRelRb frees. Each prompt function first takes the
// flags set by the last acedInitGet, so those flags apply to one prompt only, then asks through a
// fresh CommandInput that has no arguments.
AcRxObject::~AcRxObject() = default;

namespace {

class SystemRegistry : public AcRxDictionary {
public:
    AcRxObject* at(const char* key) const override;
};

class DynamicLinker : public AcRxDynamicLinker {
public:
    // Both calls go through setLocked, which answers false for an appId that names no loaded
    // module.
    bool unlockApplication(void* appId) const override { return setLocked(appId, false); }
    bool lockApplication(void* appId) const override { return setLocked(appId, true); }
    // A null name is searched as the empty name. A module counts as locked until unlockApplication
    // is called for it; a name that is not loaded counts as not locked.
    bool isApplicationLocked(const char* name) const override {
        cadhost::Module* module = host().modules().find(name ? name : "");
        return module != nullptr && !module->unlocked;
    }
    bool registerAppMDIAware(void* appId) const override {
        cadhost::Module* module = host().modules().fromAppId(appId);
        if (module == nullptr) return false;
        module->mdiAware = true;
        return true;
    }

private:
    static bool setLocked(void* appId, bool locked) {
        cadhost::Module* module = host().modules().fromAppId(appId);
        if (module == nullptr) return false;
        // The lock lives only in the module's unlocked flag, stored as the inverse of the request.
        module->unlocked = !locked;
        return true;
    }
};

AcRxObject* SystemRegistry::at(const char* key) const {
    // A function-local static made on the first lookup; it holds no state, since every flag it
    // sets is on a Module.
    static DynamicLinker linker;
    // Keys are compared as C strings; a null key or any other key gets nothing.
    if (key == nullptr) return nullptr;
    if (std::strcmp(key, ACRX_DYNAMIC_LINKER) == 0) return &linker;
    if (std::strcmp(key, ACRX_COMMAND_DOCK) == 0) return &host().commandStack();
    return nullptr;
}

}  // namespace

AcRxDictionary* acrxSysRegistry() {
    static SystemRegistry registry;
    return &registry;
}

AcApDocManager* acDocManagerPtr() { return &host().documents(); }

void acrxBuildClassHierarchy() {}

// ---------------------------------------------------------------------------------------------------------
// Result buffers

namespace {

// What a result buffer of a type carries. Besides the RT codes, filter and entity lists use drawing-file
// group codes, each carrying what its group does in a file.
enum class Carries { Nothing, Text, Point, Real, Short, Long, Unknown };

// The RT codes are switched on first, and only then the group-code ranges. For example, 8 falls in
// 1..9 and gives Text, 40 falls in 38..59 and gives Real, 1070 gives Short and 1071 gives Long.
Carries carries(int type) {
    const auto in = [type](int first, int last) { return type >= first && type <= last; };
    switch (type) {
        case RTSTR:
        case RTDXF0: return Carries::Text;
        case RTREAL:
        case RTANG:
        case RTORINT: return Carries::Real;
        case RTSHORT: return Carries::Short;
        case RTLONG: return Carries::Long;
        case RTPOINT:
        case RT3DPOINT: return Carries::Point;
        case RTLB:
        case RTLE:
        case RTDOTE:
        case RTNIL:
        case RTT:
        case RTVOID: return Carries::Nothing;
        default: break;
    }
    if (in(1, 9) || in(100, 109) || in(300, 319) || in(410, 419) || in(430, 439) || in(470, 479) ||
        type == 999 || in(1000, 1009)) {
        return Carries::Text;
    }
    if (in(10, 19) || type == 210 || in(1010, 1019)) return Carries::Point;
    if (in(38, 59) || in(140, 149) || in(460, 469) || in(1040, 1059)) return Carries::Real;
    if (in(60, 79) || in(170, 179) || in(270, 289) || in(370, 389) || in(400, 409) || in(1060, 1070)) {
        return Carries::Short;
    }
    if (in(90, 99) || in(420, 429) || in(440, 459) || type == 1071) return Carries::Long;
    return Carries::Unknown;
}

}  // namespace

resbuf* acutNewRb(int type) {
    // calloc zeroes every field, so rbnext starts null and a text buffer's rstring starts null,
    // which acutRelRb may pass to free.
    auto* rb = static_cast<resbuf*>(std::calloc(1, sizeof(resbuf)));
    rb->restype = static_cast<short>(type);
    return rb;
}

int acutRelRb(resbuf* rb) {
    while (rb != nullptr) {
        resbuf* next = rb->rbnext;
        // Only types that carry text own a string; for any other type the union holds a number or
        // point, which must not be freed.
        if (carries(rb->restype) == Carries::Text) std::free(rb->resval.rstring);
        std::free(rb);
        rb = next;
    }
    return RTNORM;
}

resbuf* acutBuildList(int rtype, ...) {
    resbuf* head = nullptr;
    resbuf* tail = nullptr;
    va_list args;
    va_start(args, rtype);
    // The list ends at a type of 0 or RTNONE. Each other type reads one variadic argument of the
    // kind carries gives, except Nothing types, which read none.
    for (int type = rtype; type != 0 && type != RTNONE; type = va_arg(args, int)) {
        resbuf* rb = acutNewRb(type);
        switch (carries(type)) {
            case Carries::Text: {
                const char* text = va_arg(args, const char*);
                // A null text is copied as the empty string, so every text buffer owns its own
                // terminated copy.
                const std::size_t size = std::strlen(text ? text : "") + 1;
                rb->resval.rstring = static_cast<char*>(std::malloc(size));
                std::memcpy(rb->resval.rstring, text ? text : "", size);
                break;
            }
            case Carries::Real: rb->resval.rreal = va_arg(args, double); break;
            case Carries::Short: rb->resval.rint = static_cast<short>(va_arg(args, int)); break;
            case Carries::Long: rb->resval.rlong = va_arg(args, std::int32_t); break;
            case Carries::Point: {
                const double* point = va_arg(args, const double*);
                rb->resval.rpoint[0] = point[0];
                rb->resval.rpoint[1] = point[1];
                // RTPOINT is two-dimensional: its z is set to 0 and point[2] is never read, so a
                // two-element array is enough.
                rb->resval.rpoint[2] = type == RTPOINT ? 0.0 : point[2];
                break;
            }
            case Carries::Nothing: break;
            case Carries::Unknown:
                // A type this list cannot carry: nothing is built rather than a list that lies.
                std::free(rb);
                va_end(args);
                acutRelRb(head);
                return nullptr;
        }
        if (head == nullptr) head = rb;
        else tail->rbnext = rb;
        tail = rb;
    }
    va_end(args);
    return head;
}

// ---------------------------------------------------------------------------------------------------------
// Command line output, alerts, files

int acutPrintf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    // Measures on a copy first, because a va_list read once cannot be read again. For "%d" with 42
    // the length is 2, the buffer is 3 bytes, and the trailing NUL is then dropped.
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length < 0) {
        va_end(args);
        return RTERROR;
    }
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, args);
    va_end(args);
    text.pop_back();
    host().console().print(text);
    return RTNORM;
}

int acedAlert(const char* text) {
    host().alert(text ? text : "");
    return RTNORM;
}

int acedFindFile(const char* name, char* result, int size) {
    if (result == nullptr || size <= 0) return RTERROR;
    // The result is emptied before any later failure, so after most errors a caller reads an empty
    // string.
    result[0] = '\0';
    if (name == nullptr) return RTERROR;
    const std::optional<cadhost::fs::path> found = host().findFile(name);
    if (!found) return RTERROR;
    const std::string path = found->string();
    // A path that does not fit is no answer: a cut path would name another file.
    if (path.size() + 1 > static_cast<std::size_t>(size)) return RTERROR;
    std::memcpy(result, path.c_str(), path.size() + 1);
    return RTNORM;
}

// ---------------------------------------------------------------------------------------------------------
// Prompts

int acedInitGet(int flags, const char* keywords) {
    host().setInitGet(flags, keywords ? keywords : "");
    return RTNORM;
}

int acedGetPoint(const ads_point, const char* prompt, ads_point result) {
    const int flags = host().takeInitGet();
    cadhost::CommandInput input;
    double point[3];
    // Enter is accepted unless RSG_NONULL was set. The point is copied only on RTNORM, so result
    // is left alone on Enter or cancel.
    const int status = input.point(prompt ? prompt : "", point, (flags & RSG_NONULL) == 0);
    if (status == RTNORM) {
        for (int i = 0; i < 3; ++i) result[i] = point[i];
    }
    return status;
}

int acedGetString(int allowSpaces, const char* prompt, char* result, int size) {
    // The flags are taken and dropped so that they do not reach the next prompt.
    host().takeInitGet();
    if (result == nullptr || size <= 0) return RTERROR;
    cadhost::CommandInput input;
    const std::optional<std::string> answer = input.text(prompt ? prompt : "", allowSpaces != 0);
    if (!answer) return RTCAN;
    // A text longer than the caller's buffer is an error and is never cut short.
    if (answer->size() + 1 > static_cast<std::size_t>(size)) return RTERROR;
    std::memcpy(result, answer->c_str(), answer->size() + 1);
    return RTNORM;
}

int acedGetReal(const char* prompt, ads_real* result) {
    const int flags = host().takeInitGet();
    cadhost::CommandInput input;
    double value = 0;
    const int status = input.real(prompt ? prompt : "", value, (flags & RSG_NONULL) == 0);
    if (status == RTNORM && result != nullptr) *result = value;
    return status;
}

int acedGetInt(const char* prompt, int* result) {
    const int flags = host().takeInitGet();
    cadhost::Console& console = host().console();
    // Asks again after each non-integer answer while the console accepts the rejection. With
    // RSG_NONULL set, an empty answer reaches parseInt, which needs the whole text to be a number,
    // so it is rejected and asked again.
    while (true) {
        cadhost::CommandInput input;
        const std::optional<std::string> answer = input.text(prompt ? prompt : "");
        if (!answer) return RTCAN;
        if (answer->empty() && (flags & RSG_NONULL) == 0) return RTNONE;
        if (const std::optional<int> value = cadhost::parseInt(*answer)) {
            if (result != nullptr) *result = *value;
            return RTNORM;
        }
        if (!console.reject("Requires an integer value: " +
                            cadhost::printable(*answer, cadhost::kQuotedLength)))
            return RTCAN;
    }
}
