/*
 * Turns a solid type's row values into a Dimensions record, finds the first check those dimensions
 * fail, and formats the result field's text. dimensions() goes through the type's labels in row
 * order: "f1" to "f6" fill the f array, and any other label is looked up through letter(), which
 * yields a pointer to a member. A label letter() does not know is skipped, so its field stays 0.
 * firstFailure() runs the checks in table order, and resultText() chooses its prefix from the
 * Result kind.
 */
#include "SolidTypes.h"

#include <cstdio>
#include <utility>

namespace calc {

double Dimensions::*letter(std::string_view label) {
    // A trailing '=' is dropped so that "d1=" and "d1" both name d1, as the tables write labels
    // either way.
    if (!label.empty() && label.back() == '=') label.remove_suffix(1);
    static const std::pair<std::string_view, double Dimensions::*> letters[] = {
        {"d", &Dimensions::d},    {"d1", &Dimensions::d1}, {"d2", &Dimensions::d2}, {"d3", &Dimensions::d3},
        {"h", &Dimensions::h},    {"h1", &Dimensions::h1}, {"h2", &Dimensions::h2}, {"l", &Dimensions::l},
        {"r", &Dimensions::r},    {"r1", &Dimensions::r1}, {"r2", &Dimensions::r2}, {"α", &Dimensions::alpha},
        {"β", &Dimensions::beta},
    };
    for (const auto& [name, member] : letters) {
        if (name == label) return member;
    }
    // A null result makes dimensions() skip the row rather than write through a null member
    // pointer.
    return nullptr;
}

Dimensions dimensions(const SolidType& type, const double* values) {
    Dimensions x;
    for (std::size_t row = 0; row < type.labels.size(); ++row) {
        const std::string_view label = type.labels[row];
        // f1 to f6 are the areas to add up.
        if (label.size() == 2 && label[0] == 'f' && label[1] >= '1' && label[1] <= '6') {
            // The digit picks the slot: "f3" writes f[2], and a label such as "f7" or "f0" falls
            // through to letter() instead.
            x.f[static_cast<std::size_t>(label[1] - '1')] = values[row];
        } else if (double Dimensions::*member = letter(label)) {
            x.*member = values[row];
        }
    }
    return x;
}

const Check* firstFailure(const SolidType& type, const Dimensions& dimensions) {
    for (const Check& check : type.checks) {
        // Only the first failing check is returned, so a later check's message never shows while
        // an earlier one fails.
        if (check.fails(dimensions)) return &check;
    }
    return nullptr;
}

std::string resultText(Result result, double value) {
    // For example, BlankDiameter with 100 gives " D = 100.0000", and Area with a negative value
    // keeps its sign, as in " f = -578.9705".
    const char* format = result == Result::BlankDiameter ? " D = %0.4f" : " f = %0.4f";
    // A value near the largest double has over 300 digits before the point.
    std::string text(static_cast<std::size_t>(std::snprintf(nullptr, 0, format, value)), '\0');
    // The first snprintf measured the length. Passing size() + 1 lets the terminating null land in
    // the string's own trailing slot, so text holds exactly the formatted characters.
    std::snprintf(text.data(), text.size() + 1, format, value);
    return text;
}

}  // namespace calc
