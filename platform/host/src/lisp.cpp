// The host's LISP: a reader for what reaches the command line, a few built-in functions, the functions that
// modules define per drawing, and the values that travel between them as result buffers.
#include <cstdlib>
#include <cstring>

#include "cadhost/host.h"
#include "cadhost/printable.h"

namespace cadhost {

namespace {

// Deeper lists are refused as they are read: every walk over a value (evaluation, printing, result
// buffers) recurses once a level.
constexpr int kMaxDepth = 100;

// A NUL byte ends a text where modules get it as a C string: it is no character of a line or a name.
constexpr std::string_view kNulByte = "a NUL byte on input";

// Reads one LISP value by recursive descent: pos is the next character to read, error holds the
// first failure's message, and depth counts the lists and quotes now open.
struct Reader {
    std::string_view text;
    std::size_t pos = 0;
    std::string error;
    int depth = 0;

    // Only space, tab and newline separate items; a carriage return is not a blank here and
    // becomes part of an atom.
    void skipBlanks() {
        while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t' || text[pos] == '\n')) ++pos;
    }

    std::optional<LispValue> read() {
        skipBlanks();
        // Running out where a value is expected, as in an empty input or "(a", is reported as a
        // malformed list.
        if (pos >= text.size()) {
            error = "malformed list on input";
            return std::nullopt;
        }
        const char c = text[pos];
        if (c != '(' && c != '\'') return readAtomOrString();
        // A list, or a quoted value (a list of two): one level deeper.
        if (depth == kMaxDepth) {
            error = "lists nested more than " + std::to_string(kMaxDepth) + " deep";
            return std::nullopt;
        }
        ++depth;
        std::optional<LispValue> value = c == '(' ? readList() : readQuoted();
        --depth;
        return value;
    }

    // The empty list "()" reads as nil, so "()" and "nil" give the same value.
    std::optional<LispValue> readList() {
        ++pos;
        LispValue list;
        list.kind = LispValue::List;
        while (true) {
            skipBlanks();
            if (pos >= text.size()) {
                error = "malformed list on input";
                return std::nullopt;
            }
            if (text[pos] == ')') {
                ++pos;
                if (list.list.empty()) return LispValue::nil();
                return list;
            }
            std::optional<LispValue> item = read();
            if (!item) return std::nullopt;
            list.list.push_back(std::move(*item));
        }
    }

    // 'x reads as the two-item list (QUOTE x), which evaluate() returns without evaluating x.
    std::optional<LispValue> readQuoted() {
        ++pos;
        std::optional<LispValue> quoted = read();
        if (!quoted) return std::nullopt;
        LispValue form;
        form.kind = LispValue::List;
        LispValue quote;
        quote.kind = LispValue::Sym;
        quote.text = "QUOTE";
        form.list = {quote, std::move(*quoted)};
        return form;
    }

    // Must be called only with pos inside the text; on a NUL it sets the error and leaves pos
    // where it is.
    bool refuseNul() {
        if (text[pos] != '\0') return false;
        error = kNulByte;
        return true;
    }

    std::optional<LispValue> readAtomOrString() {
        const char c = text[pos];
        // A close paren where a value should start, as in a lone ")", is reported as an extra
        // paren.
        if (c == ')') {
            error = "extra right paren on input";
            return std::nullopt;
        }
        if (c == '"') return readString();
        return readAtom();
    }

    std::optional<LispValue> readString() {
        ++pos;
        LispValue value;
        value.kind = LispValue::Str;
        while (pos < text.size() && text[pos] != '"') {
            if (refuseNul()) return std::nullopt;
            char c = text[pos++];
            // A backslash as the very last character is kept as it is, and the missing closing
            // quote then makes the string malformed.
            if (c == '\\' && pos < text.size()) {
                if (refuseNul()) return std::nullopt;
                const char escaped = text[pos++];
                c = escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped == 'r' ? '\r' : escaped;
            }
            value.text.push_back(c);
        }
        if (pos >= text.size()) {
            error = "malformed string on input";
            return std::nullopt;
        }
        ++pos;
        return value;
    }

