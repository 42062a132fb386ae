#include "historylist.h"

#include "agentdb.h"
#include "agentdbwindows.h"
#include "agentschema.h"
#include "historyjournal.h"
#include "historykeys.h"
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
const QString kSelection = QStringLiteral(
    "SELECT TypeCall, DateHisto, Tel, Identification, AffTps, RefHisto, DateCom FROM Historique%1 "
    "ORDER BY DateHisto DESC, RefHisto DESC");
const QString kDuJour = QStringLiteral(" WHERE DateHisto BETWEEN ? AND ?");

QColor rgb(int r, int g, int b) { return QColor(r, g, b); }

} // namespace

HistoryModel::HistoryModel(const foundation::Texts& texts, QObject* parent) : QSqlQueryModel(parent), m_texts(texts) {}

HistoryModel::Genre HistoryModel::genre(const QString& typeCall, const QString& affTps, bool answered)
{
    // A call that came to a communication is no missed call, though the end of a run
    // may have left it without a duration.
    const bool sansDuree = affTps.trimmed().isEmpty() && !answered;
    const QColor manque = rgb(253, 100, 96);
    if (typeCall == common::calltype::kIn) {
        if (sansDuree)
            return {textids::kMissed, manque};
        return {textids::kIncoming, QGuiApplication::palette().color(QPalette::ToolTipBase)};
    }
    if (typeCall == common::calltype::kOut)
        return {textids::kOutgoing, rgb(255, 224, 192)};
    if (typeCall == common::calltype::kAut)
        return {textids::kDialler, rgb(255, 255, 192)};
    if (typeCall == common::calltype::kTr)
        return {textids::kTransferred, sansDuree ? manque : rgb(224, 245, 254)};
    if (typeCall == common::calltype::kPik)
        return {textids::kRetrieved, std::nullopt};
    return {textids::kOutgoing, std::nullopt};
}

QVariant HistoryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const auto brut = [&](int column) { return QSqlQueryModel::data(this->index(index.row(), column)); };
    if (role == Qt::BackgroundRole) {
        if (index.column() >= kRefHisto)
            return {};
        const Genre g = rowGenre(index.row());
        return g.fond ? QVariant(*g.fond) : QVariant();
    }
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return QSqlQueryModel::data(index, role);
    switch (index.column()) {
    case kGenre:
        return m_texts.ReadString(rowGenre(index.row()).texte);
    case kDate: {
        const QDateTime d = QDateTime::fromString(brut(kDate).toString(), schema::kDateFormat);
        return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) : brut(kDate).toString();
    }
    case kTel:
        return common::FormaterAffichageTel(brut(kTel).toString());
    default:
        return QSqlQueryModel::data(index, role);
    }
}

HistoryModel::Genre HistoryModel::rowGenre(int row) const
{
    const auto brut = [&](int column) { return QSqlQueryModel::data(index(row, column)); };
    return genre(brut(kGenre).toString(), brut(kDuree).toString(), !brut(kDateCom).isNull());
}

qint64 HistoryModel::refHisto(int row) const
{
    return row >= 0 && row < rowCount() ? QSqlQueryModel::data(index(row, kRefHisto)).toLongLong() : 0;
}

QString HistoryModel::numero(int row) const
{
    return row >= 0 && row < rowCount() ? data(index(row, kTel)).toString() : QString();
}

HistoryList::HistoryList(Services s, QObject* parent) : QObject(parent), m_s(std::move(s))
{
    if (!m_s.today)
        m_s.today = [] { return QDate::currentDate(); };
}

HistoryList::~HistoryList() { fermer(); }

void HistoryList::fermer()
{
    m_model.reset();
    m_connexion.reset();
}

void HistoryList::basculerVue()
{
    m_duJour = !m_duJour;
    afficher();
}

void HistoryList::afficher()
{
    const QString path = m_s.db.CheminBase(16);
    auto connexion = std::make_unique<AgentDbWindowConnection>(m_s.db, path);
    if (path.isEmpty() || !QFileInfo::exists(path) || !connexion->isOpen()) {
        m_s.logs.LogErreur(QStringLiteral(" Lecture Historique : "),
                           connexion->isOpen() || connexion->errorText().isEmpty() ? path : connexion->errorText());
        return;
    }
    const QString jour = m_s.today().toString(QStringLiteral("yyyy-MM-dd"));
    const auto lier = [&](QSqlQuery& q) {
        if (m_duJour) {
            q.addBindValue(jour + QStringLiteral(" 00:00:00"));
            q.addBindValue(jour + QStringLiteral(" 23:59:59"));
        }
    };
    const QString filtre = m_duJour ? kDuJour : QString();
    QSqlQuery compte(connexion->database());
    compte.prepare(QStringLiteral("SELECT COUNT(*) FROM Historique") + filtre);
    lier(compte);
    QSqlQuery q(connexion->database());
    q.prepare(kSelection.arg(filtre));
    lier(q);
    if (!compte.exec() || !compte.next() || !q.exec()) {
        m_s.logs.LogErreur(QStringLiteral(" Historique QueryErr : "),
                           (q.lastError().isValid() ? q.lastError() : compte.lastError()).text().trimmed());
        m_s.logs.TraceInfo(QStringLiteral(" Historique Pas d'historique "));
        return;
    }
    m_s.logs.TraceInfo(QStringLiteral(" Historique Nombre : ") + compte.value(0).toString());
    compte.finish();
    auto model = std::make_unique<HistoryModel>(m_s.texts);
    model->setQuery(std::move(q));
    // The grid moves to the new rows before the old ones and their connection go.
    std::swap(m_model, model);
    std::swap(m_connexion, connexion);
    Q_EMIT lignesChangees();
    model.reset();
    connexion.reset();
}

