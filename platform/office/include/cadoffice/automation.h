// Automation of other programs by late binding, as the suite calls it: a program's class found by its
// programmatic id, its running instance attached or a new one created, and its objects driven through
// IDispatch by dispatch ids with variant arguments. Behind it stands the word processor of this platform
// (cadoffice/wordprocessor.h); no other program is known.
//
// Texts (BSTR) are UTF-8 here, as everywhere in this system. Arguments in DISPPARAMS come last first, as
// the convention has it; a property put names its value DISPID_PROPERTYPUT. An argument may be passed as a
// pointer to a variant (VT_BYREF | VT_VARIANT); an optional one left out is an error variant holding
// DISP_E_PARAMNOTFOUND.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "cadui/exception.h"

using HRESULT = std::int32_t;
using SCODE = HRESULT;
using DISPID = std::int32_t;
using LCID = std::uint32_t;
using VARTYPE = std::uint16_t;
using VARIANT_BOOL = std::int16_t;
using BSTR = char*;

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005);
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002);
inline constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003);
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057);
inline constexpr HRESULT DISP_E_UNKNOWNINTERFACE = static_cast<HRESULT>(0x80020001);
inline constexpr HRESULT DISP_E_MEMBERNOTFOUND = static_cast<HRESULT>(0x80020003);
inline constexpr HRESULT DISP_E_PARAMNOTFOUND = static_cast<HRESULT>(0x80020004);
inline constexpr HRESULT DISP_E_TYPEMISMATCH = static_cast<HRESULT>(0x80020005);
inline constexpr HRESULT DISP_E_EXCEPTION = static_cast<HRESULT>(0x80020009);
inline constexpr HRESULT DISP_E_BADPARAMCOUNT = static_cast<HRESULT>(0x8002000E);
inline constexpr HRESULT DISP_E_PARAMNOTOPTIONAL = static_cast<HRESULT>(0x8002000F);
inline constexpr HRESULT REGDB_E_CLASSNOTREG = static_cast<HRESULT>(0x80040154);
inline constexpr HRESULT CO_E_CLASSSTRING = static_cast<HRESULT>(0x800401F3);
inline constexpr HRESULT MK_E_UNAVAILABLE = static_cast<HRESULT>(0x800401E3);

inline constexpr bool SUCCEEDED(HRESULT result) {
    return result >= 0;
}
inline constexpr bool FAILED(HRESULT result) {
    return result < 0;
}

// Variant types.
inline constexpr VARTYPE VT_EMPTY = 0;
inline constexpr VARTYPE VT_I2 = 2;
inline constexpr VARTYPE VT_I4 = 3;
inline constexpr VARTYPE VT_R4 = 4;
inline constexpr VARTYPE VT_R8 = 5;
inline constexpr VARTYPE VT_BSTR = 8;
inline constexpr VARTYPE VT_DISPATCH = 9;
inline constexpr VARTYPE VT_ERROR = 10;
inline constexpr VARTYPE VT_BOOL = 11;
inline constexpr VARTYPE VT_VARIANT = 12;
inline constexpr VARTYPE VT_UNKNOWN = 13;
inline constexpr VARTYPE VT_BYREF = 0x4000;

inline constexpr VARIANT_BOOL VARIANT_TRUE = -1;
inline constexpr VARIANT_BOOL VARIANT_FALSE = 0;

// What an Invoke call does.
inline constexpr std::uint16_t DISPATCH_METHOD = 1;
inline constexpr std::uint16_t DISPATCH_PROPERTYGET = 2;
inline constexpr std::uint16_t DISPATCH_PROPERTYPUT = 4;
inline constexpr DISPID DISPID_VALUE = 0;
inline constexpr DISPID DISPID_PROPERTYPUT = -3;

inline constexpr LCID LOCALE_USER_DEFAULT = 0x0400;
inline constexpr std::uint32_t CLSCTX_LOCAL_SERVER = 4;
inline constexpr std::uint32_t CLSCTX_SERVER = 21;

