#pragma once
// The few vCard properties the contact folders use: the formatted name, the organisation and
// the work, main and mobile numbers. Reads vCard 2.1, 3.0 and 4.0 (folded lines, grouped
// names, TYPE parameters); writes 3.0.
#include <QByteArray>
#include <QString>
#include <optional>

namespace dalvora::integrations {

struct CarteContact {
    QString fullName;
    QString company;
    QString business; // TEL;TYPE=WORK (voice)
    QString companyMain; // TEL;TYPE=MAIN, or the organisation's X-COMPANY-MAIN number
    QString mobile;   // TEL;TYPE=CELL
};

// None when the bytes hold no BEGIN:VCARD … END:VCARD.
std::optional<CarteContact> lireVCard(const QByteArray& bytes);
// A new contact with its business number and a unique id.
QByteArray ecrireVCard(const QString& uid, const QString& business);

} // namespace dalvora::integrations
