#pragma once
// The dialog shown when the installation check finds no PDF reader: a picture, two texts and
// the button that ends the installation.

#include <QDialog>

class QLabel;
class QPushButton;

class CAcrobatCheckDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAcrobatCheckDlg(QWidget *parent = nullptr);
    ~CAcrobatCheckDlg() override;

    QLabel *picture = nullptr;
    QLabel *firstText = nullptr;
    QLabel *secondText = nullptr;
    QPushButton *okButton = nullptr;
};
