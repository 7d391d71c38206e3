// Objects with run-time class information, and command targets with message maps.
//
// A class's message map is a static table of entries (message, notification code, control id range,
// handler), chained to its base class's map; a message goes to the first entry that matches, looking at the
// most derived class first. The entry macros check the handler's signature at compile time.
#pragma once

#include "cadui/types.h"

class CObject;
class CCmdTarget;
class CWnd;

struct CRuntimeClass {
    const char* m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;
    CObject* (*m_pfnCreateObject)();
    const CRuntimeClass* m_pBaseClass;

    BOOL IsDerivedFrom(const CRuntimeClass* base) const;
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

// Run-time class information: the class's name, its size and its base class; no creation function.
#define DECLARE_DYNAMIC(class_name)               \
public:                                           \
    static const CRuntimeClass class##class_name; \
    const CRuntimeClass* GetRuntimeClass() const override;

#define IMPLEMENT_DYNAMIC(class_name, base_class_name)                                                      \
    const CRuntimeClass class_name::class##class_name = {#class_name, static_cast<int>(sizeof(class_name)), \
                                                         0xFFFF, nullptr, RUNTIME_CLASS(base_class_name)};  \
    const CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }

class CObject {
public:
    static const CRuntimeClass classCObject;

    virtual ~CObject() = default;
    virtual const CRuntimeClass* GetRuntimeClass() const;
    BOOL IsKindOf(const CRuntimeClass* cls) const;

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

namespace cadui {

// What a handler is called with.
struct Message {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

using Handler = LRESULT (*)(CCmdTarget* target, const Message& message);

struct MessageEntry {
    UINT message;
    UINT code;  // WM_COMMAND: the notification code
    UINT id;    // WM_COMMAND: the first and last control id
    UINT lastId;
    Handler handler;
};

struct MessageMap {
    const MessageMap* (*base)();
    const MessageEntry* entries;  // ended by an entry with a null handler
};

// The handler calls, one per signature. Each casts the target to the class that declares the handler.
namespace thunk {

template <class>
struct MemberOf;
template <class C, class F>
struct MemberOf<F C::*> {
    using type = C;
};
template <auto F>
using ClassOf = typename MemberOf<decltype(F)>::type;

template <auto F>
ClassOf<F>* target(CCmdTarget* t) {
    return static_cast<ClassOf<F>*>(t);
}

template <auto F>
LRESULT command(CCmdTarget* t, const Message&) {
    (target<F>(t)->*F)();
    return 0;
}
template <auto F>
LRESULT commandRange(CCmdTarget* t, const Message& m) {
    (target<F>(t)->*F)(static_cast<UINT>(LOWORD(m.wParam)));
    return 0;
}
template <auto F>
LRESULT anyMessage(CCmdTarget* t, const Message& m) {
    return (target<F>(t)->*F)(m.wParam, m.lParam);
}
template <auto F>
LRESULT plain(CCmdTarget* t, const Message&) {
    (target<F>(t)->*F)();
    return 0;
}
CWnd* windowFromHandle(LPARAM handle);
template <auto F>
LRESULT activate(CCmdTarget* t, const Message& m) {
    (target<F>(t)->*F)(LOWORD(m.wParam), windowFromHandle(m.lParam), static_cast<BOOL>(HIWORD(m.wParam)));
    return 0;
}
template <auto F>
LRESULT sysCommand(CCmdTarget* t, const Message& m) {
    (target<F>(t)->*F)(static_cast<UINT>(m.wParam), m.lParam);
    return 0;
}
template <auto F>
LRESULT queryDragIcon(CCmdTarget* t, const Message&) {
    return reinterpret_cast<LRESULT>((target<F>(t)->*F)());
}

}  // namespace thunk
}  // namespace cadui

class CCmdTarget : public CObject {
public:
    static const CRuntimeClass classCCmdTarget;
    const CRuntimeClass* GetRuntimeClass() const override;

    // Routes a command or control notification through the message map; TRUE when a handler took it.
    virtual BOOL OnCmdMsg(UINT id, int code);

protected:
    CCmdTarget() = default;
    static const cadui::MessageMap* GetThisMessageMap();
    virtual const cadui::MessageMap* GetMessageMap() const;

    // The first entry of the map chain that takes the message.
    const cadui::MessageEntry* FindEntry(UINT message, UINT code, UINT id) const;
};

#define DECLARE_MESSAGE_MAP()                              \
protected:                                                 \
    static const ::cadui::MessageMap* GetThisMessageMap(); \
    const ::cadui::MessageMap* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                 \
    const ::cadui::MessageMap* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const ::cadui::MessageMap* theClass::GetThisMessageMap() {                                 \
        using ThisClass [[maybe_unused]] = theClass;                                           \
        using TheBaseClass = baseClass;                                                        \
        static constexpr ::cadui::MessageEntry entries[] = {
// clang-format off
#define END_MESSAGE_MAP()                                                                        \
            {0, 0, 0, 0, nullptr}};                                                              \
        static constexpr ::cadui::MessageMap map = {&TheBaseClass::GetThisMessageMap, entries}; \
        return &map;                                                                             \
    }
// clang-format on

// Commands and control notifications
#define ON_COMMAND(id, memberFxn)                                          \
    {WM_COMMAND, CN_COMMAND, static_cast<UINT>(id), static_cast<UINT>(id), \
     ::cadui::thunk::command<&ThisClass::memberFxn>},
#define ON_COMMAND_RANGE(id, idLast, memberFxn)                                \
    {WM_COMMAND, CN_COMMAND, static_cast<UINT>(id), static_cast<UINT>(idLast), \
     ::cadui::thunk::commandRange<&ThisClass::memberFxn>},
#define ON_CONTROL(code, id, memberFxn)                                                 \
    {WM_COMMAND, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(id), \
     ::cadui::thunk::command<&ThisClass::memberFxn>},
#define ON_CONTROL_RANGE(code, id, idLast, memberFxn)                                       \
    {WM_COMMAND, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(idLast), \
     ::cadui::thunk::commandRange<&ThisClass::memberFxn>},
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_DBLCLK(id, memberFxn) ON_CONTROL(CBN_DBLCLK, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)

// Window messages; each takes the handler of the standard name.
#define ON_WM_ACTIVATE() {WM_ACTIVATE, 0, 0, 0, ::cadui::thunk::activate<&ThisClass::OnActivate>},
#define ON_WM_DESTROY() {WM_DESTROY, 0, 0, 0, ::cadui::thunk::plain<&ThisClass::OnDestroy>},
#define ON_WM_PAINT() {WM_PAINT, 0, 0, 0, ::cadui::thunk::plain<&ThisClass::OnPaint>},
#define ON_WM_CLOSE() {WM_CLOSE, 0, 0, 0, ::cadui::thunk::plain<&ThisClass::OnClose>},
#define ON_WM_SYSCOMMAND() {WM_SYSCOMMAND, 0, 0, 0, ::cadui::thunk::sysCommand<&ThisClass::OnSysCommand>},
#define ON_WM_QUERYDRAGICON() \
    {WM_QUERYDRAGICON, 0, 0, 0, ::cadui::thunk::queryDragIcon<&ThisClass::OnQueryDragIcon>},
// Any message, user messages included: LRESULT handler(WPARAM, LPARAM).
#define ON_MESSAGE(messageId, memberFxn) \
    {static_cast<UINT>(messageId), 0, 0, 0, ::cadui::thunk::anyMessage<&ThisClass::memberFxn>},
