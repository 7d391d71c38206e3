/*
 * Keeps the host's set of open drawings. Each Document pairs an owned database with a path, plus
 * the title and named flag derived from that path. DocumentManager owns the documents, tracks the
 * current one and queues command strings for each. Opening and creating share one order: the
 * document is stored, reactors are told through a copy of their list, the document is made
 * current, and every module gets a load message while the Lisp target points at it. Closing runs
 * the matching steps before the document is freed, and a stack of saved resource handles lets
 * callers switch the current resource handle and restore it in order.
 */
#include <algorithm>

#include "cad/db.h"
#include "cad/resource.h"
#include "cadhost/database.h"
#include "cadhost/dxf.h"
#include "cadhost/host.h"

namespace cadhost {

// The database is owned from here on; going through rename keeps path, title and named flag
// derived the same way as after a saveAs.
Document::Document(std::string path, std::unique_ptr<AcDbDatabase> database) : m_database(std::move(database)) {
    rename(std::move(path));
}

Document::~Document() = default;

// The title is the last path component, and a document is named only when its path has a folder:
// "Drawing1.dwg" stays unnamed, while "C:/a/b.dxf" is named with title "b.dxf".
void Document::rename(const std::string& path) {
    m_path = path;
    m_title = fs::path(path).filename().string();
    m_named = fs::path(path).has_parent_path();
}

// Each push must be matched by popResourceHandle, which restores the handle returned here.
HINSTANCE DocumentManager::pushResourceHandle(HINSTANCE resources) {
    const HINSTANCE previous = cadCurrentResourceHandle();
    m_resourceStack.push_back(previous);
    cadSetCurrentResourceHandle(resources);
    return previous;
}

void DocumentManager::popResourceHandle() {
    // An unmatched pop is ignored rather than clearing the current handle.
    if (m_resourceStack.empty()) return;
    cadSetCurrentResourceHandle(m_resourceStack.back());
    m_resourceStack.pop_back();
}

// Text is only queued on the document; the trailing two flags are not used. An unknown document or
// null text returns eInvalidInput and queues nothing.
Acad::ErrorStatus DocumentManager::sendStringToExecute(AcApDocument* doc, const char* text, bool activate, bool,
                                                       bool) {
    auto found = std::find_if(m_documents.begin(), m_documents.end(),
                              [doc](const auto& item) { return item.get() == doc; });
    if (found == m_documents.end() || text == nullptr) return Acad::eInvalidInput;
    (*found)->commandQueue.emplace_back(text);
    if (activate && found->get() != m_current) this->activate(found->get());
    return Acad::eOk;
}

void DocumentManager::addReactor(AcApDocManagerReactor* reactor) {
    // Adding the same reactor twice keeps one entry, so it hears each event once.
    if (std::find(m_reactors.begin(), m_reactors.end(), reactor) == m_reactors.end()) m_reactors.push_back(reactor);
}

void DocumentManager::removeReactor(AcApDocManagerReactor* reactor) { std::erase(m_reactors, reactor); }

Document* DocumentManager::add(std::unique_ptr<Document> doc) {
    Document* added = doc.get();
    m_documents.push_back(std::move(doc));
    // A reactor may remove itself while it is told; go over a copy.
    for (AcApDocManagerReactor* reactor : std::vector(m_reactors)) reactor->documentCreated(added);
    activate(added);
    Modules& modules = host().modules();
    // Load messages go out with the Lisp target set to the new document, which is already current
    // by then, and the target is reset to none afterwards.
    setLispTarget(added);
    for (const auto& module : modules.all()) modules.send(*module, AcRx::kLoadDwgMsg);
    setLispTarget(nullptr);
    return added;
}

Document* DocumentManager::newDocument() {
    // The count is raised before use, so the first untitled drawing is Drawing1.dwg; only closeAll
    // sets it back to zero.
    const std::string name = "Drawing" + std::to_string(++m_untitledCount) + ".dwg";
    return add(std::make_unique<Document>(name, cadhost::newDatabase()));
}

Document* DocumentManager::openDocument(const std::string& path, std::string& error,
                                        std::vector<std::string>* notes) {
    std::error_code ec;
    // Making the path absolute and normalised lets "a/../b.dxf" and "b.dxf" find the same open
    // document, which is then made current and returned without rereading the file.
    const fs::path full = fs::absolute(fs::path(path), ec).lexically_normal();
    if (Document* open = find(full.string())) {
        activate(open);
        return open;
    }
    // Only a file is read: a pipe or a device could keep the host waiting, or give without end.
    switch (fs::status(full, ec).type()) {
        case fs::file_type::regular:
            break;
        case fs::file_type::not_found:
            error = "no such file.";
            return nullptr;
        case fs::file_type::directory:
            error = "it is a folder, not a drawing file.";
            return nullptr;
        case fs::file_type::character:
        case fs::file_type::block:
            error = "it is a device, not a drawing file.";
            return nullptr;
        case fs::file_type::fifo:
            error = "it is a pipe, not a drawing file.";
            return nullptr;
        default:
            // Any other type, including a failed status query, ends here; the system message is
            // used when ec was set.
            error = ec ? ec.message() + "." : "it is not a drawing file.";
            return nullptr;
    }
    dxf::ReadResult read = dxf::readFile(full.string());
    if (!read.drawing) {
        error = read.error;
        return nullptr;
    }
    // Notes are written only on success; on failure, error carries the reader's message and
    // nothing is added.
    if (notes != nullptr) *notes = std::move(read.notes);
    return add(std::make_unique<Document>(full.string(), makeDatabase(std::move(*read.drawing))));
}

bool DocumentManager::saveAs(Document* doc, const std::string& path, std::string& error) {
    // The file is written before renaming, so a failed write leaves the document's path and title
    // as they were.
    if (!dxf::writeFile(drawingOf(*doc->database()), path, error)) return false;
    doc->rename(path);
    return true;
}

void DocumentManager::closeDocument(Document* doc) {
    auto found = std::find_if(m_documents.begin(), m_documents.end(),
                              [doc](const auto& item) { return item.get() == doc; });
    if (found == m_documents.end()) return;
    Modules& modules = host().modules();
    // Modules and reactors are told before the document leaves the list, so both still reach it
    // through doc.
    setLispTarget(doc);
    for (const auto& module : modules.all()) modules.send(*module, AcRx::kUnloadDwgMsg);
    setLispTarget(nullptr);
    for (AcApDocManagerReactor* reactor : std::vector(m_reactors)) reactor->documentToBeDestroyed(doc);
    // Moving it out keeps the Document alive until the function returns, past the erase and the
    // activation of another document.
    std::unique_ptr<Document> closing = std::move(*found);
    m_documents.erase(found);
    // Clearing m_current first leaves no dangling current document when this was the last one;
    // otherwise the most recently added remaining document becomes current.
    if (m_current == doc) {
        m_current = nullptr;
        if (!m_documents.empty()) activate(m_documents.back().get());
    }
}

void DocumentManager::closeAll() {
    while (!m_documents.empty()) closeDocument(m_documents.back().get());
    // Each close above sends the usual unload messages and reactor calls. The reset makes the next
    // new drawing Drawing1.dwg again, and the resource handle is left at none.
    m_untitledCount = 0;
    m_resourceStack.clear();
    cadSetCurrentResourceHandle(nullptr);
}

void DocumentManager::activate(Document* doc) {
    // Reactors hear only real changes; activating the current document again tells them nothing.
    if (doc == m_current) return;
    m_current = doc;
    for (AcApDocManagerReactor* reactor : std::vector(m_reactors)) reactor->documentBecameCurrent(doc);
}

Document* DocumentManager::find(const std::string& nameOrPath) const {
    // An exact path match wins; only then is the title compared case-insensitively, so
    // "drawing1.DWG" finds Drawing1.dwg.
    for (const auto& doc : m_documents) {
        if (doc->fileName() == nameOrPath) return doc.get();
    }
    for (const auto& doc : m_documents) {
        if (toUpper(doc->docTitle()) == toUpper(nameOrPath)) return doc.get();
    }
    return nullptr;
}

}  // namespace cadhost
