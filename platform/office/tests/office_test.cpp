// The word processor behind automation: found and started by its programmatic id, driven by dispatch ids,
// its documents read back by python-docx, its refusals and the failures a test makes it raise.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "cadoffice/automation.h"
#include "cadoffice/wordprocessor.h"
#include "ReadDocx.h"

namespace {

namespace fs = std::filesystem;
namespace wp = cadoffice::wordprocessor;
using cadoffice::ByRef;
using cadoffice::Long;
using cadoffice::Omitted;
using cadoffice::Short;

// One reference to an object, released when it goes.
class Ref {
public:
    // Adopts a reference the caller already holds without adding one, so the destructor's single
    // Release balances it.
    explicit Ref(IDispatch* object = nullptr) : m_object(object) {}
    // Takes a dispatch call's result. A VT_DISPATCH result's reference is adopted. Any other type
    // fails the test, its value is cleared, and the Ref holds null.
    explicit Ref(VARIANT value) : m_object(value.vt == VT_DISPATCH ? value.pdispVal : nullptr) {
        EXPECT_EQ(value.vt, VT_DISPATCH);
        if (value.vt != VT_DISPATCH) VariantClear(&value);
    }
    Ref(Ref&& other) noexcept : m_object(other.m_object) { other.m_object = nullptr; }
    // Swapping rather than releasing hands the old object to other, whose destructor releases it.
    // So reassigning a range, as the writing test does, drops the previous range's reference.
    Ref& operator=(Ref&& other) noexcept {
        std::swap(m_object, other.m_object);
        return *this;
    }
    ~Ref() {
        if (m_object != nullptr) m_object->Release();
    }
    IDispatch* get() const { return m_object; }

private:
    IDispatch* m_object;
};

// A property read that must yield an object; a non-object result is reported by Ref's VARIANT
// constructor.
Ref get(const Ref& object, DISPID member) {
    return Ref(cadoffice::Invoke(object.get(), member, DISPATCH_PROPERTYGET, {}));
}

// Returns the raw VARIANT, which the caller owns and usually wraps in a Ref.
VARIANT call(const Ref& object, DISPID member, std::initializer_list<VARIANT> arguments) {
    return cadoffice::Invoke(object.get(), member, DISPATCH_METHOD, arguments);
}

void put(const Ref& object, DISPID member, VARIANT value) {
    cadoffice::Invoke(object.get(), member, DISPATCH_PROPERTYPUT, {value});
}

// The string is allocated for this one call and freed as soon as it returns.
void insertAfter(const Ref& range, const char* text) {
    BSTR value = SysAllocString(text);
    call(range, 104, {cadoffice::Text(value)});
    SysFreeString(value);
}

// Looks the server up by its programmatic id and creates it out of process, as a client would.
// Failures are test expectations, not exceptions, so a failed start returns a Ref holding null.
Ref start() {
    CLSID clsid{};
    EXPECT_EQ(CLSIDFromProgID(wp::kProgId, &clsid), S_OK);
    void* object = nullptr;
    EXPECT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_LOCAL_SERVER, IID_IDispatch, &object), S_OK);
    return Ref(static_cast<IDispatch*>(object));
}

