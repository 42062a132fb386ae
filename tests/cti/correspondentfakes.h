/*
 * Answers come from hashes and flags that a test sets beforehand, and what the tested code asks or
 * sends is appended to lists that the test reads afterwards. A number missing from a hash gives an
 * empty name, not an error. Entries are kept in call order with repeats, so a test can check both
 * how often and in what sequence something was asked. Methods that are of no interest to these
 * tests do nothing or return a constant.
 */
#pragma once
// Fakes of the directory, the identification requests, the CRM link and the connection
// object, for the correspondent display and the presentation routines.
#include "cti/correspondentports.h"
#include "cti/decoderports.h"
#include "foundation/serversender.h"

#include <QHash>
#include <QStringList>
#include <utility>
#include <vector>

namespace dalvora::test {

class FakeDirectory final : public cti::CorrespondentDirectory {
public:
    QString RechercheRépertoire(const QString& numberValue) const override
    {
        directoryAsked << numberValue;
        return directoryNames.value(numberValue);
    }
    QString LibelleAbonne(const QString& numberValue) const override
    {
        subscriberAsked << numberValue;
        return subscriberList.value(numberValue);
    }

    QHash<QString, QString> directoryNames;
    QHash<QString, QString> subscriberList;
    // Mutable because the two lookups are const in the interface yet must note what they were
    // asked, misses included.
    mutable QStringList directoryAsked;
    mutable QStringList subscriberAsked;
};

class FakeIdentification final : public cti::IdentificationRequests {
public:
    void EnvoyerRequestIdentification(qint32 refAppel, const QString& caller, const QString& called) override
    {
        // Call 7 from 101 to 200 gives "3|7|101|200|". Both texts go in with one arg call, so a
        // percent marker inside the caller is not replaced by the called number.
        events << QStringLiteral("3|%1|%2|%3|").arg(refAppel).arg(caller, called);
    }
    void CrmIdentification(qint32 refAppel, const QString& numberValue, const QString& called) override
    {
        events << QStringLiteral("crm|%1|%2|%3|").arg(refAppel).arg(numberValue, called);
    }

    QStringList events;
};

class FakeCrm final : public cti::CrmLink {
public:
    qint16 AppliInformatique() const override { return 0; }
    void OuvrirClientOutLookTel(const QString&, const QString&, qint32, bool) override {}
    QString RechercheNomContact(QString& numberValue, qint32 index) override
    {
        // Noted before the replacement below, so the list holds the number as the caller passed
        // it.
        asked.emplace_back(numberValue, index);
        const QString name = names.value(numberValue);
        // The name was looked up under the original number; an empty replacement leaves the
        // caller's variable as it was.
        if (!replaceWith.isEmpty())
            numberValue = replaceWith;
        return name;
    }
    void Fiche_AssetManager(const QString&) override {}

    QHash<QString, QString> names;
    QString replaceWith; // the lookup puts this number in place of the one it was given
    std::vector<std::pair<QString, qint32>> asked;
};

// The connection object: every frame sent straight to it, as "<opcode>|<text>".
class RecordingSocket final : public foundation::SocketHolder, public foundation::FrameSink {
public:
    foundation::FrameSink* ObjSocket() const override
    {
        // The cast is needed because the interface's const method hands out a sink that can be
        // written to. Clearing connected makes it null, which stands for a link that is down.
        return connected ? const_cast<RecordingSocket*>(this) : nullptr;
    }
    quint64 connectionNumber() const override { return 1; }
    void SendSocket(int opcode, const QString& text) override
    {
        // The opcode is not padded here, unlike in RecordingSender::frames: opcode 3 with text "a"
        // gives "3|a".
        frames << QString::number(opcode) + QLatin1Char('|') + text;
    }

    bool connected = true;
    QStringList frames;
};

} // namespace dalvora::test
