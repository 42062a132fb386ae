#include "formlisteacdadmin.h"

#include "agent/listeacdadmin.h"
#include "foundation/texts.h"
#include "foundation/windows/windowhelpers.h"
#include "platform/twips.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>

namespace dalvora::agent {

namespace {

constexpr int kColonneCase = 1; // the box, its hidden tag the group number
constexpr int kLargeurCase = 30; // pixels: a narrow column for the box

} // namespace

FormListeACDAdmin::FormListeACDAdmin(ListeAcdAdmin& logic, const foundation::Texts& texts, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool), m_logic(logic),
      m_texts(texts), m_titre(new QLabel(this)), m_grille(new QTableWidget(0, 2, this)), m_ok(new QPushButton(this))
{
    setObjectName(QStringLiteral("FormListeACDAdmin"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setMouseTracking(true);
    m_titre->setObjectName(QStringLiteral("Lab_Windows"));
    m_titre->setTextFormat(Qt::PlainText);
    m_titre->setAlignment(Qt::AlignCenter);
    m_titre->setStyleSheet(QStringLiteral("background: #1F3A68; color: white; font-weight: bold;"));
    m_titre->setCursor(Qt::SizeAllCursor);
    m_titre->installEventFilter(this);
    m_grille->setObjectName(QStringLiteral("SpreadACD"));
    m_grille->horizontalHeader()->hide();
    m_grille->verticalHeader()->hide();
    m_grille->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grille->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grille->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_grille->horizontalHeader()->setSectionResizeMode(kColonneCase, QHeaderView::Fixed);
    m_grille->setColumnWidth(kColonneCase, kLargeurCase);
    m_ok->setObjectName(QStringLiteral("Cde_Ok"));
    m_ok->setText(QStringLiteral("OK"));
    m_ok->setFixedSize(60, 24);

    connect(m_grille, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (m_reconstruction || item->column() != kColonneCase)
            return;
        m_grille->setCurrentItem(item);
        m_logic.clicCase(item->row(), item->checkState() == Qt::Checked);
    });
    connect(m_ok, &QPushButton::clicked, &m_logic, &ListeAcdAdmin::fermer);
    connect(&m_logic, &ListeAcdAdmin::opened, this, &FormListeACDAdmin::load);
    connect(&m_logic, &ListeAcdAdmin::closed, this, &QWidget::hide);
    connect(&m_logic, &ListeAcdAdmin::rowsChanged, this, &FormListeACDAdmin::remplir);
    connect(&m_logic, &ListeAcdAdmin::rowChanged, this, &FormListeACDAdmin::appliquerLigne);
    connect(&m_logic, &ListeAcdAdmin::geometryChanged, this, &FormListeACDAdmin::appliquerGeometrie);
}

void FormListeACDAdmin::noterEcran()
{
    if (const QScreen* s = screen()) {
        const QSize ecran = platform::pixelsVersTwips(s->geometry().size(), logicalDpiX());
        m_logic.setEcran(ecran.width(), ecran.height());
    }
}

void FormListeACDAdmin::load()
{
    m_titre->setText(m_texts.ReadString(textids::kACDGroups));
    m_ok->setToolTip(m_texts.ReadString(textids::kConfirm));
    noterEcran();
    appliquerGeometrie();
    show();
    raise();
}

void FormListeACDAdmin::appliquerGeometrie()
{
    const double dpi = logicalDpiX();
    const bool avant = m_application;
    m_application = true;
    // The frame's place, as moveEvent reads it back.
    resize(platform::twipsVersPixels(m_logic.width(), dpi), platform::twipsVersPixels(m_logic.height(), dpi));
    move(platform::twipsVersPixels(m_logic.left(), dpi), platform::twipsVersPixels(m_logic.top(), dpi));
    m_application = avant;
}

void FormListeACDAdmin::remplir()
{
    m_reconstruction = true;
    const auto& lignes = m_logic.lignes();
    m_grille->setRowCount(int(lignes.size()));
    for (int r = 0; r < int(lignes.size()); ++r) {
        m_grille->setItem(r, 0, new QTableWidgetItem(lignes[size_t(r)].nom));
        auto* boite = new QTableWidgetItem;
        boite->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        m_grille->setItem(r, kColonneCase, boite);
        appliquerLigne(r);
    }
    m_reconstruction = false;
}

void FormListeACDAdmin::appliquerLigne(int ligne)
{
    QTableWidgetItem* boite = m_grille->item(ligne, kColonneCase);
    if (!boite || std::size_t(ligne) >= m_logic.lignes().size())
        return;
    const ListeAcdAdmin::Ligne& l = m_logic.lignes()[std::size_t(ligne)];
    const bool avant = m_reconstruction;
    m_reconstruction = true;
    boite->setCheckState(l.coche ? Qt::Checked : Qt::Unchecked);
    boite->setData(Qt::UserRole, l.numero);
    m_reconstruction = avant;
}

void FormListeACDAdmin::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const double dpi = logicalDpiX();
    // A size that is the logic's own, rounded to pixels, is not a resize by the agent.
    const QSize logique(platform::twipsVersPixels(m_logic.width(), dpi), platform::twipsVersPixels(m_logic.height(), dpi));
    if (!m_application && size() != logique)
        m_logic.redimensionner(platform::pixelsVersTwips(width(), dpi), platform::pixelsVersTwips(height(), dpi));
    // The grid fills the window under the title, the button sits in the lower right corner.
    const int titre = m_titre->sizeHint().height() + 4;
    m_titre->setGeometry(0, 0, width(), titre);
    m_grille->setGeometry(0, titre, width() - platform::twipsVersPixels(50, dpi),
                          height() - titre - platform::twipsVersPixels(700 - 255, dpi));
    m_ok->move(width() - m_ok->width() - platform::twipsVersPixels(100, dpi),
               height() - platform::twipsVersPixels(450, dpi));
}

void FormListeACDAdmin::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    const double dpi = logicalDpiX();
    const QPoint logique(platform::twipsVersPixels(m_logic.left(), dpi), platform::twipsVersPixels(m_logic.top(), dpi));
    if (pos() != logique)
        m_logic.deplacer(platform::pixelsVersTwips(x(), dpi), platform::pixelsVersTwips(y(), dpi));
}

bool FormListeACDAdmin::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_titre && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        foundation::startWindowMove(*this);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void FormListeACDAdmin::mousePressEvent(QMouseEvent* event)
{
    foundation::ResizeWinMouseDown(*this, event->buttons(), event->position());
}

void FormListeACDAdmin::mouseMoveEvent(QMouseEvent* event)
{
    foundation::ResizeWinMouseMove(*this, event->position());
}

void FormListeACDAdmin::closeEvent(QCloseEvent* event)
{
    m_logic.fermer();
    event->accept();
}

} // namespace dalvora::agent
