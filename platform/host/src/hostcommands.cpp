/*
 * Answers a host command's prompts from the values a plug-in passed to acedCommand or acedCmd, and
 * from the console once those run out. Both entry points turn their arguments into Tokens.
 * runCommandWithArguments strips the prefixes from the command name and runs the command with a
 * CommandInput holding the remaining tokens. CommandInput gives those tokens out in order through
 * m_next and echoes each with its prompt when CMDECHO allows. An argument that does not fit is
 * refused and recorded rather than asked again. HostCommands keeps host commands by upper-cased
 * name, each with a flag for whether it needs a drawing.
 */
#include <cmath>
#include <cstdarg>

#include "cadhost/host.h"

namespace cadhost {

namespace {

// Echo is on unless CMDECHO can be read and is zero, so a missing variable counts as on.
bool commandEcho() {
    resbuf value{};
    return host().variables().get("CMDECHO", value) != RTNORM || value.resval.rint != 0;
}

// Used to refuse point arguments that hold NaN or infinity before they are copied out.
bool allFinite(const double point[3]) {
    return std::isfinite(point[0]) && std::isfinite(point[1]) && std::isfinite(point[2]);
}

}  // namespace

// Gives an argument's text form so that text-based prompts and parsers can take a token of any
// kind; a point becomes "x,y,z", with each part passed through formatReal.
std::string Token::display() const {
    switch (kind) {
        case Text: return text;
        case Point: return formatReal(point[0]) + "," + formatReal(point[1]) + "," + formatReal(point[2]);
        case Short: return std::to_string(integer);
        case Real: return formatReal(real);
    }
    return text;
}

// Records whether the answer now being taken came from an argument, which cannot() reads; once the
// tokens run out it returns null and marks the answer as typed.
const Token* CommandInput::nextArgument() {
    m_lastFromArgument = m_next < m_tokens.size();
    if (!m_lastFromArgument) return nullptr;
    return &m_tokens[m_next++];
}

// Refusing neither re-prompts nor stops the command; it only marks the input, and
// runCommandWithArguments turns a command's RTNORM into RTREJ when this mark is set.
void CommandInput::refuse(const std::string& message) {
    m_refused = true;
    host().console().print(message + "\n");
}

// An argument that does not fit is refused, since it cannot be asked again; a typed answer goes to
// the console's reject, whose result is ignored here.
void CommandInput::cannot(const std::string& message) {
    if (m_lastFromArgument) refuse(message);
    else host().console().reject(message);
}

// Messages always show for typed use; for a program-driven command they follow CMDECHO.
void CommandInput::inform(const std::string& text) const {
    if (!m_fromProgram || commandEcho()) host().console().print(text);
}

// Returns the next argument's text form unchecked if any arguments remain; otherwise it reads the
// console until it gets usable text, and a non-text reply gives nullopt.
std::optional<std::string> CommandInput::text(const std::string& prompt, bool wholeLine) {
    if (const Token* argument = nextArgument()) {
        if (commandEcho()) host().console().print(prompt + echoed(argument->display()) + "\n");
        return argument->display();
    }
    Console& console = host().console();
    while (true) {
        const Reply reply = wholeLine ? console.readLine(prompt) : console.readToken(prompt);
        if (!reply.isText()) return std::nullopt;
        // A reply holding a NUL is turned away, and when the console's reject returns false the
        // prompt gives up with nullopt.
        if (reply.text.find('\0') != std::string::npos) {
            if (!console.reject(kNulOnInput)) return std::nullopt;
            continue;
        }
        // A transparent command may run inside another one's prompt: 'NAME.
        if (reply.text.size() > 1 && reply.text[0] == '\'') {
            // Only a known command with the transparent flag runs here, after which the same
            // prompt is shown again; any other 'NAME, such as an unknown one, is returned as the
            // answer itself.
            const Command* command = host().commandStack().lookup(reply.text.substr(1));
            if (command != nullptr && (command->flags & ACRX_CMD_TRANSPARENT) != 0) {
                command->function();
                continue;
            }
        }
        return reply.text;
    }
}

// Takes the next argument only when fits accepts its text form and otherwise leaves it for the
// next prompt; typed input is never read here.
std::optional<std::string> CommandInput::unasked(const std::function<bool(const std::string&)>& fits) {
    if (!fromArguments() || !fits(m_tokens[m_next].display())) return std::nullopt;
    return nextArgument()->display();
}

int CommandInput::point(const std::string& prompt, double result[3], bool allowEnter) {
    // A point argument is taken as it is; an argument of any other kind goes through text(), which
    // consumes it, so the optional below always holds a value.
    if (m_next < m_tokens.size()) {
        const Token& argument = m_tokens[m_next];
        if (argument.kind == Token::Point) {
            ++m_next;
            m_lastFromArgument = true;
            if (commandEcho()) host().console().print(prompt + echoed(argument.display()) + "\n");
            // The point is refused after it has been consumed and echoed, so the refusal message
            // follows the echoed prompt.
            if (!allFinite(argument.point)) {
                refuse("Invalid point: the coordinates must be finite numbers.");
                return RTREJ;
            }
            for (int i = 0; i < 3; ++i) result[i] = argument.point[i];
            return RTNORM;
        }
        // A string argument such as "1,2" is read by parsePoint; an empty string answers Enter,
        // giving RTNONE only when allowEnter is set.
        const std::optional<std::string> answer = text(prompt);
        if (answer->empty()) {
            if (allowEnter) return RTNONE;
            refuse("A point is required.");
            return RTREJ;
        }
        if (!parsePoint(*answer, result)) {
            refuse("Invalid point: " + printable(*answer, kQuotedLength));
            return RTREJ;
        }
        return RTNORM;
    }
    // For typed input, a cancel gives RTCAN, and each bad answer is rejected and asked again until
    // reject returns false.
    while (true) {
        const std::optional<std::string> answer = text(prompt);
        if (!answer) return RTCAN;
        if (answer->empty()) {
            if (allowEnter) return RTNONE;
            if (host().console().reject("A point is required.")) continue;
            return RTCAN;
        }
        if (parsePoint(*answer, result)) return RTNORM;
        if (!host().console().reject("Invalid point: " + printable(*answer, kQuotedLength) +
                                     " (type x,y or x,y,z)."))
            return RTCAN;
    }
}

// check returns an empty string for an acceptable answer and otherwise the message to show.
std::optional<std::string> CommandInput::ask(const std::string& prompt,
                                             const std::function<std::string(const std::string&)>& check,
                                             bool wholeLine) {
    while (true) {
        // This is read before text() consumes the argument, because afterwards fromArguments()
        // describes the next one.
        const bool argument = fromArguments();
        const std::optional<std::string> answer = text(prompt, wholeLine);
        if (!answer) return std::nullopt;
        const std::string problem = check(*answer);
        if (problem.empty()) return answer;
        // A bad argument cannot be asked again, so it is refused and the prompt fails.
        if (argument) {
            refuse(problem);
            return std::nullopt;
        }
        if (!host().console().reject(problem)) return std::nullopt;
    }
}

int CommandInput::real(const std::string& prompt, double& result, bool allowEnter) {
    // Read once: an argument answer either parses or returns RTREJ on the first pass, so the loop
    // repeats only for typed input.
    const bool argument = fromArguments();
    while (true) {
        const std::optional<std::string> answer = text(prompt);
        if (!answer) return RTCAN;
        // An empty answer without allowEnter falls through to parseReal and, if that fails, is
        // refused or rejected as not a number.
        if (answer->empty() && allowEnter) return RTNONE;
        if (const std::optional<double> value = parseReal(*answer)) {
            result = *value;
            return RTNORM;
        }
        const std::string message = "Requires a number: " + printable(*answer, kQuotedLength);
        if (argument) {
            refuse(message);
            return RTREJ;
        }
        if (!host().console().reject(message)) return RTCAN;
    }
}

// Names are stored upper-cased, so adding "zoom" after "ZOOM" replaces the first entry.
void HostCommands::add(const std::string& name, HostCommandFn fn, bool needsDrawing) {
    m_commands[toUpper(name)] = Entry{std::move(fn), needsDrawing};
}

// Lookup ignores case in the same way, and needsDrawing is written only when the name is found.
const HostCommandFn* HostCommands::find(const std::string& name, bool& needsDrawing) const {
    auto found = m_commands.find(toUpper(name));
    if (found == m_commands.end()) return nullptr;
    needsDrawing = found->second.needsDrawing;
    return &found->second.fn;
}

// Gives the names as stored, upper-cased, in the map's own order.
std::vector<std::string> HostCommands::names() const {
    std::vector<std::string> result;
    for (const auto& [name, entry] : m_commands) result.push_back(name);
    return result;
}

}  // namespace cadhost

