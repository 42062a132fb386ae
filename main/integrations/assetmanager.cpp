/*
 * Opens helpdesk tickets in two stages: the automation object resolves the employee, then text
 * commands sent over DDE create the ticket and fill its fields. Fiche_AssetManager runs connection
 * first and then, for real ticket data, ticket, which ends in a series of
 * EnvoyerCommandeASSETManager calls. The automation object and its handle are the state shared
 * between tickets; dropConnection clears both together, so the next request starts with a new
 * connection. Failures go to the trace and are not returned to the caller.
 */
#include "integrations/assetmanager.h"
#include "foundation/waits.h"

#include "common/fields.h"
#include "foundation/logs.h"
#include "foundation/settings.h"
#include "integrations/crmkeys.h"
#include "platform/dde.h"

namespace dalvora::integrations {

namespace {
const QString kCrLf = QStringLiteral("\r\n");
}

// Works on a copy because replace edits in place. A class such as Panne d'écran becomes Panne
// d''écran, so the apostrophe does not end the quoted name early.
QString FicheAssetManager::quotedClass(const QString& problemClass)
{
    QString c = problemClass;
    return c.replace(u'\'', QStringLiteral("''"));
}

void FicheAssetManager::traceLine(const QString& content) const { m_s.logs.TraceAssetManager(content); }

// Forgets the object and its handle together. Pass true to close the handle in the application
// first; false is for callers that have already closed it or never got a usable one. The result of
// the close is not looked at.
void FicheAssetManager::dropConnection(bool shutDown)
{
    if (shutDown && m_object)
        m_object->CloseBaseAssetCnx(m_handle);
    m_object.reset();
    m_handle = -1;
}

void FicheAssetManager::Fiche_AssetManager(QString& donnee)
{
    QString error;
    // The connection step has to come first in this condition, since "open" and empty text still
    // need it to run. Only other text goes on to the ticket. A step that returns false with an
    // empty error has already written its own trace line.
    if (!connection(donnee, error) || donnee == kOpen || donnee.isEmpty()) {
        if (!error.isEmpty())
            traceLine(QStringLiteral(" ***************  ERROR : ") + error);
        return;
    }
    if (!ticket(donnee, error) && !error.isEmpty())
        traceLine(QStringLiteral(" ***************  ERROR : ") + error);
}

// Gives true when an object is there for the ticket step. An object already held is reused without
// a call to the application, unless the request is "open".
bool FicheAssetManager::connection(const QString& donnee, QString& error)
{
    traceLine(QStringLiteral(" --------------------------  Fiche_AssetManager : ") + donnee +
           QStringLiteral(" -----------------------------"));
    const QString cnx = m_s.settings.LireParam(crmkeys::kSectionAsset, crmkeys::kCnxAsset).trimmed();
    const QString user = m_s.settings.LireParam(crmkeys::kSectionAsset, crmkeys::kUserAsset).trimmed();
    const QString pwd = m_s.settings.LireParam(crmkeys::kSectionAsset, crmkeys::kPwdAsset).trimmed();
    // The password is masked, so the trace shows which settings were read without revealing it.
    traceLine(QStringLiteral(" CnxAsset$ , UserAsset$ , PwdAsset$ ") + cnx + u'/' + user + QStringLiteral("/****/"));
    if (m_object) {
        traceLine(QStringLiteral("ReOpen Base OpenBaseAssetCnx : ") + QString::number(m_handle) + kCrLf);
        if (donnee != kOpen) {
            traceLine(QStringLiteral(" Result OpenBaseAssetCnx : ") + QString::number(m_handle) + kCrLf);
            return true;
        }
        // A new connection replaces the old one, which is closed rather than left open in
        // the application.
        dropConnection(true);
    } else {
        traceLine(QStringLiteral("Open Base OpenBaseAssetCnx : ") + QString::number(m_handle) + kCrLf);
    }
    m_object = m_s.factory.creer(error);
    if (!m_object)
        return false;
    const AssetResult h = m_object->OpenBaseAssetCnx(cnx, user, pwd);
    if (!h.error.isEmpty()) {
        error = h.error;
        return false;
    }
    m_handle = h.fieldValue;
    // A negative handle is the application's refusal, reported without an error text. There is
    // nothing to close, so the object is simply released and the next request tries again.
    if (m_handle < 0) {
        traceLine(QStringLiteral(" Erreur AmOpenConnection ") + QString::number(m_handle) + kCrLf);
        dropConnection(false);
        return false;
    }
    traceLine(QStringLiteral(" Result OpenBaseAssetCnx : ") + QString::number(m_handle) + kCrLf);
    return true;
}

// The person id decides the form of the ticket: negative stops it, 0 makes one without contact or
// caller, and a positive id fills in both. The id stays 0 when no employee number was given, and a
// lookup that answers 0 is treated in the same way.
bool FicheAssetManager::ticket(QString& donnee, QString& error)
{
    QString problemClass;
    QString employeeNumber;
    qint32 personId = 0;
    if (!donnee.trimmed().isEmpty()) {
        // The extraction below shortens donnee, so the whole text is saved first for the case
        // where neither field can be read from it.
        const QString wholeData = donnee;
        problemClass = common::ExtraireChampSlash(donnee);
        employeeNumber = common::ExtraireChampSlash(donnee);
        // Without a class the ticket goes under INF. If the number is missing as well, the whole
        // text is tried as the employee number.
        if (problemClass.isEmpty()) {
            problemClass = QStringLiteral("INF");
            if (employeeNumber.isEmpty())
                employeeNumber = wholeData;
        }
        if (!employeeNumber.isEmpty()) {
            const AssetResult id = m_object->GetUserID(m_handle, employeeNumber);
            if (!id.error.isEmpty()) {
                error = id.error;
                return false;
            }
            personId = id.fieldValue;
            if (personId < 0) {
                // The handle is closed here, before the trace, so dropConnection gets false and
                // does not close it a second time.
                m_object->CloseBaseAssetCnx(m_handle);
                traceLine(QStringLiteral(" Erreur APIGetUserIdByIDNo: ") + QString::number(personId) + kCrLf);
                dropConnection(false);
                return false;
            }
        }
    }
    QString problem = m_s.settings.LireGestion(crmkeys::kAsset, crmkeys::kProbleme);
    if (problem.isEmpty())
        problem = crmkeys::kDefaultProblem;
    QString solution = m_s.settings.LireGestion(crmkeys::kAsset, crmkeys::kSolution);
    if (solution.isEmpty())
        solution = crmkeys::kDefaultSolution;
    // Both forms of the ticket use this text: the problem, four line breaks, then the solution.
    const QString description = QStringLiteral("NewTicket:Description.SetValue(") + problem + kCrLf.repeated(4) +
                                solution + u')';
    const QString classCommand =
        QStringLiteral("NewTicket:ProblemClass.SetValueWhere(Name = '") + quotedClass(problemClass) + QStringLiteral("')");

    // Nobody was identified, so the parent lookup is skipped and only the description and class
    // are filled in. This still counts as a ticket made.
    if (personId == 0) {
        traceLine(QStringLiteral(" Matricule non trouvé ") + employeeNumber + kCrLf);
        EnvoyerCommandeASSETManager(QStringLiteral("NewTicket()"));
        EnvoyerCommandeASSETManager(description);
        EnvoyerCommandeASSETManager(classCommand);
        return true;
    }
    const AssetResult parent = m_object->GetPartentID(m_handle, personId);
    if (!parent.error.isEmpty()) {
        error = parent.error;
        return false;
    }
    // A negative parent id ends the request before any DDE command goes out, so no half-filled
    // ticket is left by this path.
    if (parent.fieldValue < 0) {
        m_object->CloseBaseAssetCnx(m_handle);
        traceLine(QStringLiteral(" Erreur GetPersonParentId&: ") + QString::number(parent.fieldValue) + kCrLf);
        dropConnection(false);
        return false;
    }
    traceLine(QStringLiteral(" Newticket ok IdContact = ") + QString::number(personId) +
           QStringLiteral(" - IdParent : ") + QString::number(parent.fieldValue));
    // NewTicket() goes first because the commands after it set fields of that new ticket. The
    // contact is the employee and the caller is the parent record. A DDE error is traced by the
    // sending method and does not stop the remaining commands.
    EnvoyerCommandeASSETManager(QStringLiteral("NewTicket()"));
    EnvoyerCommandeASSETManager(QStringLiteral("NewTicket:Contact.SetValueWhere(lEmplDeptId = ") +
                                QString::number(personId) + u')');
    EnvoyerCommandeASSETManager(QStringLiteral("NewTicket:Caller.SetValueWhere(lEmplDeptId = ") +
                                QString::number(parent.fieldValue) + u')');
    EnvoyerCommandeASSETManager(description);
    EnvoyerCommandeASSETManager(classCommand);
    traceLine(QStringLiteral(" ** ") + kCrLf);
    return true;
}

// Sets the topic, opens a manual link, executes the text and closes the link again. Both ways out
// clear the topic and close the link, so each command starts from the same state whatever happened
// to the one before.
void FicheAssetManager::EnvoyerCommandeASSETManager(const QString& commandText)
{
    traceLine(QStringLiteral(" EnvoyerCommandeASSETManager : ") + commandText);
    QString topic = m_s.settings.LireParam(crmkeys::kSectionAsset, crmkeys::kCleAsset).trimmed();
    if (topic.isEmpty())
        topic = crmkeys::kTopicAsset;
    platform::DdeLink& lab = m_s.lab;
    lab.setLinkTopic(topic);
    if (!lab.setLinkMode(waits::kAssetManagerExecute, platform::DdeLink::kManual)) {
        traceLine(QStringLiteral(" EnvoyerCommandeASSETManager Topic : ") + topic + QStringLiteral(" * ERROR ") +
               lab.errorDescription());
        lab.setLinkTopic(QString());
        lab.setLinkMode(waits::kAssetManagerExecute, platform::DdeLink::kClosed);
        return;
    }
    // A refused command is only traced; control then falls through to the closing steps below.
    if (!lab.LinkExecute(waits::kAssetManagerExecute, commandText))
        traceLine(QStringLiteral(" EnvoyerCommandeASSETManager Linkexecute : ") + commandText + QStringLiteral(" *ERROR") +
               lab.errorDescription());
    lab.setLinkTopic(QString());
    lab.setLinkMode(waits::kAssetManagerExecute, platform::DdeLink::kClosed);
}

} // namespace dalvora::integrations
