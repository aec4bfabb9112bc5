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
    // Variables of module "main".
    static long double valueOf(const std::string& name)
    {
        return static_cast<Varr*>(FindObject(MainModule->Members, name))->Value;
    }
    static std::string textOf(const std::string& name)
    {
        return static_cast<Strn*>(FindObject(MainModule->Members, name))->Value;
    }
    // The form that a declaration made in module "main".
    static Boxx* declared(const std::string& name) { return dynamic_cast<Boxx*>(FindObject(MainModule->Members, name)); }
    // The form's first element of that name, when it is a T.
    template <class T>
    static T* named(Boxx* box, const std::string& name)
    {
        for (TMember* m = box->Form->Elements.Head; m; m = m->Next)
            if (auto* element = static_cast<TQElement*>(m); element->Name == name)
                return dynamic_cast<T*>(element);
        return nullptr;
    }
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

// A form with every kind of element, panels nested, a main menu and a tool bar, with most properties set.
inline constexpr const char* EveryElementKind = R"(
form calc caption = "Calculator", left = 10, top = 5, width = 40, height = 25, closable = false,
        command = "x := 1", keyDown = "k := 1", keyUp = "k := 0", sizeable = true, help = "about",
        hint = "a form", color = 65280, font = (name = "Arial", size = 1.5, style = (italic), color = 255)
    menu main
        item run "Run" = "x := 2"
        submenu more "More"
            item deep "Deep" = "x := 3"
        _submenu
    _menu
    textField in calc (name = f, left = 2, top = 2, width = 10, value = "x", color = 255, hint = "type",
        font = (size = 2, style = (bold)))
    panel in calc (name = box, left = 1, top = 6, width = 30, height = 10, innerBevel = none,
        outerBevel = lowered, color = 1234)
    panel in calc.box (name = inner, left = 1, top = 1)
    button in calc.box.inner (name = go, caption = "Go", command = "x := 4", default = true, mouseDown = "d",
        mouseUp = "u", top = 3)
    checkBox in calc.box.inner (name = cb, caption = "Check", value = "c", top = 1)
    radioButton in calc (name = rb, caption = "Radio", left = 20, top = 20, color = parent)
    hyperlink in calc (name = hl, caption = "Link", command = "x := 5", left = 30, top = 20)
    label in calc (name = l, caption = "Result", alignment = center, top = 21)
    textArea in calc (name = notes, caption = "Notes", readOnly = true, wordWrap = true, scrolling = false,
        top = 22)
    subWindow in calc (name = plot, mouseDown = "a", drag = "b", mouseUp = "c", mouseMove = "d",
        scaleChange = "e", align = client)
    textTable in calc (name = t, values = "v", columnTitles = "ct", rowTitles = "rt", titleClick = "tc",
        select = "s", readOnly = true, fixedColumn = false, columnWidth = 4, titleColumnWidth = 6,
        columnWidths = (5, 6, 7), top = 24)
    dropDownList in calc (name = dd, items = "names", value = "chosen", command = "x := 6", top = 25)
    listBox in calc (name = lb, items = "names", top = 26)
    toolBar in calc (name = bar, align = top, hint = "tools")
    toolButton in calc on bar (name = tb, hint = "Run it", command = "x := 7")
    toolButton in calc on bar style = separator
_form)";

}  // namespace qarven::test
