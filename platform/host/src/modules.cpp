/*
 * Finds .arx modules, opens them as shared libraries and relays application messages to them. load
 * resolves a name to a file, checks the library's three exports and API version, records it in
 * m_modules and sends kInitAppMsg, then one kLoadDwgMsg per document. unload sends the unload
 * messages, strips the commands and LISP functions the module still owns and closes the library
 * last. Every message goes through send, which keeps m_context on the receiving module for the
 * length of the call.
 */
#include <dlfcn.h>

#include <algorithm>

#include "cad/rxapi.h"
#include "cadhost/host.h"

namespace cadhost {

namespace {

constexpr const char* kModuleExtension = ".arx";

// The stem drops folder and extension, so "/m/Tools.arx" gives "Tools"; this is the name that find
// and unload match on.
std::string moduleName(const fs::path& path) { return path.stem().string(); }

bool sameName(const std::string& a, const std::string& b) { return toUpper(a) == toUpper(b); }

}  // namespace

std::optional<fs::path> Modules::resolve(const std::string& nameOrPath) const {
    std::error_code ec;
    const fs::path given(nameOrPath);
    // A text with a folder, or one ending in .arx, is taken as a path and never searched for. A
    // bare name such as "tools" is looked for as "tools.arx" in the host folder and then in each
    // support folder in order, and the first regular file wins.
    if (given.has_parent_path() || given.extension() == kModuleExtension) {
        if (fs::is_regular_file(given, ec)) return fs::absolute(given, ec).lexically_normal();
        return std::nullopt;
    }
    std::vector<fs::path> folders{host().options().hostFolder};
    for (const fs::path& folder : host().options().supportFolders) folders.push_back(folder);
    for (const fs::path& folder : folders) {
        const fs::path candidate = folder / (nameOrPath + kModuleExtension);
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

Module* Modules::load(const std::string& nameOrPath, std::string& error) {
    const std::optional<fs::path> path = resolve(nameOrPath);
    if (!path) {
        error = "Unable to load " + printable(nameOrPath, kQuotedPathLength) + ": file not found.";
        return nullptr;
    }
    const std::string name = moduleName(*path);
    // Names compare without regard to ASCII case, so "TOOLS" from one folder is refused while
    // "tools" from another is loaded.
    if (find(name) != nullptr) {
        error = printable(name, kQuotedLength) + " is already loaded.";
        return nullptr;
    }
    const std::string shownPath = printable(path->string(), kQuotedPathLength);
    void* handle = dlopen(path->c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        // The loader's reason starts with the path, which the message already names.
        const char* reason = dlerror();
        std::string why = reason ? reason : "unknown reason";
        // Example: for the path "/m/a.arx" (8 characters), the reason "/m/a.arx: bad" loses its
        // first 10 characters and becomes "bad".
        if (why.rfind(path->string() + ": ", 0) == 0) why.erase(0, path->string().size() + 2);
        error = "Unable to load " + shownPath + ": not a module (" + why + ").";
        return nullptr;
    }
    auto entry = reinterpret_cast<EntryPoint>(dlsym(handle, "acrxEntryPoint"));
    auto version = reinterpret_cast<int (*)()>(dlsym(handle, "acrxGetApiVersion"));
    auto setPointerTable = reinterpret_cast<void (*)(void*)>(dlsym(handle, "_SetacrxPtp"));
    if (entry == nullptr || version == nullptr || setPointerTable == nullptr) {
        dlclose(handle);
        error = "Unable to load " + shownPath + ": not a module (it has no acrxEntryPoint).";
        return nullptr;
    }
    if (version() != ACRX_API_VERSION) {
        dlclose(handle);
        error = "Unable to load " + shownPath + ": built for release " + std::to_string(version()) +
                ", this host runs release " + std::to_string(ACRX_API_VERSION) + ".";
        return nullptr;
    }
    setPointerTable(nullptr);

    auto module = std::make_unique<Module>();
    module->name = name;
    module->path = *path;
    module->handle = handle;
    module->entry = entry;
    Module* loaded = module.get();
    // The module joins m_modules before any message is sent, so find and fromAppId already see it
    // while it handles kInitAppMsg.
    m_modules.push_back(std::move(module));

    send(*loaded, AcRx::kInitAppMsg);
    DocumentManager& docs = host().documents();
    for (const auto& doc : docs.all()) {
        // Each document in turn is the LISP target while the module handles its kLoadDwgMsg, and
        // the target is cleared afterwards.
        docs.setLispTarget(doc.get());
        send(*loaded, AcRx::kLoadDwgMsg);
    }
    docs.setLispTarget(nullptr);
    return loaded;
}

bool Modules::unload(const std::string& name, std::string& error) {
    Module* module = find(name);
    if (module == nullptr) {
        error = printable(name, kQuotedLength) + " is not loaded.";
        return false;
    }
    if (!module->unlocked) {
        error = module->name + " is locked and cannot be unloaded.";
        return false;
    }
    DocumentManager& docs = host().documents();
    for (const auto& doc : docs.all()) {
        docs.setLispTarget(doc.get());
        send(*module, AcRx::kUnloadDwgMsg);
    }
    docs.setLispTarget(nullptr);
    send(*module, AcRx::kUnloadAppMsg);

    // Whatever the module did not take back would point into unmapped code.
    host().commandStack().removeOwnedBy(module);
    for (const auto& doc : docs.all()) {
        std::erase_if(doc->lispFunctions, [module](const auto& item) { return item.second.module == module; });
    }
    // The handle is read before erase_if destroys the Module. dlclose comes last, after the owned
    // commands and functions are gone.
    void* handle = module->handle;
    std::erase_if(m_modules, [module](const auto& item) { return item.get() == module; });
    dlclose(handle);
    return true;
}

void Modules::unloadAll() {
    // Modules are unloaded in reverse load order. load refuses duplicate names and each module is
    // forced unlocked, so find returns this module and its unload succeeds, which shrinks the list
    // on every pass.
    while (!m_modules.empty()) {
        Module& last = *m_modules.back();
        last.unlocked = true;  // the host is shutting down
        std::string error;
        unload(last.name, error);
    }
}

Module* Modules::find(const std::string& name) {
    for (const auto& module : m_modules) {
        if (sameName(module->name, name)) return module.get();
    }
    return nullptr;
}

// The id a module receives is its own Module pointer, which send passes as the second argument to
// its entry point.
Module* Modules::fromAppId(const void* appId) {
    for (const auto& module : m_modules) {
        if (module.get() == appId) return module.get();
    }
    return nullptr;
}

AcRx::AppRetCode Modules::send(Module& module, AcRx::AppMsgCode msg) {
    // The previous context is restored afterwards, so a message sent while another module is
    // handling one leaves the outer module current on return.
    Module* previous = m_context;
    m_context = &module;
    const AcRx::AppRetCode result = module.entry(msg, &module);
    m_context = previous;
    return result;
}

}  // namespace cadhost
