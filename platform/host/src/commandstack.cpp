/*
 * Keeps registered commands in groups and finds them by the name a user types. Groups are kept in
 * the order they were first added. Every group and command match ignores letter case. addCommand
 * creates a group on first use and refuses a second command with the same global name inside one
 * group. Each command records the module that was in context when it was added, so removeOwnedBy
 * can drop all of one module's commands at once. removeCmd and removeOwnedBy drop any group they
 * leave empty. lookup and list return pointers to the stored commands rather than copies.
 */
#include <algorithm>

#include "cadhost/host.h"

namespace cadhost {

namespace {
// Equality after converting both names with toUpper, so "line" and "LINE" match. Each call makes
// two uppercase copies.
bool sameName(const std::string& a, const std::string& b) { return toUpper(a) == toUpper(b); }
}  // namespace

Acad::ErrorStatus CommandStack::addCommand(const char* groupName, const char* globalName, const char* localName,
                                           Adesk::Int32 flags, AcRxFunctionPtr function, AcEdUIContext*, int,
                                           HINSTANCE resourceHandle, AcEdCommand** returnedCommand) {
    // The out pointer is cleared before any check, so a caller sees null whenever the call fails.
    if (returnedCommand != nullptr) *returnedCommand = nullptr;
    // An empty group name is accepted. A missing group name, a missing or empty global name, or a
    // missing function is refused.
    if (groupName == nullptr || globalName == nullptr || *globalName == '\0' || function == nullptr) {
        return Acad::eInvalidInput;
    }
    auto group = std::find_if(m_groups.begin(), m_groups.end(),
                              [&](const Group& g) { return sameName(g.name, groupName); });
    // A new group goes to the end of the list, which makes it the newest for lookup's rule that
    // the group added last wins.
    if (group == m_groups.end()) {
        m_groups.push_back(Group{groupName, {}});
        group = std::prev(m_groups.end());
    }
    // Duplicates are checked only within this group. The same name may exist in another group, and
    // lookup decides between them.
    for (const Command& command : group->commands) {
        if (sameName(command.globalName, globalName)) return Acad::eDuplicateKey;
    }
    Command command;
    command.group = group->name;
    command.globalName = globalName;
    // With no local name, the global name fills both fields, so lookup still matches the command
    // under either field.
    command.localName = (localName != nullptr && *localName != '\0') ? localName : globalName;
    command.flags = flags;
    command.function = function;
    command.resources = resourceHandle;
    // The module in context now becomes the key that removeOwnedBy matches on later.
    command.owner = host().modules().inContext();
    group->commands.push_back(std::move(command));
    return Acad::eOk;
}

Acad::ErrorStatus CommandStack::removeCmd(const char* groupName, const char* globalName) {
    if (groupName == nullptr || globalName == nullptr) return Acad::eInvalidInput;
    for (auto group = m_groups.begin(); group != m_groups.end(); ++group) {
        if (!sameName(group->name, groupName)) continue;
        const auto removed = std::erase_if(
            group->commands, [&](const Command& command) { return sameName(command.globalName, globalName); });
        // A group emptied by this removal is dropped. The return right after it keeps the erased
        // iterator from being advanced.
        if (group->commands.empty()) m_groups.erase(group);
        return removed > 0 ? Acad::eOk : Acad::eKeyNotFound;
    }
    return Acad::eKeyNotFound;
}

Acad::ErrorStatus CommandStack::removeGroup(const char* groupName) {
    if (groupName == nullptr) return Acad::eInvalidInput;
    // Drops the whole group with all its commands, whichever modules added them.
    const auto removed = std::erase_if(m_groups, [&](const Group& g) { return sameName(g.name, groupName); });
    return removed > 0 ? Acad::eOk : Acad::eKeyNotFound;
}

const Command* CommandStack::lookup(const std::string& typed) const {
    std::string groupName;
    std::string name = typed;
    const auto dot = typed.find('.');
    // Only a dot after at least one character splits off a group. "GRP.LINE" searches group GRP
    // for LINE, while ".LINE" is searched in every group as the whole string, dot included.
    if (dot != std::string::npos && dot > 0) {
        groupName = typed.substr(0, dot);
        name = typed.substr(dot + 1);
    }
    // A name that two groups add runs the command of the group added last.
    for (auto group = m_groups.rbegin(); group != m_groups.rend(); ++group) {
        if (!groupName.empty() && !sameName(group->name, groupName)) continue;
        for (const Command& command : group->commands) {
            if (sameName(command.globalName, name) || sameName(command.localName, name)) return &command;
        }
    }
    return nullptr;
}

std::vector<const Command*> CommandStack::list(const std::string& groupName) const {
    std::vector<const Command*> result;
    for (const Group& group : m_groups) {
        // An empty group name lists every command, group by group, in the order they were added.
        if (!groupName.empty() && !sameName(group.name, groupName)) continue;
        for (const Command& command : group.commands) result.push_back(&command);
    }
    return result;
}

void CommandStack::removeOwnedBy(const Module* owner) {
    for (Group& group : m_groups) {
        std::erase_if(group.commands, [owner](const Command& command) { return command.owner == owner; });
    }
    // Groups emptied by this pass are dropped, and so are any groups that were already empty.
    std::erase_if(m_groups, [](const Group& group) { return group.commands.empty(); });
}

}  // namespace cadhost