class WordProcessor : public ::testing::Test {
protected:
    // Every test starts with the word processor stopped, installed and with no failure armed (0).
    // Each gets a folder named after the process id, so separate test processes write to separate
    // folders.
    void SetUp() override {
        wp::quit();
        wp::setInstalled(true);
        wp::failCall(0);
        folder = fs::temp_directory_path() / ("office-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    // The final check makes any reference still held by the server's count, once the test's own
    // Refs are gone, fail the test.
    void TearDown() override {
        wp::quit();
        wp::setInstalled(true);
        wp::clearJournal();
        fs::remove_all(folder);
        EXPECT_EQ(wp::references(), 0);
    }
    fs::path folder;
};

TEST_F(WordProcessor, IsFoundByItsIdStartedOnceAndAttachedToWhileItRuns) {
    CLSID clsid{};
    IUnknown* running = nullptr;
    ASSERT_EQ(CLSIDFromProgID(wp::kProgId, &clsid), S_OK);
    // An unknown programmatic id is refused with CO_E_CLASSSTRING while the known one resolves to
    // the same clsid.
    EXPECT_EQ(CLSIDFromProgID("Other.Application", &clsid), CO_E_CLASSSTRING);
    ASSERT_EQ(CLSIDFromProgID(wp::kProgId, &clsid), S_OK);
    EXPECT_EQ(GetActiveObject(clsid, nullptr, &running), MK_E_UNAVAILABLE);
    {
        const Ref application = start();
        EXPECT_TRUE(wp::running());
        EXPECT_FALSE(wp::visible());
        const Ref document(call(get(application, 6), 11, {}));
        // Two references remain: application and document. The Ref returned by get(application, 6)
        // was a temporary, released at the end of its expression.
        EXPECT_EQ(wp::references(), 2);
    }
    // Released by everyone, it keeps running with its document.
    EXPECT_EQ(wp::references(), 0);
    // With every reference released, the server stays registered as running, so a second client
    // attaches to the same instance and finds its one document.
    ASSERT_EQ(GetActiveObject(clsid, nullptr, &running), S_OK);
    IDispatch* attached = nullptr;
    // QueryInterface adds its own reference to attached, so running's is released here and
    // attached is adopted by the Ref below.
    ASSERT_EQ(running->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&attached)), S_OK);
    running->Release();
    const Ref application(attached);
    VARIANT count = cadoffice::Invoke(get(application, 6).get(), 2, DISPATCH_PROPERTYGET, {});
    EXPECT_EQ(count.vt, VT_I4);
    EXPECT_EQ(count.lVal, 1);
    EXPECT_EQ(wp::documentNames(), std::vector<std::string>{"Document1"});
}

TEST_F(WordProcessor, NotInstalledItIsNeitherFoundNorStarted) {
    // Uninstalled, even the id lookup fails. clsid stays zeroed, CoCreateInstance answers
    // REGDB_E_CLASSNOTREG and leaves object null.
    wp::setInstalled(false);
    CLSID clsid{};
    EXPECT_EQ(CLSIDFromProgID(wp::kProgId, &clsid), CO_E_CLASSSTRING);
    void* object = nullptr;
    EXPECT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_LOCAL_SERVER, IID_IDispatch, &object),
              REGDB_E_CLASSNOTREG);
    EXPECT_EQ(object, nullptr);
    EXPECT_FALSE(wp::running());
}

// The document a few calls write, as python-docx reads it: the heading in its font, the text after it in
// another, paragraphs where the lines break, and a table at the end whose cells hold their texts.
TEST_F(WordProcessor, WritesADocumentThatPythonDocxReadsBack) {
    // A space and Chinese characters in the name exercise the path through saving and through the
    // quoted command ReadDocx builds.
    const fs::path path = folder / "文档 1.doc";
    {
        const Ref application = start();
        const Ref document(call(get(application, 6), 11, {}));
        Ref range = get(get(get(get(document, 16), 4), 0), 51);
        range = get(range, 4);
        // The font set before each insertion shows in the read-back line. Size 14 with member 130
        // at 1 reads as 14b; 10.5 with it at 0 reads as 10.5.
        put(get(range, 5), 141, cadoffice::Float(14));
        put(get(range, 5), 130, Long(1));
        // Leading spaces, & and <title> must come back exactly as typed; the newline ends the
        // heading paragraph.
        insertAfter(range, "   标题 & <title>\n");
        range = get(get(range, 51), 4);
        put(get(range, 5), 141, cadoffice::Float(10.5));
        put(get(range, 5), 130, Long(0));
        // The doubled newline leaves an empty paragraph between this text and the next, read back
        // as "P||".
        insertAfter(range, "第一行\tA\n\n");
        insertAfter(range, "after the gap");
        // A table of 2 rows by 3 columns is placed at the range. Only cells 1,1 and 2,3 are given
        // text, and the expected read-back lists those two cells.
        const Ref table(call(get(document, 6), 4, {cadoffice::Dispatch(range.get()), Long(2), Long(3)}));
        insertAfter(get(Ref(call(table, 17, {Long(1), Long(1)})), 0), "序号");
        insertAfter(get(Ref(call(table, 17, {Long(2), Long(3)})), 0), "-1.50");
        VARIANT file;
        file.vt = VT_BSTR;
        file.bstrVal = SysAllocString(path.c_str());
        VARIANT zero = Short(0);
        VARIANT omitted = Omitted();
        // All three arguments go by reference, the middle one omitted. Afterwards member 29 reads
        // back the full path the document was saved to.
        call(document, 102, {ByRef(file), ByRef(omitted), ByRef(zero)});
        VariantClear(&file);
        VARIANT name = cadoffice::Invoke(document.get(), 29, DISPATCH_PROPERTYGET, {});
        EXPECT_STREQ(name.bstrVal, path.c_str());
        VariantClear(&name);
    }
    EXPECT_EQ(cadoffice::test::ReadDocx(path),
              "P|   标题 & <title>|14b\n"
              "P|第一行\tA|10.5\n"
              "P||\n"
              "P|after the gap|10.5\n"
              "T|2|3\n"
              "C|1|1|序号\n"
              "C|2|3|-1.50\n"
              "P||\n");
}

