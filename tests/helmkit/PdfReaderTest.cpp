// The PDF-reader test of the installation check, and its dialog.
#include "HelmkitTestSupport.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>

using namespace helmkittest;

namespace {

class PdfReader : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("bin")));
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("data/applications")));
    }
    QString path(const QString &relative) const { return root.filePath(relative); }
    void installProgram(const QString &relative)
    {
        ASSERT_TRUE(writeFile(path(relative), "#!/bin/sh\nexit 0\n", true));
    }
    // A stand-in xdg-mime naming the default application of PDF files.
    void installPdfAssociation(const QString &exec)
    {
        ASSERT_TRUE(writeFile(
            path(QStringLiteral("bin/xdg-mime")),
            "#!/bin/sh\n[ \"$1 $2 $3\" = 'query default application/pdf' ] && echo reader.desktop\nexit 0\n", true));
        ASSERT_TRUE(writeFile(path(QStringLiteral("data/applications/reader.desktop")),
                              "[Desktop Entry]\nType=Application\nExec=" + exec.toUtf8() + " %f\n"));
    }

    // Runs the three checks in the test's desktop; each dialog shown is answered by the action.
    std::array<int, 3> check(const std::function<void(QDialog &)> &action, int &dialogs)
    {
        EnvSetting pathSetting("PATH", path(QStringLiteral("bin")));
        EnvSetting dataHome("XDG_DATA_HOME", path(QStringLiteral("data")));
        EnvSetting dataDirs("XDG_DATA_DIRS", path(QStringLiteral("nodata")));
        ModalAnswerer answerer([&](QWidget &w) {
            auto *dialog = qobject_cast<QDialog *>(&w);
            ASSERT_NE(dialog, nullptr);
            action(*dialog);
        });
        const std::array<int, 3> results{helmkit::TestForAcrobat50(1, 2, 3, 4, 5), helmkit::TestForAcrobat(),
                                         helmkit::TestForAcrobat16(-1, -1, -1, -1, -1)};
        dialogs = answerer.count();
        return results;
    }

    BoundLibrary library;
    QTemporaryDir root;
};

void pressExit(QDialog &dialog)
{
    dialog.findChild<QPushButton *>(QStringLiteral("okButton"))->click();
}

}   // namespace

TEST_F(PdfReader, KnownReaderOnPathCountsAsInstalled)
{
    for (const char *reader : {"evince", "okular", "zathura", "xpdf"}) {
        SCOPED_TRACE(reader);
        ASSERT_TRUE(writeFile(path(QStringLiteral("bin/")) + QString::fromLatin1(reader), "#!/bin/sh\n", true));
        int dialogs = 0;
        EXPECT_EQ(check(pressExit, dialogs), (std::array<int, 3>{1, 1, 1}));
        EXPECT_EQ(dialogs, 0);
        QFile::remove(path(QStringLiteral("bin/")) + QString::fromLatin1(reader));
    }
}

TEST_F(PdfReader, DesktopDefaultForPdfCountsAsInstalled)
{
    installProgram(QStringLiteral("reader-program"));
    installPdfAssociation(path(QStringLiteral("reader-program")));
    int dialogs = 0;
    EXPECT_EQ(check(pressExit, dialogs), (std::array<int, 3>{1, 1, 1}));
    EXPECT_EQ(dialogs, 0);
}

TEST_F(PdfReader, NoReaderShowsTheCheckDialogModallyAndGivesZero)
{
    installPdfAssociation(path(QStringLiteral("uninstalled-reader")));   // its program is gone
    QString caption, button, first, second;
    bool modal = false, isDefault = false, pictureDrawn = false;
    int pictureTop = 0, firstTop = 0, secondTop = 0, buttonTop = 0;
    int dialogs = 0;
    const auto results = check(
        [&](QDialog &dialog) {
            caption = dialog.windowTitle();
            modal = dialog.isModal() || dialog.windowModality() != Qt::NonModal;
            auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("okButton"));
            auto *picture = dialog.findChild<QLabel *>(QStringLiteral("picture"));
            auto *firstText = dialog.findChild<QLabel *>(QStringLiteral("firstText"));
            auto *secondText = dialog.findChild<QLabel *>(QStringLiteral("secondText"));
            ASSERT_TRUE(ok && picture && firstText && secondText);
            button = ok->text();
            isDefault = ok->isDefault();
            first = firstText->text();
            second = secondText->text();
            const QImage image = picture->pixmap().toImage();
            for (int y = 0; y < image.height() && !pictureDrawn; ++y) {
                for (int x = 0; x < image.width() && !pictureDrawn; ++x)
                    pictureDrawn = qAlpha(image.pixel(x, y)) != 0;
            }
            pictureTop = picture->geometry().top();
            firstTop = firstText->geometry().top();
            secondTop = secondText->geometry().top();
            buttonTop = ok->geometry().top();
            ok->click();
        },
        dialogs);
    EXPECT_EQ(results, (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(dialogs, 3);
    EXPECT_EQ(caption, QStringLiteral("Check for Adobe Reader 5.0"));
    EXPECT_EQ(button, QStringLiteral("  Exit Installation  "));
    EXPECT_TRUE(modal);
    EXPECT_TRUE(isDefault);
    EXPECT_TRUE(pictureDrawn);
    EXPECT_TRUE(first.contains(QStringLiteral("Acrobat Reader 5.0 or 6.0")));
    EXPECT_TRUE(second.contains(QStringLiteral("install")));
    EXPECT_LT(pictureTop, firstTop);
    EXPECT_LT(firstTop, secondTop);
    EXPECT_LT(secondTop, buttonTop);
}

TEST_F(PdfReader, ClosingTheDialogAnyWayGivesZero)
{
    int dialogs = 0;
    EXPECT_EQ(check([](QDialog &dialog) { dialog.reject(); }, dialogs), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(dialogs, 3);
    EXPECT_EQ(check([](QDialog &dialog) { dialog.close(); }, dialogs), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(dialogs, 3);
}