    // At least one character: read() comes here only at a character that starts no list, quote or string.
    std::optional<LispValue> readAtom() {
        // An atom ends at a blank, a paren, a quote or a double quote, so "a(b" reads as the
        // symbol A followed by a list.
        static constexpr std::string_view kEnds = " \t\n()'\"";
        const std::size_t start = pos;
        for (; pos < text.size() && kEnds.find(text[pos]) == std::string_view::npos; ++pos) {
            if (refuseNul()) return std::nullopt;
        }
        const std::string_view atom = text.substr(start, pos - start);
        LispValue value;
        // An integer needs parseInt to accept the atom with no dot in it, so "2." never takes this
        // branch. Atoms that no number parser accepts become nil, T or a symbol, compared without
        // regard to case: "12" gives 12, "Nil" gives nil and "foo" gives the symbol FOO.
        if (const std::optional<int> integer = parseInt(atom); integer && atom.find('.') == std::string_view::npos) {
            value.kind = LispValue::Int;
            value.integer = *integer;
        } else if (const std::optional<double> real = parseReal(atom)) {
            value.kind = LispValue::Real;
            value.real = *real;
        } else if (toUpper(std::string(atom)) == "NIL") {
            value.kind = LispValue::Nil;
        } else if (toUpper(std::string(atom)) == "T") {
            value.kind = LispValue::T;
        } else {
            value.kind = LispValue::Sym;
            value.text = toUpper(std::string(atom));
        }
        return value;
    }
};

}  // namespace

// T and nil print in those forms, Void prints as nothing, a string prints in quotes through
// printable, a point prints its first pointDims coordinates in parens, and an empty list prints as
// nil.
std::string formatLisp(const LispValue& value) {
    switch (value.kind) {
        case LispValue::Nil: return "nil";
        case LispValue::T: return "T";
        case LispValue::Void: return "";
        case LispValue::Int: return std::to_string(value.integer);
        case LispValue::Real: return formatReal(value.real);
        case LispValue::Str: return "\"" + printable(value.text) + "\"";
        case LispValue::Sym: return value.text;
        case LispValue::Point: {
            std::string out = "(";
            for (int i = 0; i < value.pointDims; ++i) out += (i ? " " : "") + formatReal(value.point[i]);
            return out + ")";
        }
        case LispValue::List: {
            if (value.list.empty()) return "nil";
            std::string out = "(";
            for (std::size_t i = 0; i < value.list.size(); ++i) out += (i ? " " : "") + formatLisp(value.list[i]);
            return out + ")";
        }
    }
    return "nil";
}

namespace {

// Copies the text with its terminator into a malloc'd buffer that the new node's rstring points
// to.
resbuf* newText(int type, const std::string& text) {
    resbuf* rb = acutNewRb(type);
    rb->resval.rstring = static_cast<char*>(std::malloc(text.size() + 1));
    std::memcpy(rb->resval.rstring, text.c_str(), text.size() + 1);
    return rb;
}

// rb may be a whole chain, such as a list from RTLB to RTLE, so tail is walked to its last node
// and the next append links after the RTLE rather than after the RTLB.
void append(resbuf*& head, resbuf*& tail, resbuf* rb) {
    if (head == nullptr) head = rb;
    else tail->rbnext = rb;
    tail = rb;
    while (tail->rbnext != nullptr) tail = tail->rbnext;
}

resbuf* toResbufOne(const LispValue& value) {
    switch (value.kind) {
        case LispValue::Nil: return acutNewRb(RTNIL);
        case LispValue::T: return acutNewRb(RTT);
        case LispValue::Void: return acutNewRb(RTVOID);
        case LispValue::Int: {
            // Ints in short range become RTSHORT and others RTLONG: 100 gives RTSHORT and 40000
            // gives RTLONG.
            if (value.integer >= -32768 && value.integer <= 32767) {
                resbuf* rb = acutNewRb(RTSHORT);
                rb->resval.rint = static_cast<short>(value.integer);
                return rb;
            }
            resbuf* rb = acutNewRb(RTLONG);
            rb->resval.rlong = static_cast<std::int32_t>(value.integer);
            return rb;
        }
        case LispValue::Real: {
            resbuf* rb = acutNewRb(RTREAL);
            rb->resval.rreal = value.real;
            return rb;
        }
        case LispValue::Str: return newText(RTSTR, value.text);
        // A symbol travels as a string, so it comes back from fromResbuf as Str, not Sym.
        case LispValue::Sym: return newText(RTSTR, value.text);
        case LispValue::Point: {
            // All three coordinates are copied whatever the type, so a 2D point still carries its
            // z in the node.
            resbuf* rb = acutNewRb(value.pointDims == 2 ? RTPOINT : RT3DPOINT);
            for (int i = 0; i < 3; ++i) rb->resval.rpoint[i] = value.point[i];
            return rb;
        }
        // A list becomes RTLB, then each item's nodes, then RTLE, so (1 (2)) gives RTLB 1 RTLB 2
        // RTLE RTLE; an empty list is a single RTNIL.
        case LispValue::List: {
            if (value.list.empty()) return acutNewRb(RTNIL);
            resbuf* head = acutNewRb(RTLB);
            resbuf* tail = head;
            for (const LispValue& item : value.list) append(head, tail, toResbufOne(item));
            append(head, tail, acutNewRb(RTLE));
            return head;
        }
    }
    return acutNewRb(RTNIL);
}

// Converts the value that starts at rb and leaves rb on the last node it used: the node itself for
// an atom, the matching RTLE for a list, or null if the chain ended before that RTLE. The caller
// steps past it.
LispValue fromOne(const resbuf*& rb) {
    LispValue value;
    switch (rb->restype) {
        // RTNIL and any type not listed keep the default-constructed value.
        case RTNIL: break;
        case RTT: value.kind = LispValue::T; break;
        case RTVOID: value.kind = LispValue::Void; break;
        case RTSHORT: value.kind = LispValue::Int; value.integer = rb->resval.rint; break;
        case RTLONG: value.kind = LispValue::Int; value.integer = rb->resval.rlong; break;
        case RTREAL:
        case RTANG:
        // RTORINT is read through rreal, like the real and angle types.
        case RTORINT: value.kind = LispValue::Real; value.real = rb->resval.rreal; break;
        case RTSTR:
            value.kind = LispValue::Str;
            value.text = rb->resval.rstring ? rb->resval.rstring : "";
            break;
        case RTPOINT:
        case RT3DPOINT:
            value.kind = LispValue::Point;
            value.pointDims = rb->restype == RTPOINT ? 2 : 3;
            for (int i = 0; i < 3; ++i) value.point[i] = rb->resval.rpoint[i];
            break;
        case RTLB: {
            value.kind = LispValue::List;
            rb = rb->rbnext;
            // Each item leaves rb on its own last node, so the loop steps past it; the null check
            // covers a nested list whose RTLE is missing.
            while (rb != nullptr && rb->restype != RTLE) {
                value.list.push_back(fromOne(rb));
                if (rb != nullptr) rb = rb->rbnext;
            }
            return value;
        }
        default: break;
    }
    return value;
}

}  // namespace

// Chains the values one after another; an empty list gives a null chain.
resbuf* toResbuf(const LispList& values) {
    resbuf* head = nullptr;
    resbuf* tail = nullptr;
    for (const LispValue& value : values) append(head, tail, toResbufOne(value));
    return head;
}

LispValue fromResbuf(const resbuf* list) {
    if (list == nullptr) return LispValue::nil();
    // A single value stands for itself; several make a list.
    const resbuf* rb = list;
    // After a list value rb sits on its RTLE, so a chain that is one whole list, RTLB 1 2 RTLE,
    // gives (1 2) itself, and RTSHORT 1 RTSHORT 2 also gives the list (1 2).
    LispValue first = fromOne(rb);
    // rb is null here when a list ran out without its RTLE.
    if (rb == nullptr || rb->rbnext == nullptr) return first;
    LispValue all;
    all.kind = LispValue::List;
    all.list.push_back(std::move(first));
    for (rb = rb->rbnext; rb != nullptr; rb = rb->rbnext) all.list.push_back(fromOne(rb));
    return all;
}

// Reads exactly one value and refuses the whole text if anything but blanks follows, so "(a) b" is
// a malformed list and "(a))" has an extra right paren; on success error is left empty.
std::optional<LispValue> readLisp(std::string_view text, std::string& error) {
    Reader reader;
    reader.text = text;
    std::optional<LispValue> form = reader.read();
    if (form) {
        reader.skipBlanks();
        if (reader.pos < text.size()) {
            if (!reader.refuseNul())
                reader.error =
                    text[reader.pos] == ')' ? "extra right paren on input" : "malformed list on input";
            form.reset();
        }
    }
    error = std::move(reader.error);
    return form;
}

// Read errors are printed here, while evaluate() prints its own errors, so a failed evaluation
// just returns. For example, (princ "hi") prints hi and then its quoted result on a line.
void Host::evaluateLisp(const std::string& expression) {
    std::string error;
    const std::optional<LispValue> form = readLisp(expression, error);
    if (!form) {
        console().fail("; error: " + error);
        return;
    }
    bool ok = true;
    const LispValue result = evaluate(*form, ok);
    if (!ok) return;
    // A Void result prints nothing, so (princ) with no argument leaves no line.
    if (result.kind != LispValue::Void) console().print(formatLisp(result) + "\n");
}

// Prints the value of a symbol given by name, upper-cased like the reader's symbols, and an
// unbound name prints nil; a NUL is refused first because symbol names never hold one.
void Host::printSymbol(std::string_view name) {
    if (name.find('\0') != std::string_view::npos) {
        console().fail("; error: " + std::string(kNulByte));
        return;
    }
    LispValue symbol;
    symbol.kind = LispValue::Sym;
    symbol.text = toUpper(std::string(name));
    bool ok = true;
    console().print(formatLisp(evaluate(symbol, ok)) + "\n");
}

LispValue Host::evaluate(const LispValue& form, bool& ok) {
    Document* doc = m_documents.current();
    // Symbols are looked up in the current drawing's table; with no drawing, or when a symbol is
    // unbound, its value is nil.
    if (form.kind == LispValue::Sym) {
        if (doc != nullptr) {
            auto found = doc->lispSymbols.find(form.text);
            if (found != doc->lispSymbols.end()) return found->second;
        }
        return LispValue::nil();
    }
    // Atoms other than symbols, and empty lists, evaluate to themselves.
    if (form.kind != LispValue::List || form.list.empty()) return form;

    const LispValue& head = form.list.front();
    // A list must start with a symbol, so (1 2) is a bad function.
    if (head.kind != LispValue::Sym) {
        console().fail("; error: bad function: " + formatLisp(head));
        ok = false;
        return {};
    }
    const std::string& name = head.text;
    // QUOTE gives its first argument unevaluated, or nil when it has none.
    if (name == "QUOTE") return form.list.size() > 1 ? form.list[1] : LispValue::nil();
    if (name == "SETQ") {
        LispValue value;
        // Names and values come in pairs, and a name with no value after it is ignored. Each pair
        // is stored before the next is evaluated, so (setq a 1 b a) sets B to 1. With no current
        // drawing, values are evaluated but not kept. The last value is returned.
        for (std::size_t i = 1; i + 1 < form.list.size(); i += 2) {
            if (form.list[i].kind != LispValue::Sym) {
                console().fail("; error: bad argument type: symbolp " + formatLisp(form.list[i]));
                ok = false;
                return {};
            }
            value = evaluate(form.list[i + 1], ok);
            if (!ok) return {};
            if (doc != nullptr) doc->lispSymbols[form.list[i].text] = value;
        }
        return value;
    }

    // Every other form evaluates its arguments left to right first, and the first failure stops
    // the form.
    LispList args;
    for (std::size_t i = 1; i < form.list.size(); ++i) {
        args.push_back(evaluate(form.list[i], ok));
        if (!ok) return {};
    }
    // PRINC prints a string without quotes and anything else formatted, then returns its argument;
    // it is checked before the drawing's functions, so a module's PRINC would never be called.
    if (name == "PRINC") {
        if (args.empty()) return LispValue::voidValue();
        const LispValue& value = args.front();
        console().print(value.kind == LispValue::Str ? value.text : formatLisp(value));
        return value;
    }
    if (doc != nullptr) {
        auto found = doc->lispFunctions.find(name);
        if (found != doc->lispFunctions.end()) return callLispFunction(found->second, args);
    }
    console().fail("; error: no function definition: " + printable(name, kQuotedLength));
    ok = false;
    return {};
}

// The record pushed on m_calls carries the function code, the arguments as a chain and a result
// slot, which acedGetFunCode, acedGetArgs and the acedRet functions reach through currentCall()
// while the module handles kInvkSubrMsg. A stack lets a module evaluate LISP during its own call.
// The argument chain is released once the module returns, and a call whose result was never set
// gives nil.
LispValue Host::callLispFunction(const LispFunction& function, const LispList& args) {
    m_calls.push_back(LispCall{function.code, toResbuf(args), std::nullopt});
    m_modules.send(*function.module, AcRx::kInvkSubrMsg);
    LispCall call = std::move(m_calls.back());
    m_calls.pop_back();
    acutRelRb(call.args);
    return call.result.value_or(LispValue::nil());
}

}  // namespace cadhost

