// A plot pane on screen (offscreen), with a fixed font, and the helpers the graph area tests share: the picture,
// synthesised mouse events, and a modal service that answers the dialogs at once.
#pragma once

#include "ModalService.h"
#include "QarvenGraph.h"
#include "QtColors.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include <optional>
#include <string>
#include <vector>

namespace qarven::test {

class AnsweringModal : public ModalService {
public:
    AnsweringModal() : previous_(SetModal(this)) {}
    ~AnsweringModal() override { SetModal(previous_); }

    void MessageBox(const std::string& text, const std::string&) override { messages.push_back(text); }
    std::optional<FileDialogAnswer> FileDialog(const FileDialogRequest& request) override
    {
        fileRequests.push_back(request);
        return fileAnswer;
    }
    std::optional<PrintDialogAnswer> PrintDialog(const PrintDialogRequest&) override
    {
        ++printDialogs;
        return printAnswer;
    }

    std::vector<std::string> messages;
    std::vector<FileDialogRequest> fileRequests;
    std::optional<FileDialogAnswer> fileAnswer;
    std::optional<PrintDialogAnswer> printAnswer;
    int printDialogs = 0;

private:
    ModalService* previous_;
};

class PaneTest : public ::testing::Test {
protected:
    static constexpr int Width = 400, Height = 300;

    PaneTest()
    {
        QFont font("Arial");
        font.setPixelSize(11);
        pane.setFont(font);
        pane.resize(Width, Height);
        pane.show();
    }

    TGraphArea& area() { return pane.GraphArea(); }

    // The picture after bringing it up to date.
    QImage picture()
    {
        area().Redraw();
        const QImage* shown = area().ShownBitmap();
        return shown ? *shown : QImage();
    }
    TColor pixel(int x, int y) { return FromQRgb(picture().pixel(x, y)); }

    void curve(std::vector<long double> x, std::vector<long double> y) { area().AddCurve(x, y); }

    // Mouse events as the window system sends them, in the area's pixels.
    void mouse(QEvent::Type type, int x, int y, Qt::MouseButton button = Qt::LeftButton)
    {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        const QPointF local(x, y);
        QMouseEvent event(type, local, area().mapToGlobal(local), type == QEvent::MouseMove ? Qt::NoButton : button,
                          type == QEvent::MouseMove ? Qt::MouseButtons(held) : held, Qt::NoModifier);
        QApplication::sendEvent(&area(), &event);
    }
    void drag(int x0, int y0, int x1, int y1)
    {
        mouse(QEvent::MouseButtonPress, x0, y0);
        mouse(QEvent::MouseMove, (x0 + x1) / 2, (y0 + y1) / 2);
        mouse(QEvent::MouseMove, x1, y1);
        mouse(QEvent::MouseButtonRelease, x1, y1);
    }

    TQarvenGraph pane;
};

}  // namespace qarven::test
