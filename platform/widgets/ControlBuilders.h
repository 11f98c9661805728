#pragma once
// The controls of the windows, made at their design places in twips (left, top, width, height
// relative to the parent). Buttons take the focus by Tab only, so that a click leaves the focus
// where the program put it (both programs send it back to the radar screen).

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>

namespace platform {

QPushButton *newButton(QWidget *parent, const QString &caption, double left, double top, double width, double height,
                       const QString &tip = QString());
// A frame with a caption (empty: none).
QGroupBox *newFrame(QWidget *parent, const QString &caption, double left, double top, double width, double height);
// A raised panel.
QFrame *newPanel(QWidget *parent, double left, double top, double width, double height);
QLabel *newLabel(QWidget *parent, const QString &caption, double left, double top, double width, double height);
QRadioButton *newOption(QWidget *parent, const QString &caption, double left, double top, double width, double height);
QLineEdit *newTextBox(QWidget *parent, double left, double top, double width, double height);

}   // namespace platform
