#include "voicemail/windows/choixbvdialog.h"

#include "foundation/texts.h"
#include "platform/twips.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace dalvora::voicemail {

namespace {

int px(int twips) { return platform::twipsVersPixels(twips, platform::kDpiReference); }

QIcon iconeAbonne()
{
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(0x3a, 0x5a, 0x8c));
    g.drawEllipse(QRectF(5, 1, 6, 6));
    g.drawRoundedRect(QRectF(2, 8, 12, 7), 3, 3);
    return QIcon(p);
}

} // namespace

ChoixBvDialog::ChoixBvDialog(ChoixBv& choix, const foundation::Texts& texts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_choix(choix),
      m_liste(new QTreeWidget), m_ok(new QPushButton(texts.ReadString(textids::kOK))),
      m_actualiser(new QPushButton(texts.ReadString(textids::kRefresh))), m_annuler(new QPushButton(texts.ReadString(textids::kCancel)))
{
    setObjectName(QStringLiteral("ChoixBv"));
    setWindowTitle(texts.ReadString(textids::kChooseMailbox));
    setModal(true);
    auto* cadre = new QGroupBox(texts.ReadString(textids::kMailboxChoiceSubscribers));
    cadre->setObjectName(QStringLiteral("FrameListBv"));
    m_liste->setObjectName(QStringLiteral("ListeViewBV"));
    m_liste->setRootIsDecorated(false);
    m_liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_liste->setToolTip(QStringLiteral("Sélectionner un abonné"));
    m_liste->setHeaderLabels({texts.ReadString(textids::kIdentityName), texts.ReadString(textids::kMailboxChoiceMailbox)});
    m_liste->setColumnWidth(0, px(2500));
    m_liste->setColumnWidth(1, px(2000));
    m_liste->setMinimumSize(px(4700), px(2600));
    connect(m_liste->header(), &QHeaderView::sectionClicked, m_liste, [this](int colonne) {
        m_liste->sortItems(colonne, Qt::AscendingOrder);
    });
    auto* dansCadre = new QVBoxLayout(cadre);
    dansCadre->addWidget(m_liste);
    m_ok->setObjectName(QStringLiteral("Cde_Ok"));
    m_actualiser->setObjectName(QStringLiteral("Cde_Actualiser"));
    m_annuler->setObjectName(QStringLiteral("Cde_Annuler"));
    m_ok->setAutoDefault(false);
    m_actualiser->setAutoDefault(false);
    m_annuler->setAutoDefault(false);
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(m_ok);
    boutons->addWidget(m_actualiser);
    boutons->addWidget(m_annuler);
    auto* tout = new QVBoxLayout(this);
    tout->addWidget(cadre);
    tout->addLayout(boutons);

    connect(m_ok, &QPushButton::clicked, this, [this] {
        const QList<QTreeWidgetItem*> items = m_liste->selectedItems();
        m_choix.validate(items.isEmpty() ? std::nullopt : std::optional<int>(items.first()->data(0, Qt::UserRole).toInt()));
    });
    connect(m_actualiser, &QPushButton::clicked, &m_choix, &ChoixBv::refresh);
    connect(m_annuler, &QPushButton::clicked, &m_choix, &ChoixBv::cancel);
    connect(&m_choix, &ChoixBv::rowsChanged, this, &ChoixBvDialog::populate);
    connect(&m_choix, &ChoixBv::hideWindow, this, &QDialog::accept);
    connect(&m_choix, &ChoixBv::waitCursor, this, [this](bool attente) {
        if (attente == m_curseur)
            return;
        m_curseur = attente;
        if (attente)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    });
    populate();
}

void ChoixBvDialog::reject()
{
    // The close box during a refresh waits for it to end; otherwise it cancels.
    if (!m_choix.waiting())
        m_choix.cancel();
}

void ChoixBvDialog::populate()
{
    m_liste->clear();
    const QIcon icone = iconeAbonne();
    for (int i = 0; i < m_choix.rows().size(); ++i) {
        const SubscriberRow& l = m_choix.rows().at(i);
        auto* item = new QTreeWidgetItem(m_liste, {l.nom, l.boite});
        item->setIcon(0, icone);
        item->setData(0, Qt::UserRole, i);
    }
    m_liste->clearSelection();
    m_liste->setCurrentItem(nullptr);
}

QString ChoixBvWindow::choose(const QString& exclue)
{
    ChoixBv choix(m_tables, m_commandes, m_questions, m_texts, m_durations);
    choix.load(exclue);
    ChoixBvDialog dialogue(choix, m_texts);
    dialogue.exec();
    return choix.choix();
}

} // namespace dalvora::voicemail
