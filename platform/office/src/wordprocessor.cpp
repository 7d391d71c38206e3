// The word processor's objects, each an IDispatch whose members are a table of dispatch ids: the
// application, its documents, a document's paragraphs and tables, ranges (a place where text goes: the end
// of a document or a table's cell), the words of a range, fonts, tables and cells.
#include "cadoffice/wordprocessor.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document.h"
#include "internal.h"

namespace cadoffice::wordprocessor {

namespace {

namespace fs = std::filesystem;

// A document as the application holds it. Its name is either the one Add gives it or the absolute
// path of its last successful save.
struct DocumentModel {
    std::string fullName;
    // The body starts as one empty paragraph, so it ends in a paragraph from the start. Nothing
    // here ever shortens it below one block, so body.size() - 1 is always a valid index.
    Flow body{Paragraph{}};
    // An InsertAfter at the document's end stores its range's font here. A range made later at the
    // end starts from this font, so consecutive ranges at the end carry the font on.
    Font endFont;  // of the text that goes at the end
};

// One running application's state, shared through shared_ptr by every object made for it. Invoke
// compares an object's pointer with state().running to tell whether the object still belongs to
// the application that runs.
struct ApplicationModel {
    bool visible = false;
    // In the order they were added. Close erases a document from here, and isOpen looks here by
    // pointer identity.
    std::vector<std::shared_ptr<DocumentModel>> documents;
    // Close never decrements this, so names are not reused. After Add, Add and then Close of the
    // first, the next Add is named "Document3".
    int added = 0;  // documents added so far, which names the next one
};

// Process-wide state behind every object and every function of this file.
struct State {
    bool installed = true;
    // Null while no application runs.
    std::shared_ptr<ApplicationModel> running;
    // One entry per Invoke on any object, recorded before the call is checked. Refused calls
    // therefore appear too, marked failed.
    std::vector<Call> journal;
    // Every Invoke counts it down, on any object. With 3, the third call from then on fails with
    // DISP_E_EXCEPTION before any other check, and the count then stays at 0.
    int failIn = 0;  // the call that fails, counted down; 0: none
    // Raised by each construction and AddRef and lowered by each Release, so it counts the
    // references still held across all objects. It is zero when every reference handed out has
    // been released.
    int references = 0;
};

// A function-local static, made on first use and kept for the life of the process.
State& state() {
    static State s;
    return s;
}

// Why a call cannot be carried out: a failure code, the word processor's own words when it raises an
// exception, and the argument at fault (its index first to last).
struct Refusal {
    // The HRESULT Invoke returns. For DISP_E_EXCEPTION, the description also goes into the
    // caller's EXCEPINFO.
    HRESULT code;
    std::string description;
    // A position in rgvarg, which counts from the last argument, as Arguments::index gives it.
    std::optional<unsigned> argument;
};

// Thrown from within member code and caught in Invoke, which turns it into DISP_E_EXCEPTION with
// this text.
[[noreturn]] void refuse(const std::string& description) {
    throw Refusal{DISP_E_EXCEPTION, description, std::nullopt};
}

// For an index out of range in Documents' item or a table's Cell.
constexpr char kNoSuchMember[] = "The requested member of the collection does not exist.";
// For any object whose document has been closed.
constexpr char kDeleted[] = "The object has been deleted.";

// Uses %g, so six significant digits: 10.5 gives "10.5" and 1234567 gives "1.23457e+06".
std::string formatNumber(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

class Object;
std::string kindOf(IDispatch* object);

// The journal's text for one argument. A VT_BYREF|VT_VARIANT gets a leading "&" before the variant
// it points at.
std::string describe(const VARIANT& v) {
    if (v.vt == (VT_BYREF | VT_VARIANT)) return "&" + (v.pvarVal != nullptr ? describe(*v.pvarVal) : "null");
    switch (v.vt) {
        case VT_EMPTY:
            return "EMPTY";
        case VT_I2:
            return "I2 " + std::to_string(v.iVal);
        case VT_I4:
            return "I4 " + std::to_string(v.lVal);
        case VT_R4:
            return "R4 " + formatNumber(v.fltVal);
        case VT_R8:
            return "R8 " + formatNumber(v.dblVal);
        case VT_BOOL:
            return std::string("BOOL ") + (v.boolVal != VARIANT_FALSE ? "true" : "false");
        case VT_ERROR: {
            char text[24];
            std::snprintf(text, sizeof text, "ERROR 0x%08X", static_cast<unsigned>(v.scode));
            return text;
        }
        case VT_BSTR: {
            std::string text = "BSTR \"";
            // bstrVal is walked as narrow chars up to the first NUL. A null BSTR shows as empty
            // quotes, and a BSTR holding a"b shows as BSTR "a\"b".
            for (const char* c = v.bstrVal; c != nullptr && *c != '\0'; ++c) {
                if (*c == '\n')
                    text += "\\n";
                else if (*c == '"' || *c == '\\')
                    text += std::string("\\") + *c;
                else
                    text += *c;
            }
            return text + "\"";
        }
        case VT_DISPATCH:
            // kindOf names the kind of this file's objects, and "?" stands for any other
            // IDispatch.
            return "DISPATCH " + (v.pdispVal != nullptr ? kindOf(v.pdispVal) : std::string("null"));
        default:
            // Any other type shows as its raw vt number.
            return "VT " + std::to_string(v.vt);
    }
}

// Flags other than the four listed, such as DISPATCH_PROPERTYPUTREF, show as their number.
std::string kindText(std::uint16_t flags) {
    switch (flags) {
        case DISPATCH_METHOD:
            return "method";
        case DISPATCH_PROPERTYGET:
            return "get";
        case DISPATCH_PROPERTYPUT:
            return "put";
        case DISPATCH_METHOD | DISPATCH_PROPERTYGET:
            return "method/get";
        default:
            return "flags " + std::to_string(flags);
    }
}

// The arguments of one call, first to last, pointers to variants followed.
class Arguments {
public:
    // rgvarg holds arguments last to first, so the loop reverses it. For a put, rgvarg[0] is the
    // value and is kept apart, out of m_values. With rgvarg = [c, b, a], a method sees a, b, c. A
    // put with cArgs 2 sees rgvarg[1] as argument 0, with rgvarg[0] as its value.
    Arguments(const DISPPARAMS& parameters, bool put) {
        const unsigned named = put ? 1 : 0;
        // The count includes a put's value, so index() maps a position back into rgvarg for puts
        // as well.
        m_count = parameters.cArgs;
        for (unsigned i = parameters.cArgs; i-- > named;) m_values.push_back(&parameters.rgvarg[i]);
        if (put && parameters.cArgs > 0) m_value = &parameters.rgvarg[0];
    }

    std::size_t size() const { return m_values.size(); }
    // Refuses a call with fewer than `required` or more than `most` arguments.
    void expect(std::size_t required, std::size_t most) const {
        // Too many arguments is checked before any missing one. A missing required argument is
        // reported with its rgvarg position.
        if (size() > most) throw Refusal{DISP_E_BADPARAMCOUNT, "", std::nullopt};
        for (std::size_t i = 0; i < required; ++i)
            if (!given(i)) throw Refusal{DISP_E_PARAMNOTOPTIONAL, "", index(i)};
    }
    // An argument counts as absent past the end, as VT_EMPTY, or as VT_ERROR with
    // DISP_E_PARAMNOTFOUND, which callers pass for a skipped optional argument.
    bool given(std::size_t i) const {
        if (i >= size()) return false;
        const VARIANT& v = at(i);
        return !(v.vt == VT_ERROR && v.scode == DISP_E_PARAMNOTFOUND) && v.vt != VT_EMPTY;
    }
    // Does no bounds check: i must be below size(), which callers ensure through expect or given
    // first.
    const VARIANT& at(std::size_t i) const { return followed(*m_values[i]); }
    const VARIANT& value() const {
        // Only a put has a value. Invoke also lets a put through with one named argument but cArgs
        // 0, which ends here.
        if (m_value == nullptr) throw Refusal{DISP_E_PARAMNOTFOUND, "", std::nullopt};
        return followed(*m_value);
    }

    std::int32_t integer(std::size_t i) const { return integer(at(i), index(i)); }
    // There is no coercion from strings. A VARIANT_TRUE gives -1. A real passes only when it is
    // whole and fits: R8 3.0 gives 3, while 3.5 is refused.
    std::int32_t integer(const VARIANT& v, unsigned where) const {
        switch (v.vt) {
            case VT_I2:
                return v.iVal;
            case VT_I4:
                return v.lVal;
            case VT_BOOL:
                return v.boolVal;
            case VT_R4:
                return whole(v.fltVal, where);
            case VT_R8:
                return whole(v.dblVal, where);
            default:
                throw Refusal{DISP_E_TYPEMISMATCH, "", where};
        }
    }
    // Unlike integer, this refuses VT_BOOL.
    double real(const VARIANT& v, unsigned where) const {
        switch (v.vt) {
            case VT_I2:
                return v.iVal;
            case VT_I4:
                return v.lVal;
            case VT_R4:
                return v.fltVal;
            case VT_R8:
                return v.dblVal;
            default:
                throw Refusal{DISP_E_TYPEMISMATCH, "", where};
        }
    }
    std::string text(std::size_t i) const {
        const VARIANT& v = at(i);
        if (v.vt != VT_BSTR) throw Refusal{DISP_E_TYPEMISMATCH, "", index(i)};
        // A null BSTR reads as an empty string.
        return v.bstrVal != nullptr ? v.bstrVal : "";
    }
    IDispatch* object(std::size_t i) const {
        const VARIANT& v = at(i);
        if (v.vt != VT_DISPATCH || v.pdispVal == nullptr) throw Refusal{DISP_E_TYPEMISMATCH, "", index(i)};
        // The pointer is borrowed for the call: no reference is added.
        return v.pdispVal;
    }
    // Where the value of a put sits in rgvarg.
    static constexpr unsigned kValue = 0;

private:
    // Follows one level only. A byref with a null pointer is returned as it is, so its vt fails
    // every type check.
    static const VARIANT& followed(const VARIANT& v) {
        return v.vt == (VT_BYREF | VT_VARIANT) && v.pvarVal != nullptr ? *v.pvarVal : v;
    }
    static std::int32_t whole(double value, unsigned where) {
        // NaN fails the first test and infinities the second. -2147483648.0 is refused as well,
        // because its magnitude exceeds 2147483647.
        if (value != std::floor(value) || std::fabs(value) > 2147483647.0)
            throw Refusal{DISP_E_TYPEMISMATCH, "", where};
        return static_cast<std::int32_t>(value);
    }
    // For three arguments, position 0 maps to rgvarg[2].
    unsigned index(std::size_t i) const { return m_count - 1 - static_cast<unsigned>(i); }

    std::vector<const VARIANT*> m_values;
    const VARIANT* m_value = nullptr;
    unsigned m_count = 0;
};

// The result of a get or a method.
void give(VARIANT* result, VARIANT value) {
    // The caller owns the value given. With nowhere to put it, the value is cleared instead, which
    // for a new object releases the one reference it was made with.
    if (result != nullptr)
        *result = value;
    else
        VariantClear(&value);
}

// An object of the word processor: counted references, and the calls of its kind's table of members.
class Object : public IDispatch {
public:
    // Starts with one reference, the one handed to whoever receives the new object, and counts it
    // in state().references.
    explicit Object(const char* kind, std::shared_ptr<ApplicationModel> application)
        : m_kind(kind), m_application(std::move(application)) {
        ++state().references;
    }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const char* kind() const { return m_kind; }

    // Both interfaces answer with the same pointer and one added reference.
    HRESULT QueryInterface(REFIID iid, void** object) override {
        if (object == nullptr) return E_POINTER;
        if (iid != IID_IUnknown && iid != IID_IDispatch) {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        *object = static_cast<IDispatch*>(this);
        return S_OK;
    }
    std::uint32_t AddRef() override {
        ++state().references;
        return ++m_count;
    }
    std::uint32_t Release() override {
        --state().references;
        const std::uint32_t left = --m_count;
        // The destructor is protected, so deleting here is the only way an object ends.
        if (left == 0) delete this;
        return left;
    }

    // Checks run in a fixed order: log, clear the result, count down failIn, the interface id, the
    // connection, named arguments, and then dispatch. Any Refusal thrown by member code becomes
    // the returned HRESULT.
    HRESULT Invoke(DISPID member, REFIID iid, LCID, std::uint16_t flags, DISPPARAMS* parameters,
                   VARIANT* result, EXCEPINFO* exception, unsigned* argumentError) final {
        // Stands in for null parameters: zero arguments and no named ones.
        static DISPPARAMS none;
        const DISPPARAMS& given = parameters != nullptr ? *parameters : none;
        // Only the exact flag counts as a put. Any other flags go down the non-put path, where a
        // put member never answers them.
        const bool put = flags == DISPATCH_PROPERTYPUT;
        Call call{m_kind, member, kindText(flags), {}, false};
        // Logged first to last, so a put's value comes last.
        for (unsigned i = given.cArgs; i-- > 0;) call.arguments.push_back(describe(given.rgvarg[i]));
        State& s = state();
        s.journal.push_back(call);
        // Fills EXCEPINFO only for DISP_E_EXCEPTION, with scode E_FAIL. It sets argumentError only
        // when the refusal names an argument.
        const auto fail = [&](const Refusal& refusal) {
            s.journal.back().failed = true;
            if (refusal.code == DISP_E_EXCEPTION && exception != nullptr) {
                exception->wCode = 0;
                exception->bstrSource = SysAllocString(kProgId);
                exception->bstrDescription = SysAllocString(refusal.description.c_str());
                exception->scode = E_FAIL;
            }
            if (refusal.argument && argumentError != nullptr) *argumentError = *refusal.argument;
            return refusal.code;
        };
        // Initialised before any check, so every failure leaves the result empty.
        if (result != nullptr) VariantInit(result);
        // With failIn at 1, the very next Invoke fails here.
        if (s.failIn > 0 && --s.failIn == 0)
            return fail(Refusal{DISP_E_EXCEPTION, kRefusedCall, std::nullopt});
        if (iid != IID_NULL) return fail(Refusal{DISP_E_UNKNOWNINTERFACE, "", std::nullopt});
        // Objects outlive their application. After quit(), or after quit() followed by a new
        // startApplication(), they hold a different model and get RPC_E_DISCONNECTED.
        if (m_application != s.running) return fail(Refusal{RPC_E_DISCONNECTED, "", std::nullopt});
        // A put must name exactly one argument, DISPID_PROPERTYPUT: its value.
        if (put && (given.cNamedArgs != 1 || given.rgdispidNamedArgs == nullptr ||
                    given.rgdispidNamedArgs[0] != DISPID_PROPERTYPUT))
            return fail(Refusal{DISP_E_PARAMNOTFOUND, "", std::nullopt});
        // Methods and gets take positional arguments only.
        if (!put && given.cNamedArgs != 0) return fail(Refusal{DISP_E_PARAMNOTFOUND, "", std::nullopt});
        try {
            const Arguments arguments(given, put);
            if (!call_(member, flags, arguments, result))
                return fail(Refusal{DISP_E_MEMBERNOTFOUND, "", std::nullopt});
        } catch (const Refusal& refusal) {
            // Drops anything a member gave before it threw.
            if (result != nullptr) VariantClear(result);
            return fail(refusal);
        }
        return S_OK;
    }

protected:
    ~Object() override = default;

    // Carries out the member's call; false when the kind has no such member for this kind of call.
    virtual bool call_(DISPID member, std::uint16_t flags, const Arguments& arguments, VARIANT* result) = 0;

    // The model this object was made for, which need not be the one running now.
    const std::shared_ptr<ApplicationModel>& application() const { return m_application; }

private:
    const char* m_kind;
    std::shared_ptr<ApplicationModel> m_application;
    // The reference the object is made with.
    std::uint32_t m_count = 1;
};

std::string kindOf(IDispatch* object) {
    // Only this file's objects are Objects. Any other IDispatch gives null here.
    const auto* ours = dynamic_cast<Object*>(object);
    return ours != nullptr ? ours->kind() : "?";
}

// One member of a kind's table: its dispatch id, the calls it answers and what it does.
template <class Self>
struct Member {
    // The same id may appear twice in a table, once as a get and once as a put.
    DISPID id;
    // The DISPATCH_ flags this member answers.
    std::uint16_t kinds;
    std::function<void(Self&, const Arguments&, VARIANT*)> run;
};

// Runs the first entry whose id matches and which answers the flags. A put matches only put
// members, while other flags match any shared bit, except on put-only members. Font size (141,
// GET) answers GET or METHOD|GET but not METHOD alone. Documents' item (0, METHOD|GET) answers all
// three.
template <class Self>
bool callMember(Self& self, const std::vector<Member<Self>>& members, DISPID id, std::uint16_t flags,
                const Arguments& arguments, VARIANT* result) {
    for (const Member<Self>& member : members) {
        const bool answers = flags == DISPATCH_PROPERTYPUT
                                 ? member.kinds == DISPATCH_PROPERTYPUT
                                 : (member.kinds & flags) != 0 && member.kinds != DISPATCH_PROPERTYPUT;
        if (member.id != id || !answers) continue;
        member.run(self, arguments, result);
        return true;
    }
    return false;
}

// Each kind supplies a static members() table, which call_ searches for every Invoke on that kind.
template <class Self>
class Kind : public Object {
public:
    using Object::Object;

protected:
    bool call_(DISPID member, std::uint16_t flags, const Arguments& arguments, VARIANT* result) override {
        return callMember(static_cast<Self&>(*this), Self::members(), member, flags, arguments, result);
    }
};

// Passes on the new object's initial reference without adding one.
VARIANT objectValue(Object* object) {
    VARIANT v;
    v.vt = VT_DISPATCH;
    v.pdispVal = object;
    return v;
}

// ---------------------------------------------------------------------------------------------------------

// Where a range puts its text.
struct Place {
    // Keeps the model alive even after the document closes; isOpen decides whether it may still be
    // used.
    std::shared_ptr<DocumentModel> document;
    std::shared_ptr<Table> table;  // null: the end of the document
    // Numbered from 1, and used only with a table.
    int row = 0, column = 0;
    // cell() does no bounds check. TableObject checks row and column before it makes a Place in a
    // cell.
    Flow& flow() const { return table ? table->cell(row, column) : document->body; }
    // A cell takes its table's font, and the document's end takes endFont.
    Font font() const { return table ? table->font : document->endFont; }
};

// Compares pointers, so a closed document is never open again, even if another document has the
// same name.
bool isOpen(const ApplicationModel& application, const std::shared_ptr<DocumentModel>& document) {
    for (const auto& open : application.documents)
        if (open == document) return true;
    return false;
}

// A base for objects tied to one document: document() throws kDeleted once the document has
// closed.
class DocumentPart {
public:
    DocumentPart(std::shared_ptr<DocumentModel> document) : m_document(std::move(document)) {}

protected:
    // The document, while it is open.
    DocumentModel& document(const ApplicationModel& application) const {
        if (!isOpen(application, m_document)) refuse(kDeleted);
        return *m_document;
    }
    std::shared_ptr<DocumentModel> m_document;
};

// Shares its Font with the range that gave it. Setting size or bold here therefore changes the
// font that range's InsertAfter writes with.
class FontObject : public Kind<FontObject> {
public:
    FontObject(std::shared_ptr<ApplicationModel> application, std::shared_ptr<Font> font)
        : Kind("Font", std::move(application)), m_font(std::move(font)) {}

    static const std::vector<Member<FontObject>>& members() {
        static const std::vector<Member<FontObject>> table{
            {141, DISPATCH_PROPERTYGET,
             [](FontObject& self, const Arguments& a, VARIANT* result) {
                 a.expect(0, 0);
                 // Given back as a float, so 10.5 reads back unchanged.
                 give(result, Float(static_cast<float>(self.m_font->size)));
             }},
            {141, DISPATCH_PROPERTYPUT,
             [](FontObject& self, const Arguments& a, VARIANT*) {
                 const double size = a.real(a.value(), Arguments::kValue);
                 // Accepts 1 to 1638 points inclusive. NaN fails the test and is refused.
                 if (!(size >= 1 && size <= 1638)) refuse("The size is out of range.");
                 self.m_font->size = size;
             }},
            {130, DISPATCH_PROPERTYGET,
             [](FontObject& self, const Arguments& a, VARIANT* result) {
                 a.expect(0, 0);
                 // True reads as -1 and false as 0.
                 give(result, Long(self.m_font->bold ? -1 : 0));
             }},
            {130, DISPATCH_PROPERTYPUT,
             [](FontObject& self, const Arguments& a, VARIANT*) {
                 // Any nonzero integer sets bold, whether a BOOL VARIANT_TRUE or R8 1.0. R8 0.5 is
                 // refused as not whole.
                 self.m_font->bold = a.integer(a.value(), Arguments::kValue) != 0;
             }},
        };
        return table;
    }

private:
    std::shared_ptr<Font> m_font;
};

class RangeObject;

// Holds only a copy of its range's place, not the range's font.
class WordsObject : public Kind<WordsObject> {
public:
    WordsObject(std::shared_ptr<ApplicationModel> application, Place place)
        : Kind("Words", std::move(application)), m_place(std::move(place)) {}
    static const std::vector<Member<WordsObject>>& members();

private:
    Place m_place;
};

// Each range copies its place's font once, when it is made. Words, Font and InsertAfter all refuse
// once the document has closed.
class RangeObject : public Kind<RangeObject>, DocumentPart {
public:
    RangeObject(std::shared_ptr<ApplicationModel> application, Place place)
        : Kind("Range", std::move(application)),
          DocumentPart(place.document),
          m_place(std::move(place)),
          m_font(std::make_shared<Font>(m_place.font())) {}

    const Place& place() const { return m_place; }

    static const std::vector<Member<RangeObject>>& members() {
        static const std::vector<Member<RangeObject>> table{
            {51, DISPATCH_PROPERTYGET,
             [](RangeObject& self, const Arguments& a, VARIANT* result) {
                 a.expect(0, 0);
                 // Called only to refuse when the document has closed.
                 self.document(*self.application());
                 give(result, objectValue(new WordsObject(self.application(), self.m_place)));
             }},
            {5, DISPATCH_PROPERTYGET,
             [](RangeObject& self, const Arguments& a, VARIANT* result) {
                 a.expect(0, 0);
                 self.document(*self.application());
                 // Each Font get makes a new object, but all of them share this range's one Font.
                 give(result, objectValue(new FontObject(self.application(), self.m_font)));
             }},
            // InsertAfter: the text goes at the range's place in the range's font.
            {104, DISPATCH_METHOD,
             [](RangeObject& self, const Arguments& a, VARIANT*) {
                 a.expect(1, 1);
                 // The text is type-checked before the document's state, so a wrong argument type
                 // is reported first.
                 const std::string text = a.text(0);
                 DocumentModel& document = self.document(*self.application());
                 // Line breaks start new paragraphs. With "a\nb", the run "a" ends the last
                 // paragraph and "b" begins a new one.
                 insertAtEnd(self.m_place.flow(), text, *self.m_font);
                 // Only the document's end carries the font on. Text put into a cell leaves the
                 // table's font as it was.
                 if (!self.m_place.table) document.endFont = *self.m_font;
             }},
        };
        return table;
    }

private:
    Place m_place;
    std::shared_ptr<Font> m_font;
};

const std::vector<Member<WordsObject>>& WordsObject::members() {
    static const std::vector<Member<WordsObject>> table{
        {2, DISPATCH_PROPERTYGET,
         [](WordsObject&, const Arguments& a, VARIANT* result) {
             a.expect(0, 0);
             // A range here always counts as one word.
             give(result, Long(1));
         }},
        // The last word of a range at a place is the place itself, where the next text goes.
        {4, DISPATCH_PROPERTYGET,
         [](WordsObject& self, const Arguments& a, VARIANT* result) {
             a.expect(0, 0);
             // Words has no DocumentPart, so it checks whether the document is open itself.
             if (!isOpen(*self.application(), self.m_place.document)) refuse(kDeleted);
             // The new range takes the place's font as it stands now. If a range was made bold but
             // wrote nothing, its Words' Last gives a range in endFont, not in bold.
             give(result, objectValue(new RangeObject(self.application(), self.m_place)));
         }},
    };
    return table;
}

// Remembers the block index that was last when it was made. Its Range stays available only while
// that index is still the last.
class ParagraphObject : public Kind<ParagraphObject>, DocumentPart {
public:
    ParagraphObject(std::shared_ptr<ApplicationModel> application, std::shared_ptr<DocumentModel> document,
                    std::size_t index)
        : Kind("Paragraph", std::move(application)), DocumentPart(std::move(document)), m_index(index) {}

    static const std::vector<Member<ParagraphObject>>& members() {
        static const std::vector<Member<ParagraphObject>> table{
            {0, DISPATCH_PROPERTYGET,
             [](ParagraphObject& self, const Arguments& a, VARIANT* result) {
                 a.expect(0, 0);
                 const DocumentModel& document = self.document(*self.application());
                 // The index counts tables too. Adding a table lengthens the body, so older
                 // paragraph objects refuse after it.
                 if (self.m_index + 1 != document.body.size())
                     refuse("Only the last paragraph's range is available here.");
                 give(result,
                      objectValue(new RangeObject(self.application(), Place{self.m_document, {}, 0, 0})));
             }},
        };
        return table;
    }

private:
    std::size_t m_index;  // in the document's body
};

class ParagraphsObject : public Kind<ParagraphsObject>, DocumentPart {
public:
    ParagraphsObject(std::shared_ptr<ApplicationModel> application, std::shared_ptr<DocumentModel> document)
        : Kind("Paragraphs", std::move(application)), DocumentPart(std::move(document)) {}

    static const std::vector<Member<ParagraphsObject>>& members() {
        static const std::vector<Member<ParagraphsObject>> table{
            {2, DISPATCH_PROPERTYGET,
             [](ParagraphsObject& self, const Arguments& a, VARIANT* result) {
                 // Counts top-level paragraphs only, not those in cells: [P, T, P] gives 2.
                 a.expect(0, 0);
                 std::int32_t count = 0;
                 for (const Block& block : self.document(*self.application()).body)
                     count += std::holds_alternative<Paragraph>(block);
                 give(result, Long(count));
             }},
            {4, DISPATCH_PROPERTYGET,
             [](ParagraphsObject& self, const Arguments& a, VARIANT* result) {
                 a.expect(0, 0);
                 const DocumentModel& document = self.document(*self.application());
                 // The last block is always a paragraph, so this is the paragraph where text at
                 // the end goes.
                 give(result, objectValue(new ParagraphObject(self.application(), self.m_document,
                                                              document.body.size() - 1)));
             }},
        };
        return table;
    }
};

// Trusts its Place's row and column, which TableObject checked before making it.
class CellObject : public Kind<CellObject> {
public:
    CellObject(std::shared_ptr<ApplicationModel> application, Place place)
        : Kind("Cell", std::move(application)), m_place(std::move(place)) {}

    static const std::vector<Member<CellObject>>& members() {
        static const std::vector<Member<CellObject>> table{
            {0, DISPATCH_PROPERTYGET,
             [](CellObject& self, const Arguments& a, VARIANT* result) {
                 a.expect(0, 0);
                 if (!isOpen(*self.application(), self.m_place.document)) refuse(kDeleted);
                 give(result, objectValue(new RangeObject(self.application(), self.m_place)));
             }},
        };
        return table;
    }

private:
    Place m_place;
};

// Holds its document directly rather than through DocumentPart, so Cell checks isOpen itself.
class TableObject : public Kind<TableObject> {
public:
    TableObject(std::shared_ptr<ApplicationModel> application, std::shared_ptr<DocumentModel> document,
                std::shared_ptr<Table> table)
        : Kind("Table", std::move(application)), m_document(std::move(document)), m_table(std::move(table)) {}

    static const std::vector<Member<TableObject>>& members() {
        static const std::vector<Member<TableObject>> table{
            {17, DISPATCH_METHOD,
             [](TableObject& self, const Arguments& a, VARIANT* result) {
                 a.expect(2, 2);
                 // Both numbers are read before the open check, so type errors are reported first.
                 const std::int32_t row = a.integer(0);
                 const std::int32_t column = a.integer(1);
                 if (!isOpen(*self.application(), self.m_document)) refuse(kDeleted);
                 // Bounds are 1-based: in a 2×3 table, Cell(3, 1) is refused.
                 if (row < 1 || row > self.m_table->rows || column < 1 || column > self.m_table->columns)
                     refuse(kNoSuchMember);
                 give(result, objectValue(new CellObject(self.application(),
                                                         Place{self.m_document, self.m_table, row, column})));
             }},
        };
        return table;
    }

private:
    std::shared_ptr<DocumentModel> m_document;
    std::shared_ptr<Table> m_table;
};

class TablesObject : public Kind<TablesObject>, DocumentPart {
public:
    TablesObject(std::shared_ptr<ApplicationModel> application, std::shared_ptr<DocumentModel> document)
        : Kind("Tables", std::move(application)), DocumentPart(std::move(document)) {}

    static const std::vector<Member<TablesObject>>& members() {
        static const std::vector<Member<TablesObject>> table{
            {2, DISPATCH_PROPERTYGET,
             [](TablesObject& self, const Arguments& a, VARIANT* result) {
                 a.expect(0, 0);
                 std::int32_t count = 0;
                 // Counts top-level tables only. Add refuses ranges in cells, so no table can sit
                 // in a cell here.
                 for (const Block& block : self.document(*self.application()).body)
                     count += std::holds_alternative<std::shared_ptr<Table>>(block);
                 give(result, Long(count));
             }},
            // Add(Range, NumRows, NumColumns[, DefaultTableBehavior, AutoFitBehavior]): a table at the end of
            // the document, its cells taking the range's font.
            {4, DISPATCH_METHOD,
             [](TablesObject& self, const Arguments& a, VARIANT* result) {
                 a.expect(3, 5);
                 // A range from another implementation, or an object of another kind, gives null
                 // and is refused below.
                 auto* range = dynamic_cast<RangeObject*>(a.object(0));
                 const std::int32_t rows = a.integer(1);
                 const std::int32_t columns = a.integer(2);
                 DocumentModel& document = self.document(*self.application());
                 // Refuses a range in a cell, or one from a different document.
                 if (range == nullptr || range->place().document != self.m_document || range->place().table)
                     refuse("A table goes at the end of its own document here.");
                 // Allows 1 to 32767 rows and 1 to 63 columns.
                 if (rows < 1 || rows > 32767 || columns < 1 || columns > 63)
                     refuse("The number of rows or columns is out of range.");
                 // The cells take the place's font, which is endFont at the document's end.
                 // Changes made through the range's Font object since it was made do not reach the
                 // table.
                 auto added = std::make_shared<Table>(rows, columns, range->place().font());
                 // In a new document, [P{}] becomes [T, P{}]. After InsertAfter "x", [P{x}]
                 // becomes [P{x}, T, P{}].
                 addTableAtEnd(document.body, added);
                 give(result, objectValue(new TableObject(self.application(), self.m_document, added)));
             }},
        };
        return table;
    }
};

// Falls back to the path as given when it cannot be made absolute. With /work as the current
// directory, "out/./a.docx" becomes "/work/out/a.docx".
std::string absolutePath(const std::string& path) {
    std::error_code ec;
    const fs::path full = fs::absolute(fs::path(path), ec);
    return ec ? path : full.lexically_normal().string();
}

class DocumentObject : public Kind<DocumentObject>, DocumentPart {
public:
    DocumentObject(std::shared_ptr<ApplicationModel> application, std::shared_ptr<DocumentModel> document)
        : Kind("Document", std::move(application)), DocumentPart(std::move(document)) {}

    static const std::vector<Member<DocumentObject>>& members() {
        static const std::vector<Member<DocumentObject>> table{
            {29, DISPATCH_PROPERTYGET,
             [](DocumentObject& self, const Arguments& a, VARIANT* result) {
                 a.expect(0, 0);
                 // The name Add gave, or the absolute path of the last successful save.
                 give(result, Text(SysAllocString(self.document(*self.application()).fullName.c_str())));
             }},
            {16, DISPATCH_PROPERTYGET,
             [](DocumentObject& self, const Arguments& a, VARIANT* result) {
                 a.expect(0, 0);
                 self.document(*self.application());
                 give(result, objectValue(new ParagraphsObject(self.application(), self.m_document)));
             }},
            {6, DISPATCH_PROPERTYGET,
             [](DocumentObject& self, const Arguments& a, VARIANT* result) {
                 a.expect(0, 0);
                 self.document(*self.application());
                 give(result, objectValue(new TablesObject(self.application(), self.m_document)));
             }},
            // SaveAs(FileName[, FileFormat, LockComments, Password, AddToRecentFiles, WritePassword,
            // ReadOnlyRecommended, EmbedTrueTypeFonts, SaveNativePictureFormat, SaveFormsData,
            // SaveAsAOCELetter]): the word processor's own format, whatever the name ends in.
            {102, DISPATCH_METHOD,
             [](DocumentObject& self, const Arguments& a, VARIANT*) {
                 // Only the file name is required, and at most eleven arguments may be given.
                 a.expect(1, 11);
                 const std::string path = absolutePath(a.text(0));
                 DocumentModel& document = self.document(*self.application());
                 // Only 0, 12 and 16 are accepted; the body is always written the same way.
                 if (a.given(1)) {
                     const std::int32_t format = a.integer(1);
                     if (format != 0 && format != 12 && format != 16)
                         refuse("This format is not available here.");
                 }
                 // Positions 3 and 5 are refused when they hold non-empty text. A non-string there
                 // is refused as a type mismatch.
                 for (const std::size_t password : {std::size_t{3}, std::size_t{5}})
                     if (a.given(password) && !a.text(password).empty())
                         refuse("Passwords are not available here.");
                 // The new path is compared with the names of the other open documents. This
                 // document keeps its own name and may save over it.
                 for (const auto& other : self.application()->documents)
                     if (other != self.m_document && other->fullName == path)
                         refuse("The file is open in another document: " + path);
                 std::string error;
                 // A failed write leaves the name unchanged; the refusal carries writeDocx's
                 // reason.
                 if (!writeDocx(document.body, path, error))
                     refuse("The document cannot be saved as " + path + ": " + error);
                 // Renamed only after the file is written.
                 document.fullName = path;
             }},
            // Close([SaveChanges, OriginalFormat, RouteDocument]): 0 closes without saving; a document
            // with a name saves itself there first otherwise.
            {1105, DISPATCH_METHOD,
             [](DocumentObject& self, const Arguments& a, VARIANT*) {
                 a.expect(0, 3);
                 DocumentModel& document = self.document(*self.application());
                 // An absent SaveChanges, or 0, closes without saving. Close(-1) saves first.
                 const bool save = a.given(0) && a.integer(0) != 0;
                 if (save) {
                     std::string error;
                     // Tells a saved path from a name Add gave: "Document1" has no parent, so the
                     // close is refused and the document stays open.
                     if (!fs::path(document.fullName).has_parent_path())
                         refuse("The document has no file to be saved in.");
                     if (!writeDocx(document.body, document.fullName, error))
                         refuse("The document cannot be saved as " + document.fullName + ": " + error);
                 }
                 // From here on, every object of this document refuses with kDeleted. The model
                 // lives on only while those objects hold it.
                 std::erase(self.application()->documents, self.m_document);
             }},
        };
        return table;
    }
};

class DocumentsObject : public Kind<DocumentsObject> {
public:
    explicit DocumentsObject(std::shared_ptr<ApplicationModel> application)
        : Kind("Documents", std::move(application)) {}

    static const std::vector<Member<DocumentsObject>>& members() {
        static const std::vector<Member<DocumentsObject>> table{
            {2, DISPATCH_PROPERTYGET,
             [](DocumentsObject& self, const Arguments& a, VARIANT* result) {
                 a.expect(0, 0);
                 give(result, Long(static_cast<std::int32_t>(self.application()->documents.size())));
             }},
            {0, DISPATCH_METHOD | DISPATCH_PROPERTYGET,
             [](DocumentsObject& self, const Arguments& a, VARIANT* result) {
                 a.expect(1, 1);
                 const std::int32_t index = a.integer(0);
                 const auto& documents = self.application()->documents;
                 // Numbered from 1: item 0 is refused.
                 if (index < 1 || static_cast<std::size_t>(index) > documents.size()) refuse(kNoSuchMember);
                 give(result, objectValue(new DocumentObject(self.application(), documents[index - 1])));
             }},
            // Add([Template, NewTemplate, DocumentType, Visible]): a new empty document.
            {11, DISPATCH_METHOD,
             [](DocumentsObject& self, const Arguments& a, VARIANT* result) {
                 a.expect(0, 4);
                 // A non-empty Template is refused. A nonzero NewTemplate is refused after it.
                 if (a.given(0) && !a.text(0).empty()) refuse("Templates are not available here.");
                 if (a.given(1) && a.integer(1) != 0) refuse("Templates are not available here.");
                 auto document = std::make_shared<DocumentModel>();
                 // The counter is raised before use, so the first document is "Document1".
                 document->fullName = "Document" + std::to_string(++self.application()->added);
                 self.application()->documents.push_back(document);
                 give(result, objectValue(new DocumentObject(self.application(), document)));
             }},
        };
        return table;
    }
};

class ApplicationObject : public Kind<ApplicationObject> {
public:
    explicit ApplicationObject(std::shared_ptr<ApplicationModel> application)
        : Kind("Application", std::move(application)) {}

    static const std::vector<Member<ApplicationObject>>& members() {
        static const std::vector<Member<ApplicationObject>> table{
            {23, DISPATCH_PROPERTYGET,
             [](ApplicationObject& self, const Arguments& a, VARIANT* result) {
                 a.expect(0, 0);
                 give(result, Bool(self.application()->visible));
             }},
            {23, DISPATCH_PROPERTYPUT,
             [](ApplicationObject& self, const Arguments& a, VARIANT*) {
                 // Any nonzero integer makes it visible.
                 self.application()->visible = a.integer(a.value(), Arguments::kValue) != 0;
             }},
            {6, DISPATCH_PROPERTYGET,
             [](ApplicationObject& self, const Arguments& a, VARIANT* result) {
                 a.expect(0, 0);
                 // A new collection object on each get; every one reads the same model.
                 give(result, objectValue(new DocumentsObject(self.application())));
             }},
        };
        return table;
    }
};

}  // namespace

// ---------------------------------------------------------------------------------------------------------

IDispatch* runningApplication() {
    const std::shared_ptr<ApplicationModel>& running = state().running;
    // The caller receives the object's one reference.
    return running ? new ApplicationObject(running) : nullptr;
}

IDispatch* startApplication() {
    // Reuses the running model, so objects from before and after share its documents.
    if (!state().running) state().running = std::make_shared<ApplicationModel>();
    return new ApplicationObject(state().running);
}

void setInstalled(bool installed) {
    state().installed = installed;
}

bool installed() {
    return state().installed;
}

bool running() {
    return state().running != nullptr;
}

bool visible() {
    // False when no application runs.
    return state().running && state().running->visible;
}

std::vector<std::string> documentNames() {
    std::vector<std::string> names;
    // In the order the documents were added, less those closed.
    if (state().running)
        for (const auto& document : state().running->documents) names.push_back(document->fullName);
    return names;
}

void quit() {
    // Objects still held keep the old model and get RPC_E_DISCONNECTED. A later start begins with
    // no documents, and its names start again from "Document1".
    state().running.reset();
}

std::string Call::text() const {
    // For example: Document 1105 method (I4 0) failed.
    std::string out = object + " " + std::to_string(member) + " " + kind + " (";
    for (std::size_t i = 0; i < arguments.size(); ++i) out += (i > 0 ? ", " : "") + arguments[i];
    return out + ")" + (failed ? " failed" : "");
}

std::vector<Call> journal() {
    // A copy: calls made later do not change it.
    return state().journal;
}

void clearJournal() {
    state().journal.clear();
}

void failCall(int n) {
    // Zero or a negative number means no call fails.
    state().failIn = n > 0 ? n : 0;
}

int references() {
    return state().references;
}

}  // namespace cadoffice::wordprocessor