namespace {

// Runs a host command whose name and answers a plug-in gave, the name first.
int runCommandWithArguments(std::vector<cadhost::Token> tokens) {
    using cadhost::Token;
    // The command name must come first and as text; a leading point, for example, gives RTERROR
    // without running anything.
    if (tokens.empty() || tokens.front().kind != Token::Text) return RTERROR;

    std::string name = tokens.front().text;
    tokens.erase(tokens.begin());
    // The international and built-in prefixes: "_.ZOOM".
    while (!name.empty() && (name[0] == '_' || name[0] == '.')) name.erase(0, 1);
    // What remains after the name is erased becomes the answers, given out in order; every prefix
    // character has been stripped, so ".ZOOM" also runs ZOOM.
    cadhost::CommandInput input(std::move(tokens), true);
    const int status = cadhost::host().runCommand(name, input);
    // A command that refused an argument may still return RTNORM, and the refusal turns that into
    // RTREJ.
    if (status == RTNORM && input.refused()) return RTREJ;
    if (status == RTNORM && input.leftover()) {
        // A real host would take what is left as the next commands; here the call is refused instead.
        cadhost::host().console().print(cadhost::toUpper(name) +
                                        " ended before all its arguments were used.\n");
        return RTREJ;
    }
    return status;
}

// Reports a type code that no token kind can hold; the command is not run.
int unsupportedArgument(int type) {
    cadhost::host().console().print("A host command cannot take an argument of type " + std::to_string(type) +
                                    "\n");
    return RTERROR;
}

}  // namespace