// Texts come from outside (a file name the user typed): whatever they hold, the document opens. What is not
// UTF-8 reads as U+FFFD, one for each byte that starts no character; what XML cannot hold is left out.
TEST_F(WordProcessor, AnyTextMakesADocumentThatOpens) {
    // Each case pairs the bytes written with what python-docx reads. For example, the cut-off
    // two-byte sequence "\xE6\xAD" yields two U+FFFD, one per byte. U+FFFC, U+FFFD and characters
    // above the basic plane pass unchanged.
    const struct {
        const char* text;
        const char* reads;
    } cases[] = {
        {"bell\a escape\x1B end", "bell escape end"},
        {"noncharacters \xEF\xBF\xBE and \xEF\xBF\xBF", "noncharacters  and "},
        {"surrogate \xED\xA0\x80 alone", "surrogate \uFFFD\uFFFD\uFFFD alone"},
        {"overlong slash \xC0\xAF and \xE0\x80\xAF", "overlong slash \uFFFD\uFFFD and \uFFFD\uFFFD\uFFFD"},
        {"beyond U+10FFFF \xF4\x90\x80\x80", "beyond U+10FFFF \uFFFD\uFFFD\uFFFD\uFFFD"},
        {"cut \xE6\xAD", "cut \uFFFD\uFFFD"},
        {"kept \xEF\xBF\xBC \xEF\xBF\xBD \xF0\x9F\x98\x80 \xF4\x8F\xBF\xBD",
         "kept \uFFFC \uFFFD 😀 \U0010FFFD"},
    };
    // The file name itself carries <, &, a control byte and a noncharacter. The file is saved and
    // opened under this exact name, while the name as written into the text keeps only < and &.
    const fs::path path = folder / "a<b&c\x01\xEF\xBF\xBE.doc";
    {
        const Ref application = start();
        const Ref document(call(get(application, 6), 11, {}));
        const Ref range = get(get(get(get(get(document, 16), 4), 0), 51), 4);
        // The trailing newline gives every case its own paragraph, so the expected lines follow
        // the order of cases.
        for (const auto& c : cases) insertAfter(range, (std::string(c.text) + "\n").c_str());
        insertAfter(range, ("文件名：" + path.string()).c_str());
        BSTR name = SysAllocString(path.c_str());
        call(document, 102, {cadoffice::Text(name)});
        SysFreeString(name);
    }
    std::string expected;
    for (const auto& c : cases) expected += "P|" + std::string(c.reads) + "|10.5\n";
    expected += "P|文件名：" + (folder / "a<b&c.doc").string() + "|10.5\n";
    EXPECT_EQ(cadoffice::test::ReadDocx(path), expected);
}

