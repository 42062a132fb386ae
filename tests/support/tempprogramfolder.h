#pragma once
// A temporary program folder (DALVORA_HOME) with its "file" folder and, when given, a
// station file gestion.txt of chosen bytes.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace dalvora::test {

class TempProgramFolder {
public:
    explicit TempProgramFolder(const QByteArray& gestion = {});
    ~TempProgramFolder();

    QString path() const { return m_dir.path(); }
    QString filePath(const QString& relative) const { return m_dir.filePath(relative); }
    QString stationFile() const { return filePath(QStringLiteral("file/gestion.txt")); }

    QByteArray read(const QString& relative) const;
    void write(const QString& relative, const QByteArray& bytes) const;

private:
    QTemporaryDir m_dir;
    QByteArray m_previousHome;
    bool m_hadHome = false;
};

} // namespace dalvora::test
