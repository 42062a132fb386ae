#pragma once
// The few vCard properties the contact folders use: the formatted name, the organisation and
// every telephone number, by its type. Reads vCard 2.1, 3.0 and 4.0 (folded lines, grouped
// names, TYPE parameters); writes 3.0.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace dalvora::integrations {

// Each list holds its numbers in the card's order.
struct ContactCard {
    QString fullName;
    QString company;
    QStringList business;    // TEL typed WORK (voice)
    QStringList companyMain; // TEL typed MAIN
    QStringList mobile;      // TEL typed CELL
    QStringList other;       // every other TEL: untyped, VOICE, HOME, …
};

// None when the bytes hold no BEGIN:VCARD … END:VCARD.
std::optional<ContactCard> readVCard(const QByteArray& bytes);
// A new contact with its business number and a unique id.
QByteArray writeVCard(const QString& uid, const QString& business);

} // namespace dalvora::integrations
