/*
 * Gathers the identity an agent signs in with and accepts it once the required fields are filled.
 * load() takes the stored settings first, then lets start parameters override them, and may arm a
 * timer that runs the same validation as CdeOk_Click(). search() offers another way to the
 * mailbox, from a subscriber's name. The form learns of new values, focus and hiding through
 * signals.
 */
#include "foundation/utilisateur.h"
#include "foundation/waits.h"

#include "common/pbxmodels.h"
#include "foundation/durations.h"
#include "foundation/logs.h"
#include "foundation/settings.h"
#include "foundation/texts.h"
#include "foundation/userquestions.h"
#include "platform/clock.h"

namespace dalvora::foundation {

namespace {
constexpr int kAdministratorLevel = 2;
} // namespace

Utilisateur::Utilisateur(Services services, QObject* parent) : QObject(parent), m_s(services)
{
    m_timerStart.setSingleShot(true);
    m_timerStart.setInterval(m_s.durations.identificationAutoStart);
    // The timeout ignores the returned bool: with a required field empty, an automatic start shows
    // the same warning and leaves the form open.
    connect(&m_timerStart, &QTimer::timeout, this, [this] { CdeOk_Click(); });
}

void Utilisateur::traceFields() const
{
    m_s.logs.TraceInfo(QStringLiteral(" Utilisateur Agent : ") + m_nameBv);
    m_s.logs.TraceInfo(QStringLiteral(" Utilisateur Tel : ") + m_numtelAgent);
}

void Utilisateur::readSettings()
{
    m_numtelAgent = m_s.settings.LireParam(sections::kTelephone, keys::kTel);
    setNameBv(m_s.settings.LireParam(sections::kConnexion, keys::kNameBv));
    m_txtLineName = m_s.settings.LireParam(sections::kTelephone, keys::kLineName);
}

void Utilisateur::load()
{
    traceFields();
    readSettings();
    StartParameters& p = m_s.start;
    // A mailbox or an extension is needed for the others to count: a code, line name or start flag
    // alone is ignored.
    if (!p.mailbox.isEmpty() || !p.extension.isEmpty()) {
        if (!p.mailbox.isEmpty())
            setNameBv(p.mailbox);
        if (!p.extension.isEmpty())
            m_numtelAgent = p.extension;
        if (!p.code.isEmpty())
            m_motPasse = p.code;
        if (!p.lineName.isEmpty())
            m_txtLineName = p.lineName;
        if (p.startFlag.toUpper() == QLatin1String("START")) {
            m_timerStart.start();
            // The flag is used up here, so a later load() does not arm the timer again.
            p.startFlag.clear();
        }
    }
    traceFields();
    if (m_s.context.TypePABX() == common::pbx::kNortel)
        m_lineNameVisible = true;
    if (m_s.context.Niveau_Configuration() != kAdministratorLevel) {
        m_numtelAgentEnabled = false;
        m_s.logs.TraceInfo(QStringLiteral(" Form utilisateur niveau de configuration pas administrateur"));
    }
    // A COM activation argument that reached the boxes is no identity.
    const QString embedding = QStringLiteral("-Embedding");
    // Reading again replaces the mailbox, extension and line name together, including values just
    // taken from the start parameters; the code is kept.
    if (m_nameBv.contains(embedding) || m_numtelAgent.contains(embedding))
        readSettings();
    m_s.logs.TraceInfo(QStringLiteral(" VYL Client - Serveur  : V") + QString::number(DALVORA_VERSION_MAJOR)
                       + QLatin1Char('.') + QString::number(DALVORA_VERSION_MINOR));
    m_s.logs.TraceInfo(QStringLiteral(" Form utilisateur 2 : ") + m_nameBv + QLatin1Char('-') + m_numtelAgent);
    Q_EMIT changed();
}

void Utilisateur::setNameUser(const QString& text)
{
    m_nameUser = text;
    search();
}

void Utilisateur::setNameBv(const QString& text)
{
    // An unchanged text returns early, so the trace holds only real changes.
    if (text == m_nameBv)
        return;
    m_nameBv = text;
    m_s.logs.TraceInfo(QStringLiteral(" NameBv_Change: ") + text);
}

void Utilisateur::search()
{
    const QString wanted = m_nameUser.trimmed();
    // Too short a text clears the identified name but leaves the mailbox as it was.
    if (wanted.size() < kSearchMinimum) {
        m_nameUserIdentifie.clear();
        Q_EMIT changed();
        return;
    }
    const UtilisateurContext& c = m_s.context;
    const bool content = c.Flag_ProtocoleTexte();
    qsizetype matches = 0;
    qsizetype last = -1;
    // Compared without copies: the list can hold thousands of subscribers and the search
    // runs at every key press.
    for (qsizetype i = 0, n = c.NbAbonnes(); i < n; ++i) {
        const QString name = content ? c.NomCompletAbonne(i) : c.NomAbonne(i);
        if (name.contains(wanted, Qt::CaseInsensitive)) {
            ++matches;
            last = i;
        }
    }
    // Only a single match identifies someone. With Dupont and Dupontel listed, "dupont" counts 2
    // and leaves the mailbox and identified name untouched; "dupontel" counts 1 and sets both.
    if (matches != 1)
        return;
    setNameBv(c.BoiteAbonne(last));
    m_nameUserIdentifie = content ? c.NomCompletAbonne(last) : c.NomAbonne(last);
    Q_EMIT changed();
}

void Utilisateur::showLineName()
{
    m_lineNameVisible = true;
    Q_EMIT changed();
}

bool Utilisateur::CdeOk_Click()
{
    const QString title = m_s.texts.ReadString(textids::kMainCaption);
    // The mailbox is checked before the line name, so one warning appears per attempt. Blanks
    // count as empty, and the focus request follows the answer to the warning.
    if (m_nameBv.trimmed().isEmpty()) {
        m_s.questions.warning(waits::kEnterMailbox, m_s.texts.ReadString(textids::kEnterMailboxNumber), title);
        Q_EMIT focusRequested(Field::NameBv);
        return false;
    }
    if (m_s.context.TypePABX() == common::pbx::kNortel && m_txtLineName.trimmed().isEmpty()) {
        m_s.questions.warning(waits::kEnterLineName, m_s.texts.ReadString(textids::kEnterLineName), title);
        Q_EMIT focusRequested(Field::TxtLineName);
        return false;
    }
    // Set before the signal, so that a directly connected slot already finds the identity
    // validated.
    m_validated = true;
    Q_EMIT hideRequested();
    return true;
}

void Utilisateur::closedByAgent()
{
    // Stopped first: the pause below pumps events, and a pending timeout could otherwise run the
    // validation in the middle of closing. The quit event is sent before the socket is closed, and
    // the program ends only after the pause.
    m_timerStart.stop();
    m_s.closing.EnvoyerEvtVYLQuit();
    m_s.closing.closeCtiSocket();
    platform::pumpEvents(waits::kIdentificationQuitPause, m_s.durations.identificationQuitPause);
    m_s.closing.endProgram();
}

} // namespace dalvora::foundation
