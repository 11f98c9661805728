#pragma once
// Stand-ins for the programs a test lets the code start (a help viewer, a browser, a PDF reader,
// the other simulator): each writes how it was started — every argument, argv[0] first, a line
// each, then "cwd=" and its directory — into a record the test reads.

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

namespace testsupport {

class StandInPrograms {
public:
    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

    // The path of a new stand-in called name.
    QString recorder(const QString &name)
    {
        const QString script = m_dir.filePath(name);
        const QByteArray record = QFile::encodeName(m_dir.filePath(name + QStringLiteral(".record")));
        QFile f(script);
        if (!f.open(QIODevice::WriteOnly))
            return QString();
        f.write("#!/bin/sh\n{ printf '%s\\n' \"$0\" \"$@\"; printf 'cwd=%s\\n' \"$(pwd)\"; } > '" + record
                + ".part' && mv '" + record + ".part' '" + record + "'\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return script;
    }

    // What the stand-in called name was given, once it has written it (waiting up to 15 s);
    // then the record is cleared. Empty when it was not started.
    QStringList record(const QString &name)
    {
        const QString file = m_dir.filePath(name + QStringLiteral(".record"));
        QDeadlineTimer deadline(15000);
        while (!QFileInfo::exists(file) && !deadline.hasExpired())
            QThread::msleep(10);
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        const QStringList lines = QString::fromLocal8Bit(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        f.remove();
        return lines;
    }

private:
    QTemporaryDir m_dir;
};

}   // namespace testsupport
