/*
 * Keeps the host's system variables under upper-cased names, each with a getter and an optional
 * setter that convert between resbuf and stored values. acedGetVar and acedSetVar route to the
 * host's table.
 */
#include <cstdlib>
#include <cstring>

#include "cadhost/host.h"

namespace cadhost {

namespace {

// acedGetVar hands out its texts in memory the caller frees, as with every result buffer.
char* copyText(const std::string& text) {
    char* copy = static_cast<char*>(std::malloc(text.size() + 1));
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

}  // namespace

SystemVariables::SystemVariables() = default;

// Stores the initial value in m_stored and builds closures that read and write that entry by key.
// RTSHORT becomes an integer, RTREAL a real, and any other restype text, with a null string kept
// as empty.
void SystemVariables::define(const std::string& name, const resbuf& initial) {
    const std::string key = toUpper(name);
    LispValue value;
    switch (initial.restype) {
        case RTSHORT: value.kind = LispValue::Int; value.integer = initial.resval.rint; break;
        case RTREAL: value.kind = LispValue::Real; value.real = initial.resval.rreal; break;
        default: value.kind = LispValue::Str; value.text = initial.resval.rstring ? initial.resval.rstring : ""; break;
    }
    m_stored[key] = value;
    Variable variable;
    // The lambdas capture this, so the table must outlive every copy of the getter and setter.
    variable.get = [this, key](resbuf& result) {
        const LispValue& stored = m_stored.at(key);
        if (stored.kind == LispValue::Int) {
            result.restype = RTSHORT;
            result.resval.rint = static_cast<short>(stored.integer);
        } else if (stored.kind == LispValue::Real) {
            result.restype = RTREAL;
            result.resval.rreal = stored.real;
        } else {
            result.restype = RTSTR;
            // Each call hands out a fresh malloc copy of the text.
            result.resval.rstring = copyText(stored.text);
        }
        return true;
    };
    variable.set = [this, key](const resbuf& given) {
        LispValue& stored = m_stored.at(key);
        switch (stored.kind) {
            case LispValue::Int:
                // An integer variable takes RTSHORT, or RTLONG within short range. RTLONG 40000
                // returns RTERROR and leaves the value unchanged.
                if (given.restype == RTSHORT) stored.integer = given.resval.rint;
                else if (given.restype == RTLONG && given.resval.rlong >= -32768 && given.resval.rlong <= 32767)
                    stored.integer = given.resval.rlong;
                else return RTERROR;
                return RTNORM;
            case LispValue::Real:
                // A real variable also takes RTSHORT, widened to double. The kind fixed by define
                // does not change through set.
                if (given.restype == RTREAL) stored.real = given.resval.rreal;
                else if (given.restype == RTSHORT) stored.real = given.resval.rint;
                else return RTERROR;
                return RTNORM;
            default:
                if (given.restype != RTSTR || given.resval.rstring == nullptr) return RTERROR;
                stored.text = given.resval.rstring;
                return RTNORM;
        }
    };
    m_variables[key] = std::move(variable);
}

// Replaces any earlier entry of the same name. An empty setter makes the variable read-only, so
// set returns RTERROR and settable returns false.
void SystemVariables::define(const std::string& name, Getter get, Setter set) {
    m_variables[toUpper(name)] = Variable{std::move(get), std::move(set)};
}

int SystemVariables::get(const std::string& name, resbuf& result) const {
    auto found = m_variables.find(toUpper(name));
    if (found == m_variables.end()) return RTERROR;
    // rbnext is cleared so the caller sees a single-item result list.
    result.rbnext = nullptr;
    return found->second.get(result) ? RTNORM : RTERROR;
}

int SystemVariables::set(const std::string& name, const resbuf& value) {
    auto found = m_variables.find(toUpper(name));
    if (found == m_variables.end() || !found->second.set) return RTERROR;
    return found->second.set(value);
}

bool SystemVariables::has(const std::string& name) const {
    return m_variables.contains(toUpper(name));
}

bool SystemVariables::settable(const std::string& name) const {
    auto found = m_variables.find(toUpper(name));
    return found != m_variables.end() && found->second.set != nullptr;
}

}  // namespace cadhost

int acedGetVar(const char* name, resbuf* result) {
    if (name == nullptr || result == nullptr) return RTERROR;
    return cadhost::host().variables().get(name, *result);
}

int acedSetVar(const char* name, const resbuf* value) {
    if (name == nullptr || value == nullptr) return RTERROR;
    return cadhost::host().variables().set(name, *value);
}
