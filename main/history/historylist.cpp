/*
 * Reads table Historique into a model for the history window and carries out the window's actions
 * on its rows. HistoryList::showFor builds a new connection and model, puts them in place of the
 * old ones and emits rowsChanged; toggling the view and deleting rows both end there. HistoryModel
 * turns the raw columns into texts, display numbers and colours. Calling back and adding to the
 * directory work from a row, while the customer card works from the number kept by selectEntries,
 * so a row must be selected first.
 */
#include "historylist.h"
#include "foundation/waits.h"

#include "agentdb.h"
#include "agentdbwindows.h"
#include "agentschema.h"
#include "historyjournal.h"
#include "common/calltypes.h"
#include "common/phonenumbers.h"
#include "foundation/customersheet.h"
#include "foundation/logs.h"
#include "foundation/mainwindowpeers.h"
#include "foundation/settings.h"
#include "foundation/texts.h"
#include "foundation/userquestions.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPalette>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

namespace dalvora::history {

namespace {

const QString kPlace = QStringLiteral("Form Historique");
// The column order must match HistoryModel::TableColumn, which addresses the cells by position.
// RefHisto orders calls that began in the same second.
const QString kSelection = QStringLiteral(
    "SELECT TypeCall, DateHisto, Tel, Identification, AffTps, RefHisto, DateCom FROM Historique%1 "
    "ORDER BY DateHisto DESC, RefHisto DESC");
const QString kTodayOnly = QStringLiteral(" WHERE DateHisto BETWEEN ? AND ?");

QColor rgb(int r, int g, int b) { return QColor(r, g, b); }

} // namespace

HistoryModel::HistoryModel(const foundation::Texts& texts, QObject* parent) : QSqlQueryModel(parent), m_texts(texts) {}

// Kind and colour follow from TypeCall; the missing duration matters only for incoming and
// transferred calls. An incoming call with blank AffTps and no DateCom is missed, while the same
// call with AffTps "1" is an ordinary incoming one.
HistoryModel::Category HistoryModel::category(const QString& typeCall, const QString& affTps, bool answered)
{
    // A call that came to a communication is no missed call, though the end of a run
    // may have left it without a duration.
    const bool noDuration = affTps.trimmed().isEmpty() && !answered;
    const QColor missing = rgb(253, 100, 96);
    if (typeCall == common::calltype::kIn) {
        if (noDuration)
            return {textids::kMissed, missing};
        return {textids::kIncoming, QGuiApplication::palette().color(QPalette::ToolTipBase)};
    }
    if (typeCall == common::calltype::kOut)
        return {textids::kOutgoing, rgb(255, 224, 192)};
    if (typeCall == common::calltype::kAut)
        return {textids::kDialler, rgb(255, 255, 192)};
    if (typeCall == common::calltype::kTr)
        return {textids::kTransferred, noDuration ? missing : rgb(224, 245, 254)};
    if (typeCall == common::calltype::kPik)
        return {textids::kRetrieved, std::nullopt};
    // An unknown or empty kind reads as outgoing but gets no colour, which sets it apart from a
    // real outgoing call.
    return {textids::kOutgoing, std::nullopt};
}

QVariant HistoryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    // Reads the stored value through the base class. Going through this override would return
    // formatted text and, for the kind column, call rowCategory again without end.
    const auto raw = [&](int column) { return QSqlQueryModel::data(this->index(index.row(), column)); };
    if (role == Qt::BackgroundRole) {
        if (index.column() >= kRefHisto)
            return {};
        const Category g = rowCategory(index.row());
        return g.background ? QVariant(*g.background) : QVariant();
    }
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return QSqlQueryModel::data(index, role);
    switch (index.column()) {
    case kCategory:
        return m_texts.ReadString(rowCategory(index.row()).content);
    case kDate: {
        // A stored date that does not parse is shown as it stands, so the cell is not left blank.
        const QDateTime d = QDateTime::fromString(raw(kDate).toString(), schema::kDateFormat);
        return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) : raw(kDate).toString();
    }
    case kTel:
        return common::FormaterAffichageTel(raw(kTel).toString());
    default:
        return QSqlQueryModel::data(index, role);
    }
}

HistoryModel::Category HistoryModel::rowCategory(int row) const
{
    const auto raw = [&](int column) { return QSqlQueryModel::data(index(row, column)); };
    // The journal leaves DateCom NULL until the call reaches communication, so a non-NULL value
    // means answered.
    return category(raw(kCategory).toString(), raw(kDuration).toString(), !raw(kDateCom).isNull());
}

qint64 HistoryModel::refHisto(int row) const
{
    // 0 stands for no such row, and deleteRows skips it.
    return row >= 0 && row < rowCount() ? QSqlQueryModel::data(index(row, kRefHisto)).toLongLong() : 0;
}

QString HistoryModel::numberValue(int row) const
{
    // Goes through data(), so callers get the display form of FormaterAffichageTel and not the
    // stored digits.
    return row >= 0 && row < rowCount() ? data(index(row, kTel)).toString() : QString();
}