// ---------------------------------------------------------------------------------------------------------
// The LISP side of the SDK.

using cadhost::host;
using cadhost::LispValue;

namespace {

// Stores a module's return value in the running call; outside any call it gives RTERROR, and a
// later acedRet call replaces an earlier result.
int setResult(LispValue value) {
    cadhost::Host::LispCall* call = host().currentCall();
    if (call == nullptr) return RTERROR;
    call->result = std::move(value);
    return RTNORM;
}

}  // namespace

// Registers the name, upper-cased, in the drawing given by lispTarget(), for the module now in
// context; a later acedDefun of the same name from any module replaces it.
int acedDefun(const char* name, int funcNumber) {
    cadhost::Document* doc = host().documents().lispTarget();
    cadhost::Module* module = host().modules().inContext();
    if (doc == nullptr || module == nullptr || name == nullptr || *name == '\0') return RTERROR;
    doc->lispFunctions[cadhost::toUpper(name)] = cadhost::LispFunction{module, funcNumber};
    return RTNORM;
}

int acedUndef(const char* name, int funcNumber) {
    cadhost::Document* doc = host().documents().lispTarget();
    cadhost::Module* module = host().modules().inContext();
    if (doc == nullptr || name == nullptr) return RTERROR;
    auto found = doc->lispFunctions.find(cadhost::toUpper(name));
    // Only the module and code that defined the name can remove it; any mismatch leaves the
    // definition in place and gives RTERROR.
    if (found == doc->lispFunctions.end() || found->second.code != funcNumber || found->second.module != module) {
        return RTERROR;
    }
    doc->lispFunctions.erase(found);
    return RTNORM;
}

