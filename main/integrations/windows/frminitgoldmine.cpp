/*
 * Shows a dialog when a CRM link needs starting, with one button to try again and one to give up.
 * The host listens for the set-up's signal and replaces a window still open with a new one for the
 * requested kind and message. The window hands its kind back to the set-up on each try.
 */
#include "integrations/windows/frminitgoldmine.h"

#include "foundation/texts.h"
#include "integrations/crmddesetup.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace dalvora::integrations {

FrmInitGoldmine::FrmInitGoldmine(CrmDdeSetUp& crmLink, const foundation::Texts& texts, qint16 kind, int textId,
                                 QWidget* parent)
    : QWidget(parent, Qt::Dialog), m_setUp(crmLink), m_kind(kind)
{
    // Closing frees the window, whichever way it is closed; the host's QPointer then turns null by
    // itself.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Dalvora"));
    auto* frame = new QGroupBox(this);
    m_message = new QLabel(texts.ReadString(textId), frame);
    m_message->setTextFormat(Qt::PlainText);
    m_message->setWordWrap(true);
    m_message->setMinimumWidth(320);
    m_tryAgain = new QPushButton(texts.ReadString(textids::kTryAgain), frame);
    m_ok = new QPushButton(texts.ReadString(textids::kOK), frame);
    auto* buttonList = new QHBoxLayout;
    buttonList->addStretch();
    buttonList->addWidget(m_tryAgain);
    buttonList->addWidget(m_ok);
    auto* content = new QVBoxLayout(frame);
    content->addWidget(m_message);
    content->addLayout(buttonList);
    auto* root = new QVBoxLayout(this);
    root->addWidget(frame);
    connect(m_tryAgain, &QPushButton::clicked, this, &FrmInitGoldmine::CdeEssai_Click);
    connect(m_ok, &QPushButton::clicked, this, &QWidget::close);
}

void FrmInitGoldmine::CdeEssai_Click()
{
    // A failed try leaves the window open for another one.
    if (m_setUp.CdeEssai_Click(m_kind))
        close();
}

FrmInitGoldmineHost::FrmInitGoldmineHost(CrmDdeSetUp& crmLink, const foundation::Texts& texts, QObject* parent)
    : QObject(parent), m_setUp(crmLink), m_texts(texts)
{
    connect(&crmLink, &CrmDdeSetUp::initWindowRequested, this, &FrmInitGoldmineHost::showFor);
}

// The window is created without a parent, so the host has to delete it. If it has already closed
// and been freed, the pointer is null and delete does nothing.
FrmInitGoldmineHost::~FrmInitGoldmineHost() { delete m_initWindow.data(); }

void FrmInitGoldmineHost::showFor(qint16 kind, int textId)
{
    delete m_initWindow.data();
    m_initWindow = new FrmInitGoldmine(m_setUp, m_texts, kind, textId);
    m_initWindow->show();
}

} // namespace dalvora::integrations