HistoryList::HistoryList(Services s, QObject* parent) : QObject(parent), m_s(std::move(s))
{
    if (!m_s.today)
        m_s.today = [] { return QDate::currentDate(); };
}

HistoryList::~HistoryList() { shutDown(); }

// The model goes first because its query still uses the connection. Calling this again, as the
// destructor may, does nothing more.
void HistoryList::shutDown()
{
    m_model.reset();
    m_connection.reset();
}

void HistoryList::toggleView()
{
    // Flipped before the filling, because showFor builds its WHERE clause from it.
    m_todayOnly = !m_todayOnly;
    showFor();
}

// Everything is prepared in local objects, so a failure at any point returns with the previous
// rows and their connection still in place and without rowsChanged.
void HistoryList::showFor()
{
    const QString path = m_s.db.databasePath(16);
    auto connection = std::make_unique<AgentDbWindowConnection>(m_s.db, path);
    if (path.isEmpty() || !QFileInfo::exists(path) || !connection->isOpen()) {
        // The path is logged when the connection did open or gave no error text; otherwise its own
        // error is the useful part.
        m_s.logs.LogErreur(QStringLiteral(" Lecture Historique : "),
                           connection->isOpen() || connection->errorText().isEmpty() ? path : connection->errorText());
        return;
    }
    const QString dayText = m_s.today().toString(QStringLiteral("yyyy-MM-dd"));
    // The count and the selection share one WHERE clause, so both need the same two bounds, or
    // none when all calls are shown.
    const auto bindModel = [&](QSqlQuery& q) {
        if (m_todayOnly) {
            q.addBindValue(dayText + QStringLiteral(" 00:00:00"));
            q.addBindValue(dayText + QStringLiteral(" 23:59:59"));
        }
    };
    const QString whereClause = m_todayOnly ? kTodayOnly : QString();
    // The rows are counted apart for the trace, since a SELECT need not know its size before it is
    // read through.
    QSqlQuery accountId(connection->database());
    accountId.prepare(QStringLiteral("SELECT COUNT(*) FROM Historique") + whereClause);
    bindModel(accountId);
    QSqlQuery q(connection->database());
    q.prepare(kSelection.arg(whereClause));
    bindModel(q);
    if (!accountId.exec() || !accountId.next() || !q.exec()) {
        m_s.logs.LogErreur(QStringLiteral(" Historique QueryErr : "),
                           (q.lastError().isValid() ? q.lastError() : accountId.lastError()).text().trimmed());
        m_s.logs.TraceInfo(QStringLiteral(" Historique Pas d'historique "));
        return;
    }
    m_s.logs.TraceInfo(QStringLiteral(" Historique Nombre : ") + accountId.value(0).toString());
    accountId.finish();
    auto model = std::make_unique<HistoryModel>(m_s.texts);
    model->setQuery(std::move(q));
    // The grid moves to the new rows before the old ones and their connection go.
    std::swap(m_model, model);
    std::swap(m_connection, connection);
    Q_EMIT rowsChanged();
    // These now hold the old pair. Listeners have already moved to the new model, and the old one
    // must go before the connection its query uses.
    model.reset();
    connection.reset();
}

bool HistoryList::callBack(int row)
{
    // A row past the end needs no test here: numberValue returns an empty string for it.
    if (!m_model || row < 0)
        return false;
    const QString numberValue = m_model->numberValue(row);
    if (numberValue.isEmpty())
        return false;
    m_s.dialler.ComposerNumero(numberValue);
    return true;
}

// The agent is asked first, before the rows and the file are checked. The window's model is then
// filled again whether or not a deletion failed, except on the early returns.
bool HistoryList::deleteRows(const QList<int>& rows)
{
    if (!m_s.questions.yesNoQuestion(waits::kHistoryDeleteQuestion, m_s.texts.ReadString(textids::kDeleteSelectedCallsQuestion), m_s.texts.ReadString(textids::kCallHistoryTitle)))
        return false;
    const QString path = m_s.db.databasePath(15);
    if (!m_model || rows.isEmpty() || path.isEmpty() || !QFileInfo::exists(path))
        return false;
    // The identifiers are taken from the current model now, because row numbers mean nothing once
    // the grid is filled again.
    QList<qint64> refs;
    for (int r : rows)
        if (const qint64 ref = m_model->refHisto(r))
            refs << ref;
    bool ok = true;
    {
        AgentDbSession session(m_s.db, path, true);
        if (!session.isOpen())
            return false;
        QSqlQuery q(session.database());
        q.prepare(QStringLiteral("DELETE FROM Historique WHERE RefHisto = ?"));
        for (qint64 ref : refs) {
            // One prepared statement serves every row; each execution starts the binding again at
            // the first placeholder. A row listed twice does no harm, as the second DELETE matches
            // nothing.
            q.addBindValue(ref);
            if (!q.exec()) {
                m_s.logs.LogErreur(kPlace, q.lastError().text().trimmed());
                ok = false;
                break;
            }
        }
        // The statement is ended before the rollback, which could be refused while it is still
        // active. The rollback is there so that a failure does not leave part of the selection
        // deleted.
        q.finish();
        if (!ok)
            session.database().rollback();
    }
    // Called after the block so that the session is gone before the file is read again.
    showFor();
    return ok && !refs.isEmpty();
}

