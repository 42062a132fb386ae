#include "integrations/crmtrace.h"

#include <QRegularExpression>

namespace dalvora::integrations {

QString valeurDde(const QString& valeur)
{
    QString r = valeur;
    r.remove(QRegularExpression(QStringLiteral("[\"'\\[\\]()]")));
    return r;
}

} // namespace dalvora::integrations
