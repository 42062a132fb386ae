/*
 * Runs the directory's rows over a connection of its own: sorting, searching, dialling, adding and
 * deleting, plus a few stored preferences. openUp must succeed first, since it makes the
 * connection and then the model that reads through it; until then the row operations return false
 * or nothing. Sorting, adding and deleting end with rowsChanged, even on failure, so a view can
 * refresh. The column numbers used throughout index directoryColumns, and the preferences go
 * straight to the settings without needing the database.
 */
#include "directorybook.h"

#include "agentdb.h"
#include "historykeys.h"
#include "foundation/logs.h"
#include "foundation/mainwindowpeers.h"
#include "foundation/settings.h"
#include "platform/numbers.h"

#include <QFileInfo>

namespace dalvora::history {

namespace {
using foundation::sections::kRepertoire;
using foundation::values::kNon;
using foundation::values::kOui;

using Category = RowidTableModel::Category;

// The order here must match the column constants such as kSociete and kTel1, because sortBy turns
// a column number into a field name through this list. The entries without a field have
// Category::None, by which clickHeader and find refuse them.
const std::vector<RowidTableModel::TableColumn>& directoryColumns()
{
    static const std::vector<RowidTableModel::TableColumn> c = {
        {QStringLiteral("Societe"), Category::Texte},
        {QStringLiteral("Nom"), Category::Texte},
        {QStringLiteral("Prenom"), Category::Texte},
        {QString(), Category::None, false},
        {QStringLiteral("Tel1"), Category::Numero},
        {QString(), Category::None, false},
        {QStringLiteral("Tel2"), Category::Numero},
        {QString(), Category::None, false},
        {QStringLiteral("Tel3"), Category::Numero},
    };
    return c;
}

} // namespace

DirectoryBook::DirectoryBook(AgentDb& db, foundation::Settings& settings, const foundation::Logs& logs,
                             foundation::Dialler& dialler, const foundation::TextOrder& order, QObject* parent)
    : QObject(parent), m_db(db), m_settings(settings), m_logs(logs), m_dialler(dialler), m_order(order)
{
}

DirectoryBook::~DirectoryBook() { shutDown(); }

bool DirectoryBook::openUp()
{
    shutDown();
    // The window connection never creates the file, so a missing one has to be made before it
    // opens.
    if (const QString path = m_db.databasePath(7); path.isEmpty() || !QFileInfo::exists(path))
        m_db.InitBaseDonnees();
    m_connection = AgentDbWindowConnection::open(m_db, 8, m_logs, QStringLiteral("FormAnnuaireVYL"));
    if (!m_connection)
        return false;
    m_model = std::make_unique<RowidTableModel>(m_connection->database(), QStringLiteral("Annuaire"),
                                                directoryColumns());
    // Each openUp builds a new model, so its signal is passed on through this object and listeners
    // need not connect again.
    connect(m_model.get(), &RowidTableModel::writeRefused, this, [this](const QString& e) {
        m_logs.LogErreur(QStringLiteral("FormAnnuaireVYL"), e);
        Q_EMIT writeRefused(e);
    });
    m_sortColumn = kSociete;
    clickHeader(kSociete);
    return true;
}

void DirectoryBook::shutDown()
{
    // The model goes first: it works on the connection's database, and Qt wants no query left on a
    // connection when it is removed.
    m_model.reset();
    m_connection.reset();
}

void DirectoryBook::sortBy(int column, bool ascending)
{
    // The column is not range-checked here; clickHeader and find do that before calling.
    if (!m_model)
        return;
    m_sortColumn = column;
    m_ascending = ascending;
    if (!m_model->selectEntries({directoryColumns()[size_t(column)].fieldText, ascending, &m_order}))
        m_logs.LogErreur(QStringLiteral("FormAnnuaireVYL"), m_model->error());
    Q_EMIT rowsChanged();
}

void DirectoryBook::clickHeader(int column)
{
    if (column < 0 || column >= kColumns || directoryColumns()[size_t(column)].category == Category::None)
        return;
    // One direction serves all columns and flips at each click: after Nom ascending, a click on
    // Tel1 sorts it descending. A search leaves it ascending, so the next click gives descending.
    sortBy(column, !m_ascending);
}

std::optional<int> DirectoryBook::find(int column, const QString& content)
{
    if (!m_model || column < 0 || column >= kColumns || directoryColumns()[size_t(column)].category == Category::None)
        return std::nullopt;
    // firstStartingWith is given no column, so the sort has to select it beforehand. The new order
    // stays even when nothing is found.
    sortBy(column, true);
    QString s = content;
    while (s.endsWith(QLatin1Char(' ')))
        s.chop(1);
    // Shortens the text from the end until a row matches: "Dupo" tries "Dupo", "Dup", "Du", then
    // "D", so the longest prefix wins. Text made only of spaces is empty by now and finds nothing.
    for (qsizetype k = content.size(); k >= 1; --k) {
        const QString p = s.left(k);
        if (p.isEmpty())
            continue;
        if (const std::optional<int> row = m_model->firstStartingWith(p))
            return row;
    }
    return std::nullopt;
}

int DirectoryBook::numberColumn(int buttonColumn)
{
    switch (buttonColumn) {
    case kButton1:
        return kTel1;
    case kButton2:
        return kTel2;
    case kButton3:
        return kTel3;
    default:
        // No column has this number, and dial refuses it.
        return -1;
    }
}

bool DirectoryBook::dialNumber(const QString& numberValue)
{
    const QString n = RowidTableModel::cleanNumber(numberValue);
    if (n.isEmpty())
        return false;
    // True means only that the cleaned number was handed to the dialler, not that the call went
    // through.
    m_dialler.ComposerNumero(n);
    return true;
}

bool DirectoryBook::dial(int row, int column)
{
    if (!m_model || (column != kTel1 && column != kTel2 && column != kTel3))
        return false;
    return dialNumber(m_model->content(row, column));
}

QStringList DirectoryBook::numberList(int row) const
{
    if (!m_model || row < 0 || row >= m_model->rowCount())
        return {};
    // An existing row gives exactly three entries, blank ones included, so a position always tells
    // which number it is.
    return {m_model->content(row, kTel1).trimmed(), m_model->content(row, kTel2).trimmed(),
            m_model->content(row, kTel3).trimmed()};
}

bool DirectoryBook::addContact(const Contact& c)
{
    if (!m_model)
        return false;
    // A contact needs at least one name; a number alone is refused. Trimming serves this test
    // only, and the values are passed on as typed.
    if (c.Societe.trimmed().isEmpty() && c.Nom.trimmed().isEmpty() && c.Prenom.trimmed().isEmpty())
        return false;
    const qint64 id = m_model->addEntry({{QStringLiteral("Societe"), c.Societe},
                                        {QStringLiteral("Nom"), c.Nom},
                                        {QStringLiteral("Prenom"), c.Prenom},
                                        {QStringLiteral("Tel1"), c.Tel1},
                                        {QStringLiteral("Tel2"), c.Tel2},
                                        {QStringLiteral("Tel3"), c.Tel3}});
    Q_EMIT rowsChanged();
    return id != 0;
}

bool DirectoryBook::deleteRows(const QList<int>& rows)
{
    if (!m_model)
        return false;
    const bool ok = m_model->deleteRows(rows);
    Q_EMIT rowsChanged();
    return ok;
}

bool DirectoryBook::createFicheAuto() const
{
    return m_settings.LireParam(kRepertoire, foundation::keys::kCreateFicheAuto) == kOui;
}

void DirectoryBook::setCreateFicheAuto(bool yes)
{
    m_settings.EcrireParam(kRepertoire, foundation::keys::kCreateFicheAuto, yes ? kOui : kNon);
}

void DirectoryBook::setAddAutoAnnuaire(bool yes)
{
    // Unlike the other preferences here, this one lies in the kVyl section, so a reader must look
    // there.
    m_settings.EcrireParam(foundation::sections::kVyl, keys::kAddAutoAnnuaire, yes ? kOui : kNon);
}

QRect DirectoryBook::savedPosition() const
{
    const auto read = [this](const QString& key) {
        return int(platform::valInteger(m_settings.LireParam(kRepertoire, key)));
    };
    // Negative values become 0: a left edge saved as -8 comes back as 0. Width and height may also
    // be 0, so the caller must be ready for an empty rectangle.
    const int left = std::max(0, read(foundation::keys::kLeft));
    const int top = std::max(0, read(foundation::keys::kTop));
    return QRect(left, top, std::max(0, read(foundation::keys::kWidth)),
                 std::max(0, read(foundation::keys::kHeight)));
}

void DirectoryBook::savePosition(const QRect& t)
{
    m_settings.EcrireParam(kRepertoire, foundation::keys::kLeft, QString::number(t.left()));
    m_settings.EcrireParam(kRepertoire, foundation::keys::kTop, QString::number(t.top()));
    m_settings.EcrireParam(kRepertoire, foundation::keys::kWidth, QString::number(t.width()));
    m_settings.EcrireParam(kRepertoire, foundation::keys::kHeight, QString::number(t.height()));
}

} // namespace dalvora::history
