/*
 * Exports the sorted lofting points in two ways: as a text file converted to code page 936 and
 * replaced in one step, or as a document built through the word processor's automation. Every
 * automation object comes back wrapped in a DispatchRef, which holds one reference and releases it
 * when it goes, and every text argument in a TextArgument, which frees it likewise. An exception
 * thrown partway through the export therefore unwinds without leaking either. WritePointsDoc
 * queues the command line, connects, hands everything else to FillAndSave, and shows the word
 * processor at the end or on failure.
 */
#include "PointExport.h"

#include <cstdio>
#include <utility>

#include "HostEdge.h"
#include "LoftingPoints.h"
#include "ReportOut.h"
#include "Text.h"
#include "cadoffice/automation.h"
#include "cadoffice/wordprocessor.h"
#include "cadui/afx.h"
#include "cadwin/codepage.h"
#include "cadwin/files.h"
#include "framework/ModelessTool.h"

void WritePointsTxt(const std::string& path, int count, std::span<const vo6::Point3> points, int divideX,
                    int divideY, double stepX, double stepY) {
    const vo6::PointListFacts facts{path, count, divideX != 0, divideY != 0, stepX, stepY};
    // A failed conversion leaves bytes empty, so the writer below returns false and the file
    // counts as opened but not written.
    const std::optional<std::string> bytes = cadwin::toTextFile936(vo6::PointListText(facts, points));
    const cadwin::Replacement written = cadwin::ReplaceFile(path, [&bytes](std::FILE* file) {
        return bytes && std::fwrite(bytes->data(), 1, bytes->size(), file) == bytes->size();
    });
    // A file that cannot be made is passed over without a word; one that cannot be written is a failure.
    if (!written.opened) return;
    if (!written) {
        vo6::hostEdge().alert(vo6::kWriteFailed);
        return;
    }
    vo6::hostEdge().alert(kPointsWritten + path);
}

namespace {

constexpr char kWritingDocument[] = "\n正在写文件，请耐心等待……\n";
constexpr char kNoWordProcessor[] = "\n创建文件失败！请确定已经安装Microsoft Word 97或Word2000。";

// The word processor's members by dispatch id.
enum : DISPID {
    // kItem and kRange share 0, and kDocuments and kTables share 6; each id is invoked only on an
    // object of the kind it belongs to.
    kVisible = 23,
    kDocuments = 6,
    kCount = 2,
    kItem = 0,
    kFullName = 29,
    kClose = 1105,
    kAdd = 11,
    kParagraphs = 16,
    kLast = 4,
    kRange = 0,
    kWords = 51,
    kFont = 5,
    kSize = 141,
    kBold = 130,
    kInsertAfter = 104,
    kTables = 6,
    kAddTable = 4,
    kCell = 17,
    kSaveAs = 102,
};

// A text passed to the word processor, freed when it goes, however the call ends.
class TextArgument {
public:
    // The text is allocated as a BSTR; copying is deleted so that the destructor's VariantClear
    // frees it exactly once.
    explicit TextArgument(const std::string& text) : m_value(cadoffice::Text(SysAllocString(text.c_str()))) {}
    TextArgument(const TextArgument&) = delete;
    TextArgument& operator=(const TextArgument&) = delete;
    ~TextArgument() { VariantClear(&m_value); }
    VARIANT& variant() { return m_value; }

private:
    VARIANT m_value;
};

// One reference to an automation object, released when it goes, however the export ends.
class DispatchRef {
public:
    // Takes over a reference the caller already holds and adds none of its own.
    explicit DispatchRef(IDispatch* object = nullptr) : m_object(object) {}
    // The object a call gave; a call that gave none leaves nothing to hold.
    explicit DispatchRef(VARIANT result) {
        // Any other result is cleared and thrown as a type mismatch, so a chain such as
        // Get(a).Get(b) stops at the first call that gave no object.
        if (result.vt == VT_DISPATCH) {
            m_object = result.pdispVal;
        } else {
            VariantClear(&result);
            throw COleDispatchException("", "", DISP_E_TYPEMISMATCH);
        }
    }
    DispatchRef(const DispatchRef&) = delete;
    DispatchRef& operator=(const DispatchRef&) = delete;
    DispatchRef& operator=(DispatchRef&& other) noexcept {
        // Swapping hands the old object to the moved-from temporary, which releases it when that
        // temporary ends; FillAndSave relies on this when it reassigns words, range and font.
        std::swap(m_object, other.m_object);
        return *this;
    }
    ~DispatchRef() {
        if (m_object != nullptr) m_object->Release();
    }
    IDispatch* get() const { return m_object; }

