#pragma once
// The start-up window of both programs: one picture, the family name and the program's own
// line beside a radar scope, centred in the window and the window centred on the screen.

#include <QLabel>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace modShoalmarkCommon {

// The splash picture with the program's line (e.g. "Land radar simulator 3.0") under the name.
QPixmap SplashPicture(const QString &programLine);

class SplashWindow : public QWidget {
    Q_OBJECT

public:
    explicit SplashWindow(const QString &programLine);

    // Centres imgSplash in the window's inner area; each program's activate handler calls it.
    void CentrePicture();

    QLabel *imgSplash = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    // Runs when the window is shown, as the window's activation did; centres the picture.
    virtual void activated() { CentrePicture(); }
};

}   // namespace modShoalmarkCommon