struct GUID {
    std::uint32_t Data1;
    std::uint16_t Data2;
    std::uint16_t Data3;
    std::uint8_t Data4[8];
    bool operator==(const GUID&) const = default;
};
using IID = GUID;
using CLSID = GUID;
using REFIID = const IID&;
using REFCLSID = const CLSID&;

inline constexpr IID IID_NULL = {0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};
inline constexpr IID IID_IUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr IID IID_IDispatch = {0x00020400, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

class IUnknown {
public:
    virtual HRESULT QueryInterface(REFIID iid, void** object) = 0;
    virtual std::uint32_t AddRef() = 0;
    virtual std::uint32_t Release() = 0;

protected:
    virtual ~IUnknown() = default;
};

class IDispatch;

struct VARIANT {
    VARTYPE vt = VT_EMPTY;
    union {
        std::int16_t iVal;
        std::int32_t lVal;
        float fltVal;
        double dblVal;
        VARIANT_BOOL boolVal;
        SCODE scode;
        BSTR bstrVal;
        IUnknown* punkVal;
        IDispatch* pdispVal;
        VARIANT* pvarVal;
    };
    VARIANT() : dblVal(0) {}
};
using VARIANTARG = VARIANT;

struct DISPPARAMS {
    VARIANTARG* rgvarg = nullptr;  // the arguments, last first
    DISPID* rgdispidNamedArgs = nullptr;
    unsigned cArgs = 0;
    unsigned cNamedArgs = 0;
};

struct EXCEPINFO {
    std::uint16_t wCode = 0;
    BSTR bstrSource = nullptr;
    BSTR bstrDescription = nullptr;
    SCODE scode = 0;
};

class IDispatch : public IUnknown {
public:
    // Calls the member: a method, a property's get (its value in result) or a property's put. On
    // DISP_E_EXCEPTION the server says what went wrong in exception; on a refused argument argumentError
    // names it (its index in rgvarg).
    virtual HRESULT Invoke(DISPID member, REFIID iid, LCID locale, std::uint16_t flags,
                           DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                           unsigned* argumentError) = 0;
};

// Texts.
BSTR SysAllocString(const char* text);
void SysFreeString(BSTR text);

// Variants: a cleared variant is empty; its text is freed and its object released.
void VariantInit(VARIANT* variant);
HRESULT VariantClear(VARIANT* variant);

// The class registered under a programmatic id ("Word.Application"): CO_E_CLASSSTRING when none is.
HRESULT CLSIDFromProgID(const char* progId, CLSID* clsid);
// The running instance of a class: MK_E_UNAVAILABLE when none runs.
HRESULT GetActiveObject(REFCLSID clsid, void* reserved, IUnknown** object);
// Starts an instance of a class and gives the interface asked for: REGDB_E_CLASSNOTREG for a class that
// is not installed.
HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, std::uint32_t context, REFIID iid, void** object);

// An automation call that failed, as the framework reports it: what the server said, or what the failure
// code means.
class COleDispatchException : public CException {
    DECLARE_DYNAMIC(COleDispatchException)

public:
    COleDispatchException(std::string description, std::string source, SCODE error);
    BOOL GetErrorMessage(LPTSTR buffer, UINT size, UINT* helpContext = nullptr) const override;

    std::uint16_t m_wCode = 0;
    std::string m_strDescription;
    std::string m_strSource;
    SCODE m_scError = 0;
};

namespace cadoffice {

// Calls a member of an automation object and gives its result (the caller's to clear); a failure throws
// COleDispatchException. The arguments are given first to last.
VARIANT Invoke(IDispatch* object, DISPID member, std::uint16_t flags,
               std::initializer_list<VARIANT> arguments);

// Variants to pass: they own nothing (a text stays the caller's).
VARIANT Short(std::int16_t value);
VARIANT Long(std::int32_t value);
VARIANT Float(float value);
VARIANT Bool(bool value);
VARIANT Text(BSTR text);
VARIANT Dispatch(IDispatch* object);
VARIANT Omitted();
VARIANT ByRef(VARIANT& variant);

}  // namespace cadoffice
