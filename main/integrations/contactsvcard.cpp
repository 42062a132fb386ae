#include "integrations/contactsvcard.h"

#include <QStringList>

namespace dalvora::integrations {

namespace {

// Folded lines (a CR LF or LF followed by a blank or a tab) are joined back.
QStringList lignesDepliees(const QString& texte)
{
    QStringList out;
    for (QString ligne : texte.split(u'\n')) {
        if (ligne.endsWith(u'\r'))
            ligne.chop(1);
        if (!out.isEmpty() && (ligne.startsWith(u' ') || ligne.startsWith(u'\t')))
            out.last() += ligne.mid(1);
        else
            out << ligne;
    }
    return out;
}

QString valeurTexte(const QString& v)
{
    QString out;
    for (qsizetype i = 0; i < v.size(); ++i) {
        if (v[i] == u'\\' && i + 1 < v.size()) {
            const QChar c = v[++i];
            out += (c == u'n' || c == u'N') ? QChar(u'\n') : c;
        } else {
            out += v[i];
        }
    }
    return out;
}

} // namespace

std::optional<CarteContact> lireVCard(const QByteArray& bytes)
{
    const QStringList lignes = lignesDepliees(QString::fromUtf8(bytes));
    CarteContact carte;
    bool debut = false;
    bool fin = false;
    for (const QString& ligne : lignes) {
        const qsizetype deuxPoints = ligne.indexOf(u':');
        if (deuxPoints <= 0)
            continue;
        QStringList nomEtParams = ligne.left(deuxPoints).split(u';');
        QString nom = nomEtParams.takeFirst().toUpper();
        if (const qsizetype point = nom.lastIndexOf(u'.'); point >= 0)
            nom = nom.mid(point + 1); // item1.TEL
        const QString valeur = ligne.mid(deuxPoints + 1);
        if (nom == QLatin1String("BEGIN") && valeur.trimmed().compare(QLatin1String("VCARD"), Qt::CaseInsensitive) == 0)
            debut = true;
        else if (nom == QLatin1String("END") && debut)
            fin = true;
        else if (nom == QLatin1String("FN"))
            carte.fullName = valeurTexte(valeur);
        else if (nom == QLatin1String("ORG"))
            carte.company = valeurTexte(valeur.section(u';', 0, 0));
        else if (nom == QLatin1String("TEL")) {
            const QString types = nomEtParams.join(u';').toUpper();
            QString numero = valeur.trimmed();
            if (numero.startsWith(QLatin1String("tel:"), Qt::CaseInsensitive))
                numero = numero.mid(4);
            if (numero.isEmpty())
                continue;
            if (types.contains(QLatin1String("CELL")))
                carte.mobile << numero;
            else if (types.contains(QLatin1String("MAIN")))
                carte.companyMain << numero;
            else if (types.contains(QLatin1String("WORK")))
                carte.business << numero;
            else
                carte.other << numero;
        }
    }
    if (!debut || !fin)
        return std::nullopt;
    return carte;
}

QByteArray ecrireVCard(const QString& uid, const QString& business)
{
    QString numero = business;
    numero.remove(u'\r').remove(u'\n');
    return "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:" + uid.toUtf8() + "\r\nFN:\r\nN:;;;;\r\nTEL;TYPE=WORK,VOICE:"
           + numero.toUtf8() + "\r\nEND:VCARD\r\n";
}

} // namespace dalvora::integrations
