// Application windows built in C++ on the shipped language: forms of module "main" with their elements,
// shown offscreen; every test starts and ends without open windows.
#pragma once

#include "EventPump.h"
#include "LanguageFixture.h"
#include "OpenForms.h"
#include "QUForm.h"
#include "QvsForm.h"
#include "RecordingModal.h"

#include <QApplication>

#include <string>
#include <vector>

namespace qarven::test {

class Forms : public Language {
protected:
    void TearDown() override
    {
        ClearModules();  // frees every form with its window
        ClearError();
    }

    // A form of module "main", its elements made by the test.
    static Boxx* form(const std::string& name)
    {
        auto* box = CreateObject<Boxx>(&MainModule->Members, name);
        box->Form->Form()->setWindowTitle(QString::fromStdString(name));
        return box;
    }
    static TQvForm* window(Boxx* box) { return box->Form->Form(); }
    // Activates the form's elements and shows the window as the active one.
    static TQvForm* show(Boxx* box)
    {
        box->Form->Activate();
        TQvForm* shown = window(box);
        shown->show();
        shown->activateWindow();
        QApplication::setActiveWindow(shown);
        return shown;
    }

    RecordingModal modal_;
};

}  // namespace qarven::test