    DispatchRef Get(DISPID member) const {
        return DispatchRef(cadoffice::Invoke(m_object, member, DISPATCH_PROPERTYGET, {}));
    }
    std::int32_t GetLong(DISPID member) const {
        VARIANT value = cadoffice::Invoke(m_object, member, DISPATCH_PROPERTYGET, {});
        // A value that is neither a 4-byte nor a 2-byte integer reads as 0, which for the document
        // count means the close loop runs no passes.
        const std::int32_t number = value.vt == VT_I4 ? value.lVal : value.vt == VT_I2 ? value.iVal : 0;
        VariantClear(&value);
        return number;
    }
    std::string GetText(DISPID member) const {
        VARIANT value = cadoffice::Invoke(m_object, member, DISPATCH_PROPERTYGET, {});
        std::string text = value.vt == VT_BSTR && value.bstrVal != nullptr ? value.bstrVal : "";
        VariantClear(&value);
        return text;
    }
    void Put(DISPID member, VARIANT value) const {
        cadoffice::Invoke(m_object, member, DISPATCH_PROPERTYPUT, {value});
    }
    DispatchRef CallForObject(DISPID member, std::initializer_list<VARIANT> arguments) const {
        return DispatchRef(cadoffice::Invoke(m_object, member, DISPATCH_METHOD, arguments));
    }
    void Call(DISPID member, std::initializer_list<VARIANT> arguments) const {
        // Cleared even when the result is unused, so an object the method returns is not left
        // referenced.
        VARIANT result = cadoffice::Invoke(m_object, member, DISPATCH_METHOD, arguments);
        VariantClear(&result);
    }
    void InsertAfter(const std::string& text) const {
        TextArgument value(text);
        Call(kInsertAfter, {value.variant()});
    }

private:
    IDispatch* m_object = nullptr;
};

// The word processor: the running one attached to, else a new one; nothing when neither can be had.
DispatchRef ConnectWordProcessor() {
    CLSID clsid{};
    if (FAILED(CLSIDFromProgID(cadoffice::wordprocessor::kProgId, &clsid))) return DispatchRef();
    IUnknown* running = nullptr;
    if (SUCCEEDED(GetActiveObject(clsid, nullptr, &running)) && running != nullptr) {
        IDispatch* application = nullptr;
        // The running object's IUnknown is released once IDispatch is held; a failed
        // QueryInterface leaves application null, which the caller treats as no word processor.
        running->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&application));
        running->Release();
        return DispatchRef(application);
    }
    void* created = nullptr;
    if (FAILED(CoCreateInstance(clsid, nullptr, CLSCTX_SERVER, IID_IDispatch, &created)))
        return DispatchRef();
    return DispatchRef(static_cast<IDispatch*>(created));
}