TEST_F(WordProcessor, AFailedCallRaisesTheServersExceptionAndIsJournaled) {
    const Ref application = start();
    // Clearing the journal after starting leaves start's own calls out of the count. failCall(2)
    // then makes the second call from here fail.
    wp::clearJournal();
    wp::failCall(2);
    put(application, 23, cadoffice::Bool(false));
    try {
        get(application, 6);
        ADD_FAILURE() << "the second call went through";
    } catch (const COleDispatchException& error) {
        char text[200];
        ASSERT_TRUE(error.GetErrorMessage(text, sizeof text));
        EXPECT_STREQ(text, wp::kRefusedCall);
        EXPECT_EQ(error.m_strSource, wp::kProgId);
    }
    get(application, 6);
    const std::vector<wp::Call> calls = wp::journal();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].text(), "Application 23 put (BOOL false)");
    EXPECT_EQ(calls[1].text(), "Application 6 get () failed");
    EXPECT_EQ(calls[2].text(), "Application 6 get ()");
}

// What the word processor cannot do it refuses, each time in the way a caller can tell.
TEST_F(WordProcessor, RefusesWhatItCannotDo) {
    const Ref application = start();
    const Ref documents = get(application, 6);
    const Ref first(call(documents, 11, {}));
    const Ref second(call(documents, 11, {}));
    // Calls Invoke directly so the HRESULT is seen instead of an exception. The arguments are
    // reversed because DISPPARAMS holds them last first.
    const auto status = [](const Ref& object, DISPID member, std::uint16_t flags,
                           std::vector<VARIANT> arguments, unsigned* argumentError = nullptr) {
        std::vector<VARIANT> reversed(arguments.rbegin(), arguments.rend());
        DISPPARAMS parameters;
        parameters.rgvarg = reversed.data();
        parameters.cArgs = static_cast<unsigned>(reversed.size());
        VARIANT result;
        EXCEPINFO exception;
        const HRESULT code = object.get()->Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, flags, &parameters,
                                                  &result, &exception, argumentError);
        VariantClear(&result);
        SysFreeString(exception.bstrSource);
        SysFreeString(exception.bstrDescription);
        return code;
    };
    // An unknown id and a method invoked as a property get both give DISP_E_MEMBERNOTFOUND.
    EXPECT_EQ(status(application, 999, DISPATCH_PROPERTYGET, {}), DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(status(documents, 11, DISPATCH_PROPERTYGET, {}), DISP_E_MEMBERNOTFOUND);  // a method, not a get
    // The 99 is overwritten with the index of the mismatched argument, 0 for the only one.
    unsigned argumentError = 99;
    BSTR text = SysAllocString("one");
    EXPECT_EQ(status(documents, 0, DISPATCH_METHOD, {cadoffice::Text(text)}, &argumentError),
              DISP_E_TYPEMISMATCH);
    SysFreeString(text);
    EXPECT_EQ(argumentError, 0u);
    // Index 3 with only two documents open raises an exception. Passing no index at all gives
    // DISP_E_PARAMNOTOPTIONAL instead.
    EXPECT_EQ(status(documents, 0, DISPATCH_METHOD, {Long(3)}), DISP_E_EXCEPTION);  // two documents
    EXPECT_EQ(status(documents, 0, DISPATCH_METHOD, {}), DISP_E_PARAMNOTOPTIONAL);

    // Saving over a file another open document holds.
    const fs::path path = folder / "taken.doc";
    BSTR name = SysAllocString(path.c_str());
    // The first document saves to the path and keeps it open, so the second document saving there
    // is refused.
    call(first, 102, {cadoffice::Text(name)});
    EXPECT_EQ(status(second, 102, DISPATCH_METHOD, {cadoffice::Text(name)}), DISP_E_EXCEPTION);
    SysFreeString(name);
    // A closed document's objects answer no more.
    const Ref paragraphs = get(first, 16);
    call(first, 1105, {Short(0)});
    EXPECT_EQ(wp::documentNames(), std::vector<std::string>{"Document2"});
    EXPECT_EQ(status(paragraphs, 4, DISPATCH_PROPERTYGET, {}), DISP_E_EXCEPTION);
    // Nor does anything once the word processor has ended.
    wp::quit();
    EXPECT_EQ(status(second, 29, DISPATCH_PROPERTYGET, {}), wp::RPC_E_DISCONNECTED);
}

}  // namespace
