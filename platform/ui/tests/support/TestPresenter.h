// A presenter for tests: each modal run takes the next of the scripts a test queued (a function acting on
// the dialog), message boxes take the queued answers (else their default) and are remembered.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "cadui/actions.h"
#include "cadui/dialog.h"
#include "cadui/presenter.h"

namespace cadui::testing {

class TestPresenter : public Presenter {
public:
    using Script = std::function<void(Actions&)>;

    TestPresenter() : m_previous(setPresenter(this)) {}
    ~TestPresenter() override { setPresenter(m_previous); }
    TestPresenter(const TestPresenter&) = delete;
    TestPresenter& operator=(const TestPresenter&) = delete;

    void onModal(Script script) { m_scripts.push_back(std::move(script)); }
    void answer(int button) { m_answers.push_back(button); }

    void runModal(CDialog& dialog) override {
        ++modalRuns;
        if (m_scripts.empty()) return;
        Script script = std::move(m_scripts.front());
        m_scripts.pop_front();
        Actions actions(dialog);
        script(actions);
    }

    int messageBox(const MessageBoxRequest& request) override {
        messages.push_back(request.text);
        owners.push_back(request.owner);
        if (m_answers.empty()) return messageBoxDefault(request.type);
        const int answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }

    int modalRuns = 0;
    std::vector<std::string> messages;
    std::vector<HWND> owners;

private:
    Presenter* m_previous;
    std::deque<Script> m_scripts;
    std::deque<int> m_answers;
};

}  // namespace cadui::testing
