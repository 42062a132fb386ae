/*
 * Lets the agent pick an address book and creates a contact there for the number on show. Building
 * the widgets and filling them are separate steps, and a flag tells whether the filled list still
 * holds. Creating the contact hides the window and keeps the list, while closing it clears the
 * flag, so the next showing reads the books again.
 */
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

FormFolderOutlook::FormFolderOutlook(VCardContactFolders& folders, const foundation::Texts& texts, QWidget* parent)
    : BuiltWhenShown(parent, Qt::Tool), m_folders(folders), m_texts(texts)
{
    resize(360, 300);
}

void FormFolderOutlook::build()
{
    m_numTel = new QLabel;
    m_labTelephone = new QLabel;
    m_frame = new QGroupBox;
    m_list = new QListWidget;
    m_ok = new QPushButton;
    // Plain text keeps Qt from reading markup into a number or a caption.
    m_numTel->setTextFormat(Qt::PlainText);
    m_labTelephone->setTextFormat(Qt::PlainText);
    auto* line = new QHBoxLayout;
    line->addWidget(m_labTelephone);
    line->addWidget(m_numTel, 1);
    auto* frameBox = new QVBoxLayout(m_frame);
    frameBox->addWidget(m_list);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(line);
    outer->addWidget(m_frame, 1);
    outer->addWidget(m_ok, 0, Qt::AlignRight);
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] { CdeOk_Click(); });
    connect(m_ok, &QPushButton::clicked, this, [this] { CdeOk_Click(); });
}

void FormFolderOutlook::load()
{
    ensureBuilt();
    setWindowTitle(m_texts.ReadString(textids::kNewContact));
    m_labTelephone->setText(m_texts.ReadString(textids::kContactTelephone));
    m_frame->setTitle(m_texts.ReadString(textids::kAddressBookOfContact));
    m_ok->setText(m_texts.ReadString(textids::kCreate));
    m_list->clear();
    // Rows keep the order of TabDossierOutlook(), because the row number is what createContact
    // later receives; sorting the list would pick the wrong book.
    for (const VCardContactFolders::Dossier& d : m_folders.TabDossierOutlook())
        m_list->addItem(d.NomParent + QStringLiteral(" - ") + d.NomDossier);
    // Preselecting the first book lets OK work at once. With no book the current row is -1, and
    // CdeOk_Click does nothing.
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
    m_loaded = true;
}

void FormFolderOutlook::showFor(const QString& numberValue)
{
    if (!m_loaded)
        load();
    m_numTel->setText(QStringLiteral("    ") + numberValue + QStringLiteral("    "));
    show();
    raise();
}

void FormFolderOutlook::CdeOk_Click()
{
    ensureBuilt();
    const int line = m_list->currentRow();
    if (line < 0)
        return;
    // trimmed() takes off the blanks that showFor put around the number for display.
    m_folders.createContact(line, m_numTel->text().trimmed());
    hide();
}

void FormFolderOutlook::closeEvent(QCloseEvent* event)
{
    // The close box unloads: the next use lists the books afresh.
    m_loaded = false;
    QWidget::closeEvent(event);
}

} // namespace dalvora::integrations
