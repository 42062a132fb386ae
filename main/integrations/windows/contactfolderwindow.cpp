#include "integrations/windows/contactfolderwindow.h"

#include "foundation/texts.h"
#include "integrations/contactfolders.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace dalvora::integrations {

FormFolderOutlook::FormFolderOutlook(DossiersContacts& dossiers, const foundation::Texts& texts, QWidget* parent)
    : QWidget(parent, Qt::Tool), m_dossiers(dossiers), m_texts(texts), m_numTel(new QLabel),
      m_labTelephone(new QLabel), m_frame(new QGroupBox), m_liste(new QListWidget), m_ok(new QPushButton)
{
    m_numTel->setTextFormat(Qt::PlainText);
    m_labTelephone->setTextFormat(Qt::PlainText);
    auto* ligne = new QHBoxLayout;
    ligne->addWidget(m_labTelephone);
    ligne->addWidget(m_numTel, 1);
    auto* cadre = new QVBoxLayout(m_frame);
    cadre->addWidget(m_liste);
    auto* tout = new QVBoxLayout(this);
    tout->addLayout(ligne);
    tout->addWidget(m_frame, 1);
    tout->addWidget(m_ok, 0, Qt::AlignRight);
    resize(360, 300);
    connect(m_liste, &QListWidget::itemDoubleClicked, this, [this] { CdeOk_Click(); });
    connect(m_ok, &QPushButton::clicked, this, [this] { CdeOk_Click(); });
}

void FormFolderOutlook::charger()
{
    setWindowTitle(m_texts.ReadString(textids::kNewContact));
    m_labTelephone->setText(m_texts.ReadString(textids::kContactTelephone));
    m_frame->setTitle(m_texts.ReadString(textids::kAddressBookOfContact));
    m_ok->setText(m_texts.ReadString(textids::kCreate));
    m_liste->clear();
    for (const DossiersContacts::Dossier& d : m_dossiers.TabDossierOutlook())
        m_liste->addItem(d.NomParent + QStringLiteral(" - ") + d.NomDossier);
    if (m_liste->count() > 0)
        m_liste->setCurrentRow(0);
    m_charge = true;
}

void FormFolderOutlook::afficher(const QString& numero)
{
    if (!m_charge)
        charger();
    m_numTel->setText(QStringLiteral("    ") + numero + QStringLiteral("    "));
    show();
    raise();
}

void FormFolderOutlook::CdeOk_Click()
{
    const int ligne = m_liste->currentRow();
    if (ligne < 0)
        return;
    m_dossiers.creerContact(ligne, m_numTel->text().trimmed());
    hide();
}

void FormFolderOutlook::closeEvent(QCloseEvent* event)
{
    // The close box unloads: the next use lists the books afresh.
    m_charge = false;
    QWidget::closeEvent(event);
}

} // namespace dalvora::integrations