// Valid only during a call made by callLispFunction; otherwise it gives RTERROR.
int acedGetFunCode() {
    cadhost::Host::LispCall* call = host().currentCall();
    return call ? call->code : RTERROR;
}

// The chain belongs to the call and is released when callLispFunction returns.
resbuf* acedGetArgs() {
    cadhost::Host::LispCall* call = host().currentCall();
    return call ? call->args : nullptr;
}

// Accepts any non-null function and stores nothing; modules are reached only through kInvkSubrMsg.
int acedRegFunc(int (*function)(), int) { return function != nullptr ? RTNORM : RTERROR; }

int acedRetVoid() { return setResult(LispValue::voidValue()); }
int acedRetNil() { return setResult(LispValue::nil()); }
int acedRetT() {
    LispValue value;
    value.kind = LispValue::T;
    return setResult(value);
}
int acedRetInt(int value) {
    LispValue result;
    result.kind = LispValue::Int;
    result.integer = value;
    return setResult(result);
}
int acedRetReal(ads_real value) {
    LispValue result;
    result.kind = LispValue::Real;
    result.real = value;
    return setResult(result);
}
int acedRetStr(const char* text) {
    LispValue result;
    result.kind = LispValue::Str;
    result.text = text ? text : "";
    return setResult(result);
}
// Copies all three coordinates and sets no pointDims here.
int acedRetPoint(const ads_point point) {
    LispValue result;
    result.kind = LispValue::Point;
    for (int i = 0; i < 3; ++i) result.point[i] = point[i];
    return setResult(result);
}
// A chain that gives a single non-list value is wrapped, so a lone RTSHORT 5 returns (5) rather
// than 5.
int acedRetList(const resbuf* list) {
    LispValue value = cadhost::fromResbuf(list);
    if (value.kind != LispValue::List) {
        LispValue wrapped;
        wrapped.kind = LispValue::List;
        wrapped.list.push_back(std::move(value));
        value = std::move(wrapped);
    }
    return setResult(std::move(value));
}

// Binds the name, upper-cased, in the current drawing rather than in lispTarget(), to the value
// fromResbuf reads from the chain; a null chain binds nil.
int acedPutSym(const char* name, resbuf* value) {
    cadhost::Document* doc = host().documents().current();
    if (doc == nullptr || name == nullptr || *name == '\0') return RTERROR;
    doc->lispSymbols[cadhost::toUpper(name)] = cadhost::fromResbuf(value);
    return RTNORM;
}

// Gives a newly built chain for the symbol's value, and an unbound name gives a single RTNIL node.
int acedGetSym(const char* name, resbuf** value) {
    cadhost::Document* doc = host().documents().current();
    if (doc == nullptr || name == nullptr || value == nullptr) return RTERROR;
    auto found = doc->lispSymbols.find(cadhost::toUpper(name));
    *value = cadhost::toResbuf({found == doc->lispSymbols.end() ? LispValue::nil() : found->second});
    return RTNORM;
}
