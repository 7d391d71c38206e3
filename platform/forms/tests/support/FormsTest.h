// The ground of tests of forms without a display: an application of the test's own, a clock the test moves,
// and texts measured by a simple rule.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "cadforms/clock.h"
#include "cadforms/forms.h"
#include "cadforms/metrics.h"

namespace cadforms::testing {

// Letters half as wide as the font is high, lines three pixels higher than the font.
class HalfWidthMetrics : public TextMetrics {
public:
    TSize extent(const TFont& font, const std::string& text) const override {
        return TSize{static_cast<int>(text.size()) * font.pixelSize() / 2, font.pixelSize() + 3};
    }
};

class FormsTest : public ::testing::Test {
protected:
    void SetUp() override {
        setTextMetrics(&metrics);
        setClock(&clock);
        m_previous = Application;
        Application = &application;
    }
    void TearDown() override {
        Application = m_previous;
        setClock(nullptr);
        setTextMetrics(nullptr);
    }

    // Whether `act` on a main form of type Form, made by an application of its own, ends that application.
    template <class Form, class Act>
    bool endsTheProgram(Act act) {
        TApplication another(nullptr);
        Application = &another;
        Form* form = nullptr;
        another.CreateForm(form);
        act(*form);
        const bool ended = another.Terminated;
        Application = &application;
        return ended;
    }

    HalfWidthMetrics metrics;
    ManualClock clock;
    TApplication application{nullptr};

private:
    TApplication* m_previous = nullptr;
};

}  // namespace cadforms::testing