// Reads pairs of a type code and its value until RTNONE or 0, for example RTSTR, "LINE", RTPOINT,
// p, RTNONE.
int acedCommand(int rtype, ...) {
    using cadhost::Token;
    std::vector<Token> tokens;
    va_list args;
    va_start(args, rtype);
    for (int type = rtype; type != RTNONE && type != 0; type = va_arg(args, int)) {
        Token token;
        switch (type) {
            case RTSTR: {
                const char* text = va_arg(args, const char*);
                // A null string is taken as empty text.
                token.text = text ? text : "";
                break;
            }
            case RTPOINT:
            case RT3DPOINT: {
                const double* point = va_arg(args, const double*);
                token.kind = Token::Point;
                token.point[0] = point[0];
                token.point[1] = point[1];
                // A 2D point gets z = 0, so the 2D point (1, 2) becomes the token (1, 2, 0).
                token.point[2] = type == RT3DPOINT ? point[2] : 0.0;
                break;
            }
            case RTSHORT:
                token.kind = Token::Short;
                // A short arrives promoted to int through the variadic list.
                token.integer = va_arg(args, int);
                break;
            case RTLONG:
                token.kind = Token::Short;
                // A long is read as a 32-bit value and kept in the same integer field as a short.
                token.integer = va_arg(args, std::int32_t);
                break;
            case RTREAL:
            case RTANG:
                token.kind = Token::Real;
                token.real = va_arg(args, double);
                break;
            default:
                // Any other type stops the walk before the command runs; va_end is still called on
                // this early return.
                va_end(args);
                return unsupportedArgument(type);
        }
        tokens.push_back(std::move(token));
    }
    va_end(args);
    return runCommandWithArguments(std::move(tokens));
}

// Does the same conversion as acedCommand, over a result-buffer chain that ends at null or at an
// RTNONE node.
int acedCmd(const resbuf* arguments) {
    using cadhost::Token;
    std::vector<Token> tokens;
    for (const resbuf* rb = arguments; rb != nullptr && rb->restype != RTNONE; rb = rb->rbnext) {
        Token token;
        switch (rb->restype) {
            case RTSTR:
                token.text = rb->resval.rstring ? rb->resval.rstring : "";
                break;
            case RTPOINT:
            case RT3DPOINT:
                token.kind = Token::Point;
                token.point[0] = rb->resval.rpoint[0];
                token.point[1] = rb->resval.rpoint[1];
                token.point[2] = rb->restype == RT3DPOINT ? rb->resval.rpoint[2] : 0.0;
                break;
            case RTSHORT:
                token.kind = Token::Short;
                token.integer = rb->resval.rint;
                break;
            case RTLONG:
                token.kind = Token::Short;
                token.integer = rb->resval.rlong;
                break;
            case RTREAL:
            case RTANG:
                token.kind = Token::Real;
                token.real = rb->resval.rreal;
                break;
            default:
                // An unknown type refuses the whole call before any command runs.
                return unsupportedArgument(rb->restype);
        }
        tokens.push_back(std::move(token));
    }
    return runCommandWithArguments(std::move(tokens));
}