// The document's content, in the word processor's calls.
void FillAndSave(const DispatchRef& application, const std::string& path, int count,
                 std::span<const vo6::Point3> points, const vo6::PointListFacts& facts) {
    // Arguments passed by reference must be variables that live until the call returns.
    VARIANT one = cadoffice::Short(1);
    VARIANT zero = cadoffice::Short(0);
    VARIANT omitted = cadoffice::Omitted();

    application.Put(kVisible, cadoffice::Bool(false));
    const DispatchRef documents = application.Get(kDocuments);
    // A copy of the target open in the word processor would keep the new document from being saved there.
    for (std::int32_t i = 1; i <= documents.GetLong(kCount); ++i) {
        VARIANT index = cadoffice::Long(i);
        const DispatchRef open = documents.CallForObject(kItem, {cadoffice::ByRef(index)});
        if (vo6::EqualIgnoringCase(open.GetText(kFullName), path))
            open.Call(kClose, {cadoffice::ByRef(zero), cadoffice::ByRef(zero), cadoffice::ByRef(zero)});
    }
    const DispatchRef document =
        documents.CallForObject(kAdd, {cadoffice::ByRef(omitted), cadoffice::ByRef(zero)});

    // The last word of the last paragraph is where the heading goes; the chain's intermediate
    // objects are released at the end of the statement.
    DispatchRef words = document.Get(kParagraphs).Get(kLast).Get(kRange).Get(kWords);
    DispatchRef range = words.Get(kLast);
    DispatchRef font = range.Get(kFont);
    font.Put(kSize, cadoffice::Float(14.0F));
    // Read before the change so that the known data below can return to the document's own weight.
    const std::int32_t bold = font.GetLong(kBold);
    font.Put(kBold, cadoffice::Long(bold + 3));
    range.InsertAfter(vo6::kDocumentHeading);

    // The words are fetched again after the heading's insertion, so the known data follows it in
    // its own size and weight.
    words = range.Get(kWords);
    range = words.Get(kLast);
    font = range.Get(kFont);
    font.Put(kSize, cadoffice::Float(10.5F));
    font.Put(kBold, cadoffice::Long(bold));
    for (const std::string& text : vo6::KnownDataTexts(facts)) range.InsertAfter(text);

    // Re-read from the same words collection, sized again and then used as the place where the
    // table is added.
    range = words.Get(kLast);
    font = range.Get(kFont);
    font.Put(kSize, cadoffice::Float(10.5F));
    const DispatchRef table = document.Get(kTables).CallForObject(
        kAddTable, {cadoffice::Dispatch(range.get()), cadoffice::Long(vo6::PointTableRows(count)),
                    cadoffice::Long(vo6::kPointTableColumns)});
    // Only the cells PointTableCells lists get a text; the right half of the last row stays empty
    // when N is odd.
    for (const vo6::TableCell& cell : vo6::PointTableCells(count, points))
        table.CallForObject(kCell, {cadoffice::Long(cell.row), cadoffice::Long(cell.column)})
            .Get(kRange)
            .InsertAfter(cell.text);

    // These must outlive the SaveAs call below, since it gets them by reference.
    TextArgument file(path);
    TextArgument noPassword("");
    TextArgument noWritePassword("");
    document.Call(
        kSaveAs, {cadoffice::ByRef(file.variant()), cadoffice::ByRef(omitted), cadoffice::ByRef(zero),
                  cadoffice::ByRef(noPassword.variant()), cadoffice::ByRef(one),
                  cadoffice::ByRef(noWritePassword.variant()), cadoffice::ByRef(zero), cadoffice::ByRef(zero),
                  cadoffice::ByRef(zero), cadoffice::ByRef(zero), cadoffice::ByRef(zero)});
}

}  // namespace

void WritePointsDoc(const std::string& path, int count, std::span<const vo6::Point3> points, int divideX,
                    int divideY, double stepX, double stepY) {
    vo6::hostEdge().print(kWritingDocument);
    // Queued before the lengthy automation, so the host's frame is active and its command line
    // runs once this handler returns.
    QueueOnCommandLine();

    const DispatchRef application = ConnectWordProcessor();
    if (application.get() == nullptr) {
        AfxMessageBox(kNoWordProcessor, MB_OK);
        return;
    }
    const vo6::PointListFacts facts{path, count, divideX != 0, divideY != 0, stepX, stepY};
    try {
        FillAndSave(application, path, count, points, facts);
    } catch (...) {
        // Whatever the word processor has done so far is the user's to see; the error goes on to the
        // framework's report.
        try {
            // Nested so that a failure to show the word processor cannot replace the error being
            // rethrown.
            application.Put(kVisible, cadoffice::Bool(true));
        } catch (const COleDispatchException&) {
        }
        // Rethrowing unwinds application, which releases the last reference.
        throw;
    }
    // The alert comes before the word processor is shown.
    vo6::hostEdge().alert(kPointsWritten + path);
    application.Put(kVisible, cadoffice::Bool(true));
}
