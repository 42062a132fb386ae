#include "formlistepause.h"

#include "foundation/windows/windowhelpers.h"
#include "agent/pausepicker.h"
#include "agent/stateicons.h"
#include "platform/twips.h"

#include <QCursor>
#include <QHeaderView>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QSizeGrip>
#include <QTableWidget>

namespace dalvora::agent {

FormListePause::FormListePause(PausePicker& logic, StateIconCommands& commands, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool), m_logic(logic)
{
    setObjectName(QStringLiteral("FormListePause"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_grille = new QTableWidget(0, PausePicker::kColonnes, this);
    m_grille->setObjectName(QStringLiteral("ListePause"));
    m_grille->setHorizontalHeaderLabels(
        {QStringLiteral("N°"), QStringLiteral(" Traitements Administratifs"), QStringLiteral("Code")});
    m_grille->verticalHeader()->hide();
    m_grille->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grille->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grille->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grille->horizontalHeader()->setSectionsClickable(true);
    auto* poignee = new QSizeGrip(this);
    poignee->setObjectName(QStringLiteral("Poignee"));

    QHeaderView* entete = m_grille->horizontalHeader();
    connect(entete, &QHeaderView::sectionClicked, this,
            [this](int section) { m_logic.CliquerEntete(section + 1); });
    connect(entete, &QHeaderView::sectionResized, this, [this](int section, int, int taille) {
        if (!m_application)
            m_logic.ColonneRedimensionnee(section + 1, platform::pixelsVersTwips(taille, logicalDpiX()));
    });
    connect(m_grille, &QTableWidget::cellClicked, this, [this](int row, int) {
        const QTableWidgetItem* libelle = m_grille->item(row, 1);
        const QTableWidgetItem* code = m_grille->item(row, 2);
        if (libelle && code)
            m_logic.Choisir(libelle->text(), code->text());
    });
    connect(&m_logic, &PausePicker::rempli, this, &FormListePause::remplir);
    connect(&m_logic, &PausePicker::geometryChanged, this, &FormListePause::appliquerGeometrie);
    connect(&m_logic, &PausePicker::visibilityChanged, this, &FormListePause::appliquerVisibilite);
    connect(&m_logic, &PausePicker::triDemande, this, &FormListePause::trier);
    connect(&commands, &StateIconCommands::ListePauseDemandee, this, &FormListePause::afficherSousLePointeur);
    remplir();
    appliquerGeometrie();
}

void FormListePause::remplir()
{
    const QSignalBlocker bloque(m_grille->horizontalHeader());
    m_grille->setRowCount(0);
    const auto& lignes = m_logic.lignes();
    m_grille->setRowCount(int(lignes.size()));
    for (int r = 0; r < int(lignes.size()); ++r) {
        const LignePause& l = lignes[size_t(r)];
        auto* numero = new QTableWidgetItem;
        numero->setData(Qt::DisplayRole, l.numero);
        auto* libelle = new QTableWidgetItem(l.libelle);
        // Numbers sort as numbers, not as text ("10" after "9").
        auto* code = new QTableWidgetItem;
        bool nombre = false;
        const qlonglong valeur = l.code.toLongLong(&nombre);
        if (nombre)
            code->setData(Qt::DisplayRole, valeur);
        else
            code->setText(l.code);
        m_grille->setItem(r, 0, numero);
        m_grille->setItem(r, 1, libelle);
        m_grille->setItem(r, 2, code);
    }
    if (m_logic.colonneTri() > 0)
        trier(m_logic.colonneTri(), m_logic.ordreTri() == OrdreTri::Croissant);
    const double dpi = logicalDpiX();
    m_application = true;
    for (int n = 1; n <= PausePicker::kColonnes; ++n)
        if (const double largeur = m_logic.largeurColonne(n); largeur > 0)
            m_grille->setColumnWidth(n - 1, platform::twipsVersPixels(int(largeur), dpi));
    m_application = false;
}

void FormListePause::trier(int colonne, bool croissant)
{
    m_grille->sortItems(colonne - 1, croissant ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void FormListePause::appliquerGeometrie()
{
    const double dpi = logicalDpiX();
    m_application = true;
    resize(platform::twipsVersPixels(QSize(m_logic.largeur(), m_logic.hauteur()), dpi));
    move(platform::twipsVersPixels(m_logic.position(), dpi));
    m_grille->setGeometry(platform::twipsVersPixels(m_logic.grille(), dpi));
    if (auto* poignee = findChild<QSizeGrip*>(QStringLiteral("Poignee")))
        poignee->setGeometry(width() - 12, height() - 12, 12, 12);
    m_application = false;
}

void FormListePause::appliquerVisibilite(bool visible)
{
    if (visible) {
        show();
        raise();
    } else {
        hide();
    }
}

void FormListePause::afficherSousLePointeur()
{
    m_logic.Afficher(platform::pixelsVersTwips(QCursor::pos(), logicalDpiX()));
}

void FormListePause::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_application)
        return;
    const double dpi = logicalDpiX();
    m_logic.Redimensionner(platform::pixelsVersTwips(width(), dpi), platform::pixelsVersTwips(height(), dpi));
}

void FormListePause::mousePressEvent(QMouseEvent* event)
{
    foundation::startWindowMove(*this);
    event->accept();
}

} // namespace dalvora::agent
