#pragma once
// The nine rows of a CPA data window as a user reads them: for each value label, the caption
// shown to its left in the same row of its grid.

#include <QGridLayout>
#include <QLabel>
#include <QString>

#include <utility>
#include <vector>

namespace testsupport {

inline QString captionBeside(const QLabel *value)
{
    auto *grid =
        value && value->parentWidget() ? qobject_cast<QGridLayout *>(value->parentWidget()->layout()) : nullptr;
    if (!grid)
        return QStringLiteral("(no grid)");
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(grid->indexOf(value), &row, &column, &rows, &columns);
    QLayoutItem *left = column > 0 ? grid->itemAtPosition(row, column - 1) : nullptr;
    auto *caption = left ? qobject_cast<QLabel *>(left->widget()) : nullptr;
    return caption ? caption->text() : QStringLiteral("(no caption)");
}

// The captions beside the window's value labels, top to bottom as the readout lists them.
template <class Window>
std::vector<QString> cpaCaptions(const Window &w)
{
    std::vector<QString> captions;
    for (const QLabel *value : {w.lblTargetCourse, w.lblTargetSpeed, w.lblYourCourse, w.lblYourSpeed, w.lblCPA,
                                w.lblBCPA, w.lblSRM, w.lblDRM, w.lblTCPA})
        captions.push_back(captionBeside(value));
    return captions;
}

inline const std::vector<QString> &expectedCPACaptions()
{
    static const std::vector<QString> captions{
        QStringLiteral("Target Course ="), QStringLiteral("Target Speed ="), QStringLiteral("Your course ="),
        QStringLiteral("Your speed ="),    QStringLiteral("CPA ="),          QStringLiteral("BCPA ="),
        QStringLiteral("SRM ="),           QStringLiteral("DRM ="),          QStringLiteral("MCPA =")};
    return captions;
}

}   // namespace testsupport