bool HistoryList::rappeler(int row)
{
    if (!m_model || row < 0)
        return false;
    const QString numero = m_model->numero(row);
    if (numero.isEmpty())
        return false;
    m_s.dialler.ComposerNumero(numero);
    return true;
}

bool HistoryList::supprimerLignes(const QList<int>& rows)
{
    if (!m_s.questions.questionOuiNon(m_s.texts.ReadString(textids::kDeleteSelectedCallsQuestion), m_s.texts.ReadString(textids::kCallHistoryTitle)))
        return false;
    const QString path = m_s.db.CheminBase(15);
    if (!m_model || rows.isEmpty() || path.isEmpty() || !QFileInfo::exists(path))
        return false;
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
            q.addBindValue(ref);
            if (!q.exec()) {
                m_s.logs.LogErreur(kPlace, q.lastError().text().trimmed());
                ok = false;
                break;
            }
        }
        q.finish();
        if (!ok)
            session.database().rollback();
    }
    afficher();
    return ok && !refs.isEmpty();
}

void HistoryList::ajouterAuRepertoire(int row, AgentDbWindows& fenetres) const
{
    fenetres.nouvelleFicheAnnuaire(m_model ? m_model->numero(row) : QString());
}

void HistoryList::selectionner(int row)
{
    if (m_model && row >= 0 && row < m_model->rowCount())
        m_numeroSelectionne = m_model->numero(row);
}

void HistoryList::evenementFiche() { m_s.card.EnvoyerViewDataCTI(QString(), m_numeroSelectionne, QString()); }

void HistoryList::ficheClient()
{
    evenementFiche();
    switch (m_s.card.AppliInformatique()) {
    case 5:
        if (!m_numeroSelectionne.isEmpty())
            ouvrirFiche(m_s.settings.LireParam(foundation::sections::kVyl, keys::kAppliUrl).trimmed(), true);
        break;
    case 6:
        ouvrirFiche(m_s.settings.LireParam(foundation::sections::kVyl, keys::kAppliCmde).trimmed(), false);
        break;
    default:
        break;
    }
}

// The number comes from the server's events: it never reaches a shell and only fills a
// template's arguments or the encoded parts of its address.
void HistoryList::ouvrirFiche(const QString& modele, bool adresse)
{
    if (adresse && !modele.contains(QStringLiteral("%1")))
        return;
    if (!foundation::CustomerSheet::isDiallableNumber(m_numeroSelectionne)) {
        m_s.logs.TraceInfo(QStringLiteral("Journal - numéro refusé : ") + m_numeroSelectionne);
        return;
    }
    const QString nameBv = m_s.settings.LireParam(foundation::sections::kConnexion, keys::kNameBv);
    // One pass over the template, so that a value put in is never read as a placeholder.
    const auto remplir = [&](const QString& t, bool encoder) {
        const auto valeur = [encoder](const QString& v) {
            return encoder ? QString::fromLatin1(QUrl::toPercentEncoding(v)) : v;
        };
        QString out;
        for (qsizetype i = 0; i < t.size(); ++i) {
            const QChar next = i + 1 < t.size() ? t.at(i + 1) : QChar();
            if (t.at(i) != QLatin1Char('%') || next < QLatin1Char('1') || next > QLatin1Char('4')) {
                out += t.at(i);
                continue;
            }
            if (next == QLatin1Char('1'))
                out += valeur(m_numeroSelectionne);
            else if (next == QLatin1Char('4'))
                out += valeur(nameBv);
            ++i;
        }
        return out;
    };
    if (adresse) {
        const QString texte = remplir(modele, true);
        const QUrl url(texte, QUrl::StrictMode);
        const QString scheme = url.scheme().toLower();
        m_s.logs.TraceInfo(QStringLiteral("Journal - APPLI_WEB:") + texte);
        if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
            || !m_s.launcher.openUrl(url))
            m_s.logs.LogErreur(kPlace, QStringLiteral("Ouverture impossible : ") + texte);
        return;
    }
    QStringList arguments = QProcess::splitCommand(modele);
    if (arguments.isEmpty())
        return;
    const QString programme = arguments.takeFirst();
    for (QString& a : arguments)
        a = remplir(a, false);
    m_s.logs.TraceInfo(QStringLiteral("Journal - APPLI_CMDE: ") + remplir(modele, false));
    if (!m_s.launcher.startDetached(programme, arguments))
        m_s.logs.LogErreur(kPlace, QStringLiteral("Lancement impossible : ") + programme);
}

QPoint HistoryList::placement(QSize fenetre, const std::optional<QRect>& clavier) const
{
    if (m_place != QPoint(0, 0) || !clavier)
        return m_place;
    return QPoint(clavier->left() + clavier->width() - fenetre.width(), std::max(0, clavier->top() - fenetre.height()));
}

void HistoryList::memoriserPlace(QPoint twips) { m_place = QPoint(std::max(0, twips.x()), std::max(0, twips.y())); }

} // namespace dalvora::history
