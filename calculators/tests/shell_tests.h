// The shell's behaviour, the same in both programs: each program's test file instantiates these tests with
// its Traits (Dialog, name, cases, templateNotes, aboutText, failing: a type with values its checks reject
// and the pair they show).
#pragma once

#include <array>
#include <set>

#include "ProgramTest.h"

namespace calc::testing {

TYPED_TEST_SUITE_P(ProgramTest);

TYPED_TEST_P(ProgramTest, EveryTypeShowsItsRowsAndPictureAndComputesItsResult) {
    std::set<int> covered;
    this->run([&](Actions& a, auto&) {
        for (const Case& c : TypeParam::cases()) {
            this->enter(a, c.type, c.values);
            const SolidType& type = this->program().types[static_cast<std::size_t>(c.type - 1)];
            for (int row = 1; row <= this->program().rows; ++row) {
                const bool used = row <= static_cast<int>(type.labels.size());
                EXPECT_EQ(this->text(a, this->labelOf(row)), used ? type.labels[row - 1] : "") << c.type;
                EXPECT_EQ(this->enabled(a, this->editOf(row)), used) << c.type;
            }
            EXPECT_EQ(this->shown(a), this->picture(type.picture)) << c.type;
            EXPECT_NE(this->shown(a), nullptr) << c.type;
            a.click(IDC_CALCULATE);
            EXPECT_EQ(this->text(a, IDC_RESULT), c.result) << "type " << c.type;
            EXPECT_EQ(theResultText, CString(c.result));
            covered.insert(c.type);
        }
    });
    EXPECT_EQ(covered.size(), this->program().types.size());
}

TYPED_TEST_P(ProgramTest, AtStartNoTypeIsChosenAndTheEmptyEntryReturnsThere) {
    this->run([&](Actions& a, auto& dialog) {
        const auto startState = [&] {
            EXPECT_EQ(dialog.m_solidType, 0);
            EXPECT_EQ(this->shown(a), this->picture(this->program().startPicture));
            for (int row = 1; row <= this->program().rows; ++row) {
                EXPECT_FALSE(this->enabled(a, this->labelOf(row)));
                EXPECT_FALSE(this->enabled(a, this->editOf(row)));
                EXPECT_EQ(this->text(a, this->labelOf(row)), "");
            }
            EXPECT_TRUE(this->enabled(a, IDC_CALCULATE));
        };
        startState();
        EXPECT_EQ(cadui::findControl(a.dialog(), IDC_SOLIDTYPE)->selection, -1);  // no selection shown
        EXPECT_EQ(this->text(a, this->editOf(1)), "0");
        EXPECT_EQ(this->notes(a), TypeParam::templateNotes());
        a.click(IDC_CALCULATE);  // no type: no result
        EXPECT_EQ(this->text(a, IDC_RESULT), "");

        const Case& first = TypeParam::cases().front();
        this->enter(a, first.type, first.values);
        a.click(IDC_CALCULATE);
        a.select(IDC_SOLIDTYPE, 0);
        startState();
        EXPECT_EQ(this->text(a, IDC_RESULT), "");
        a.click(IDC_CALCULATE);
        EXPECT_EQ(this->text(a, IDC_RESULT), "");
        EXPECT_EQ(theResultText, CString(""));
    });
}

TYPED_TEST_P(ProgramTest, UnusedRowsKeepTheirValuesAndTheResultStaysUntilTheTypeChanges) {
    this->run([&](Actions& a, auto& dialog) {
        const int rows = this->program().rows;
        // A type of every row, then one of fewer rows: the others keep text and value, disabled.
        const Case* widest = &this->widest();
        const Case* narrow = &this->narrowest();
        this->enter(a, widest->type, widest->values);
        a.select(IDC_SOLIDTYPE, narrow->type);
        const int last = static_cast<int>(widest->values.size());
        EXPECT_FALSE(this->enabled(a, this->editOf(last)));
        EXPECT_EQ(this->text(a, this->editOf(last)), this->number(widest->values.back()));
        EXPECT_EQ(dialog.m_values[last - 1], widest->values.back());
        this->enter(a, narrow->type, narrow->values);
        a.click(IDC_CALCULATE);
        EXPECT_EQ(this->text(a, IDC_RESULT), narrow->result);
        // Editing keeps the old result shown until the next calculation; choosing a type empties it.
        a.set(this->editOf(1), this->number(narrow->values[0] + 1));
        EXPECT_EQ(this->text(a, IDC_RESULT), narrow->result);
        a.select(IDC_SOLIDTYPE, widest->type);
        EXPECT_EQ(this->text(a, IDC_RESULT), "");
        EXPECT_TRUE(this->enabled(a, this->editOf(last)));
        a.set(this->editOf(1), this->number(widest->values[0]));
        a.click(IDC_CALCULATE);
        EXPECT_EQ(this->text(a, IDC_RESULT), widest->result);
        EXPECT_LE(last, rows);
    });
}

// What is left in a row the chosen type does not use is neither read nor blamed: no message, "计 算" stays
// enabled, also for the empty entry; a type that uses the row reads it again.
TYPED_TEST_P(ProgramTest, ARowTheTypeDoesNotUseIsNeitherReadNorBlamed) {
    const Case& widest = this->widest();
    const Case& narrow = this->narrowest();
    const int last = static_cast<int>(widest.values.size());
    const std::string first = this->number(narrow.values[0]);
    const struct {
        const char* what;
        std::function<void(Actions&)> act;
        bool refused;     // the framework said the text is not a number
        bool calculates;  // "计 算" enabled
        std::string result;
    } steps[] = {
        {"not a number in the last row", [&](Actions& a) { a.set(this->editOf(last), "x"); }, true, false,
         ""},
        {"a type without that row", [&](Actions& a) { a.select(IDC_SOLIDTYPE, narrow.type); }, false, true,
         ""},
        {"row 1 pasted", [&](Actions& a) { a.set(this->editOf(1), first); }, false, true, ""},
        {"row 1's last key typed again",
         [&](Actions& a) {
             a.back(this->editOf(1), 1);
             a.type(this->editOf(1), first.substr(first.size() - 1));
         },
         false, true, ""},
        {"计 算", [&](Actions& a) { a.click(IDC_CALCULATE); }, false, true, narrow.result},
        {"the empty entry", [&](Actions& a) { a.select(IDC_SOLIDTYPE, 0); }, false, true, ""},
        {"the type of that row again", [&](Actions& a) { a.select(IDC_SOLIDTYPE, widest.type); }, true, false,
         ""},
        {"row 1 as it was", [&](Actions& a) { a.set(this->editOf(1), this->number(widest.values[0])); }, true,
         false, ""},
        {"the row mended", [&](Actions& a) { a.set(this->editOf(last), this->number(widest.values.back())); },
         false, true, ""},
        {"计 算 again", [&](Actions& a) { a.click(IDC_CALCULATE); }, false, true, widest.result},
    };
    this->run([&](Actions& a, auto&) {
        ASSERT_LT(static_cast<int>(narrow.values.size()), last);
        this->enter(a, widest.type, widest.values);
        for (const auto& step : steps) {
            this->presenter.messages.clear();
            step.act(a);
            EXPECT_EQ(this->presenter.messages, step.refused ? std::vector<std::string>{cadui::kNotANumber}
                                                             : std::vector<std::string>{})
                << step.what;
            EXPECT_EQ(this->enabled(a, IDC_CALCULATE), step.calculates) << step.what;
            EXPECT_EQ(this->text(a, IDC_RESULT), step.result) << step.what;
        }
    });
}

TYPED_TEST_P(ProgramTest, TheHelpPagesGoRoundInOneCycleAcrossTypeChanges) {
    const std::vector<int>& pages = this->program().helpPictures;
    this->run([&](Actions& a, auto&) {
        // The cycle is the program's: wherever earlier presses left it, it comes round to its last page, the
        // start picture, and begins again.
        std::size_t presses = 0;
        do {
            a.click(IDC_HELPBUTTON);
        } while (++presses <= pages.size() && this->shown(a) != this->picture(pages.back()));
        ASSERT_EQ(pages.back(), this->program().startPicture);
        ASSERT_EQ(this->shown(a), this->picture(pages.back()));
        a.click(IDC_HELPBUTTON);
        EXPECT_EQ(this->shown(a), this->picture(pages[0]));
        const Case& c = TypeParam::cases()[2];
        this->enter(a, c.type, c.values);  // a type shows its own picture ...
        EXPECT_EQ(this->shown(a),
                  this->picture(this->program().types[static_cast<std::size_t>(c.type - 1)].picture));
        std::vector<const cadui::res::Picture*> seen;
        for (std::size_t press = 1; press <= pages.size(); ++press) {  // ... and help goes on from page 2
            a.click(IDC_HELPBUTTON);
            seen.push_back(this->shown(a));
        }
        std::vector<const cadui::res::Picture*> expected;
        for (std::size_t k = 1; k <= pages.size(); ++k)
            expected.push_back(this->picture(pages[k % pages.size()]));
        EXPECT_EQ(seen, expected);
        // Help touches neither the type, nor the rows, nor the result.
        a.click(IDC_CALCULATE);
        EXPECT_EQ(this->text(a, IDC_RESULT), c.result);
    });
}

TYPED_TEST_P(ProgramTest, TheSystemMenuOpensTheAboutBox) {
    this->run([&](Actions& a, auto&) {
        EXPECT_EQ(a.showSystemMenu(), "61536 \"关闭(&C)\\tAlt+F4\"\n-\n16 \"关于 " +
                                          std::string(TypeParam::name()) + "(&A)...\"\n");
        this->presenter.onModal([&](Actions& about) {
            EXPECT_EQ(about.dialog()->text, "关于 " + std::string(TypeParam::name()));
            EXPECT_EQ(about.show(),
                      "-1 \"#128\"\n-1 \"" + std::string(TypeParam::name()) + " 1.0 版\"\nOK \"确定\"\n");
            EXPECT_NE(about.dialog()->children.front()->icon, nullptr);
            about.enter();
        });
        cadui::perform(a.dialog(), "@sysmenu 16");
        EXPECT_EQ(this->presenter.modalRuns, 2);
        EXPECT_TRUE(a.alive());
        EXPECT_FALSE(a.dialog()->dialog->ended);  // the About box ended, the program goes on
    });
}

TYPED_TEST_P(ProgramTest, ATypeChangeChecksTheNewTypeAtOnce) {
    const auto& [type, values, message, advice] = TypeParam::failing();
    this->run([&](Actions& a, auto&) {
        this->enter(a, type, values);
        EXPECT_EQ(this->notes(a), (std::vector<std::string>{message, advice, "", ""}));
        EXPECT_FALSE(this->enabled(a, IDC_CALCULATE));
        // The empty entry has nothing to check: the notes come back and the button with them.
        a.select(IDC_SOLIDTYPE, 0);
        EXPECT_EQ(this->notes(a), this->notesAfterPass());
        EXPECT_TRUE(this->enabled(a, IDC_CALCULATE));
        // Back to the type whose checks reject the values kept in its rows: rejected at once.
        a.select(IDC_SOLIDTYPE, type);
        EXPECT_EQ(this->notes(a), (std::vector<std::string>{message, advice, "", ""}));
        EXPECT_FALSE(this->enabled(a, IDC_CALCULATE));
        EXPECT_THROW(a.click(IDC_CALCULATE), cadui::ActionError);
    });
}

TYPED_TEST_P(ProgramTest, AFieldThatIsNotANumberDisablesTheCalculation) {
    const Case& c = TypeParam::cases().front();
    this->run([&](Actions& a, auto& dialog) {
        this->enter(a, c.type, c.values);
        a.click(IDC_CALCULATE);
        this->presenter.messages.clear();
        a.set(this->editOf(1), "");
        EXPECT_EQ(this->presenter.messages, std::vector<std::string>{cadui::kNotANumber});  // once a change
        EXPECT_FALSE(this->enabled(a, IDC_CALCULATE));
        EXPECT_EQ(this->text(a, IDC_RESULT), c.result);
        a.type(this->editOf(1), "-");
        EXPECT_FALSE(this->enabled(a, IDC_CALCULATE));
        a.set(this->editOf(1), this->number(c.values[0]));
        EXPECT_TRUE(this->enabled(a, IDC_CALCULATE));
        EXPECT_EQ(dialog.m_values[0], c.values[0]);
    });
}

TYPED_TEST_P(ProgramTest, AfterAFieldThatDoesNotReadTheChosenTypeIsTheOneComputed) {
    const Case& first = TypeParam::cases().front();
    const Case& other = TypeParam::cases()[1];
    this->run([&](Actions& a, auto& dialog) {
        this->enter(a, first.type, first.values);
        a.set(this->editOf(1), "x");
        // The reading stops at row 1, before the list in one program's order: the type is still the new one.
        a.select(IDC_SOLIDTYPE, other.type);
        EXPECT_EQ(dialog.m_solidType, other.type);
        EXPECT_EQ(this->shown(a),
                  this->picture(this->program().types[static_cast<std::size_t>(other.type - 1)].picture));
        EXPECT_FALSE(this->enabled(a, IDC_CALCULATE));
        for (std::size_t row = 1; row <= other.values.size(); ++row)
            a.set(this->editOf(static_cast<int>(row)), this->number(other.values[row - 1]));
        EXPECT_TRUE(this->enabled(a, IDC_CALCULATE));
        a.click(IDC_CALCULATE);
        EXPECT_EQ(this->text(a, IDC_RESULT), other.result);
    });
}

TYPED_TEST_P(ProgramTest, EnterEndsTheProgramWhenTheFieldsRead) {
    const Case& c = TypeParam::cases().front();
    EXPECT_EQ(this->run([&](Actions& a, auto&) {
        this->enter(a, c.type, c.values);
        a.set(this->editOf(1), "x");
        a.enter();  // refused: the field does not read
        EXPECT_FALSE(a.dialog()->dialog->ended);
        a.set(this->editOf(1), "1");
        a.enter();
        EXPECT_TRUE(!a.alive() || a.dialog()->dialog->ended);
    }),
              IDOK);
    EXPECT_EQ(this->run([&](Actions& a, auto&) { a.escape(); }), IDCANCEL);
    EXPECT_EQ(this->run([&](Actions& a, auto&) { a.close(); }), IDCANCEL);
}

TYPED_TEST_P(ProgramTest, TheDialogCarriesTheProgramsIcon) {
    this->run([&](Actions& a, auto& dialog) {
        HICON icon = AfxGetApp()->LoadIcon(IDR_MAINFRAME);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(dialog.GetIcon(TRUE), icon);
        EXPECT_EQ(dialog.GetIcon(FALSE), icon);
        EXPECT_EQ(a.send(WM_QUERYDRAGICON), reinterpret_cast<LRESULT>(icon));
    });
}

TYPED_TEST_P(ProgramTest, TheApplicationRunsTheMainDialogAndEndsWithIt) {
    HWND main = nullptr;
    this->presenter.onModal([&](Actions& a) {
        main = a.dialog();
        EXPECT_EQ(AfxGetMainWnd()->m_hWnd, main);
        EXPECT_EQ(a.dialog()->text, TypeParam::caption());
        a.click(IDCANCEL);
    });
    EXPECT_EQ(AfxWinMain(), 0);
    EXPECT_NE(main, nullptr);
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
    // F1 reaches the application's help, which has no help file to show.
    this->presenter.onModal([&](Actions& a) {
        a.help();
        a.click(IDCANCEL);
    });
    AfxWinMain();
    std::string program = TypeParam::name();  // the test program is named after the program, in lower case
    for (char& c : program) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(this->presenter.messages.back(), "无法打开帮助文件 " + program + "_tests.HLP。");
}

TYPED_TEST_P(ProgramTest, ThePicturesHaveTheirSizesAndColours) {
    // Width, height and bits a pixel. A sketch, an index page or a table: 278 × 267 pixels in 16 colours;
    // the help text page is two rows taller, the start picture has 256 colours.
    using Format = std::array<int, 3>;
    const auto format = [this](int id) {
        const cadui::res::Picture* found = this->picture(id);
        return found != nullptr ? Format{found->width, found->height, found->bitsPerPixel} : Format{};
    };
    const Program& program = this->program();
    for (const SolidType& type : program.types)
        EXPECT_EQ(format(type.picture), (Format{278, 267, 4})) << type.picture;
    const std::vector<int>& pages = program.helpPictures;
    EXPECT_EQ(format(pages.front()), (Format{278, 269, 4}));
    for (std::size_t page = 1; page + 1 < pages.size(); ++page)
        EXPECT_EQ(format(pages[page]), (Format{278, 267, 4})) << pages[page];
    EXPECT_EQ(format(program.startPicture), (Format{278, 267, 8}));
}

REGISTER_TYPED_TEST_SUITE_P(ProgramTest, EveryTypeShowsItsRowsAndPictureAndComputesItsResult,
                            AtStartNoTypeIsChosenAndTheEmptyEntryReturnsThere,
                            UnusedRowsKeepTheirValuesAndTheResultStaysUntilTheTypeChanges,
                            ARowTheTypeDoesNotUseIsNeitherReadNorBlamed,
                            TheHelpPagesGoRoundInOneCycleAcrossTypeChanges, TheSystemMenuOpensTheAboutBox,
                            ATypeChangeChecksTheNewTypeAtOnce, AFieldThatIsNotANumberDisablesTheCalculation,
                            AfterAFieldThatDoesNotReadTheChosenTypeIsTheOneComputed,
                            EnterEndsTheProgramWhenTheFieldsRead, TheDialogCarriesTheProgramsIcon,
                            TheApplicationRunsTheMainDialogAndEndsWithIt,
                            ThePicturesHaveTheirSizesAndColours);

}  // namespace calc::testing
