// For tests of numbers that must not follow the user's locale: a locale whose decimal separator is a comma,
// made current for LC_NUMERIC while the object lives. The machine need not have it installed: it is
// compiled once per process from the system's locale sources into a folder of its own.
#pragma once

#include <stdlib.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace cadwin::testing {

class CommaLocale {
public:
    CommaLocale() {
        const std::string& folder = compiledFolder();
        if (folder.empty()) return;
        setenv("LOCPATH", folder.c_str(), 1);
        m_active = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    }
    ~CommaLocale() { std::setlocale(LC_NUMERIC, "C"); }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    // False when the locale could not be made (no locale sources on the machine): the test should skip.
    bool active() const { return m_active; }

private:
    // The folder lives as long as the process; empty when the locale could not be compiled.
    struct Compiled {
        Compiled() {
            char pattern[] = "/tmp/comma-locale-XXXXXX";
            if (mkdtemp(pattern) == nullptr) return;
            made = pattern;
            const std::string command =
                "localedef -i de_DE -f UTF-8 " + made + "/de_DE.UTF-8 >/dev/null 2>&1";
            if (std::system(command.c_str()) == 0) folder = made;
        }
        ~Compiled() {
            std::error_code ignored;
            if (!made.empty()) std::filesystem::remove_all(made, ignored);
        }
        std::string made, folder;
    };

    static const std::string& compiledFolder() {
        static const Compiled compiled;
        return compiled.folder;
    }

    bool m_active = false;
};

}  // namespace cadwin::testing
