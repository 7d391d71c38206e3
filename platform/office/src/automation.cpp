/*
 * Implements automation over the platform's word processor alone: its programmatic id and class id
 * are the only ones found, and only while it is installed. Texts are malloc'd copies, and a
 * cleared variant frees its text or releases its object. cadoffice::Invoke turns the caller's
 * first-to-last arguments into the last-first DISPPARAMS, names a property put's value, and throws
 * a COleDispatchException on failure whose message is the server's description or the failure
 * code.
 */
#include "cadoffice/automation.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "cadoffice/wordprocessor.h"
#include "internal.h"

namespace wp = cadoffice::wordprocessor;

BSTR SysAllocString(const char* text) {
    if (text == nullptr) return nullptr;
    // The copy takes the terminating NUL; a failed allocation gives nullptr, as a nullptr text
    // does.
    const std::size_t size = std::strlen(text) + 1;
    auto* copy = static_cast<char*>(std::malloc(size));
    if (copy != nullptr) std::memcpy(copy, text, size);
    return copy;
}

void SysFreeString(BSTR text) {
    std::free(text);
}

void VariantInit(VARIANT* variant) {
    if (variant == nullptr) return;
    variant->vt = VT_EMPTY;
    variant->dblVal = 0;
}

HRESULT VariantClear(VARIANT* variant) {
    if (variant == nullptr) return E_INVALIDARG;
    // Only texts and objects are freed; a by-reference, number or error variant is just reset, and
    // a variant from Text would free the caller's text.
    switch (variant->vt) {
        case VT_BSTR:
            SysFreeString(variant->bstrVal);
            break;
        case VT_DISPATCH:
            if (variant->pdispVal != nullptr) variant->pdispVal->Release();
            break;
        case VT_UNKNOWN:
            if (variant->punkVal != nullptr) variant->punkVal->Release();
            break;
        default:
            break;
    }
    VariantInit(variant);
    return S_OK;
}

HRESULT CLSIDFromProgID(const char* progId, CLSID* clsid) {
    if (progId == nullptr || clsid == nullptr) return E_INVALIDARG;
    // The id must match kProgId exactly, case included.
    if (!wp::installed() || std::strcmp(progId, wp::kProgId) != 0) return CO_E_CLASSSTRING;
    *clsid = wp::kClassId;
    return S_OK;
}

HRESULT GetActiveObject(REFCLSID clsid, void*, IUnknown** object) {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    // object was nulled first, so this and the later failure leave it null.
    if (clsid != wp::kClassId || !wp::installed()) return MK_E_UNAVAILABLE;
    *object = wp::runningApplication();
    return *object != nullptr ? S_OK : MK_E_UNAVAILABLE;
}

HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, std::uint32_t, REFIID iid, void** object) {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    if (clsid != wp::kClassId || !wp::installed()) return REGDB_E_CLASSNOTREG;
    if (outer != nullptr) return E_INVALIDARG;  // nothing here aggregates
    IDispatch* application = wp::startApplication();
    // The caller's interface comes from QueryInterface; the application reference is then released
    // so only the caller's remains.
    const HRESULT result = application->QueryInterface(iid, object);
    application->Release();
    return result;
}

IMPLEMENT_DYNAMIC(COleDispatchException, CException)

COleDispatchException::COleDispatchException(std::string description, std::string source, SCODE error)
    : m_strDescription(std::move(description)), m_strSource(std::move(source)), m_scError(error) {}

BOOL COleDispatchException::GetErrorMessage(LPTSTR buffer, UINT size, UINT* helpContext) const {
    if (helpContext != nullptr) *helpContext = 0;
    if (buffer == nullptr || size == 0) return FALSE;
    if (!m_strDescription.empty()) {
        std::snprintf(buffer, size, "%s", m_strDescription.c_str());
    } else {
        // With no description the code is shown: E_POINTER gives Automation error 0x80004003.
        std::snprintf(buffer, size, "Automation error 0x%08X.", static_cast<unsigned>(m_scError));
    }
    return TRUE;
}

namespace cadoffice {

namespace {

// Moves a server-allocated text into a std::string, freeing it and nulling the pointer; a null
// text gives an empty string.
std::string taken(BSTR& text) {
    std::string value = text != nullptr ? text : "";
    SysFreeString(text);
    text = nullptr;
    return value;
}

}  // namespace

VARIANT Invoke(IDispatch* object, DISPID member, std::uint16_t flags,
               std::initializer_list<VARIANT> arguments) {
    if (object == nullptr) throw COleDispatchException("", "", E_POINTER);
    // The convention passes the arguments last first.
    std::vector<VARIANT> reversed(std::rbegin(arguments), std::rend(arguments));
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS parameters;
    // Arguments {Text(t), Long(1)} arrive as rgvarg [Long 1, Text t] with cArgs 2; no arguments
    // give a null rgvarg.
    parameters.rgvarg = reversed.empty() ? nullptr : reversed.data();
    parameters.cArgs = static_cast<unsigned>(reversed.size());
    // A put's single value is named DISPID_PROPERTYPUT, and a put gets no result variant.
    if (flags == DISPATCH_PROPERTYPUT) {
        parameters.rgdispidNamedArgs = &named;
        parameters.cNamedArgs = 1;
    }
    VARIANT result;
    EXCEPINFO exception;
    unsigned argumentError = 0;
    const HRESULT status =
        object->Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, flags, &parameters,
                       flags == DISPATCH_PROPERTYPUT ? nullptr : &result, &exception, &argumentError);
    if (SUCCEEDED(status)) return result;
    VariantClear(&result);
    if (status == DISP_E_EXCEPTION) {
        const std::string source = taken(exception.bstrSource);
        // The server's own scode, not status, becomes the error code.
        throw COleDispatchException(taken(exception.bstrDescription), source, exception.scode);
    }
    throw COleDispatchException("", "", status);
}

VARIANT Short(std::int16_t value) {
    VARIANT v;
    v.vt = VT_I2;
    v.iVal = value;
    return v;
}

VARIANT Long(std::int32_t value) {
    VARIANT v;
    v.vt = VT_I4;
    v.lVal = value;
    return v;
}

VARIANT Float(float value) {
    VARIANT v;
    v.vt = VT_R4;
    v.fltVal = value;
    return v;
}

VARIANT Bool(bool value) {
    VARIANT v;
    v.vt = VT_BOOL;
    v.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    return v;
}

VARIANT Text(BSTR text) {
    VARIANT v;
    v.vt = VT_BSTR;
    v.bstrVal = text;
    return v;
}

VARIANT Dispatch(IDispatch* object) {
    VARIANT v;
    v.vt = VT_DISPATCH;
    v.pdispVal = object;
    return v;
}

VARIANT Omitted() {
    VARIANT v;
    v.vt = VT_ERROR;
    v.scode = DISP_E_PARAMNOTFOUND;
    return v;
}

// The pointer refers to the caller's variant, which must live until the call returns.
VARIANT ByRef(VARIANT& variant) {
    VARIANT v;
    v.vt = VT_BYREF | VT_VARIANT;
    v.pvarVal = &variant;
    return v;
}

}  // namespace cadoffice
