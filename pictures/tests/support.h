// What the picture programs' tests share: a fresh application, a clock they move, and text measured
// without a display.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "cadforms/clock.h"
#include "cadforms/forms.h"
#include "cadforms/metrics.h"

namespace pictures::testing {

// Letters half as wide as the font is high, lines three pixels higher than the font.
class HalfWidthMetrics : public cadforms::TextMetrics {
public:
    TSize extent(const TFont& font, const std::string& text) const override {
        return TSize{static_cast<int>(text.size()) * font.pixelSize() / 2, font.pixelSize() + 3};
    }
};

// The program's application made afresh, its main form made as the program makes it.
template <class Form>
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        cadforms::setTextMetrics(&metrics);
        cadforms::setClock(&clock);
        m_previous = Application;
        Application = &application;
        application.CreateForm(form);
    }
    void TearDown() override {
        Application = m_previous;
        cadforms::setClock(nullptr);
        cadforms::setTextMetrics(nullptr);
    }

    HalfWidthMetrics metrics;
    cadforms::ManualClock clock;
    TApplication application{nullptr};
    Form* form = nullptr;

private:
    TApplication* m_previous = nullptr;
};

}  // namespace pictures::testing
