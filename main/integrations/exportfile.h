#pragma once
// The customer export: insee.txt in the program folder, rewritten and copied to the
// station's target at each customer code and at the end of each ACD call.
#include <QString>

namespace dalvora::foundation { class Logs; }

namespace dalvora::integrations {

class ExportFile {
public:
    ExportFile(QString appPath, const foundation::Logs& logs) : m_appPath(std::move(appPath)), m_logs(logs) {}

    // FichierInsee_Q7N: content goes on lines 5 and 6; a failed copy to targetPath writes one line
    // to the error file.
    void FichierInsee_Q7N(const QString& targetPath, const QString& content) const;

    // The eight lines, each ended by CR LF.
    static QByteArray fileBytes(const QString& content);
    QString localPath() const;

private:
    QString m_appPath;
    const foundation::Logs& m_logs;
};

} // namespace dalvora::integrations
