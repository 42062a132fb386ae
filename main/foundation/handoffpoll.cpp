/*
 * Takes requests out of an INI file on a timer: each tick reads the value and puts the idle mark
 * back under a lock, then acts once the lock is released. A break request clears the active call,
 * a valid number goes to the dialler, and any other value that is neither blank nor idle is logged
 * as refused. The constructor only connects the timer, so no tick comes before start.
 */
#include "handoffpoll.h"

#include "logs.h"
#include "mainwindowpeers.h"
#include "serversender.h"
#include "settings.h"
#include "common/dialhandoff.h"
#include "common/opcodes.h"

#include <QFile>
#include <QRegularExpression>

namespace dalvora::foundation {

namespace {
const QString kDialer = QString::fromLatin1(handoff::kSection);
const QString kAction = QString::fromLatin1(handoff::kKey);
const QString kIdle = QStringLiteral("X");
const QString kBreak = QString::fromLatin1(handoff::kBreak);
} // namespace

HandOffPoll::HandOffPoll(QString file, const Settings& settings, const Logs& logs, Peers peers,
                         QObject* parent)
    : QObject(parent), m_file(std::move(file)), m_settings(settings), m_logs(logs), m_peers(peers)
{
    connect(&m_timer, &QTimer::timeout, this, &HandOffPoll::poll);
}

bool HandOffPoll::isDialRequest(const QString& value)
{
    static const QRegularExpression provider(QStringLiteral("^[0-9*#]{1,50}$"));
    return provider.match(value).hasMatch();
}

void HandOffPoll::start(int intervalMs)
{
    // Overwrites a request left from before the start, so that the first tick does not dial it.
    writeIdle();
    m_timer.start(intervalMs);
}

void HandOffPoll::poll()
{
    // Read and reset under the writer's lock, then act: a request the provider writes while
    // this one is carried out waits for the next tick instead of being reset unread.
    QString value;
    {
        const std::string file = QFile::encodeName(m_file).toStdString();
        const handoff::Lock lock(file);
        if (!handoff::isTrustedFile(file)) {
            m_logs.TraceInfo(QStringLiteral(" TimerTAPI : fichier refusé : ") + m_file);
            // The request in a refused file is dropped unread, and the tick ends here.
            QFile::remove(m_file);
            writeIdle();
            return;
        }
        value = m_settings.LireIni(kDialer, kAction, m_file);
        writeIdle();
    }
    const QString trimmed = value.trimmed();
    if (trimmed == kBreak) {
        hangUp();
    } else if (!trimmed.isEmpty() && trimmed != kIdle) {
        if (isDialRequest(value))
            m_peers.dialler.ComposerNumero(value);
        else
            m_logs.TraceInfo(QStringLiteral(" TimerTAPI : demande refusée : ") + value);
    }
}

void HandOffPoll::hangUp()
{
    const std::optional<ActiveCall> call = m_peers.calls.ChercherComActive();
    if (!call)
        return;
    // The softphone pointer may be null, so it is tested first. Otherwise the server gets the
    // call's reference: 12 is sent as "05|12".
    if (m_peers.softphone && m_peers.softphone->ZoiperActif())
        m_peers.softphone->Fct_ClearCAll(call->IdAppelZoiper);
    else
        m_peers.sender.EnvoyerServeur(common::opcode::CDE_CSTA, QStringLiteral("05|") + QString::number(call->RefCom));
}

void HandOffPoll::writeIdle()
{
    m_settings.EcrireIni(kDialer, kAction, kIdle, m_file);
    // Repeated after each write, since the write may have just created the file.
    QFile::setPermissions(m_file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace dalvora::foundation
