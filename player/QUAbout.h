// The about box.
#pragma once

#include <QDialog>

class QLabel;

namespace qarven {

class TQAbout : public QDialog {
public:
    explicit TQAbout(QWidget* parent = nullptr);
    QLabel* Label2;  // the version
};

// The player's version as the about box shows it, with the system's decimal separator.
QString VersionText();

}  // namespace qarven
