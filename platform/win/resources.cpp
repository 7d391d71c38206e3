/*
 * Keeps a process-wide registry of resource tables for each module handle, along with a current
 * handle. Registering a table that is already there moves it to the end of the module's list.
 * Lookups scan a module's tables in order and take the first entry that matches both type and id.
 * LoadString copies a found string into the caller's buffer and cuts it on a UTF-8 boundary.
 */
#include <cstring>
#include <map>
#include <vector>

#include "cad/resource.h"

namespace {

// Only the pointer and the count are held, so a table must outlive its registration.
struct ModuleResources {
    const CadResource* table;
    std::size_t count;
};

// Leaked on purpose: modules unregister from their static destructors, which may run at process exit
// after this file's statics would have been destroyed.
std::map<HINSTANCE, std::vector<ModuleResources>>& registry() {
    static auto* modules = new std::map<HINSTANCE, std::vector<ModuleResources>>;
    return *modules;
}

HINSTANCE currentHandle = nullptr;

}  // namespace

void cadRegisterResources(HINSTANCE module, const CadResource* table, std::size_t count) {
    // operator[] makes an empty list for a new module. A table already there is removed first, so
    // it is held once and is now last.
    std::vector<ModuleResources>& tables = registry()[module];
    std::erase_if(tables, [table](const ModuleResources& r) { return r.table == table; });
    tables.push_back(ModuleResources{table, count});
}

void cadUnregisterResources(HINSTANCE module, const CadResource* table) {
    auto found = registry().find(module);
    if (found != registry().end()) {
        std::erase_if(found->second,
                      [table](const ModuleResources& r) { return table == nullptr || r.table == table; });
        if (!found->second.empty()) return;
        registry().erase(found);
    }
    // Reached when the module has no tables left, or had none; only then is a current handle equal
    // to it cleared.
    if (currentHandle == module) currentHandle = nullptr;
}

const CadResource* cadFindResource(HINSTANCE module, int type, int id) {
    auto found = registry().find(module);
    if (found == registry().end()) return nullptr;
    // Tables are searched in order, so an id found in two tables resolves to the earlier one.
    for (const ModuleResources& resources : found->second) {
        for (std::size_t i = 0; i < resources.count; ++i) {
            const CadResource& entry = resources.table[i];
            if (entry.type == type && entry.id == id) return &entry;
        }
    }
    return nullptr;
}

std::vector<const CadResource*> cadModuleResources(HINSTANCE module, int type) {
    std::vector<const CadResource*> found;
    auto tables = registry().find(module);
    if (tables == registry().end()) return found;
    for (const ModuleResources& resources : tables->second) {
        for (std::size_t i = 0; i < resources.count; ++i) {
            const CadResource& entry = resources.table[i];
            // An entry is listed only when cadFindResource finds that very entry, so an id
            // shadowed by an earlier entry or table is left out, and each id appears once.
            if (entry.type == type && cadFindResource(module, type, entry.id) == &entry)
                found.push_back(&entry);
        }
    }
    return found;
}

HINSTANCE cadCurrentResourceHandle() {
    return currentHandle;
}

void cadSetCurrentResourceHandle(HINSTANCE module) {
    currentHandle = module;
}

int LoadString(HINSTANCE module, UINT id, char* buffer, int size) {
    if (buffer == nullptr || size <= 0) return 0;
    buffer[0] = '\0';
    const CadResource* entry = cadFindResource(module, RT_STRING, static_cast<int>(id));
    if (entry == nullptr) return 0;
    const char* text = static_cast<const char*>(entry->data);
    std::size_t length = std::strlen(text);
    // For example, with size 4 and a text of "ab" followed by a three-byte character, length 3
    // lands on that character's second byte and steps back to 2. "ab" is copied and 2 is returned.
    if (length > static_cast<std::size_t>(size - 1)) {
        length = static_cast<std::size_t>(size - 1);
        // Never cut a UTF-8 character in two.
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
    }
    std::memcpy(buffer, text, length);
    buffer[length] = '\0';
    // The count of bytes copied, without the NUL; 0 also when the id is missing.
    return static_cast<int>(length);
}