void HistoryList::addToDirectory(int row, AgentDbWindows& windowGroup) const
{
    // Without a model or with a row out of range, the card opens with an empty number.
    windowGroup.newDirectoryCard(m_model ? m_model->numberValue(row) : QString());
}

void HistoryList::selectEntries(int row)
{
    // The number is copied, so it survives a new filling of the grid. A row out of range leaves
    // the earlier selection alone.
    if (m_model && row >= 0 && row < m_model->rowCount())
        m_selectedNumber = m_model->numberValue(row);
}

void HistoryList::cardEvent() { m_s.card.EnvoyerViewDataCTI(QString(), m_selectedNumber, QString()); }

void HistoryList::customerCard()
{
    // The event is sent whatever the configured application, even when no template is opened
    // afterwards.
    cardEvent();
    switch (m_s.card.AppliInformatique()) {
    case 5:
        if (!m_selectedNumber.isEmpty())
            openCard(m_s.settings.LireParam(foundation::sections::kVyl, foundation::keys::kAppliUrl).trimmed(), true);
        break;
    case 6:
        openCard(m_s.settings.LireParam(foundation::sections::kVyl, foundation::keys::kAppliCmde).trimmed(), false);
        break;
    default:
        break;
    }
}

// The number comes from the server's events: it never reaches a shell and only fills a
// template's arguments or the encoded parts of its address.
void HistoryList::openCard(const QString& pattern, bool isUrl)
{
    // An address template without %1 has no place for the number and is not opened. A command
    // template may do without it.
    if (isUrl && !pattern.contains(QStringLiteral("%1")))
        return;
    if (!foundation::CustomerSheet::isDiallableNumber(m_selectedNumber)) {
        m_s.logs.TraceInfo(QStringLiteral("Journal - numéro refusé : ") + m_selectedNumber);
        return;
    }
    const QString nameBv = m_s.settings.LireParam(foundation::sections::kConnexion, foundation::keys::kNameBv);
    // One pass over the template, so that a value put in is never read as a placeholder.
    const auto fill = [&](const QString& t, bool encoder) {
        // Encoding keeps a value inside its part of the address: a "+" becomes "%2B" and an "&"
        // becomes "%26", so neither can be read as address syntax.
        const auto fieldValue = [encoder](const QString& v) {
            return encoder ? QString::fromLatin1(QUrl::toPercentEncoding(v)) : v;
        };
        QString out;
        for (qsizetype i = 0; i < t.size(); ++i) {
            const QChar next = i + 1 < t.size() ? t.at(i + 1) : QChar();
            // At the last character, next is a null QChar, which is below '1', so a final "%" is
            // copied as it is.
            if (t.at(i) != QLatin1Char('%') || next < QLatin1Char('1') || next > QLatin1Char('4')) {
                out += t.at(i);
                continue;
            }
            if (next == QLatin1Char('1'))
                out += fieldValue(m_selectedNumber);
            else if (next == QLatin1Char('4'))
                out += fieldValue(nameBv);
            ++i;
        }
        return out;
    };
    if (isUrl) {
        const QString content = fill(pattern, true);
        const QUrl url(content, QUrl::StrictMode);
        const QString scheme = url.scheme().toLower();
        m_s.logs.TraceInfo(QStringLiteral("Journal - APPLI_WEB:") + content);
        // The tests run in order, so only a valid http or https address reaches the launcher; a
        // refused address and a failed launch are logged alike.
        if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
            || !m_s.launcher.openUrl(url))
            m_s.logs.LogErreur(kPlace, QStringLiteral("Ouverture impossible : ") + content);
        return;
    }
    // The template is split before the values go in, so a name with a space stays within one
    // argument. The program is taken off the list unfilled, so no value can change what is
    // started.
    QStringList arguments = QProcess::splitCommand(pattern);
    if (arguments.isEmpty())
        return;
    const QString programme = arguments.takeFirst();
    for (QString& a : arguments)
        a = fill(a, false);
    m_s.logs.TraceInfo(QStringLiteral("Journal - APPLI_CMDE: ") + fill(pattern, false));
    if (!m_s.launcher.startDetached(programme, arguments))
        m_s.logs.LogErreur(kPlace, QStringLiteral("Lancement impossible : ") + programme);
}

QPoint HistoryList::placement(QSize initWindow, const std::optional<QRect>& keypad) const
{
    // The place (0, 0) stands for none saved. A keypad at left 1000, top 3500 and width 3000 with
    // a window of 2500 by 4000 then gives x = 1500 and y = 0, as 3500 - 4000 is negative.
    if (m_place != QPoint(0, 0) || !keypad)
        return m_place;
    return QPoint(keypad->left() + keypad->width() - initWindow.width(), std::max(0, keypad->top() - initWindow.height()));
}

void HistoryList::savePlace(QPoint twips) { m_place = QPoint(std::max(0, twips.x()), std::max(0, twips.y())); }

} // namespace dalvora::history
